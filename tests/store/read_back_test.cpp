/*
 * Loads a network file whose section is empty and checks that the rest of the stored network is
 * read into the model and written out again unchanged. Most tests start from a FilledDatabase,
 * alter its rows with SQL, run one load, and compare tables, column values or error lines. Tests
 * of how rows are rewritten load a section other than the one that owns the rows, because a
 * section's own rows are replaced by what the file says. Where whole databases are compared, a
 * second database has the expected losses applied to it with plain SQL.
 */
#include "store/read_back.h"

#include "core/format.h"
#include "core/text.h"
#include "model/filters.h"
#include "model/qos.h"
#include "model/routing.h"
#include "store/stored_network.h"
#include "support/descriptions.h"

namespace vek {
namespace {

using ::testing::Each;
using Lines = std::vector<std::string>;

// The enum value indexes sectionnames, so both must keep the same order. Topology takes its text
// from bare_topology instead of the one-line header.
std::string empty_section(Section section) {
    if (section == Section::topology) return bare_topology("");
    return formatted("NETWORKNAME = NET, SECTION = %s\n", sectionnames[static_cast<std::size_t>(section)]);
}

// NETWORKS counts as a topology table in tables_of, but its row is the network itself, which
// outlives the loading of an empty section.
void erase_data(FilledDatabase& db, Section section) {
    for (const std::string& table : tables_of(section)) {
        if (table != "NETWORKS") db.erase(table);
    }
}

// The lists go first, since the entries to delete are found as those whose list is no longer
// there. With "1 = 1" the subquery is empty and every entry of the network goes; with "1 = 0" each
// entry still finds its list and stays.
void erase_accesslists(FilledDatabase& db, std::string_view condition) {
    db.erase("domainaccesslist", condition);
    for (const char* entries : {"domainacllist", "domainextacl"}) {
        // The filter on networkid matters because the other network has lists with the same
        // sequence numbers. Without it they would keep the orphaned entries of this network alive.
        db.erase(entries, formatted("sequence NOT IN (SELECT sequence FROM domainaccesslist WHERE networkid = %d)",
                                    FilledDatabase::net));
    }
}

// A QOS section must define the policies that customer types name.
void allow_empty_qos(FilledDatabase& db) { db.erase("custconnqospolicy"); }

// A table that is missing from the actual dump is compared as one without rows, because the lookup
// by name adds an empty entry. That is why the dump is held in a variable that can change.
void expect_same_tables(Database& actual, Database& expected) {
    auto tables = actual.dump();
    for (const auto& [name, rows] : expected.dump()) EXPECT_EQ(tables[name], rows) << name;
}

// Reads back and writes again everything but the data of one section.
Outcome rewrite_but(Section section, Database& db) { return db.load(empty_section(section)); }

// One expectation, shared by several load options: the sections whose tables end up without rows,
// and an SQL condition that picks the access lists lost with them. Access lists have a condition
// of their own because tables_of gives their tables to no section.
struct Reload {
    Section section;
    std::vector<const char*> options;
    std::vector<Section> emptied;
    const char* accesslists_lost;
};

// Both databases begin as equal copies. What the load should remove is deleted from the expected
// one by SQL, and the load itself has to bring the other to the same state.
void expect_reload(const Reload& reload, const char* option) {
    SCOPED_TRACE(empty_section(reload.section) + option);
    FilledDatabase db, expected;
    for (const Section section : reload.emptied) erase_data(expected, section);
    erase_accesslists(expected, reload.accesslists_lost);
    if (reload.section == Section::qos) {
        allow_empty_qos(db);
        allow_empty_qos(expected);
    }

    // Without "overwritedata" these two sections are loaded over tables that are already empty, so
    // the empty section agrees with what is stored. With it, the rows stay in place and the load
    // has to remove them.
    const bool is_compared = (reload.section == Section::topology || reload.section == Section::customer);
    if (is_compared && option != std::string_view{"overwritedata"}) erase_data(db, reload.section);
    // The second round reads back what the first one wrote, so a value that changes a little on
    // each pass shows up even if one pass looks right.
    for (int round = 0; round < 2; ++round) {
        const Outcome outcome = db.load(empty_section(reload.section), option);
        // A failed assertion leaves only this helper, so the caller goes on with its next option.
        ASSERT_TRUE(outcome.loaded() && outcome.messages.empty()) << outcome;
        expect_same_tables(db, expected);
    }
}

TEST(ReadBack, AnEmptySectionLeavesEveryOtherRowAsItWas) {
    // With "overwritedata", topology takes every section and all access lists with it, and
    // customer takes all but topology. The other three sections lose just their own tables and the
    // lists of their own usage under any option, so the list with a usage that no section knows
    // survives them.
    const Reload reloads[] = {
        {Section::topology, {"overwrite"}, {Section::topology}, "1 = 0"},
        {Section::topology,
         {"overwritedata"},
         {Section::topology, Section::customer, Section::routing, Section::firewall, Section::qos},
         "1 = 1"},
        {Section::customer, {"", "overwrite"}, {Section::customer}, "1 = 0"},
        {Section::customer,
         {"overwritedata"},
         {Section::customer, Section::routing, Section::firewall, Section::qos},
         "1 = 1"},
        {Section::routing, {"", "overwrite", "overwritedata"}, {Section::routing}, "usage = 'route-filter'"},
        {Section::firewall, {"", "overwrite", "overwritedata"}, {Section::firewall}, "usage = 'snmp'"},
        {Section::qos, {"", "overwrite", "overwritedata"}, {Section::qos}, "usage = 'QOS'"},
    };
    for (const Reload& reload : reloads) {
        for (const char* option : reload.options) expect_reload(reload, option);
    }
}

TEST(ReadBack, ALaterSectionDropsWhatWasReadBack) {
    FilledDatabase db, expected;
    for (const Section section : {Section::routing, Section::qos}) erase_data(expected, section);
    erase_accesslists(expected, "usage IN ('route-filter', 'QOS')");
    allow_empty_qos(db);
    allow_empty_qos(expected);
    // The QOS data is read back while the routing section is loaded, as it is not that section's
    // own. The empty QOS section later in the same file must then drop it from the model, or it
    // would be written again.
    ASSERT_TRUE(db.load(empty_section(Section::routing) + empty_section(Section::qos)).loaded());
    expect_same_tables(db, expected);
}

TEST(ReadBack, OverwritingCustomersSparesTheSectionsThatTheFileHasCarried) {
    for (const Section carried : {Section::routing, Section::firewall, Section::qos}) {
        FilledDatabase db;
        // The run needs a name to last until the end of the pass; a temporary would release the
        // model at once. Declared after the database, it is also destroyed before it.
        const OpenRun run{db};
        clear_structures(Section::customer, true, {carried});
        EXPECT_EQ(prdomainbgpinfo.empty(), carried != Section::routing);
        EXPECT_EQ(prqospolicydesclist.empty(), carried != Section::qos);
        // Four lists are read back, and the one left is that of the carried section. The list of
        // unknown usage goes too. The check on the size must stop the test, because front() needs
        // an element.
        ASSERT_EQ(prdomainaccesslist.size(), 1);
        EXPECT_TRUE(validate_var(access_usages(carried), prdomainaccesslist.front().usage));
        EXPECT_EQ(prdomainacllist.size(), 1);
    }
}

TEST(ReadBack, KeepsWhatTheLastOfARepeatedSectionDefinesPastTheCustomers) {
    const auto routing = [](std::string_view name) {
        return empty_section(Section::routing) +
               formatted(R"(ACCESSLIST D.N BEGIN DESCRIPTION = (ACL-TYPE = extended-named, NAME-TYPE = STRING,
                            ACL-NAME = "%s", OWNER = ospf, USAGE = route-filter) FORMAT = (TYPE = deny) END )",
                         name);
    };
    Database db;
    ASSERT_TRUE(db.load(topology("")).loaded());
    // The second routing section replaces the first, so list A is gone. The customer section under
    // "overwritedata" would empty stored routing data, but B was defined by this file and has to
    // stay.
    const Outcome outcome =
        db.load(routing("A") + routing("B") + empty_section(Section::customer), "overwritedata");
    ASSERT_TRUE(outcome.loaded()) << outcome;
    EXPECT_THAT(db.rows("SELECT aclname FROM domainaccesslist"), ElementsAre("B"));
}

TEST(ReadBack, TheExamplePassesItsOwnChangeCheck) {
    const std::string example = VEK_SOURCE_DIR "/examples/provider.net";
    Database db, first;
    ASSERT_TRUE(db.load_file(example).loaded());
    // The copy must be taken before the second load, which overwrites the rows it is compared
    // with.
    first.session().copy_from(db.session());

    const Outcome outcome = db.load_file(example, "overwrite");
    ASSERT_TRUE(outcome.loaded()) << outcome;
    for (const Section section : {Section::topology, Section::customer, Section::routing, Section::qos}) {
        for (const std::string& table : tables_of(section)) {
            // All columns are compared, networkid among them, so the second load must also keep
            // the number of the network.
            EXPECT_EQ(db.rows("SELECT * FROM " + table), first.rows("SELECT * FROM " + table)) << table;
        }
    }
}

TEST(ReadBack, GivesEachOddValueItsMeaning) {
    // The same stored value can mean different things by column: 'IS NULL' reads as empty for a
    // host name but stays text for a device type, and a missing number becomes 0 or -1. Fractions
    // are cut towards zero, so -2.7 gives -2.
    const struct {
        const char *table, *column, *stored, *rewritten;
    } cases[] = {
        {"domainnodes", "hostname", "'IS NULL'", ""},
        {"domainnodes", "devicetype", "'IS NULL'", "IS NULL"},
        {"domainvariables", "variablename", "'IS NULL'", ""},
        {"domainconnvars", "variablename", "'IS NULL'", "IS NULL"},
        {"domainconnvars", "displayname", "'IS NULL '", "IS NULL "},
        {"domainconnvars", "minvalue", "NULL", "0"},
        {"domainconnvars", "maxvalue", "-2147483648", "-2147483648"},
        {"domainbgpnetwork", "networkmask", "NULL", "-1"},
        {"custconntypes", "addressmode", "NULL", "AUTOMATIC"},
        {"addressdependency", "minvalue", "-2.7", "-2"},
        {"addressdependency", "maxvalue", "'many'", "0"},
        {"domainstaticroute", "sourcemask", "NULL", "0"},
    };
    FilledDatabase db;
    // All cases share one load, which works because no two of them set the same column of a table.
    // A new case must not use a QOS table: its rows would be deleted by the load, and Each holds
    // for an empty list.
    for (const auto& each : cases) db.update(each.table, formatted("%s = %s", each.column, each.stored));
    allow_empty_qos(db);
    ASSERT_TRUE(rewrite_but(Section::qos, db).loaded());
    for (const auto& each : cases) {
        EXPECT_THAT(db.values(each.table, each.column), Each(each.rewritten)) << each.table << '.' << each.column;
    }
}

TEST(ReadBack, KeepsTheLowBitsOfAFlagAndOneDirectionOfAPolicy) {
    FilledDatabase db;
    // Flags keep their low 16 bits: 65537 is 65536 + 1 and comes back as 1, while -1 has all bits
    // set and comes back as 65535.
    db.update("qosmatchruleclass", "matchdnf = 65537, matchnegated = -1");
    // The two columns are made to disagree to show which one counts: direction is read, and its
    // value is written to both.
    db.update("qospolicyclass", "usage2 = 'in', direction = 'out'");
    ASSERT_TRUE(rewrite_but(Section::routing, db).loaded());
    EXPECT_THAT(db.values("qosmatchruleclass", "matchdnf, matchnegated"), Each("1|65535"));
    EXPECT_THAT(db.values("qospolicyclass", "usage2, direction"), Each("out|out"));
}

// Replaces the rows of a table, rewrites the network, and gives the same columns again.
Lines regrouped(FilledDatabase& db, const char* table, const char* columns, const Lines& rows) {
    db.erase(table);
    // Each row is the text of an SQL value list, so it can hold NULL or a function call. The
    // changes stay in the database, which lets a test set up the records with one call and their
    // entries with the next.
    for (const std::string& row : rows) {
        db.execute(formatted("INSERT INTO %s (networkid, %s) VALUES (%d, %s)", table, columns, db.net, row));
    }
    const Outcome outcome = rewrite_but(Section::routing, db);
    EXPECT_TRUE(outcome.loaded()) << outcome;
    return db.values(table, columns);
}

TEST(ReadBack, GathersRowsThatAreOutOfOrder) {
    FilledDatabase db;
    // Groups come out in the order in which their first row was met, so both rows of C precede B
    // although B was stored between them.
    EXPECT_THAT(regrouped(db, "systemlistvalues", "listname, displayname", {"'C', 'x'", "'B', 'y'", "'C', 'z'"}),
                ElementsAre("C|x", "C|z", "B|y"));

    // The rules "lone" and "r" of node type "m" have lost their first row.
    EXPECT_THAT(regrouped(db, "qosmatchruleclass", "nodetype, matchrulename, sequence, matchvalue",
                          {"'n', 'lone', 2, 'a'", "'n', 'r', 2, 'b'", "'n', 'r', 1, 'c'", "'m', 'r', 3, 'd'"}),
                ElementsAre("n|lone|1|a", "n|r|1|c", "n|r|2|b", "m|r|1|d"));
    // Columns that belong to the whole rule are taken from the row with the lowest sequence, here
    // 'RED', and repeated in each row that is written.
    EXPECT_THAT(regrouped(db, "qosdropruleclass", "sequence, droptype", {"2, 'stray'", "1, 'RED'"}),
                ElementsAre("1|RED", "2|RED"));
}

TEST(ReadBack, GivesEachEntryToItsOwnRecordAlone) {
    FilledDatabase db;
    // Two policies share a name, so only policyid tells their subqueues apart. The result follows
    // the order of the policies, not that of the entries, whose first row belongs to policy 2.
    regrouped(db, "qospolicyclass", "classrulename, policyid", {"'shared', 1", "'shared', 2"});
    EXPECT_THAT(regrouped(db, "qossubqueueclass", "classrulename, policyid, sequence, subqueuename",
                          {"'shared', 2, 1, 'c'", "'shared', 1, 2, 'b'", "'shared', 1, 1, 'a'"}),
                ElementsAre("shared|1|1|a", "shared|1|2|b", "shared|2|1|c"));

    // Two rules whose names read back alike.
    EXPECT_THAT(regrouped(db, "qosmatchruleclass", "matchrulename, sequence, matchvalue",
                          {"NULL, 1, 'a'", "NULL, 2, 'b'", "'IS NULL', 1, 'c'", "'IS NULL', 2, 'd'"}),
                ElementsAre("|1|a", "|2|b", "|1|c", "|2|d"));

    // Two equal records compete for one entry. It must be written once, not once for each of them.
    regrouped(db, "custconnnodes", "nodetype", {"'twin'", "'twin'"});
    EXPECT_THAT(regrouped(db, "custconnnodeslb", "nodetype, nodeinstance, isloopback", {"'twin', 1, 1"}),
                ElementsAre("twin|1|1"));

    // A node type that reads as empty, stored in each of the three ways.
    regrouped(db, "custconnnodes", "nodetype", {"NULL"});
    EXPECT_THAT(regrouped(db, "custconnnodeslb", "nodetype, nodeinstance, isloopback",
                          {"substr('x', 2), 1, 1", "'IS NULL', 2, 1", "NULL, 3, 1"}),
                ElementsAre("|1|1", "|2|1", "|3|1"));
}

TEST(ReadBack, StopsAtAnyMissingTable) {
    for (const VEK_table& table : all_tables().subspan(2)) {
        // Dropping a table cannot be undone, so each table gets a fresh copy.
        FilledDatabase db;
        db.execute(formatted("DROP TABLE %s", table.name));
        const Lines errors = db.load(empty_section(Section::firewall)).errors();
        ASSERT_EQ(errors.size(), 2) << table.name;
        // The message writes the table name in another case than the schema does, hence the
        // conversion before comparing.
        EXPECT_EQ(converttocap(errors[0]), formatted("TABLE : %s\n", table.name));
        EXPECT_THAT(errors[1], StartsWith("Error  - no such table"));
    }
}

TEST(ReadBack, RefusesWhatItCouldNotStoreAgain) {
    const std::string failed = "Error in loading data.\n";
    // The damage is a NULL where a number is required, a number one past the largest 32-bit int,
    // or a text too long for its field, such as the 31 characters of printf('%31d', 1). The table
    // in the message need not match the SQL name: custconnhsrpvars is reported as Custhsrpvars.
    const struct {
        const char *table, *damage;
        Lines errors;
    } cases[] = {
        {"domainnodes", "maxnode = NULL", {"Table : Domainnodes\n", failed}},
        {"domainnodes", "maxnode = 2147483648", {"Table : Domainnodes\n", failed}},
        {"domain", "domainname = printf('%31d', 1)", {"Table : Domain\n", failed}},
        {"domainaddrsummary", "asn = printf('%301d', 1)", {"Table : Domainaddrsummary\n", failed}},
        {"custvars", "sequence = 2147483648", {"Table : Custvars\n", failed}},
        {"custconnhsrpvars", "instanceno = NULL", {"Table : Custhsrpvars\n", failed}},
        {"pimrpclass", "sequence = NULL", {"Table : Pimrpclass\n", failed}},
        {"pimbsrclass",
         "sequence = NULL",
         {"Table : Pimbsrclass\n", "Error  - fetched column sequence is NULL\n", failed}},
    };
    for (const auto& each : cases) {
        FilledDatabase db;
        // Lets the update store values that a CHECK constraint of the schema would turn down.
        db.execute("PRAGMA ignore_check_constraints = ON");
        db.update(each.table, each.damage);
        const Outcome outcome = db.load(empty_section(Section::firewall));
        EXPECT_FALSE(outcome.loaded());
        EXPECT_EQ(outcome.errors(), each.errors) << each.damage;
    }
}

// An entry whose record is not stored is never read, so nothing in it can stop a load, and it is not written again.
TEST(ReadBack, ReadsTheEntriesOfStoredRecordsAlone) {
    const struct {
        const char *table, *damage, *unowned, *line;
    } cases[] = {
        {"qospoliceactionclass", "subsequence = 2147483648", "sequence = NULL", "Table : Qospoliceactionclass\n"},
        {"qossubqueueclass", "subqueuename = printf('%301d', 1)", "policyid = NULL", "Table : Qossubqueueclass\n"},
        {"qossubqueueclass", "isdefault = 'x'", "policyid = 9", "Table : Qossubqueueclass\n"},
        {"custconnqospolicy", "sequence = NULL", "conntypename = 'gone'", "Table : Custconnqospolicy\n"},
        {"custconnnodeslb", "nodeinstance = NULL", "nodetype = 'gone'", "Table : Custconnnodeslb\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.damage);
        FilledDatabase db;
        db.execute("PRAGMA ignore_check_constraints = ON");
        // The first load shows that the damage does stop a load while the entries have a record.
        // Without this step the later success would prove nothing.
        db.update(each.table, each.damage);
        const Outcome owned = db.load(empty_section(Section::firewall));
        EXPECT_FALSE(owned.loaded());
        EXPECT_THAT(owned.errors(), ElementsAre(each.line, "Error in loading data.\n"));

        // The damage is still in the rows; only a key column changes, to a value that no stored
        // record has.
        db.update(each.table, each.unowned);
        const Outcome unowned = db.load(empty_section(Section::firewall));
        EXPECT_TRUE(unowned.loaded()) << unowned;
        EXPECT_THAT(db.values(each.table, "networkid"), IsEmpty());
    }
}

// The third statement of the run reads DOMAIN, on a handle that still holds the query before it.
TEST(ReadBack, NeverTakesAFailedCallForAnEmptyTable) {
    using oci::Call;
    // An error mistaken for the end of the rows would make the load write the network back without
    // them. Even a status that sounds harmless, such as OCI_NO_DATA from a define or
    // OCI_SUCCESS_WITH_INFO from an execute, has to stop the load.
    const struct {
        Call call;
        std::size_t nth;
        int status;
        Lines errors;
    } cases[] = {
        {Call::prepare, 3, OCI_ERROR, {"Error  - injected fault\n"}},
        {Call::prepare, 3, OCI_STILL_EXECUTING, {"Error  - OCI_STILL_EXECUTE\n"}},
        {Call::define, 10, OCI_ERROR, {"Error  - injected fault\n"}},
        {Call::define, 10, OCI_NO_DATA, {"Error  - OCI_NODATA\n"}},
        {Call::execute, 3, OCI_SUCCESS_WITH_INFO, {"Table : Domain\n", "Error  - OCI_SUCCESS_WITH_INFO\n"}},
        {Call::fetch, 5, OCI_ERROR, {"Table : Domain\n", "Error in loading data.\n"}},
    };
    for (const auto& each : cases) {
        FilledDatabase db;
        // Only the nth call of this kind gives the status, so the calls before it succeed and the
        // load is already under way when it fails.
        db.session().fail(each.call, each.nth, each.status);
        const Outcome outcome = rewrite_but(Section::qos, db);
        EXPECT_FALSE(outcome.loaded());
        EXPECT_EQ(outcome.errors(), each.errors);
    }
}

}  // namespace
}  // namespace vek
