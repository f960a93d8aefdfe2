/*
 * Checks the IP items of ROUTING-STATIC blocks: how routes are numbered and stored in
 * domainstaticroute, and which values are refused. Addresses and weights are stored as text, so
 * functions such as IP() and <VAR(vlan)> stay as written. The order of the fields matters, because
 * a prefix is judged by the network read before it.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

TEST(StaticRoutes, AreNumberedWithinTheirBlock) {
    Database db;
    const Outcome outcome = db.load(section("ROUTING", R"net(ROUTING-STATIC D.N BEGIN
        IP = (NETWORK = "0.0.0.0", PREFIX = 0, DESTINATION = "INT(CONN.c)", WEIGHT = 200,)
        ip = (network = "IP()", prefix = auto, destination = "@E.M.IP()", weight = "<VAR(vlan)>",
              CONTEXT = "BYCONN(c)", CONTEXT = "IFCONN(c)")
        END ROUTING-STATIC D.N BEGIN
        IP = (PREFIX = 32, NETWORK = "0.0.0.0", DESTINATION = "IP(CONN.c)") END)net"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    EXPECT_THAT(db.rows("SELECT * FROM domainstaticroute"),
                ElementsAre("1|D|N|IP|1||||0.0.0.0|0|INT(CONN.c)|200",
                            "1|D|N|IP|2|BYCONN(c)|IFCONN(c)||IP()|-1|@E.M.IP()|<VAR(vlan)>",
                            "1|D|N|IP|1||||0.0.0.0|32|IP(CONN.c)|"));
}

TEST(StaticRoutes, Refusals) {
    // The fourth context is one too many, but the rest of the route is still checked, which gives
    // the two further messages.
    const std::string context = "CONTEXT = \"BYRP()\", ";
    expect_refusals(
        section("ROUTING", "ROUTING-STATIC D.N BEGIN IP = ("), ") END",
        {{R"(NETWORK = "0.0.0.0", PREFIX = 8)", {"Error:Value 0 expected for prefix : 8 @ 2\n"}},
         {"PREFIX = 0", {"Error:Number (1 to 32) expected : 0 @ 2\n"}},
         {"PREFIX = 33", {"Error:Number (1 to 32) expected : 33 @ 2\n"}},
         {"PREFIX = 4294967297", {"Error:Number (1 to 32) expected : 4294967297 @ 2\n"}},
         {"PREFIX = any", {"Error:Number (1 to 32) expected : ANY @ 2\n"}},
         {"WEIGHT = 1, weight = 2", {"ERROR: Duplicate token: 'WEIGHT' @ 2\n"}},
         {R"(CONTEXT = "")", {"Error:ip address function required for context :  @ 2\n"}},
         {context + context + context + context + "DESTINATION = x",
          {"ERROR: Maximum of three contexts can be given: @ 2\n",
           "Error: Specify destination address/name within quotes: x @ 2\n",
           "Error: Source address not specified for static route . @ 2\n"}},
         {R"(NETWORK = "0.0.0.0")", {"Error: Destination address not specified for static route . @ 2\n"}},
         {"NETWORK = \"INT()\",\nDESTINATION = \"INT()\"",
          {"Error:ip address/network is required for the SOURCE: INT() @ 2\n"}},
         {"NETWORK = \"0.0.0.0\",\nDESTINATION = \"VAR(rate)\"",
          {"Error:ip address or interface is required for DESTINATION : VAR(rate) @ 2\n"}},
         {R"net(NETWORK = "0.0.0.0", DESTINATION = "INT()", WEIGHT = high)net",
          {"ERROR:  Invalid Function name : high @ 2\n"}}});
}

}  // namespace
}  // namespace vek
