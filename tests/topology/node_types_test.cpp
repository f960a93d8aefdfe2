/*
 * Checks NODES blocks, where a node type is described by variables. Some names, such as MAXNODE or
 * ISCPE, fill columns of domainnodes, EXTSERVICES and SOURCE fill domainservices, and others are
 * kept in domainnodevars. The helpers below build variable texts that end in a blank, so tests can
 * join them in any order. Order matters in some cases, because a later variable can override an
 * earlier one.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

std::string fixed(const std::string& name, const std::string& type, const std::string& value) {
    // The value is inserted as it is, so a caller that needs quotes has to pass them; word and
    // services do this for strings and lists.
    return "VARIABLE = (NAME = " + name + ", MODE = FIXED-ASSIGNED, TYPE = " + type + ", VALUE = " + value + ") ";
}

std::string word(const std::string& name, const std::string& value) {
    return fixed(name, "STRING", '"' + value + '"');
}
std::string services(const std::string& list) { return fixed("EXTSERVICES", "LIST", '"' + list + '"'); }

const std::string devicetype = word("DEVICETYPE", "switch");
const std::string hostname = word("HOSTNAME", "host");
// MINVALUE and MAXVALUE become the first two numbers of the node's row, 3 and 20, unless a later
// MAXNODE changes the second.
const std::string nodeid =
    "VARIABLE = (NAME = NODEID, MODE = VARIABLE-UNASSIGNED, TYPE = RANGE, MINVALUE = 3, MAXVALUE = 20) ";
// A block without one of these three is refused at its END, so the tests start from this string
// and add what they are about.
const std::string required = devicetype + hostname + nodeid;

TEST(NodeTypes, TakeTheirAttributesFromVariables) {
    // MAXNODE and the upper end of NODEID share a column, and the later one wins: MAXNODE = 10
    // before NODEID leaves 20, after it gives 10. MINNODE = 2 fills the third column and leaves
    // the 3 from NODEID alone. ROUTEDPROTOCOLS is stored as a number, 1 for ipx and 2 for BOTH,
    // and ISCPE accepts true in small letters.
    const std::pair<std::string, std::string> cases[] = {
        {required, "3|20|0|host|SWITCH|0|0|NONE|0|NONE|0|0"},
        {fixed("MAXNODE", "NUMBER", "10") + required + fixed("ISCPE", "BOOLEAN", "true") +
             fixed("NATINSIDE", "BOOLEAN", "TRUE") + word("NATADDRTYPE", "both") + word("ROUTEDPROTOCOLS", "ipx"),
         "3|20|0|host|SWITCH|1|0|NONE|1|BOTH|1|0"},
        {required + fixed("MAXNODE", "NUMBER", "10") + fixed("MINNODE", "NUMBER", "2") +
             fixed("REMOTEACCESS", "BOOLEAN", "TRUE") + word("REMOTEADDRTYPE", "static"),
         "3|10|2|host|SWITCH|0|1|STATIC|0|NONE|0|0"},
        {required + fixed("CONTROLLER", "BOOLEAN", "TRUE") + fixed("ISCPE", "BOOLEAN", "FALSE") +
             word("ROUTEDPROTOCOLS", "BOTH"),
         "3|20|0|host|SWITCH|0|0|NONE|0|NONE|2|1"}};
    for (const auto& [variables, row] : cases) {
        Database db;
        db.load(topology("NODES D.X BEGIN " + variables + "END"));
        EXPECT_THAT(db.rows("SELECT * FROM domainnodes WHERE nodetype = 'X'"), ElementsAre("1|D|X|" + row));
    }
}

TEST(NodeTypes, KeepTheOtherVariablesAndTheLastServices) {
    Database db;
    // The second EXTSERVICES replaces the first, so dns is gone. SOURCE comes after the services
    // and still applies to them. The name iscpe in small letters is an ordinary variable, which is
    // why it may be a STRING.
    db.load(topology("NODES D.X BEGIN " + services("dns") + required + fixed("MINNODE", "NUMBER", "2") +
                     services("ntp , snmp-trap") + word("SOURCE", "lo0") + word("iscpe", "x") + "END " +
                     "NODES E.X BEGIN " + required + services("ntp") + "END"));
    // HOSTNAME and MINNODE are kept as variables too, whereas DEVICETYPE, NODEID, EXTSERVICES and
    // SOURCE have no row and use up no sequence number.
    EXPECT_THAT(db.rows("SELECT domainname, sequence, variablename FROM domainnodevars WHERE nodetype = 'X'"),
                ElementsAre("D|1|HOSTNAME", "D|2|MINNODE", "D|3|iscpe", "E|1|HOSTNAME"));
    EXPECT_THAT(db.rows("SELECT * FROM domainservices"),
                ElementsAre("1|D|X|ntp|lo0", "1|D|X|snmp-trap|lo0", "1|E|X|ntp|"));
}

TEST(NodeTypes, SeeTheirOwnVariablesWhateverTheirName) {
    // The dynamic value names a variable of this block, its NODEID and SITENAME, and all three
    // have to be found for a node type called TOKEN. The Database ends with this statement;
    // outcome is an object of its own and can be examined afterwards.
    const Outcome outcome = Database{}.load(topology(
        "NODES D.TOKEN BEGIN " + required + word("own", "x") +
        R"(VARIABLE = (NAME = a, MODE = DYNAMIC-ASSIGNED, VALUE = "<own,1,2><NODEID,1,2><SITENAME,1,2>") END)"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
}

TEST(NodeTypes, RefuseAFaultyBlock) {
    const std::string long_name(31, 'x');
    const std::string incomplete =
        "ERROR : 'DEVICETYPE' , 'HOSTNAME' and 'NODEID' are mandatory fields for nodes :END @2 \n";
    // An undefined domain does not stop the reading, so the first case also gets the message about
    // the missing DEVICETYPE at its END. The closing word is in small letters here, but the
    // message shows it as END.
    expect_refusals(topology("NODES "), " end",
                    {{"F.X BEGIN " + hostname + nodeid, {"ERROR : Domain undefined :F @ 2\n", incomplete}},
                     {"D.X BEGIN " + devicetype + nodeid, {incomplete}},
                     {"D.X BEGIN " + devicetype + hostname, {incomplete}},
                     {"D X BEGIN", {"ERROR :'.' expected as a qualifer for node type : X @ 2\n"}},
                     {"D.N BEGIN", {"ERROR : Duplicate definition for node :N @2\n"}},
                     {"D." + long_name, {"ERROR: Token length exceeds maximum size: '" + long_name + "' @ 2\n"}},
                     {"D.X BEGIN begin", {"ERROR : Invalid Input BEGIN @2 \n"}}});
}

TEST(NodeTypes, RefuseFaultyVariables) {
    // HOSTNAME is already in the opening text, so giving it again is a duplicate, reported after
    // the wrong mode and type. 2147483648 is 2^31, one more than a signed 32-bit number can hold.
    // The value both is refused for REMOTEADDRTYPE, though NATADDRTYPE accepts it above.
    expect_refusals(
        topology("NODES D.X BEGIN " + required), "END",
        {{"v = (NAME = HOSTNAME, MODE = m, TYPE = t, VALUE = \"x\") ",
          {"ERROR :Syntax error . Invalid mode specified M @2\n",
           "ERROR : Syntax error . Invalid type specified T @2\n",
           "duplicate definition of domain node variable: 'HOSTNAME' @ 2 \n"}},
         {"v = (NAME = a, MODE = DYNAMIC-ASSIGNED, VALUE = \"<rate,1,2>\") ",
          {"ERROR : Invalid variable (rate) used in dynamic variable @ 2\n"}},
         {word("ISCPE", "TRUE"), {"ERROR : The ISCPE variable has a mandatory type of BOOLEAN @2\n"}},
         {fixed("MINNODE", "LIST", "\"1\""),
          {"ERROR : The MINNODE variable has a mandatory type of NUMBER @2\n",
           "ERROR : LIST types are supported only for mandatory fields: LIST @2 \n"}},
         {fixed("MAXNODE", "NUMBER", "2147483648"), {"ERROR: Number does not fit in 32 bits : 2147483648 @ 2\n"}},
         {word("REMOTEADDRTYPE", "both"),
          {"ERROR : Invalid value for REMOTEADDRTYPE, Valid values are 'STATIC','DYNAMIC' or 'NONE' : BOTH @2\n"}},
         {word("EXTSERVICES", "ntp") + fixed("SOURCE", "NUMBER", "1"),
          {"ERROR : The EXTSERVICES field has a mandatory type 'LIST' : STRING @2 \n",
           "ERROR : The SOURCE field has a mandatory type 'STRING' : NUMBER @2 \n"}},
         {services("ntp, ntp, 1"), {"ERROR : Duplicate service for node D X : ntp @ 2\n"}},
         // The block is refused at its END, so the next one is read.
         {services("ntp, ntp") + "END DOMAIN Z BEGIN ",
          {"ERROR : Duplicate service for node D X : ntp @ 2\n",
           "ERROR: All mandatory variables for domain 'Z' are not given, variables COUNTRYCODE, LOCATIONCODE and "
           "SITENAME are essential: @ 2\n"}},
         {services("ntp, ipv6"), {"ERROR :Invalid format for list attribute : ntp, ipv6 @2\n"}}});
}

}  // namespace
}  // namespace vek
