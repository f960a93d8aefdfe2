#include "checks/references.h"

#include "checks/addresses.h"
#include "checks/owners.h"
#include "checks/small_model.h"

namespace vek {
namespace {

using testing::ElementsAre;

class References : public SmallModel {
protected:
    void expect_references(std::initializer_list<Case> cases, const Contexts& contexts = {}) {
        expect_verdicts([&](std::string_view text) { return check_addrandvars(pe, contexts, text); }, cases);
    }

    void expect_contexts(std::initializer_list<Case> cases) {
        expect_verdicts([&](std::string_view text) { return validate_context(pe, text); }, cases);
    }
};

TEST_F(References, PrefixesLeadAlongConnectionsToOneCall) {
    expect_references({
        {" @EDGE.CE. VAR( site ) ", ""},
        {"$EDGE.CE@CORE.PE.@CORE.P.VAR(label)", ""},
        {"@EDGE.CE.LOCALVAR(site)", "attribute  : site @7"},
        {"@EDGE.CE@CORE.P.IP()", "No connection exists in the context:  @EDGE.CE@CORE.P.IP() @ 7"},
        {"#EDGE.LONE.VAR(asn)", "No connection exists"},
        {"@EDGE.CE.$CORE.PE.IP()", "ERROR: Function name expected: @EDGE.CE.$CORE.PE.IP()"},
        {"@EDGE.CE$CORE.PE.IP()", "specified : EDGE,CE$CORE @7"},
        {"@EDGE", "ERROR:  '.' expected after : EDGE"},
        {"@FAR.CE.IP()", "Invalid domainname specified : FAR"},
        {"@EDGE.CE", "ERROR : function name expected : @EDGE.CE"},
        {"rate", "ERROR : Function name expected : rate"},
        {"VAR (rate)", "ERROR:  Invalid Function name : VAR  @"},
        {"VAR(rate)x", "')' expected"},
        {"IP(CONN.access))", "CONN attribute :access) @7"},
    });
}

TEST_F(References, AddressAndInterfaceArguments) {
    prdomainservices.append({pe, "ntp"});
    prpoolsequence.append({.variablename = "zone"});
    praddressassign.append({.namedendpoint = "access", .poolname = "wan"});
    prdomaininstancevars.append({"access", 1, "port"});
    prdomaininstancevars.append({"CORE:PE:LOOPBACK0", 1, "slot"});
    expect_references({
        {"IP()", "context is not set: 'IP'"},
        {"@EDGE.CE.IP()", ""},
        {"@EDGE.CE.IP(.)", "ip address function : .  @7"},
        {"IP(CONN..access.LOOPBACKN.x)", ""},
        {"IP(CONN.access.x)", "specification of CONN attribute : CONN.access.x"},
        {"IP(CONN)", "specification of CONN attribute : CONN @"},
        {"@EDGE.CE.IP(CONN.backbone)", "domain (EDGE) nodetype (CE)"},
        {"IP(INTSERVICE.ntp)", ""},
        {"IP(INTSERVICE.dns)", "service name : dns"},
        {"IP(INTSERVICE)", "ALL/service name expected"},
        {"AGGR(ALLNAT.ALL)", ""},
        {"AGGR(NAT)", "ALL/STATIC/DYNAMIC/"},
        {"AGGR(LOCAL.NONE.x)", "nat/local/private : x"},
        {"IP(CONNECTIONPOOL.wan.port)", ""},
        {"IP(CONNECTIONPOOL.LOOPBACK0.slot)", ""},
        {"IP(CONNECTIONPOOL.access.port.slot)", "pool variable : slot"},
        {"IP(CONNECTIONPOOL.lan)", "connection pool: 'lan'"},
        {"IP(NAMEDCOMMPOOL.x)", "communityname expected"},
        {"IP(NAMEDCOMMPOOL.a.b.c.d.e)", "pool variable : e"},
        {"IP(GLOBALPOOL)", ""},
        {"IP(COMMPOOL.ALL.SRV-ANY.SUBS.server.NONE.x.zone)", ""},
        {"IP(COMMPOOL.ALL.ALL.ALL.ALL.ALL.x.y)", "pool variable : y"},
        {"IP(COMMPOOL.WEB)", "expected) : 'COMMPOOL'"},
        {"IP(COMMPOOL.VPN.ALL.AUTO.client)", "host type : client"},
        {"IP(LOCALSERVER.a.b.c)", ""},
        {"IP(LOCALSERVER.a.b.c.d)", "(application.priority)"},
        {"IP(SERVER.a.b.c)", "(service) expected"},
        {"IP(SUBSCOMM)", "(SUBSCOMM.NAME) expected"},
        {"IP(SNMPRWSTRING.a)", "for 'SNMPRWSTRING' function"},
        {"EVALIP(10.rate.0.1)", ""},
        {"LOCALEVALIP(10.0.0.1)", "ip address function : 10.0.0.1"},
        {"LOCALINT()", ""},
        {"INT(CONN.access.LOOPBACKN)", ""},
        {"INT(INTERFACE.a)", ""},
        {"INT(INTERFACE.a.b)", "for interface : INTERFACE.a.b"},
        {"INT(.)", "for interface : . @7"},
    });
}

TEST_F(References, ContextsAndTheirParameters) {
    expect_contexts({
        {"$EDGE.LONE.BYSERVICE(any.thing)", ""},
        {"@EDGE.LONE.BYSERVICE()", "between node 'CORE.PE' and 'EDGE.LONE'"},
        {"@EDGE.CE.BYCONN(backbone)", ""},  // parameters belong to the block's node type
        {"@EDGE.CE.BYHOST(a.site)", "attribute  : site"},
        {"@EDGE.CE.BYHOST(a.vlan)", ""},
        {"IFHOST(a.rate.b)", "BYHOST attribute : a @7"},
        {"IFCONN(access.x)", "specification of CONN attribute : access @7"},
        {"VAR(rate)", "ERROR : Invalid Function name : VAR"},
        {"BYCOMM(WEB.ALL)", "expected) : 'WEB.ALL'"},
        {"BYCOMM(VPN.ALL.ALL.x)", ""},
        {"BYCOMMHOST(VPN.SRV-ANY)", ""},
        {"BYCOMMHOST(VPN.SRV-ANY.SUBS)", "community pool ) @7"},
        {"BYCOMMHOST(VPN.SRV-ANY.SUBS.client)", "BYCOMMHOST: 'client'"},
        {"BYSUBSCOMM(VPN.ALL.AUTO.server.STATIC.x)", ""},
        {"BYSUBSCOMM(VPN.ALL.AUTO.server.SOME)", "nat type : 'SOME'"},
        {"BYSUBSCOMM(ALL.ALL.ALL.ALL.ALL.x.y)", "hosttype.poolclass"},
        {"BYRP(..)", ""},
        {"BYBSR(x)", "should not contain any parameters"},
        {"BYCUST(VPN.gold)", ""},
        {"BYCUST(Private.gold)", "BYCUST"},
        {"BYCUST(ALL)", "BYCUST"},
        {"BYCUST()", "BYCUST"},
        {"BYSNMPCOMM(public)", "(snmpcommunity)"},
    });
}

TEST_F(References, AContextLeavesItsNodeButNotItsConnectionsToTheNext) {
    expect_references({{"VAR(site)", ""}, {"IP()", "context is not set"}}, {"@EDGE.CE.BYHOST()", "", "BYRP()"});
    expect_references({{"@CORE.P.VAR(asn)", ""}}, {"$EDGE.LONE.BYRP()"});
    expect_references({{"VAR(vlan)", "attribute  : vlan"}}, {"", "BYCONN(access)"});

    EXPECT_EQ(check_addrandvars(pe, {"BYCONN(backup)"}, "VAR(rate)").type, DataType::boolean);
    EXPECT_EQ(check_addrandvars(pe, {"@EDGE.CE.BYCONN(backup)"}, "VAR(vlan)").type, DataType::number);
    EXPECT_EQ(check_addrandvars(pe, {"BYCONN(backup)", "BYRP()"}, "VAR(rate)").type, DataType::number);
}

TEST_F(References, TheKindIsKnownAsSoonAsTheName) {
    EXPECT_EQ(check_addrandvars(pe, {}, "").kind, FunctionKind::none);
    EXPECT_EQ(check_addrandvars(pe, {"BYRP()"}, "").kind, FunctionKind::address);
    EXPECT_EQ(check_addrandvars(pe, {"BYRP()"}, "INT(").kind, FunctionKind::interface);
    EXPECT_EQ(validate_context(pe, "BYRP(x)").kind, FunctionKind::address);
    EXPECT_EQ(validate_context(pe, "BYNONE()").kind, FunctionKind::none);
}

TEST_F(References, AValueTakesItsTypeFromItsReferences) {
    using enum DataType;
    const std::tuple<const char*, bool, DataType, bool> cases[] = {
        {"", true, none, false},
        {"abc", true, expression, false},
        {" <VAR(rate)> <VAR(asn)> ", true, number, true},
        {"<VAR(rate)>k", true, expression, true},
        {"<VAR(label)><VAR(rate)>", true, string, true},
        {"<INT()>", true, string, true},
        {"<>", true, string, false},
        {"<rate>", false, none, true},
        {"<VAR(rate) >", false, none, false},
    };
    for (const auto& [value, passes, type, varused] : cases) {
        const ValueVerdict found = validate_commandvar(pe, {}, value);
        EXPECT_EQ(std::tuple(bool{found}, found.type, found.varused), std::tie(passes, type, varused)) << value;
    }
    EXPECT_EQ(validate_nodeconnvar1(pe, {.named = 3}, "<VAR(rate)>").type, string);
}

TEST_F(References, AddressEquations) {
    const auto check = [&](std::string_view text) { return validate_ipaddress(pe, {.named = 2}, text); };
    EXPECT_THAT(check("10.vlan+DOMAINID.rate/0.vlan").variables, ElementsAre("DOMAINID", "vlan", "rate", "vlan"));
    expect_verdicts(check, {
                               {"010..200+100.0.255", ""},
                               {"10.0.0.256", "value > 255"},
                               {"10.0.0.4294967296", "value > 255"},
                               {"10.0.0", "neq 4"},
                               {"..", "format for ipaddress : .. @7"},
                               {"10.0.0.1+", "format for ipaddress"},
                               {"10.0.0.site", "'site' is not defined"},
                               {"10.0.0.label", "'label' is not of type 'NUMBER'"},
                           });
}

TEST_F(References, Owners) {
    expect_verdicts(validate_owner, {
                                        {"", ""},
                                        {" CORE. PE@", ""},
                                        {"CORE.PE ", "owner info : CORE/PE  @"},
                                        {"FAR", "domain Name for owner info : FAR"},
                                        {"CORE@EDGE.CE", "ERROR : Invalid owner info CORE@"},
                                        {"CORE.", "Invalid  owner info : CORE. @"},
                                        {"CORE.PE.", "Invalid  owner info : CORE.PE. @"},
                                        {"CORE.PE@EDGE", "complete the owner info"},
                                        {"CORE.P@EDGE.CE", "nodetypes 'P' , 'CE'"},
                                        {"CORE.PE.X", "expected X : CORE.PE.X"},
                                        {"CORE.PE.CONN", "Incomplete parameter"},
                                        {"CORE.P.CONN.access", "Undefined connection access"},
                                    });
    const auto found = [](std::string_view text) {
        const Owner owner = validate_owner(text);
        return std::tuple{bool{owner}, owner.node, owner.connectionno};
    };
    EXPECT_EQ(found("CORE"), std::tuple(true, Node{"CORE"}, 0));
    EXPECT_EQ(found("CORE.P@CORE.PE@EDGE.CE"), std::tuple(true, ce, 0));
    EXPECT_EQ(found("CORE.PE@EDGE.CE.CONN.backup.x"), std::tuple(true, ce, 3));
}

}  // namespace
}  // namespace vek
