/*
 * Checks the CONNECTIONS block, which limits how many connections may run from one domain to
 * another. Accepted input is loaded and read back from its table, and refused input goes through
 * expect_refusals with a valid D TO E entry in front, so that cases can collide with it.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// The same pair may occur again with another scope or in the other direction.
TEST(DomainConnections, AreToldApartByDirectionAndScope) {
    Database db;
    // An empty block does not count as a definition, so a second one may follow. MIN and MAX are
    // accepted in either order.
    db.load(topology(R"(CONNECTIONS BEGIN END CONNECTIONS BEGIN
        D TO E = (SCOPE = internal, MIN = 0, MAX = 4)
        D to E = (scope = EXTERNAL, max = 3, min = 2)
        E TO D = (SCOPE = INTERNAL, MIN = 1, MAX = 1) END)"));
    // The maximum is stored before the minimum: MIN = 0, MAX = 4 ends in 4|0.
    EXPECT_THAT(db.rows("SELECT * FROM domainconnections"),
                ElementsAre("1|D|E|INTERNAL|4|0", "1|D|E|EXTERNAL|3|2", "1|E|D|INTERNAL|1|1"));
}

TEST(DomainConnections, Refusals) {
    // Runs against the direction of the entry in front, so only the limits can be at fault.
    const std::string head = "E TO D = (SCOPE = INTERNAL, ";
    // Domain names are case-sensitive, so d and e are unknown. A duplicate entry is still read on,
    // and its maximum 00 is reported too. 4294967297 does not fit into 32 bits and counts as no
    // number.
    expect_refusals(topology("CONNECTIONS BEGIN D TO E = (SCOPE = INTERNAL, MIN = 1, MAX = 2) "), " END",
                    {{"END CONNECTIONS BEGIN x", {"ERROR: Redefinition of CONNECTIONS block: @ 2\n"}},
                     // The skip ends with the refused block, and the next one is read.
                     {"END CONNECTIONS BEGIN D TO E = (SCOPE = INTERNAL, MIN = 1, MAX = 2) END DOMAIN Z BEGIN",
                      {"ERROR: Redefinition of CONNECTIONS block: @ 2\n",
                       "ERROR: All mandatory variables for domain 'Z' are not given, variables COUNTRYCODE, "
                       "LOCATIONCODE and SITENAME are essential: @ 2\n"}},
                     {"d TO e = (SCOPE = any",
                      {"ERROR: Invalid (FOR) domain name for connection definition : d @ 2\n",
                       "ERROR: Invalid (TO) domain name for connection definition : e @ 2\n",
                       "ERROR: Invalid syntax . Scope type 'INTERNAL' or 'EXTERNAL' expected @ 2\n"}},
                     {"D E", {"ERROR: Keyword 'TO' expected after D : E @ 2\n"}},
                     {"D TO E = (SCOPE = INTERNAL, MAX = 00, MIN = 0)",
                      {"ERROR: Duplicate definition of connections : D TO E  @2 \n",
                       "ERROR: Invalid value for max connections : 00 @2 \n"}},
                     {head + "MIN = 3, MAX = 2)", {"ERROR: Invalid value for max connections : 2 @2 \n"}},
                     {head + "MIN = 1, MIN = 2)", {"ERROR: Invalid syntax variable type expected: MIN @ 2\n"}},
                     {head + "min = \"1\"", {"ERROR: Invalid syntax  value expeced for :MIN @2\n"}},
                     {head + "MIN = 1, max = 4294967297)",
                      {"ERROR: Invalid syntax a number value expected for MAX :4294967297 @2\n"}}});
}

}  // namespace
}  // namespace vek
