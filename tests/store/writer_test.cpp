/*
 * Runs the code that writes the model's lists to tables, and checks both the SQL script it prints
 * and the rows it leaves. Some tests fill the global lists by hand while an OpenRun is alive and
 * call print_info directly; others go through Database::load, which adds the commit or rollback
 * around the same writing. Given a file while createfile is set, a writer prints its statements;
 * given null, it executes them. The partial writers run after a login of their own to a database
 * file. The lists, createfile and networkid are globals, so each test has to set them before it
 * calls a writer.
 */
#include "store/writer.h"

#include <cstdio>
#include <cstdlib>

#include "core/session.h"
#include "core/text.h"
#include "model/connections.h"
#include "model/customers.h"
#include "model/filters.h"
#include "model/network.h"
#include "model/qos.h"
#include "model/routing.h"
#include "store/stored_network.h"
#include "support/descriptions.h"

namespace vek {
namespace {

using ::testing::EndsWith;

// The global createfile is raised only around the call, so that a later print_info(nullptr) in the
// same test executes again. The file is closed before it is read because buffered text may reach
// it only then, and the folder is removed after the return value has been built.
std::string script_of(auto&& writer) {
    const TemporaryFolder folder;
    const std::string path = folder.path("script.sql");
    std::FILE* script = std::fopen(path.c_str(), "w");
    createfile = 1;
    writer(script);
    createfile = 0;
    EXPECT_EQ(std::fclose(script), 0);
    return read_file(path);
}

TEST(Script, GivesAnEmptyDatabaseTheRowsThatExecutionDoes) {
    FilledDatabase db;
    // A network that has its PROJECT row gets no second one, so the row is removed first. The
    // script then has to carry it, and the replay into a database without rows can be compared for
    // that table too.
    db.erase("project");
    const auto before = db.dump();
    const OpenRun run{db};
    Database replayed;
    replayed.execute(script_of(print_info));
    // Printing must leave the open database as it was; only the second call, with null, may change
    // it.
    EXPECT_EQ(db.dump(), before);

    ASSERT_TRUE(print_info(nullptr));
    for (const VEK_table& table : all_tables()) {
        // PROJECT also stores the time of writing, and the replay and the execution may fall into
        // different seconds. Just the columns that don't depend on the clock are compared.
        const std::string columns = table.name == std::string_view{"PROJECT"} ? "version, createdby" : "*";
        // Two empty tables would compare as equal, so each table must hold at least one row for
        // the next check to mean anything.
        EXPECT_THAT(db.values(table.name, columns), Not(IsEmpty())) << table.name;
        EXPECT_EQ(replayed.rows("SELECT " + columns + " FROM " + table.name), db.values(table.name, columns));
    }
}

// Pins the exact text, including where a semicolon stands on a line of its own. A table's part is
// a title, a DELETE, one INSERT for each record and two empty lines. PROJECT has no DELETE, and of
// the two network records only the first is written.
TEST(Script, FramesEachTable) {
    Database db;
    const OpenRun run{db};
    prnetwork.append({.networkname = "NET", .city = "L'Aquila"});
    prnetwork.append({.networkname = "never written"});
    prdomains.append({"a"});
    prdomains.append({"b"});
    prlogconntypes.append({.connectionno = -3, .isauthenticated = 1});
    prdomainaddrsummary.append({.asn = "1"});

    const std::string script = script_of(print_info);
    // StartsWith also fixes the order of the first tables. LISTVALUES, which got no record here,
    // still has its DELETE, so old rows go even when nothing replaces them. The quote in L'Aquila
    // is doubled to keep the SQL literal whole.
    EXPECT_THAT(
        script,
        StartsWith(
            "-- Delete network\nDELETE NETWORKS WHERE networkid=8;\n"
            "INSERT INTO NETWORKS VALUES (8,'NET','','','L''Aquila','','','','');\n\n\n"
            "INSERT INTO PROJECT VALUES (8,1,'ALPHA','Initial Version',1,'orvel',SYSDATE,SYSDATE,0,'');\n\n\n"
            "-- Delete listvalues\nDELETE LISTVALUES WHERE networkid=8;\n\n\n"
            "-- Delete domain\nDELETE DOMAIN WHERE networkid=8\n;\n"
            "INSERT INTO DOMAIN VALUES (8,'a');\nINSERT INTO DOMAIN VALUES (8,'b');\n\n\n"));
    EXPECT_THAT(script, HasSubstr("-- Delete policerule\nDELETE QOSPOLICERULECLASS WHERE networkid=8\n;\n\n\n"
                                  "-- Delete policeactionrule\n"));
    // The number -3 stands bare, while the flag 1 is written as the text '1'.
    EXPECT_THAT(script, HasSubstr("INSERT INTO VCCLASS VALUES (8,-3,'','','','','','',0,'1');\n"));
    // The value "1" is written as '1 ', with a trailing blank added.
    EXPECT_THAT(script, HasSubstr("INSERT INTO DOMAINADDRSUMMARY VALUES (8,'','','','1 ','',0,'');\n"));
    EXPECT_THAT(script, EndsWith("-- Delete DVMRPINTCLASS\nDELETE DVMRPINTCLASS WHERE networkid=8;\n\n\n"));
}

TEST(Writer, DerivesTheColumnsThatNoRecordHolds) {
    Database db;
    const OpenRun run{db};
    prcustconntypes.append({.qospolicies = {{"A", "p"}, {"A", "q"}, {"B", "r"}, {"A", "s"}}});
    prcustconntypes.append({.qospolicies = {{"", "t"}}});
    prmatchruledesclist.append({.head = {.name = "without entries"}});
    prdropruledesclist.append({.head = {.name = "without sub-rules"}});
    prdomainaccesslist.append({.usage = "QOSPOLICY"});
    ASSERT_TRUE(print_info(nullptr));

    // The number rises when the first value differs from the one before, not once for each
    // distinct value: A, A, B, A gives 1, 1, 2, 3. The second record starts again at 1.
    EXPECT_THAT(db.rows("SELECT sequence FROM custconnqospolicy"), ElementsAre("1", "1", "2", "3", "1"));
    // The two rule lists treat a bare head differently: a match rule without entries leaves no
    // row, while a drop rule without sub-rules leaves one row numbered 1 with an empty subtype.
    EXPECT_THAT(db.rows("SELECT * FROM qosmatchruleclass"), IsEmpty());
    EXPECT_THAT(db.rows("SELECT sequence, dropsubtype FROM qosdropruleclass"), ElementsAre("1|"));
    EXPECT_THAT(db.rows("SELECT usage FROM domainaccesslist"), ElementsAre("QOS"));
}

// Loading another section of NET writes its stored rows back. The second round therefore starts
// from values that already end in a blank, and a writer that appended one regardless would leave
// two.
TEST(Writer, AddsATrailingBlankOnlyOnce) {
    FilledDatabase db;
    // The value is 299 blanks and a 1, so with the added blank 301 characters have to survive
    // reading and writing uncut.
    db.update("domainaddrsummary", "asn = printf('%300d', 1)");
    db.update("domainbgpaddragrr", "networkaddr = '10.0.0.0'");
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(db.load("NETWORKNAME = NET, SECTION = FIREWALL\n").loaded());
        EXPECT_EQ(db.values("domainaddrsummary", "asn").at(0), std::string(299, ' ') + "1 ");
        EXPECT_EQ(db.values("domainbgpaddragrr", "networkaddr").at(0), "10.0.0.0 ");
    }
}

TEST(Writer, GivesANetworkOneProjectRowAndThenLeavesItAlone) {
    Database db;
    ASSERT_TRUE(db.load(bare_topology("")).loaded());
    EXPECT_THAT(db.rows("SELECT networkid, version, versionlabel, versiondesc, versionstate, createdby, "
                        "createdate = updatedate, versionflag, remarks FROM project"),
                ElementsAre("1|1|ALPHA|Initial Version|1|orvel|1|0|"));

    // The changed version tells a kept row from a new one: had the second load deleted and
    // inserted the row, the version would be 1 again.
    db.execute("UPDATE project SET version = 5");
    ASSERT_TRUE(db.load(bare_topology(""), "overwritedata").loaded());
    EXPECT_THAT(db.rows("SELECT version FROM project"), ElementsAre("5"));
}

// The trigger fails just the INSERT whose nodetype is NULL. In the filled database that is the
// third node, so two rows go in before the fault.
const char* const refuse_third_node =
    "CREATE TRIGGER refuse BEFORE INSERT ON domainnodes WHEN NEW.nodetype IS NULL "
    "BEGIN SELECT RAISE(ABORT, 'refused'); END";

TEST(Writer, StopsAtTheFirstRejectedRow) {
    FilledDatabase db;
    db.execute(refuse_third_node);
    OpenRun run{db};
    // With these two lists empty, a table that the writer has reached ends up without rows, and
    // one that it has not reached keeps its old ones.
    prdomainvariables.clear();
    prdomainnodevars.clear();

    EXPECT_FALSE(print_info(nullptr));
    EXPECT_THAT(run.messages(), ElementsAre("Error table DOMAINNODES - refused\n"));
    // Nothing is rolled back here because print_info is called without load. The variables were
    // already deleted, two nodes were inserted before the third was refused, and the four old node
    // variables remain because their DELETE was not reached.
    EXPECT_EQ(db.values("domainvariables", "*").size(), 0);
    EXPECT_EQ(db.values("domainnodes", "*").size(), 2);
    EXPECT_EQ(db.values("domainnodevars", "*").size(), 4);
}

TEST(Writer, FailsTheRunWithItsReason) {
    FilledDatabase db;
    db.execute(refuse_third_node);
    const Outcome outcome = db.load("NETWORKNAME = NET, SECTION = FIREWALL\n");
    EXPECT_EQ(outcome.result, VEK_FAILED);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.reason, "Error in writing to database");
    EXPECT_THAT(outcome.messages, ElementsAre("Error table DOMAINNODES - refused\n"));
}

// Logs in to a filled database, where the empty model can only delete, and names the tables that lose NET's rows.
std::vector<std::string> emptied_by(void (*writer)(std::FILE*), const char* damage = "") {
    const TemporaryFolder folder;
    const std::string file = folder.path("networks.db");
    FilledDatabase db;
    // The standalone login opens a connection of its own by path, so the filled rows have to be in
    // a file and not in memory.
    Database stored{file};
    stored.session().copy_from(db.session());
    stored.execute(damage);

    setenv("VEK_CONNECTIONID", file.c_str(), 1);
    EXPECT_EQ(do_dbinitialization(), 1);
    unsetenv("VEK_CONNECTIONID");
    // The writers delete by this global number, so it must name NET before the call.
    networkid = db.net;
    writer(nullptr);
    close_session();

    db.session().copy_from(stored.session());
    std::vector<std::string> names;
    for (const VEK_table& table : all_tables()) {
        // A table that was empty beforehand would be named as well, so the filled database needs
        // rows in every table for the result to be exact.
        if (db.values(table.name, "*").empty()) names.emplace_back(table.name);
    }
    return names;
}

TEST(PartialWriters, ReplaceTheirOwnTables) {
    const std::string filters =
        "DOMAINROUTEMAP ROUTEMAPMATCHLIST ROUTEMAPSETLIST DOMAINACCESSLIST DOMAINEXTACL DOMAINACLLIST "
        "DOMAINPREFIXHDR DOMAINPREFIXLIST DOMAINFILTERLIST DOMAINQUEUES DOMAINCUSTSUBQ DOMAINMAPCLASS";
    const std::pair<void (*)(std::FILE*), std::string> writers[] = {
        {print_customerdata,
         "CUSTCONNTYPES CUSTCONNQOSPOLICY APSMEMBER CUSTCONNNODES CUSTCONNNODESLB CUSTCONNINTERFACES CUSTVARS"},
        {print_qosdata,
         "QOSPOLICERULECLASS QOSPOLICEACTIONCLASS QOSDROPRULECLASS QOSSHAPERULECLASS QOSMARKRULECLASS "
         "QOSMATCHRULECLASS QOSPOLICYCLASS QOSSUBQUEUECLASS"},
        {print_firewalldata, filters},
        {print_routingdata,
         "DOMAINSTATICROUTE DOMAINPROTOCOLS DOMAINPASSIVEINT DOMAINADDRSUMMARY DOMAINBGPNETWORK DOMAINREDIST "
         "DOMAINOSPFDEFAULT DOMAINNODEAREAS DOMAINNODEAREARANGES DOMAINCONNAREAS DOMAINDISTLIST "
         "DOMAINBGPADDRAGRR DOMAINBGPPEER DOMAINBGPINFO DOMAINBGPPEERRULE " +
             filters},
    };
    // The names come back in the order of all_tables() and are compared in order, so the strings
    // above must keep to it. The routing writer also clears the filter tables, hence the shared
    // string.
    for (const auto& [writer, tables] : writers) {
        EXPECT_THAT(emptied_by(writer), ElementsAreArray(split_words(tables, ' ')));
    }
}

TEST(PartialWriters, LoseOnlyTheRestOfAFailingWriter) {
    const char* const damage =
        "CREATE TRIGGER refuse BEFORE DELETE ON custconntypes BEGIN SELECT RAISE(ABORT, 'refused'); END";
    // Compared with the full list for this writer, CUSTCONNTYPES and CUSTCONNQOSPOLICY keep their
    // rows. The refused DELETE ends that one step, and the other five tables are still emptied.
    EXPECT_THAT(emptied_by(print_customerdata, damage),
                ElementsAre("APSMEMBER", "CUSTCONNNODES", "CUSTCONNNODESLB", "CUSTCONNINTERFACES", "CUSTVARS"));
}

TEST(StandaloneLogin, FailsWithoutItsDatabase) {
    setenv("VEK_CONNECTIONID", "/no/such/file", 1);
    EXPECT_EQ(do_dbinitialization(), 0);
    // The variable belongs to the whole process, so it is removed before another test can log in
    // with it.
    unsetenv("VEK_CONNECTIONID");
}

}  // namespace
}  // namespace vek
