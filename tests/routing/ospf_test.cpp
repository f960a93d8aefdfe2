/*
 * Checks how the items of an OSPF block become rows for areas, their connections, ranges,
 * summaries and defaults. Items that name the same area one after another build up a single area,
 * which gets a number. Connection and range rows carry that number, and it is what ties them to
 * their area, since an area id may occur more than once in a process.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// A run ends when another area id follows, so area 0 is stored as number 1 and, after vlan and
// rate, again as number 4. Within a run a later NETWORK replaces the earlier one: the first INT()
// is gone from area 1, which keeps INT(CONN.c) and INT(INTERFACE.a).
TEST(Ospf, GathersEachRunOfAreaItemsIntoOneArea) {
    Database db;
    const Outcome outcome = db.load(section("ROUTING", R"net(ROUTING-OSPF D.N PROCESS 7 M BEGIN
        AREA # 0 . NETWORK = ("INT()")  AREA # 0 . stub = NSSA
        AREA # 0 . NETWORK = ("INT(CONN.c)", "INT(INTERFACE.a)",)  AREA # 0 . AUTHENTICATION = true
        AREA # vlan . NETWORK = ("INT()")
        AREA # rate . NETWORK = ()
        AREA # 0 . NETWORK = ("INT()") END)net"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    EXPECT_THAT(db.rows("SELECT * FROM domainnodeareas"),
                ElementsAre("1|D|N|OSPF|IP|7|0|1||0|nssa", "1|D|N|OSPF|IP|7|vlan|2||0|",
                            "1|D|N|OSPF|IP|7|rate|3||0|", "1|D|N|OSPF|IP|7|0|4||0|"));
    // Area 3 has an empty NETWORK and so no row here. The 1 in the last column comes from
    // AUTHENTICATION = true, which reaches the connections of its area although it is given after
    // them.
    EXPECT_THAT(db.rows("SELECT * FROM domainconnareas"),
                ElementsAre("1|D|N|OSPF|IP|7|1|INT(CONN.c)||0|1", "1|D|N|OSPF|IP|7|1|INT(INTERFACE.a)||0|1",
                            "1|D|N|OSPF|IP|7|2|INT()||0|0", "1|D|N|OSPF|IP|7|4|INT()||0|0"));
}

// Area numbers run on over the blocks, so process 2 starts with 3. Ranges are counted afresh in
// each block, across its areas: 1 and 2 in process 1, then 1 in process 2.
TEST(Ospf, ARangeHasTheNumberOfItsOwnAreaInEveryProcess) {
    Database db;
    const Outcome outcome = db.load(section("ROUTING", R"net(
        ROUTING-OSPF D.N PROCESS 1 M BEGIN AREA # 5 . RANGE = (ADDRESS = "IP(CONN.c)", PREFIX = 8)
                                           AREA # 6 . RANGE = (ADDRESS = "IP(CONN.c)", PREFIX = auto) END
        ROUTING-OSPF D.N PROCESS 2 M BEGIN AREA # 7 . RANGE = (ADDRESS = "IP(CONN.c)") END)net"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    EXPECT_THAT(db.rows("SELECT areaid, sequenceno FROM domainnodeareas"), ElementsAre("5|1", "6|2", "7|3"));
    // PREFIX = auto is stored as -1 and a PREFIX that is left out as 0.
    EXPECT_THAT(db.rows("SELECT * FROM domainnodearearanges"),
                ElementsAre("1|D|N|OSPF|IP|1|5|1|1|IP(CONN.c)|8", "1|D|N|OSPF|IP|1|6|2|2|IP(CONN.c)|-1",
                            "1|D|N|OSPF|IP|2|7|3|1|IP(CONN.c)|0"));
}

TEST(Ospf, StoresSummariesAndDefaults) {
    Database db;
    db.load(section("ROUTING", R"net(ROUTING-OSPF D.N PROCESS 7 M BEGIN AREA # 0 . STUB = stub
        SUMMARY = (ADDRESS = "IP(CONN.c)", PREFIX = 16, TAG = "<VAR(rate)>")
        DEFAULT = (METRIC = "m", METRIC-TYPE = type-1, ROUTEMAP = "map") DEFAULT = () END)net"));
    EXPECT_THAT(db.rows("SELECT * FROM domainaddrsummary"), ElementsAre("1|D|N|OSPF|7 |IP(CONN.c)|16|<VAR(rate)>"));
    EXPECT_THAT(db.rows("SELECT * FROM domainospfdefault"),
                ElementsAre("1|D|N|OSPF|7|m|type-1|map", "1|D|N|OSPF|7|||"));
}

TEST(Ospf, Refusals) {
    expect_refusals(
        section("ROUTING", "ROUTING-OSPF D.N PROCESS 7 M BEGIN "), " END",
        {{"AREA # x . cost",
          {"Error: Areaid must be a number or a connection variable @2\n",
           "Error : Invalid attribute name for OSPF AREA : COST @2\n"}},
         {"AREA # 0 . STUB = Totally", {"Error: Invalid stub type specified : totally @ 2\n"}},
         {"AREA # 0 . AUTHENTICATION = yes", {"Error: Invalid syntax boolean value expected : YES @ 2\n"}},
         {R"net(AREA # 0 . NETWORK = ("x", "IP(CONN.c)", "" y))net",
          {"ERROR : Function name expected : x @ 2\n", "Error: Invalid interfacename  : IP(CONN.c) @ 2\n",
           "Error: Invalid interfacename  :  @ 2\n", "Error: Invalid syntax '=' or ')' expected : y @ 2\n"}},
         {R"(AREA # 0 . RANGE = (ADDRESS = ""))",
          {"Error:ip address/network is required for the range:  @ 2\n",
           "Error: ADDRESS not specified for OSPF range @2\n"}},
         {"AREA # 0 . RANGE = (PREFIX = 8 x)", {"Error: Invalid syntax '=' or ')' expected : x @ 2\n"}},
         {R"net(AREA # 0 . RANGE = (PREFIX = 8 ")")net", {"Error: ADDRESS not specified for OSPF range @2\n"}},
         {"SUMMARY = (PREFIX = 8)", {"Error: ADDRESS not specified for OSPF summary @2\n"}},
         {"SUMMARY = (\nADDRESS = \"IP(CONN.c)\")",
          {"Error : Mandatory field 'PREFIX' for SUMMARY in ROUTING-OSPF is not defined: 2\n"}},
         {"DEFAULT = (METRIC-TYPE = 1)", {"Error: value for metric-type expected : 1 @ 2\n"}}});
}

}  // namespace
}  // namespace vek
