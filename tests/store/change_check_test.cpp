/*
 * Checks the guard that keeps a new load from losing what is already stored. VEK_validateTopology
 * and VEK_validateCustomer compare the stored rows with the model in the global lists, and fail
 * with a message when a stored row has no match there. FilledDatabase provides stored rows and
 * OpenRun the model that goes with them: a change to the store before OpenRun reaches both sides,
 * a later one makes them differ. Some tests alter the store, some the lists, and others go through
 * db.load to see when the guard steps in.
 */
#include "store/change_check.h"

#include <map>

#include "core/format.h"
#include "model/connections.h"
#include "model/customers.h"
#include "store/stored_network.h"
#include "support/descriptions.h"

namespace vek {
namespace {

// Anything but topology is taken for customer, so callers must pass one of these two sections.
bool passes(Section section) {
    return section == Section::topology ? VEK_validateTopology() : VEK_validateCustomer();
}

// The columns in which the stored rows may differ from the model, or "all". Stored numbers are made greater.
std::string free_columns(FilledDatabase& db, const VEK_table& table, Section section) {
    std::string names;
    bool all = true;
    // The first column is passed over. subspan(1) needs a table with at least one column.
    for (const VEK_column& column : std::span{table.columns, table.column_count}.subspan(1)) {
        // Each column is tried on its own. Without the rollback, one refused column would make
        // those after it fail too, so nothing may leave the loop between begin and rollback.
        db.session().begin();
        // The direction matters for limits: a stored minconn of 50000 still lies above the minimum
        // in the model and passes, while a stored maxconn of 50000 exceeds the maximum there and
        // is refused.
        db.update(table.name, formatted("%s = 50000", column.name));
        if (passes(section)) {
            names.append(names.empty() ? "" : " ").append(column.name);
        } else {
            all = false;
        }
        db.session().rollback();
    }
    // A table whose columns were all accepted is shortened to "all", so its entry in the map need
    // not list them.
    return all ? "all" : names;
}

// The map is taken by value because operator[] below adds an empty text for a table that it lacks.
// Such a table is thus expected to have no free column.
void expect_free_columns(Section section, std::map<std::string, std::string> expected) {
    FilledDatabase db;
    const OpenRun run{db};
    // The unchanged store has to pass first. Otherwise each column would seem to be guarded, and
    // the comparison would say nothing about the columns.
    ASSERT_TRUE(passes(section));
    const std::vector<std::string> names = tables_of(section);
    for (const VEK_table& table : all_tables()) {
        // Tables of other sections are skipped, so an entry in the map for one of them would go
        // unnoticed.
        if (std::ranges::count(names, table.name) == 0) continue;
        EXPECT_EQ(free_columns(db, table, section), expected[table.name]) << table.name;
    }
}

// Free in the variable tables that use this text. The names must stand in the order of the table's
// columns, as free_columns joins them in that order and the result is compared as one text.
const std::string of_variables =
    "sequence displayname updatestatus isoptional minvalue maxvalue defaultvalue listname variablevalue uniquec";

// The map names what may change, not what is guarded. DOMAIN is not in it, for example, so a
// change to its name must be refused. A new column has to be added here if a change to it may
// pass.
TEST(ChangeCheck, HoldsTheTopologyToAllColumnsButThese) {
    expect_free_columns(
        Section::topology,
        {
            {"NETWORKS", "address city"},
            {"DOMAINVARIABLES", of_variables},
            {"DOMAINNODEVARS", of_variables},
            {"DOMAINCONNVARS", of_variables},
            {"SERVICETYPEVARS", of_variables},
            {"NETWORKVARS", "sequence variablevalue"},
            {"DOMAINNODES", "nodeidstart maxnode minnode hostname iscpe remoteaccess remoteaddrtype natinside "
                            "nataddrtype routedprotocols controller"},
            {"DOMAINSERVICES", "sourceaddress"},
            {"DOMAINCONNECTIONS", "minconn"},
            {"DOMAINFIXEDCONN", "minconn"},
            {"DOMAININTNAMES", "instanceno"},
            {"POOLCLASS", "name"},
            {"POOLSEQUENCE", "sequence"},
            {"VCCLASS", "connectionno"},
            {"VCMEMBERCLASS", "sequence"},
            {"LISTVALUES", "all"},
            {"SYSTEMLISTVALUES", "all"},
            {"DOMAINCONNFILTERS", "all"},
            {"VCMEMBERFILTERS", "all"},
            {"ADDRESSDEPENDENCY", "all"},
            {"DOMAINNODECONNBKP", "all"},
            {"SERVICETYPENAMES", "all"},
        });
}

// An entry whose key is changed belongs to no stored record, and is not read.
TEST(ChangeCheck, HoldsTheCustomerTypesToAllColumnsButThese) {
    // Setting conntypename to 50000 in CUSTCONNQOSPOLICY cuts the entry off from its record, so it
    // is not compared and the column counts as free. A changed policyname leaves the entry
    // attached and is refused, which is why that column is not listed.
    expect_free_columns(Section::customer,
                        {
                            {"CUSTCONNTYPES", "scope1 scope2 scope3"},
                            {"CUSTCONNQOSPOLICY", "servicetype conntypename sequence"},
                            {"CUSTCONNNODESLB", "servicetype conntypename nodetype"},
                            {"CUSTVARS", of_variables},
                            {"CUSTCONNADDRTYPES", "sequence"},
                            {"CUSTCONNINTERFACES", "encapsulationtype remotedomain remotenodetype"},
                            {"CUSTCONNFILTERS", "all"},
                            {"CUSTCONNHSRPVARS", "all"},
                            {"CUSTCONNVARS", "all"},
                            {"CUSTNODEVARS", "all"},
                        });
}

// Each table's message, from the stored row that is lost. An entry is lost from a record that both name 'A'.
TEST(ChangeCheck, NamesTheLostRowInTheWordsOfItsTable) {
    // The table is the one whose row is lost, and lost holds the assignments that rename it to
    // something the model lacks. The record is given for entries that are read as part of another
    // table's record, and is empty otherwise. The names A, B and C and the numbers 77 and 78 are
    // chosen so that they can be found again in the message.
    const struct {
        Section section;
        const char *table, *record, *lost, *message;
    } cases[] = {
        {Section::topology, "networks", "", "networkname = 'A'", "ERROR:Network data for 'A' is changed\n"},
        {Section::topology, "domain", "", "domainname = 'A'", "ERROR:Domain 'A' is being deleted\n"},
        {Section::topology, "domainvariables", "", "variablename = 'A', domainname = 'B'",
         "ERROR:Domain variable 'A'  for domain 'B' is modified/deleted\n"},
        {Section::topology, "domainconnections", "", "domainname1 = 'A', domainname2 = 'B'",
         "ERROR:Connection specification between  Domain1 'A' Domain2 'B' is modified/deleted\n"},
        {Section::topology, "domainconntypes", "", "connectionname = 'A'",
         "ERROR:Connection 'A'  is modified/deleted.\n"},
        {Section::topology, "domainfixedconn", "", "connectionno = 77, domainname = 'A', nodetype = 'B'",
         "ERROR:Connection '77' Domain A Nodetype B has modified/deleted  nattype/authserver\tspecification.\n"
         " Please check the MEMBER entry for this connection.\n"},
        {Section::topology, "domainconnvars", "", "variablename = 'A'",
         "ERROR:Connection variable 'A' is being deleted\n"},
        {Section::topology, "domainnodes", "", "domainname = 'A', nodetype = 'B'",
         "ERROR:Domain 'A' Nodetype 'B' is being deleted\n"},
        {Section::topology, "domainnodevars", "", "variablename = 'A', domainname = 'B', nodetype = 'C'",
         "ERROR:Variable 'A' of Domain 'B' :Nodetype 'C': is being deleted\n"},
        {Section::topology, "domainservices", "", "servicename = 'A', domainname = 'B', nodetype = 'C'",
         "ERROR:Service 'A' of Domain 'B' Nodetype 'C' is being deleted\n"},
        {Section::topology, "domainintnames", "",
         "domainname = 'A', nodetype = 'B', interfacename = 'C', connectionno = 77",
         "ERROR:Domain : A\nNodetype :B\nInterface : C for connection 77 is missing.\n"},
        {Section::topology, "domainremotetypes", "", "connectionno = 77",
         "ERROR:Connection no '77'  has different remote attributes.\n"},
        {Section::topology, "domaininttypes", "", "connectionno = 77, interfacetype = 'A'",
         "ERROR:Connection no '77'  interface type 'A' is modified/deleted.\n"},
        {Section::topology, "domaininstvars", "", "connectionname = 'A', variablename = 'B'",
         "ERROR:Connection 'A' instanceid variable 'B' is missing.\n"},
        {Section::topology, "hsrpmember", "", "domainname = 'A', nodetype = 'B', sequenceno = 77",
         "ERROR:Domain: A Node: B HSRP member 77 is changed/deleted.\n"},
        {Section::topology, "hsrpconnections", "", "connectionno = 77, sequenceno = 78",
         "ERROR: HSRP for connection no 77 group 78 is changed/deleted. \n"},
        {Section::topology, "ipaddresspools", "", "addresspoolname = 'A'",
         "ERROR: Validation address pool A is changed/deleted. \n"},
        {Section::topology, "addressassign", "", "namedendpoint = 'A'",
         "ERROR: Addressassign entry for A is changed/deleted. \n"},
        {Section::topology, "domainnodelogint", "", "domainname = 'A', nodetype = 'B'",
         "ERROR: Logicalinterface entry for domain A nodetype B is changed/deleted. \n"},
        {Section::topology, "servicetypes", "", "servicetype = 'A', hosttype = 'B'",
         "ERROR: Service type A with hosttype B is deleted.\n"},
        {Section::topology, "servicetypevars", "", "variablename = 'A', servicetype = 'B'",
         "ERROR: Variable A of servicetype B is deleted.\n"},
        {Section::topology, "networkvars", "", "variablename = 'A'", "ERROR: Network variable A is deleted.\n"},
        {Section::topology, "pooltypes", "", "servicetype = 'A', hosttype = 'B'",
         "ERROR: Pooltype for service A :hosttype B is changed/deleted.\n"},
        {Section::topology, "compooltypes", "", "servicetype = 'A', communicationtype = 'B'",
         "ERROR: Pooltypemap for service A :communication type B is changed/deleted.\n"},
        {Section::topology, "poolclass", "", "value = 'A'", "ERROR: Poolclass  A  changed/deleted.\n"},
        {Section::topology, "poolsequence", "", "variablename = 'A', servicetype = 'B', hosttype = 'C'",
         "ERROR: Poolsequence  variable A for service B :hosttype C is changed/deleted.\n"},
        {Section::topology, "apsmember", "", "connectionno = 77, domainname = 'A', nodetype = 'B'",
         "ERROR: APSmember for connection no 77 , domain:A nodetype:B is changed/deleted\n"},
        {Section::topology, "vcclass", "", "connectionname = 'A'",
         "ERROR: VCCLASS entry for Connection 'A': is modified/deleted. \n"},
        {Section::topology, "vcmemberclass", "", "domainname = 'A', nodetype = 'B', connectionname = 'C'",
         "ERROR: member A-B entry for Connection 'C': is modified/deleted. \n"},
        {Section::customer, "custconntypes", "", "conntypename = 'A'",
         "ERROR: Customer connectiontype 'A' is modified/deleted. \n"},
        {Section::customer, "custconnqospolicy", "custconntypes", "policyname = 'B'",
         "ERROR: Qospolicy list for Customer connectiontype 'A' is modified/deleted. \n"},
        {Section::customer, "custvars", "", "variablename = 'A', conntypename = 'B'",
         "ERROR: Variable 'A' is modified/deleted for customertype 'B'\n"},
        {Section::customer, "custconnaddrtypes", "", "conntypename = 'A', addrtype = 'B'",
         "ERROR: Customer connectiontype 'A'  nataddresstype 'B'is modified/deleted. \n"},
        {Section::customer, "custconnnodes", "", "conntypename = 'A'",
         "ERROR: Customer connectiontype 'A' has nodetype/nodeinstances  modified/deleted. \n"},
        {Section::customer, "custconnnodeslb", "custconnnodes", "lbinstance = 'B'",
         "ERROR: loopback list for Customer connectiontype 'A' is modified/deleted. \n"},
        {Section::customer, "custconninterfaces", "",
         "conntypename = 'A', connectionname = 'B', interfacetype = 'C'",
         "ERROR: Customer connectiontype 'A': Connection:B: interface C is modified/deleted. \n"},
        {Section::customer, "poolclassmapping", "", "conntypename = 'A', hosttype = 'B', nattype = 'C'",
         "ERROR: Poolclassmapping for Connectiontype 'A': hostype B-- nattype C is modified/deleted. \n"},
    };
    for (const auto& each : cases) {
        // The updates are not rolled back, so each case needs a store of its own.
        FilledDatabase db;
        // This has to come before OpenRun, so that the model knows the record as 'A' too. The
        // later update then makes just the entry differ, and the message can name its record.
        if (*each.record) {
            for (const char* table : {each.table, each.record}) db.update(table, "conntypename = 'A'");
        }
        OpenRun run{db};
        // The model is already set and does not follow this change, so the renamed row counts as
        // lost.
        db.update(each.table, each.lost);
        EXPECT_FALSE(passes(each.section)) << each.table;
        // Exactly one message is expected: the check stops at the first lost row, even if the
        // update changed more than one.
        EXPECT_THAT(run.messages(), ElementsAre(each.message)) << each.table;
    }
}

TEST(ChangeCheck, WantsOneRecordThatIsWideEnoughAtBothEnds) {
    FilledDatabase db;
    const OpenRun run{db};
    db.update("domainconnections", "domainname1 = 'a', domainname2 = 'b', conntype = 'c'");
    // The records are replaced by hand, while the stored row keeps the key a, b, c.
    prdomainconnections.clear();
    for (const auto& [minconn, maxconn] : {std::pair{5, 6}, {1, 4}, {3, 9}, {7, 20}}) {
        // In this record maxconn comes before minconn, the reverse of the pair.
        prdomainconnections.append({"a", "b", "c", maxconn, minconn});
    }
    // The range 0..99 would cover each stored one below, but the key differs. It would match only
    // if the texts were joined, as "ab" and "" give the same as "a" and "b". The four failing
    // cases would then pass.
    prdomainconnections.append({"ab", "", "c", 99, 0});

    const struct {
        int minconn, maxconn;
        bool passes;
    } stored[] = {{1, 4, true},  {4, 6, true},  {3, 9, true},   {7, 20, true},
                  {1, 5, false}, {0, 1, false}, {6, 10, false}, {7, 21, false}};
    for (const auto& each : stored) {
        // The same stored row is changed again for each case, and the records stay as they are.
        db.update("domainconnections", formatted("minconn = %d, maxconn = %d", each.minconn, each.maxconn));
        EXPECT_EQ(VEK_validateTopology(), each.passes) << each.minconn << ".." << each.maxconn;
    }
}

// Stored entries are looked up by their content, not by their position, so a new entry in front of
// them does no harm. The first record with the key decides, and a lost entry is reported
// differently from a lost record.
TEST(ChangeCheck, LetsEntriesBeAddedAndReorderedButNotLost) {
    FilledDatabase db;
    // Both tables are renamed before OpenRun, so that the policy still belongs to its type and the
    // model has the same name.
    db.update("custconntypes", "conntypename = 'Gold'");
    db.update("custconnqospolicy", "conntypename = 'Gold'");
    OpenRun run{db};
    prcustconntypes.update([](custconntypes_rec& type) {
        // The new entry is added at the end and moved to the front by the reversal. What was first
        // before now stands last.
        type.qospolicies.push_back({"new", "policy"});
        std::ranges::reverse(type.qospolicies);
    });
    EXPECT_TRUE(VEK_validateCustomer());

    // The whole of a later twin does not make up for it.
    const custconntypes_rec whole = prcustconntypes.front();
    // This takes off the stored entry, which the reversal has moved to the end, and leaves the new
    // one.
    prcustconntypes.update([](custconntypes_rec& type) { type.qospolicies.pop_back(); });
    prcustconntypes.append(whole);
    EXPECT_FALSE(VEK_validateCustomer());
    // With no record left the type itself is lost, so the second message is about the type and not
    // about its policies.
    prcustconntypes.clear();
    EXPECT_FALSE(VEK_validateCustomer());
    EXPECT_THAT(run.messages(),
                ElementsAre("ERROR: Qospolicy list for Customer connectiontype 'Gold' is modified/deleted. \n",
                            "ERROR: Customer connectiontype 'Gold' is modified/deleted. \n"));
}

// The first two fields hold the text IS NULL on both sides and pass. In custsitetype a stored NULL
// does not match the text IS NULL of the model, so a field of that kind must not be treated as
// empty.
TEST(ChangeCheck, TakesIsNullForEmptyOnlyWhereItReadsBackSo) {
    FilledDatabase db;
    const OpenRun run{db};
    db.update("hsrpmember", "trackinterface = 'IS NULL'");
    // The model has to be changed by hand, as it was set before the update of the store.
    prhsrpmember.update([](hsrpmember_rec& member) { member.trackinterface = "IS NULL"; });
    EXPECT_TRUE(VEK_validateTopology());

    db.update("custconntypes", "connectto = 'IS NULL'");
    prcustconntypes.update([](custconntypes_rec& type) { type.connectto = "IS NULL"; });
    EXPECT_TRUE(VEK_validateCustomer());

    // Here the store gets a real NULL and not the text, which is the difference that must be
    // noticed.
    db.update("custconntypes", "custsitetype = NULL");
    prcustconntypes.update([](custconntypes_rec& type) { type.custsitetype = "IS NULL"; });
    EXPECT_FALSE(VEK_validateCustomer());
}

// The guard runs after a topology section has been read without errors and before the next
// section. The option overwrite does not switch it off, but overwritedata does.
TEST(ChangeCheck, EndsTheRunAtTheFirstLostRowUnlessTheFileIsFaultyOrMayOverwrite) {
    Database db;
    ASSERT_TRUE(db.load(bare_topology("")).loaded());
    // These rows are written past the loader, so no description contains them and a new load of
    // the topology would lose them.
    db.execute("INSERT INTO networkvars VALUES (1, 1, 'v', 'STRING', 'x');"
               "INSERT INTO domain VALUES (1, 'west'); INSERT INTO domain VALUES (1, 'east')");

    // The second section is faulty, but its error must not appear, because the run has already
    // ended at the lost domain. West is reported alone: neither east nor the network variable v
    // follows.
    const std::string never_read = "NETWORKNAME = NET, SECTION = QOS nonsense END";
    EXPECT_THAT(db.load(bare_topology(never_read), "overwrite").errors(),
                ElementsAre("ERROR:Domain 'west' is being deleted\n"));
    // A section without any content lacks the network data itself, and that is reported ahead of
    // the domains.
    EXPECT_THAT(db.load("NETWORKNAME = NET, SECTION = TOPOLOGY\n", "overwrite").errors(),
                ElementsAre("ERROR:Network data for 'NET' is changed\n"));
    // A section with errors gives its own message and is not compared with the store, where the
    // missing domains would add a misleading one.
    EXPECT_THAT(db.load(bare_topology("nonsense END"), "overwrite").errors(),
                ElementsAre(StartsWith("Error: Invalid block type")));
    EXPECT_TRUE(db.load(bare_topology(""), "overwritedata").loaded());
    // With overwritedata the load replaces the stored topology, so the two domains are gone
    // afterwards.
    EXPECT_THAT(db.rows("SELECT * FROM domain"), IsEmpty());
}

// The customer section comes second here, after a firewall section, and is empty, so the stored
// type z is lost. The guard must therefore look at each section and not just at the first.
TEST(ChangeCheck, GuardsACustomerSectionWhereverItStands) {
    FilledDatabase db;
    EXPECT_THAT(db.load("NETWORKNAME = NET, SECTION = FIREWALL NETWORKNAME = NET, SECTION = CUSTOMER\n").errors(),
                ElementsAre(StartsWith("ERROR: Customer connectiontype 'z'")));
}

// A row that cannot be read makes the comparison meaningless, so the result is a failure with the
// messages about reading, and a lost row found on the way is not mentioned.
TEST(ChangeCheck, ReportsAFailedReadAloneEvenAfterALostRow) {
    FilledDatabase db;
    OpenRun run{db};
    // Without records in the model, a stored connection that can be read counts as lost.
    prdomainconnections.clear();
    // Rows whose conntype is a single blank get a NULL that cannot be read as a number, and the
    // others get 1 and stay readable. The table thus offers both a lost row and a failed read.
    db.update("domainconnections", "maxconn = CASE conntype WHEN ' ' THEN NULL ELSE 1 END");
    EXPECT_FALSE(VEK_validateTopology());
    EXPECT_THAT(run.messages(), ElementsAre("Table : Domainconnections\n", "Error in loading data.\n"));
}

}  // namespace
}  // namespace vek
