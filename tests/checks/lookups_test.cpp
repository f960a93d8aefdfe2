#include "checks/lookups.h"

#include "checks/connection_lookups.h"
#include "checks/customer_lookups.h"
#include "checks/filter_lookups.h"
#include "checks/routing_lookups.h"
#include "checks/small_model.h"
#include "model/filters.h"
#include "model/routing.h"
#include "vek/vekload.h"

namespace vek {
namespace {

using Lookups = SmallModel;
using testing::ElementsAre;

TEST_F(Lookups, ASystemListIsSeenAsItGrows) {
    const std::string names[] = {"low", "high"};
    EXPECT_FALSE(validate_systemlistentries("BANDWIDTH", {}));
    systemlist_rec& list = pr_systemlist.append({"BANDWIDTH", {{"low"}}});
    EXPECT_FALSE(validate_systemlistentries("BANDWIDTH", names));
    list.variables.push_back({"high"});
    EXPECT_TRUE(validate_systemlistentries("BANDWIDTH", names));
}

TEST_F(Lookups, PoolClassMappingsClashByRoleOrByEnrollingForAll) {
    const auto mapping = [](const char* role, const char* host, int for_all) {
        return poolclassmap_rec{
            .conntypename = "gold", .roletype = role, .hosttype = host, .enrollforall = for_all};
    };
    prpoolclassmap.append(mapping("hub", "server", 0));
    prpoolclassmap.append(mapping("hub", "client", 1));
    EXPECT_TRUE(validate_poolclassmap(mapping("spoke", "server", 0)));
    EXPECT_TRUE(validate_poolclassmap(mapping("hub", "printer", 1)));
    EXPECT_FALSE(validate_poolclassmap(mapping("hub", "server", 0)));
    EXPECT_FALSE(validate_poolclassmap(mapping("spoke", "server", 1)));
    EXPECT_FALSE(validate_poolclassmap(mapping("spoke", "client", 0)));
}

TEST_F(Lookups, ACustomerConnectionNeedsItsNodeAsAMember) {
    prdomaininttypes.append({2, "Serial", "PPP"});
    const auto fits = [](const Node& node, int instance) {
        const CustomerConnection access{.node = {.nodeinstance = instance}, .connectionname = "access"};
        return validate_nodeconnections(
            node, {.connection = access, .interfacetype = "Serial", .encapsulationtype = "PPP"});
    };
    EXPECT_TRUE(fits({}, 9) && fits({"CORE"}, 9) && fits(pe, 2));
    EXPECT_FALSE(fits({"FAR"}, 1) || fits(p, 1) || fits(pe, 3));

    EXPECT_EQ(validate_nodeconninst(pe, "access", 3).message, "Invalid node instance value : 3 @ 7\n");
    EXPECT_EQ(validate_nodeconninst({"FAR", "X"}, "backup", 3).connectionno, 3);
}

TEST_F(Lookups, RunningNumbers) {
    for (const int sequence : {1, 2}) prdomainnodeareas.append({pe, "OSPF", "IP", "1", "0", sequence});
    EXPECT_EQ(validate_domainnodeareas(pe, "OSPF", "IP"), 3);
    EXPECT_EQ(validate_domainnodeareas(p, "OSPF", "IP"), 1);

    prdomainnodelogint.append({pe, "router", "LOOPBACK", "0"});
    EXPECT_EQ(check_logint(pe, "router", "0"), 2);
    EXPECT_EQ(check_logint(pe, "router", "N"), 1);
    EXPECT_EQ(check_logint(pe, "router", "x0"), std::nullopt);
}

TEST_F(Lookups, AProtocolIsRegisteredOnceForEachAutonomousSystem) {
    EXPECT_FALSE(validate_protocols({pe, "OSPF", "1", "M"}));
    EXPECT_TRUE(validate_protocols({pe, "OSPF", "1", "O"}));
    EXPECT_FALSE(validate_protocols({pe, "OSPF", "2", "O"}));
    EXPECT_EQ(prdomainprotocols.size(), 2);
}

TEST_F(Lookups, AnAccessListAnswersByNameOrNumberWithinItsContextsAndPolicy) {
    prdomainaccesslist.append({.node = pe, .aclname = "in-<x>", .aclstart = 10, .contexts = {"a", "b"}});
    prdomainaccesslist.append({.node = pe, .aclname = "voice", .owner = "gold", .usage = "QOSPOLICY"});
    EXPECT_TRUE(validate_accesslistexists(pe, {}, "10"));
    EXPECT_FALSE(validate_accesslistexists(pe, {}, "010"));
    EXPECT_FALSE(validate_accesslistexists(p, {}, "10"));

    EXPECT_TRUE(validate_accesslistexists(pe, {"z", "b"}, "in-<x>"));
    EXPECT_FALSE(validate_accesslistexists(pe, {"b", "a"}, "in-<x>"));
    EXPECT_TRUE(validate_accesslistexists(pe, {}, "in-<x>", ContextMatch::any));

    for (const char* policy : {"gold", "silver", ""}) {
        g_policyname = policy;
        EXPECT_EQ(validate_accesslistexists(pe, {}, "voice"), g_policyname == "gold") << policy;
    }
}

TEST_F(Lookups, MapClassesAgreeInAnyOneContextEvenAnEmptyOne) {
    prdomainmapclass.append({pe, "slow", {"a", "b"}});
    EXPECT_TRUE(validate_domainmapclass(pe, {"x"}, "slow"));
    EXPECT_FALSE(validate_domainmapclass(pe, {"b", "a", "c"}, "slow"));
}

// The C forms take the texts of the Parts' signatures, answer 1 or 0, and see the model as the C++ lookups do.
TEST_F(Lookups, TheLookupsForOutsideCallersAnswerThroughTheirCForms) {
    prdomainintnames.append({.connectionno = 2, .node = ce, .interfacename = "Serial0"});
    praddresspools.append({.addresspoolname = "wan", .protocoltype = "IP"});
    praddressassign.append({.namedendpoint = "access"});
    praddressdependency.append({.namedendpoint = "access", .sequence = 2, .variablename = "vlan"});
    prpoolsequence.append({.hosttype = "CPE", .variablename = "zone"});
    prdomainqueues.append({.node = pe, .queuetype = "CUSTOM", .queuename = "gold"});
    prdomaincustsubq.append({.node = pe, .queuename = "gold", .subqueuename = "voice"});
    const auto answers = [] {
        int counter = 0;
        return std::vector{::validate_domainintnames("EDGE", "CE", "Serial0"),
                           ::validate_domainintnames("EDGE", "CE", "serial0"),
                           ::validate_ipaddresspools("wan", "IP"),
                           ::validate_ipaddresspools("wan", nullptr),
                           ::validate_addressassign("access", &counter),
                           counter,
                           ::validate_addressassign("backup", &counter),
                           counter,
                           ::validate_addressdependency("access", 2, "vlan"),
                           ::validate_addressdependency("access", 1, "vlan"),
                           ::validate_communitypoolvar("CPE", "zone"),
                           ::validate_communitypoolvar(nullptr, "zone"),
                           ::validate_domainqueues("CORE", "PE", "gold", "CUSTOM"),
                           ::validate_domainqueues("CORE", "P", "gold", "CUSTOM"),
                           ::validate_domaincustsubq("CORE", "PE", "gold", "voice"),
                           ::validate_domaincustsubq("CORE", "PE", "voice", "gold")};
    };
    EXPECT_THAT(answers(), ElementsAre(1, 0, 1, 0, 1, 2, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0));
    releasememory();
    EXPECT_THAT(answers(), ElementsAre(0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace vek
