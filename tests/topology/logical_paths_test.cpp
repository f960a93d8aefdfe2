/*
 * Checks LOGICAL-PATH blocks: the path goes to vcclass, its members to vcmemberclass and its
 * filters to vcmemberfilters, joined by the number of the path. The shared strings below hold a
 * sound start of a block and of a member, which the tests complete or spoil. Names of attributes
 * may be in small letters, but values such as TUNNEL and INTERNAL may not.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

const std::string attributes = "TYPE = TUNNEL ENCAPSULATION = GRE SCOPE = INTERNAL ";
// The bracket stays open so that a test can add attributes to the member; whoever uses the string
// has to supply the ")".
const std::string member = "MEMBER = (NODE = D.N, MINCONN = 0, MAXCONN = 2, MEMBERTYPE = INGRESS";

TEST(LogicalPaths, AreNumberedAfterTheConnectionTypes) {
    Database db;
    // Path c has the same name as a connection type that topology() already provides, and the two
    // do not clash. In p, SCOPE is given twice and the later EXTERNAL is kept.
    const Outcome outcome = db.load(
        topology("LOGICAL-PATH c BEGIN " + attributes + member + ") AUTHENTICATION = true MEMBERFILTER = (a) END " +
                 "LOGICAL-PATH p BEGIN " + attributes + member + R"(, CONNECTION = c, TUNNELSOURCE = "10.0.0.1")
        member = (node = D.N, INTERFACE = ge0, MEMBERTYPE = EGRESS, MAXCONN = 1, MINCONN = 5)
        MEMBERFILTER = (a, b) MEMBERFILTER = () MEMBERFILTER = (c,)
        scope = EXTERNAL MODE = STRICT PATHTYPE = BIDIRECTIONAL MAXCONN = 7 AUTHENTICATION = TRUE END)"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    // Path c shows what is stored for attributes left out: LOOSE, UNIDIRECTIONAL and 99.
    // AUTHENTICATION counts only in capitals, so true gives 0 and TRUE gives 1.
    EXPECT_THAT(db.rows("SELECT * FROM vcclass"),
                ElementsAre("1|2|c|GRE|TUNNEL|LOOSE|UNIDIRECTIONAL|INTERNAL|99|0",
                            "1|3|p|GRE|TUNNEL|STRICT|BIDIRECTIONAL|EXTERNAL|7|1"));
    EXPECT_THAT(
        db.rows("SELECT * FROM vcmemberclass"),
        ElementsAre("1|2|1|D|N|0|2|INGRESS|||", "1|3|1|D|N|0|2|INGRESS||c|10.0.0.1", "1|3|2|D|N|5|1|EGRESS|ge0||"));
    // Numbering starts again in each MEMBERFILTER: (a, b) gives 1 and 2, and (c,) gives 1 again.
    // The empty list adds no row, and the comma after c adds no empty name.
    EXPECT_THAT(db.rows("SELECT * FROM vcmemberfilters"), ElementsAre("1|2|1|a", "1|3|1|a", "1|3|2|b", "1|3|1|c"));
}

TEST(LogicalPaths, RefuseAFaultyBlock) {
    // The first case shows that a block refused at its END leaves no definition behind: the second
    // p is not called a duplicate, and is refused for its own missing ENCAPSULATION. In the next
    // case the first p is complete, so the second is a duplicate. 4294967297 is 2^32 + 1 and would
    // pass as 1 if cut to 32 bits.
    expect_refusals(
        topology("LOGICAL-PATH p BEGIN " + attributes), " END",
        {{"END LOGICAL-PATH p BEGIN TYPE = TUNNEL",
          {"ERROR: token 'MEMBER' is missing for logicalconnection block 'p':  @ 2\n",
           "ERROR: token 'ENCAPSULATION' is missing for logicalconnection block 'p':  @ 2\n"}},
         {member + ") END LOGICAL-PATH p BEGIN colour",
          {"ERROR: Logical Connection 'p' is already defined :@2\n",
           "ERROR: Invalid attribute name : colour @2\n"}},
         {"TYPE = tunnel", {"ERROR: Invalid logical connection type:tunnel @2\n"}},
         {"SCOPE = internal", {"ERROR: Invalid Scope:internal @2\n"}},
         {"MAXCONN = 00", {"ERROR: MAXCONN should be >=1 :0 @2\n"}},
         {"maxconn = many", {"ERROR: Invalid syntax a number value expected for MAXCONN :many @2\n"}},
         {"MAXCONN = 4294967297", {"ERROR: Invalid syntax a number value expected for MAXCONN :4294967297 @2\n"}},
         {member + ") MEMBERFILTER = (a) MEMBERFILTER = (a)",
          {"ERROR: Duplicate MEMBERFILTER variable: 'a' @ 2\n"}}});
}

TEST(LogicalPaths, RefuseAFaultyMember) {
    // After a repeated NODE the value is not read as a node, so E is taken for the next attribute
    // name; after a repeated MAXCONN the value is still checked. A name in quotes is not accepted
    // as an attribute. A comma must be followed by another attribute, unlike in MEMBERFILTER.
    expect_refusals(topology("LOGICAL-PATH p BEGIN " + attributes), ") END",
                    {{"MEMBER = (minconn = 1", {"ERROR: Invalid sytax Keword 'NODE' expected :MINCONN @ 2\n"}},
                     {"MEMBER = (NODE = F.N, MINCONN = 0, MAXCONN = 1",
                      {"ERROR: Domain undefined :F @ 2\n", "ERROR: Invalid node type : N  @2\n",
                       "ERROR: token 'MEMBERTYPE' is missing for logicalconnectionmember:  @ 2\n"}},
                     {member + ", NODE = E.M",
                      {"ERROR: Duplicate token: 'NODE' @ 2\n", "ERROR: Invalid attribute name : E @ 2\n"}},
                     {member + ", MAXCONN = 0",
                      {"ERROR: Duplicate token: 'MAXCONN' @ 2\n", "ERROR: MAXCONN should be >=1 :0 @2\n"}},
                     {member + ", \"MAXCONN\" = 2", {"ERROR: Invalid attribute name : MAXCONN @ 2\n"}},
                     {member + ",", {"ERROR: Invalid attribute name : ) @ 2\n"}},
                     {member + ", CONNECTION = p", {"ERROR: Invalid Connectionname :p @2\n"}},
                     {member + ", CONNECTION = c, INTERFACE = ge0",
                      {"ERROR: Both Interface and Connection cannot be specified. @ 2\n"}}});
}

}  // namespace
}  // namespace vek
