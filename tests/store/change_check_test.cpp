#include "store/change_check.h"

#include <map>

#include "core/format.h"
#include "model/connections.h"
#include "model/customers.h"
#include "store/stored_network.h"
#include "support/descriptions.h"

namespace vek {
namespace {

bool passes(Section section) {
    return section == Section::topology ? VEK_validateTopology() : VEK_validateCustomer();
}

// The columns in which the stored rows may differ from the model, or "all". Stored numbers are made greater.
std::string free_columns(FilledDatabase& db, const VEK_table& table, Section section) {
    std::string names;
    bool all = true;
    for (const VEK_column& column : std::span{table.columns, table.column_count}.subspan(1)) {
        db.session().begin();
        db.update(table.name, formatted("%s = 50000", column.name));
        if (passes(section)) {
            names.append(names.empty() ? "" : " ").append(column.name);
        } else {
            all = false;
        }
        db.session().rollback();
    }
    return all ? "all" : names;
}

void expect_free_columns(Section section, std::map<std::string, std::string> expected) {
    FilledDatabase db;
    const OpenRun run{db};
    ASSERT_TRUE(passes(section));
    const std::vector<std::string> names = tables_of(section);
    for (const VEK_table& table : all_tables()) {
        if (std::ranges::count(names, table.name) == 0) continue;
        EXPECT_EQ(free_columns(db, table, section), expected[table.name]) << table.name;
    }
}

const std::string of_variables =
    "sequence displayname updatestatus isoptional minvalue maxvalue defaultvalue listname variablevalue uniquec";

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

TEST(ChangeCheck, WantsOneRecordThatIsWideEnoughAtBothEnds) {
    FilledDatabase db;
    const OpenRun run{db};
    db.update("domainconnections", "domainname1 = 'a', domainname2 = 'b', conntype = 'c'");
    prdomainconnections.clear();
    for (const auto& [minconn, maxconn] : {std::pair{5, 6}, {1, 4}, {3, 9}, {7, 20}}) {
        prdomainconnections.append({"a", "b", "c", maxconn, minconn});
    }
    prdomainconnections.append({"ab", "", "c", 99, 0});

    const struct {
        int minconn, maxconn;
        bool passes;
    } stored[] = {{1, 4, true},  {4, 6, true},  {3, 9, true},   {7, 20, true},
                  {1, 5, false}, {0, 1, false}, {6, 10, false}, {7, 21, false}};
    for (const auto& each : stored) {
        db.update("domainconnections", formatted("minconn = %d, maxconn = %d", each.minconn, each.maxconn));
        EXPECT_EQ(VEK_validateTopology(), each.passes) << each.minconn << ".." << each.maxconn;
    }
}

TEST(ChangeCheck, LetsEntriesBeAddedAndReorderedButNotLost) {
    FilledDatabase db;
    db.update("custconntypes", "conntypename = 'Gold'");
    db.update("custconnqospolicy", "conntypename = 'Gold'");
    OpenRun run{db};
    prcustconntypes.update([](custconntypes_rec& type) {
        type.qospolicies.push_back({"new", "policy"});
        std::ranges::reverse(type.qospolicies);
    });
    EXPECT_TRUE(VEK_validateCustomer());

    // The whole of a later twin does not make up for it.
    const custconntypes_rec whole = prcustconntypes.front();
    prcustconntypes.update([](custconntypes_rec& type) { type.qospolicies.pop_back(); });
    prcustconntypes.append(whole);
    EXPECT_FALSE(VEK_validateCustomer());
    prcustconntypes.clear();
    EXPECT_FALSE(VEK_validateCustomer());
    EXPECT_THAT(run.messages(),
                ElementsAre("ERROR: Qospolicy list for Customer connectiontype 'Gold' is modified/deleted. \n",
                            "ERROR: Customer connectiontype 'Gold' is modified/deleted. \n"));
}

TEST(ChangeCheck, TakesIsNullForEmptyOnlyWhereItReadsBackSo) {
    FilledDatabase db;
    const OpenRun run{db};
    db.update("hsrpmember", "trackinterface = 'IS NULL'");
    prhsrpmember.update([](hsrpmember_rec& member) { member.trackinterface = "IS NULL"; });
    EXPECT_TRUE(VEK_validateTopology());

    db.update("custconntypes", "connectto = 'IS NULL'");
    prcustconntypes.update([](custconntypes_rec& type) { type.connectto = "IS NULL"; });
    EXPECT_TRUE(VEK_validateCustomer());

    db.update("custconntypes", "custsitetype = NULL");
    prcustconntypes.update([](custconntypes_rec& type) { type.custsitetype = "IS NULL"; });
    EXPECT_FALSE(VEK_validateCustomer());
}

TEST(ChangeCheck, EndsTheRunAtTheFirstLostRowUnlessTheFileIsFaultyOrMayOverwrite) {
    Database db;
    ASSERT_TRUE(db.load(bare_topology("")).loaded());
    db.execute("INSERT INTO networkvars VALUES (1, 1, 'v', 'STRING', 'x');"
               "INSERT INTO domain VALUES (1, 'west'); INSERT INTO domain VALUES (1, 'east')");

    const std::string never_read = "NETWORKNAME = NET, SECTION = QOS nonsense END";
    EXPECT_THAT(db.load(bare_topology(never_read), "overwrite").errors(),
                ElementsAre("ERROR:Domain 'west' is being deleted\n"));
    EXPECT_THAT(db.load("NETWORKNAME = NET, SECTION = TOPOLOGY\n", "overwrite").errors(),
                ElementsAre("ERROR:Network data for 'NET' is changed\n"));
    EXPECT_THAT(db.load(bare_topology("nonsense END"), "overwrite").errors(),
                ElementsAre(StartsWith("Error: Invalid block type")));
    EXPECT_TRUE(db.load(bare_topology(""), "overwritedata").loaded());
    EXPECT_THAT(db.rows("SELECT * FROM domain"), IsEmpty());
}

TEST(ChangeCheck, GuardsACustomerSectionWhereverItStands) {
    FilledDatabase db;
    EXPECT_THAT(db.load("NETWORKNAME = NET, SECTION = FIREWALL NETWORKNAME = NET, SECTION = CUSTOMER\n").errors(),
                ElementsAre(StartsWith("ERROR: Customer connectiontype 'z'")));
}

TEST(ChangeCheck, ReportsAFailedReadAloneEvenAfterALostRow) {
    FilledDatabase db;
    OpenRun run{db};
    prdomainconnections.clear();
    db.update("domainconnections", "maxconn = CASE conntype WHEN ' ' THEN NULL ELSE 1 END");
    EXPECT_FALSE(VEK_validateTopology());
    EXPECT_THAT(run.messages(), ElementsAre("Table : Domainconnections\n", "Error in loading data.\n"));
}

}  // namespace
}  // namespace vek
