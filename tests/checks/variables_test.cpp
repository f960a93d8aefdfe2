/*
 * Checks the lookups that give the type of a variable on a node or a connection, and the
 * validators that judge dotted names and values in angle brackets. The tests append rows to the
 * record lists of a small model and then ask, in places between one append and the next, so an
 * answer has to follow the rows as they stand at that moment. A random test holds the connection
 * lists to a plain walk over the same rows.
 */
#include "checks/variables.h"

#include <random>

#include "checks/connection_lookups.h"
#include "checks/small_model.h"

namespace vek {
namespace {

using Variables = SmallModel;

TEST_F(Variables, TheNearestScopeGivesTheType) {
    const Node token{"CORE", "TOKEN"};
    prdomainnodevars.append({token, 1, variable("own", "BOOLEAN")});
    // The domain row makes COUNTRYCODE a number, yet the answer for pe below is a string.
    prdomainvariables.append({"CORE", 2, variable("COUNTRYCODE", "NUMBER")});

    EXPECT_EQ(nodevar_exists(pe, "label"), DataType::string);
    EXPECT_EQ(nodevar_exists(p, "label"), DataType::number);
    EXPECT_EQ(nodevar_exists(ce, "label"), std::nullopt);
    EXPECT_EQ(nodevar_exists(pe, "COUNTRYCODE"), DataType::string);
    EXPECT_EQ(nodevar_exists(token, "own"), DataType::boolean);
    // A node given by its domain alone has no NODEID, while DOMAINID still resolves.
    EXPECT_EQ(nodevar_exists({"CORE"}, "NODEID"), std::nullopt);
    EXPECT_EQ(nodevar_exists({"CORE"}, "DOMAINID"), DataType::number);
}

TEST_F(Variables, AStaticListIsANumberWhileAllItsElementsAre) {
    prdomainnodevars.append({p, 1, variable("speed", "STATIC-LIST", "speeds")});
    prlistvalues.append({"speeds", "10"});
    EXPECT_EQ(nodevar_exists(p, "speed"), DataType::number);
    // The type follows the values of the list: with 10 alone it is a number, and one value such as
    // auto turns the whole variable into a static list.
    prlistvalues.append({"speeds", "auto"});
    EXPECT_EQ(nodevar_exists(p, "speed"), DataType::static_list);
}

TEST_F(Variables, OfConnections) {
    EXPECT_EQ(connvar_exists(ce, "access", "vlan"), DataType::number);
    EXPECT_EQ(connvar_exists(ce, "", "vlan"), DataType::string);
    EXPECT_EQ(connvar_exists(p, "access", "vlan"), std::nullopt);
    EXPECT_EQ(connvar_exists(lone, "none", "BW"), DataType::number);

    // An address dependency comes first, and counts from the moment that its connection type is complete.
    prdomainfixedconn.append({4, ce});
    // Connection 4 has ce as a member but no type yet, so the dependency on dial cannot match and
    // the answer stays a string until the type row is appended.
    praddressdependency.append({.namedendpoint = "dial", .variablename = "vlan"});
    EXPECT_EQ(connvar_exists(ce, "", "vlan"), DataType::string);
    prdomainconntypes.append({4, "dial"});
    EXPECT_EQ(connvar_exists(ce, "", "vlan"), DataType::number);
    // Only the question for ce without a connection name changes. Naming a connection, or asking
    // for pe, still gives a string.
    EXPECT_EQ(connvar_exists(ce, "backup", "vlan"), DataType::string);
    EXPECT_EQ(connvar_exists(pe, "", "vlan"), DataType::string);
}

TEST_F(Variables, ConnectionListsAgreeWithAWalkWhileTheModelGrowsAndIsDropped) {
    // The fixed seed makes a failure repeatable at the step that it prints.
    std::mt19937 random{1};
    // Five nodes and four names are few enough that members and variables often repeat, which
    // brings out the order of the matches.
    const auto any_node = [&] { return Node{"D", std::to_string(random() % 5)}; };
    const auto any_name = [&] { return std::string(1, static_cast<char>('a' + random() % 4)); };
    for (int step = 0; step < 3000; ++step) {
        // The two lists are dropped at different intervals, so variables outlive their members and
        // the other way round. Both are dropped at steps 0 and 1500, the first of which also
        // removes the rows of the fixture.
        if (step % 500 == 0) prdomainfixedconn.clear();
        if (step % 300 == 0) prdomainconnvars.clear();
        // Six steps in a row share a connection number: steps 0 to 5 use 1, and step 2999 uses
        // 500. A connection thus gathers about two members and one variable.
        const int number = 1 + step / 6;
        if (random() % 3 == 0) prdomainfixedconn.append({number, any_node()});
        if (random() % 6 == 0) prdomainconnvars.append({number, 1, {any_name()}});

        const Node from = any_node(), to = any_node();
        const std::string name = any_name();
        bool joined = false;
        const domainconnvars_rec* first = nullptr;
        for (const domainfixedconn_rec& member : prdomainfixedconn) {
            if (member.node != from || !is_member(to, member.connectionno)) continue;
            joined = true;
            // The first connection in stored order that has the variable wins, and later ones must
            // not replace it.
            if (!first) first = find_connvar(member.connectionno, name);
        }
        const ConnectionList list = updateconnlist(from, to);
        ASSERT_EQ(!list.empty(), joined) << step;
        // Pointers are compared, so the list has to lead to the very same row, not to another with
        // the same name.
        ASSERT_EQ(find_connvar(list, name), first) << step;
    }
}

TEST_F(Variables, DottedNames) {
    // The variable rd belongs to the service type and tier to the customer. COMMUNITY.tier and
    // CUSTOMER.rd show that neither prefix finds the variable of the other.
    prservicetypevars.append({"VPN", 1, variable("rd", "STRING")});
    prcustvars.append({"VPN", "gold", 1, variable("tier", "NUMBER")});
    expect_verdicts([&](std::string_view text) { return validate_vars(pe, text); },
                    {
                        {".", "Variable Name expected"},
                        {"BW", "attribute  : BW"},
                        {"conn.access", "Invalid parameter: 'conn.access'"},
                        {".CONN..CONNECTIONNAME.", ""},
                        {"CONN.access", "conn variable type :CONN.access"},
                        {"CONN.backbone.vlan", "for connection : backbone"},
                        {"CONN.access.vlan.x", "Invalid parameter"},
                        {"SERVICE.any", ""},
                        {"SERVICE.a.b", "SERVICE.variablename"},
                        {"COMMUNITY.rd", ""},
                        {"COMMUNITY", "community variable type :COMMUNITY"},
                        {"COMMUNITY.tier", "community variable  :tier"},
                        {"SNMPCOMM.NAME", ""},
                        {"SNMPCOMM.ID", "variable type :ID"},
                        {"LOCAL.DYNAMIC.NAME", ""},
                        {"LOCAL.DYNAMIC", "pool var : LOCAL.DYNAMIC"},
                        {"CUSTOMER.tier", ""},
                        {"CUSTOMER.rd", "customer variable : CUSTOMER.rd"},
                    });
}

TEST_F(Variables, DynamicValues) {
    // Bounds compare as decimal numbers: 010 exceeds 9, though it would be 8 in octal and sorts
    // before 9 as text, while 05 does not exceed 5. The upper bound 99999999999 does not fit in 32
    // bits.
    expect_verdicts([&](std::string_view text) { return validate_dynamicvar(pe, text); },
                    {
                        {"vlan <label , 9, 010> <asn,,99999999999>", ""},
                        {"<rate,1,2> <site,1,2>", "variable (site)"},
                        {"<rate,5,05>", "End point (05 ) should exceed start point (5): rate"},
                        {"<rate,1>", "',' expected"},
                        {"<rate, 1, 10 >", "'>' expected"},
                    });
}

}  // namespace
}  // namespace vek
