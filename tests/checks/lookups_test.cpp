#include "checks/lookups.h"

#include "checks/connection_lookups.h"
#include "checks/customer_lookups.h"
#include "checks/filter_lookups.h"
#include "checks/routing_lookups.h"
#include "checks/small_model.h"
#include "model/filters.h"
#include "model/routing.h"

namespace vek {
namespace {

using Lookups = SmallModel;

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

}  // namespace
}  // namespace vek
