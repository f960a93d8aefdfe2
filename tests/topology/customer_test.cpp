/*
 * Checks how customer types are read, stored and refused when a topology is loaded. Tests of
 * accepted input build a text with customers(), pass it through load(), which expects no messages,
 * and read the written tables back as rows joined by bars. Refusal tests give expect_refusals a
 * common beginning, a common end and a list of middles, each with the messages it must cause. The
 * constants build on each other and leave the customer block open, so a test has to supply the
 * closing END. Line numbers are part of the expected messages, so a line break in the shared text
 * would disturb many cases.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// A CUSTOMER section whose blocks stand on line 2. At most two E.CE make a site, and `wan` joins them to D.N.
std::string customers(const std::string& blocks) {
    // The names are picked for the tests below: E1 and e3 show that list entries keep their case,
    // and `small` is declared in lower case so that a lookup by its upper-cased name fails.
    // LOOPBACK 5 and TUNNEL 5 are the interfaces that site nodes can switch on. VLAN belongs to
    // the connection `wan` and not to the node E.CE.
    std::string added = R"(
        SYSTEMLIST BANDWIDTH BEGIN LISTVARIABLE = (NAME = E1, VALUE = 2048) LISTVARIABLE = (NAME = e3, VALUE = 3) END
        SYSTEMLIST HSRPPRIORITY BEGIN LISTVARIABLE = (NAME = high, VALUE = 9) LISTVARIABLE = (NAME = low, VALUE = 1) END
        SERVICE-TYPE DIA BEGIN SERVICENAME = dia HOSTTYPE = "HUB" END
        POOL-CLASS BEGIN CLASS = (NAME = STD, DEFAULT = TRUE) END
        NODES E.CE BEGIN
            VARIABLE = (NAME = DEVICETYPE, MODE = FIXED-ASSIGNED, VALUE = "ROUTER")
            VARIABLE = (NAME = NODEID, MODE = VARIABLE-UNASSIGNED, TYPE = RANGE, MINVALUE = 1, MAXVALUE = 2)
            VARIABLE = (NAME = HOSTNAME, MODE = VARIABLE-UNASSIGNED)
            VARIABLE = (NAME = RATE, MODE = VARIABLE-UNASSIGNED)
            VARIABLE = (NAME = small, MODE = VARIABLE-UNASSIGNED)
        END
        LOGICALINTERFACE E.CE BEGIN
            LOOPBACK # 5 . IPADDRESS = (ADDRESSTYPE = ADDRESS-FIXED, ADDRESS = "10.0.0.1", PREFIX = 32)
            LOOPBACK # 5 . VALIDATION = NONE
            TUNNEL # 5 . IPADDRESS = (ADDRESSTYPE = ADDRESS-FIXED, ADDRESS = "10.0.0.2", PREFIX = 32)
            TUNNEL # 5 . VALIDATION = NONE
        END
        CONNECTIONTYPE wan BEGIN
            TYPE = POINT-TO-POINT SCOPE = EXTERNAL VALIDATIONPOOL = pool
            MEMBER = (NODE = D.N, MINCONN = 0, MAXCONN = 9) MEMBER = (NODE = E.CE, MINCONN = 0, MAXCONN = 9)
            INTERFACETYPES = (TYPE = SERIAL, ENCAPSULATION = PPP, AUTHENTICATION = FALSE, SUBINTERFACE = FALSE)
            VARIABLE = (NAME = VLAN, MODE = VARIABLE-UNASSIGNED)
            IPADDRESS = (ADDRESSTYPE = NETWORK-FIXED, ADDRESS = "10.2.0.0", PREFIX = 30)
        END)";
    std::erase(added, '\n');
    return topology(added + " NETWORKNAME = NET, SECTION = CUSTOMER " + blocks);
}

// The blanks at both ends let this be joined directly to words before and after it.
const std::string connect_to = R"( CONNECTIONTYPE = (CONNECTTO = "D.N.CONN.wan") )";
// The least a customer type needs, a service type and a connection to go to. Leaving out either
// one is refused in Refusals below.
const std::string opening = "CUSTOMER-TYPE t BEGIN SERVICETYPE = VPN" + connect_to;
// Adds a site: node type CE of domain E with two instances, so node numbers 1 and 2 exist and 3 is
// the first one too high.
const std::string with_site = opening + "DOMAIN = E NODETYPE = (NODETYPE = CE, NOOFINSTANCES = 2) ";
const std::string serial = "INTERFACETYPE = serial, ENCAPSULATION = ppp";
const std::string variable = " VARIABLE = (NAME = v, MODE = VARIABLE-UNASSIGNED) ";

// Requires silence as well as success, so a message that does not stop the load also fails the
// test. EXPECT lets the caller go on and show its rows too.
void load(Database& db, const std::string& blocks) {
    const Outcome outcome = db.load(customers(blocks));
    EXPECT_TRUE(outcome.loaded() && outcome.messages.empty()) << outcome;
}

// The length that is too much depends on the field: the cases use 31 characters for a type name,
// 81 for an owner and 101 for a value or a list entry.
std::string too_long(const std::string& text) {
    return "ERROR: token size exceeds datbase field size :  '" + text + "' @ 2\n";
}

// Type t gives only what it must and so shows the defaults, while u sets nearly everything, partly
// in lower case, and repeats some attributes that may be repeated.
TEST(CustomerTypes, StoreTheirSettingsOrTheDefaults) {
    Database db;
    load(db, opening + R"(END
        CUSTOMER-TYPE u DATACENTER BEGIN
            servicetype = dia  DOMAIN = E  ADDRESSMODE = manual  ROUTINGENABLED = false  ROUTINGENABLED = TRUE
            ADDRESSTYPE = "dynamic"  ADDRESSTYPE = "none, static"
            CONNECTIONTYPE = (SCOPE = "D", DIRECTLYCONNECTED = true, CONNECTTO = "D.N.CONN.c", SCOPE = "E.M",)
            VARIABLE = (NAME = b, MODE = any, TYPE = thing, VALUE = "x")
            VARIABLE = (NAME = a, MODE = VARIABLE-UNASSIGNED, TYPE = RANGE, MINVALUE = 1, MAXVALUE = 5)
        END)");
    // The two SCOPE entries of u fill consecutive columns although CONNECTTO stands between them,
    // and the third scope stays empty. Keyword values such as `manual` are stored in upper case.
    EXPECT_THAT(db.rows("SELECT * FROM custconntypes"),
                ElementsAre("1|VPN|t|D.N.CONN.wan|||||AUTOMATIC|1|0|CUSTOMER",
                            "1|DIA|u|D.N.CONN.c|D|E.M||E|MANUAL|0|1|DATACENTER"));
    // Without ADDRESSTYPE, t gets all three types. For u the second list replaces the first:
    // DYNAMIC is gone, and NONE and STATIC are numbered from 1 in the order written.
    EXPECT_THAT(db.rows("SELECT * FROM custconnaddrtypes"),
                ElementsAre("1|VPN|t|1|STATIC", "1|VPN|t|2|DYNAMIC", "1|VPN|t|3|NONE", "1|DIA|u|1|NONE",
                            "1|DIA|u|2|STATIC"));
    // Variables are numbered in the order given, so b comes before a. The unusual mode and type of
    // b are only upper-cased here, whereas a domain variable with an unknown mode or type is
    // refused.
    EXPECT_THAT(
        db.rows("SELECT * FROM custvars"),
        ElementsAre("1|DIA|u|1|b|b|THING|ANY|0|0|0|||x|", "1|DIA|u|2|a|a|RANGE|VARIABLE-UNASSIGNED|0|1|5||||"));
}

// Some errors end the reading of the block and others let it go on, so the number of messages in a
// case matters as much as their text.
TEST(CustomerTypes, Refusals) {
    const std::string no_connectto =
        "ERROR: Connectto attribute has not been specified for customer connection : t @ ";
    const std::string long_name(31, 'n');
    expect_refusals(
        customers(""), " END",
        {{opening + "END CUSTOMER-TYPE t BEGIN", {"ERROR: Customer type already defined : t \n @2"}},
         {"CUSTOMER-TYPE t obsolete BEGIN", {"ERROR: Keyword 'BEGIN' expected : obsolete @2\n"}},
         {"CUSTOMER-TYPE " + long_name + " BEGIN SERVICETYPE = VPN" + connect_to, {too_long(long_name)}},
         {opening + "colour", {"ERROR: Invalid attribute name : colour @2\n"}},
         {opening + "type = x", {"ERROR: Invalid attribute name encountered : TYPE @2\n"}},
         {opening +
              R"(DOMAIN = e DOMAIN = E ROUTINGENABLED = no ADDRESSMODE = x ADDRESSTYPE = "both" SERVICETYPE = noc)",
          {"ERROR : Domain not defined  : e \n @2", "ERROR: Duplicate token: 'DOMAIN' @ 2\n",
           "ERROR : Invalid value for BOOLEAN attribute . Valid values are TRUE/FALSE : NO @2\n",
           "ERROR : Invalid value for ADDRESSMODE attribute : X @2\n",
           "ERROR : Invalid value for ADDRESSTYPE attribute : BOTH @2\n",
           "ERROR: Duplicate token: 'SERVICETYPE' @ 2\n", "ERROR : Service not defined  : NOC \n @2"}},
         {opening + "ADDRESSTYPE = STATIC colour", {"ERROR: Give ADDRESSTYPES in double quotes: 'STATIC' @ 2\n"}},
         {with_site + "SERVICETYPE = VPN", {"ERROR: SERVICETYPE has to be given before NODETYPE: @ 2\n"}},
         {opening + connect_to, {"ERROR: Duplicate token: 'CONNECTIONTYPE' @ 2\n"}},
         {"CUSTOMER-TYPE t BEGIN" + connect_to,
          {"ERROR: ServiceType attribute has not been specified for customer connection : t @ 2\n"}},
         {"CUSTOMER-TYPE t BEGIN CONNECTIONTYPE = (\n)",
          {"ERROR: token 'CONNECTTO' is missing for CONNECTIONTYPE in CUSTOMER-TYPE  block : @ 2\n",
           no_connectto + "3\n"}}});
    // 13 characters and 68 more make 81, one text that is too long for CONNECTTO and for SCOPE
    // alike.
    const std::string long_owner = "D.N.CONN.wan." + std::string(68, 'x');
    // A refused scope still takes one of the three places: X, D and E fill them, so the fourth
    // entry exceeds the maximum although only three are valid. An unquoted owner is reported as D
    // alone, because the text is split at the dots. A bad boolean does not end the list, and the
    // missing CONNECTTO is therefore reported as well.
    expect_refusals(
        customers("CUSTOMER-TYPE t BEGIN CONNECTIONTYPE = ("), ") END",
        {{R"(CONNECTTO = "D.N")",
          {"ERROR: Connection name is required for CONNECTTO in CONNECTIONTYPE: 'D.N' @ 2\n"}},
         {"CONNECTTO = \"" + long_owner + '"', {too_long(long_owner)}},
         {"SCOPE = \"" + long_owner + '"', {too_long(long_owner)}},
         {"CONNECTTO = D.N.CONN.wan", {"ERROR: Specify connecto value within quotes: D @ 2\n"}},
         {"SCOPE = D", {"ERROR: Specify Scope within quotes: D @ 2\n"}},
         {"DIRECTLYCONNECTED = yes",
          {"ERROR : Invalid value for BOOLEAN attribute . Valid values are TRUE/FALSE : YES @2\n",
           "ERROR: token 'CONNECTTO' is missing for CONNECTIONTYPE in CUSTOMER-TYPE  block : @ 2\n",
           no_connectto + "2\n"}},
         {R"(SCOPE = "X", SCOPE = "D", SCOPE = "E", SCOPE = "D")",
          {"ERROR : Invalid domain Name for owner info : X @ 2\n",
           "ERROR: Maximum of three scopes can be given: @ 2\n"}},
         {"directlyconnected = TRUE, directlyconnected", {"ERROR: Duplicate token : 'DIRECTLYCONNECTED' @ 2\n"}},
         {"owner", {"ERROR: Invalid attribute name : owner @ 2\n"}}});
}

// SERVICETYPE may come last, after items whose rows carry it. Those rows have to receive it
// afterwards, or they would not belong to their type.
TEST(CustomerTypes, GiveTheirServiceTypeToRowsWrittenBeforeIt) {
    const std::string connection = " CONNECTION # 1 = (NAME = wan, REMOTENODEFILTER = (BW = SAME), " + serial + ")";
    // Puts one row into each of the five tables checked below, all before SERVICETYPE is known.
    // There is no NODETYPE, so the items take one number less than they would for a site.
    const std::string items = "CUSTOMER-TYPE t BEGIN" + connect_to + variable + connection +
                              " CONNECTION-VARIABLE # 1 = (NAME = wan, BW = 1)"
                              " HSRP-VARIABLE # 1 # 1 # 1 = (NAME = wan, TRACKPRIORITY = 1) SERVICETYPE = VPN ";
    Database db;
    load(db, items + "END");
    // ElementsAre with a single value also proves that each table holds exactly one row, so the
    // service type was filled in and no second row was added.
    for (const std::string table :
         {"custvars", "custconninterfaces", "custconnfilters", "custconnvars", "custconnhsrpvars"}) {
        EXPECT_THAT(db.rows("SELECT servicetype FROM " + table), ElementsAre("VPN")) << table;
    }
    // The same variable and connection given once more after SERVICETYPE must meet the earlier
    // rows as duplicates, which works only if those rows now carry VPN.
    expect_refusals(
        customers(items), " END",
        {{variable + connection,
          {"ERROR: Duplicate variable defined for customer connectiontype : t v @2\n",
           "ERROR: Duplicate values for interfacetype/connectionname/encap type/instance no : N @ 2 \n"}}});
}

// A variable can be used as soon as it is read, even if its block is later given up, but the
// type's name is taken only when the block is complete.
TEST(CustomerTypes, KnowTheirVariablesAtOnceAndTheirNameAtTheEnd) {
    const std::string tracking =
        R"( HSRP-VARIABLE # 1 # 1 # 1 = (NAME = wan, TRACKINTERFACE = "<VAR(CUSTOMER.v)>") )";
    const std::string abandoned = "ERROR: Invalid attribute name : stop @2\n";
    // Used before its definition, v is unknown and the block ends there, so `stop` is not
    // reported. Defined first, it is found and only `stop` is refused. In the third case the
    // second block is also called t: it is not reported as already defined, its tracking finds the
    // v of the abandoned block, and its own v is no duplicate under the service type DIA.
    expect_refusals(customers(with_site), "stop END",
                    {{tracking, {"ERROR : Invalid customer variable : CUSTOMER.v @2 \n"}},
                     {variable + tracking, {abandoned}},
                     {variable + "stop END CUSTOMER-TYPE t BEGIN SERVICETYPE = DIA" + tracking + variable,
                      {abandoned, abandoned}}});
}

// Numbers after an item go from the outside in: node instance, then connection or interface
// instance, then HSRP group.
TEST(CustomerSites, StoreNodesInterfacesAndValues) {
    Database db;
    // The filter stands before NAME and its row still names `wan`, so it has to be held until the
    // name is known. In CONNECTION-VARIABLE, NAME applies to the variables after it, and a second
    // NAME switches to another connection. Node number 0 is accepted for NODE-VARIABLE, though
    // LOOPBACK refuses it.
    load(db, with_site + R"(
        LOOPBACK # 2 # 5 = TRUE  tunnel # 2 # 5 = FALSE  LOOPBACK # 1 # 5 = FALSE
        CONNECTION # 2 # 3 = (REMOTENODEFILTER = (small = different), NAME = wan, REMOTEDOMAINID = x,
                              REMOTENODEID = y, )" +
                 serial + R"()
        NODE-VARIABLE # 0 = (rate = "a B", RATE = 2)
        CONNECTION-VARIABLE # 2 # 3 = (NAME = wan, vlan = 7, BANDWIDTH = "e3, E1", NAME = c, BANDWIDTH = "")
        HSRP-VARIABLE # 2 # 3 # 7 = (name = wan, trackinterface = Serial0, HSRPPRIORITY = "low, high") END)");
    EXPECT_THAT(db.rows("SELECT * FROM custconnnodes"), ElementsAre("1|VPN|t|CE|2"));
    // Rows keep the order of the text and are not sorted by node. FALSE is stored as a row with 0
    // and does not mean that the row is left out.
    EXPECT_THAT(db.rows("SELECT * FROM custconnnodeslb"),
                ElementsAre("1|VPN|t|CE|2|LOOPBACK|1|5", "1|VPN|t|CE|2|TUNNEL|0|5", "1|VPN|t|CE|1|LOOPBACK|0|5"));
    EXPECT_THAT(db.rows("SELECT * FROM custconninterfaces"), ElementsAre("1|VPN|t|CE|2|wan|3|SERIAL|PPP|x|y"));
    // The filter variable keeps the case in which it was written, while its value is upper-cased.
    EXPECT_THAT(db.rows("SELECT * FROM custconnfilters"), ElementsAre("1|VPN|t|CE|2|wan|3|small|DIFFERENT"));
    // Giving RATE twice adds a second row and replaces nothing. The name is upper-cased, and the
    // quoted value keeps its case and its blank.
    EXPECT_THAT(db.rows("SELECT * FROM custnodevars"), ElementsAre("1|VPN|t|CE|0|RATE|a B", "1|VPN|t|CE|0|RATE|2"));
    // A quoted list becomes one row per entry, so "e3, E1" gives two rows with the blank after the
    // comma removed. An empty list still gives one row with an empty value.
    EXPECT_THAT(db.rows("SELECT * FROM custconnvars"),
                ElementsAre("1|VPN|t|CE|2|wan|3|VLAN|7", "1|VPN|t|CE|2|wan|3|BANDWIDTH|e3",
                            "1|VPN|t|CE|2|wan|3|BANDWIDTH|E1", "1|VPN|t|CE|2|c|3|BANDWIDTH|"));
    EXPECT_THAT(db.rows("SELECT * FROM custconnhsrpvars"),
                ElementsAre("1|VPN|t|CE|2|wan|3|7|TRACKINTERFACE|Serial0", "1|VPN|t|CE|2|wan|3|7|HSRPPRIORITY|low",
                            "1|VPN|t|CE|2|wan|3|7|HSRPPRIORITY|high"));
}

// With no NODETYPE there is no node number to give, and the items take the node from CONNECTTO:
// "D.N.CONN.wan" yields N, stored with instance 0.
TEST(CustomerSites, WithoutOneConnectionsBelongToTheNodeConnectedTo) {
    Database db;
    load(db, opening + "CONNECTION # 4 = (NAME = wan, " + serial +
                 ") CONNECTION-VARIABLE # 4 = (NAME = wan, BW = 64) END");
    EXPECT_THAT(db.rows("SELECT * FROM custconninterfaces"), ElementsAre("1|VPN|t|N|0|wan|4|SERIAL|PPP||"));
    EXPECT_THAT(db.rows("SELECT * FROM custconnvars"), ElementsAre("1|VPN|t|N|0|wan|4|BW|64"));
    // A second number is a syntax error without a site. CONNECTTO has to come first because the
    // node is taken from it, and interfaces cannot be switched on before there are node types.
    expect_refusals(
        customers(""), " END",
        {{opening + "CONNECTION # 1 # 1 = ()", {"ERROR: Invalid syntax '=' expected @ 2\n"}},
         {"CUSTOMER-TYPE t BEGIN CONNECTION-VARIABLE # 1", {"ERROR: Give CONNECTTO token before CONNECTION @ 2\n"}},
         {opening + "TUNNEL # 1", {"ERROR: Give nodetypes before enabling loopbacks @ 2 \n"}}});
}

// The common beginning already contains a NODETYPE, so each further one starts with the duplicate
// message and is nevertheless read and checked.
TEST(CustomerSites, NodeRefusals) {
    const std::string out_of_range = "ERROR: nodeinstance number exceeded max node instances @ 2 \n";
    // 4294967297 is 2 to the power of 32 plus 1 and would become 1 if it were cut to 32 bits, so
    // it must be refused as a number. Node numbers are compared by value, which makes 01 a
    // duplicate of 1, but interface instances are compared as text, so 05 is not 5. TRUE has to be
    // in upper case here, unlike in ROUTINGENABLED.
    expect_refusals(customers(with_site), " END",
                    {{"NODETYPE = (\nNODETYPE = CE)",
                      {"ERROR: Duplicate token: 'NODETYPE' @ 2\n",
                       "ERROR: token 'NOOFINSTANCES' is missing for NODETYPE in CUSTOMER-TYPE  block : @ 2\n",
                       "ERROR :No of nodeinstances not specified  : CE @ 3 \n",
                       "ERROR :Duplicate entry for node type  : CE @ 3 \n"}},
                     {"NODETYPE = (NOOFINSTANCES = 1, NOOFINSTANCES = 1)",
                      {"ERROR: Duplicate token: 'NODETYPE' @ 2\n", "ERROR: Duplicate token: NOOFINSTANCES @ 2\n"}},
                     {"NODETYPE = (NODETYPE = N, NOOFINSTANCES = 4294967297)",
                      {"ERROR: Duplicate token: 'NODETYPE' @ 2\n", "ERROR: Invalid node . Not defined : N  @2\n",
                       "ERROR: Number expected for nodeinstance : 4294967297 @ 2\n"}},
                     {"LOOPBACK # 0 # 5 = TRUE", {out_of_range}},
                     {"LOOPBACK # 3 # 5 = TRUE", {out_of_range}},
                     {"TUNNEL # 1 # 05 = TRUE", {"ERROR: TUNNEL instance 05 does not exist for nodetype CE @ 2\n"}},
                     {"TUNNEL # 1 # 5 = TRUE TUNNEL # 01 # 5 = TRUE",
                      {"ERROR: duplicate definition of TUNNEL for node 1 instance 5 @ 2\n"}},
                     {"LOOPBACK # 1 # 5 = true", {"ERROR: Invalid value TRUE/FALSE is expected @ 2\n"}}});
}

// The suffix contains no closing bracket, so cases that are read to their end bring their own.
TEST(CustomerSites, ConnectionRefusals) {
    // Follows whenever the finished entry does not suit its node, also as a consequence of an
    // earlier error such as an unknown connection name.
    const std::string unfit = "ERROR: Invalid interfacename/encapsulation/maxconn/maxnode  type for node : ";
    // Instance 3 fails because CE has two nodes. Connection names are case-sensitive, so WAN is
    // unknown, but attribute names are not: `name` and even a quoted "NAME" repeat NAME. VLAN is
    // refused in the filter because the filter looks for variables of the node, and VLAN is one of
    // the connection.
    expect_refusals(
        customers(with_site + "CONNECTION # "), " END",
        {{"3 # 1 = (NAME = wan, " + serial + ")", {unfit + "CE @ 2 \n"}},
         {"1 #\n1 = (NAME = wan, INTERFACETYPE = SERIAL)",
          {"ERROR: token 'ENCAPSULATION' is missing for CONNECTION in CUSTOMER-TYPE  block : @ 2\n",
           "ERROR: Invalid encapsulation/interface type for connection wan : SERIAL  @3\n", unfit + "CE @ 2 \n"}},
         {"1 # 1 = (NAME = WAN, " + serial + ")",
          {"ERROR: Invalid connection name : WAN @2\n", unfit + "CE @ 2 \n"}},
         {"1 # x", {"ERROR: Connection instance  number expected x @2\n"}},
         {"1 # 4294967297", {"ERROR: Connection instance  number expected 4294967297 @2\n"}},
         {"1 1 = (NAME = wan)", {"ERROR: Keyword '#' expected: 1 @2\n"}},
         {"1 # 1 = (NAME = wan, name", {"ERROR: Duplicate token: 'NAME' @ 2"}},
         {"1 # 1 = (NAME = wan, \"NAME\" = wan)", {"ERROR: Duplicate token: 'NAME' @ 2"}},
         {"1 # 1 = (speed = 10)", {"ERROR: Invalid attribute name : SPEED @ 2\n"}},
         {"1 # 1 = (REMOTENODEFILTER = (VLAN = SAME), NAME = wan)", {"Variable 'VLAN' is not defined.  @ 2\n"}},
         {"1 # 1 = (REMOTENODEFILTER = (RATE = equal))",
          {"Variable value can be only SAME/DIFFERENT : EQUAL @ 2\n"}}});
    // The entry's own node type must be a member; the remote one does not count.
    expect_refusals(customers(opening + "DOMAIN = E NODETYPE = (NODETYPE = M, NOOFINSTANCES = 1) "), " END",
                    {{"CONNECTION # 1 # 1 = (NAME = wan, REMOTEDOMAINID = D, REMOTENODEID = N, " + serial + ")",
                      {unfit + "M @ 2 \n"}}});
}

// The values may be well formed and still be refused because the name, the node or the list entry
// does not exist.
TEST(CustomerSites, ValueRefusals) {
    const std::string long_value(101, 'x');
    // The name `small` is upper-cased before the lookup and so misses the variable declared in
    // lower case, although REMOTENODEFILTER finds it as written.
    expect_refusals(customers(with_site + "NODE-VARIABLE # "), " END",
                    {{"03 = ()", {"Invalid node instance value.  03 @ 2\n"}},
                     {"1 = (small = 1)", {"Invalid node variable specified. SMALL @ 2\n"}},
                     {"1 = (RATE = " + long_value + ")", {too_long(long_value)}}});
    // The last NAME decides: VLAN exists for `wan` but not for c. Bandwidth entries are looked up
    // by name, so 2048, which is the value of E1, is not accepted.
    expect_refusals(
        customers(with_site + "CONNECTION-VARIABLE # "), ") END",
        {{"1 # 1 = (BW = 64", {"Please specify the connection name before the variables. @ 2\n"}},
         {"3 # 1 = (NAME = wan", {"Invalid node instance value : 3 @ 2\n"}},
         {"1 # 1 = (NAME = wan, NAME = c, VLAN = 1", {"Invalid variable 'VLAN' for the connection c : 2 \n"}},
         {"1 # 1 = (NAME = wan, BANDWIDTH = E1", {"ERROR: BANDWIDTH List should be given in quoted strings @2\n"}},
         {R"(1 # 1 = (NAME = wan, BANDWIDTH = "E1, 2048")",
          {"One of entry in BANDWIDTH list is not present in Systemlist definitions  @2\n"}}});
    // Quotes turn 10 into a string, which is no number for TRACKPRIORITY. E1 exists only in the
    // BANDWIDTH list and therefore not as a priority.
    expect_refusals(customers(with_site + "HSRP-VARIABLE # 1 # 1 # 1 = (NAME = wan, "), ") END",
                    {{R"(TRACKPRIORITY = "10")", {" TRACKPRIORITY value has to be numeric. @2\n"}},
                     {"HSRPPRIORITY = E1", {"ERROR : String expected for HSRPPRIORITY list: E1 @ 2\n"}},
                     {R"(HSRPPRIORITY = "E1")",
                      {"One of the entries in HSRP PRIORITY list is not present in Systemlist definition  @2\n"}},
                     {"vlan = 1", {"Invalid variable specified. VLAN @ 2\n"}}});
}

// Covers the two kinds of entry that may be repeated in a type, each with its own rule for what
// counts as the same entry.
TEST(CustomerPolicies, StoreListsAndMappings) {
    Database db;
    load(db, opening + R"(
        QOSPOLICYLIST = (NAME = l, LIST = "a, b")  QOSPOLICYLIST = (NAME = l, LIST = "")
        QOSPOLICYLIST = (NAME = m, LIST = "a")
        POOLCLASSMAP = (ROLETYPE = a, HOSTTYPE = hub, NATTYPE = all, CLASS = std, ENROLLALL = yes)
        POOLCLASSMAP = (ROLETYPE = b, HOSTTYPE = HUB, NATTYPE = ALL, CLASS = STD)
        POOLCLASSMAP = (ENROLLALL = true, CLASS = STD, NATTYPE = STATIC, HOSTTYPE = HUB, ROLETYPE = a) END )" +
                 "CUSTOMER-TYPE u BEGIN SERVICETYPE = VPN" + connect_to +
                 R"(QOSPOLICYLIST = (NAME = m, LIST = "c") END)");
    // All entries of a list share its number. The empty second `l` adds no row, uses up no number
    // and is no duplicate, so m is 2. Numbering starts again in each type, and u may have its own
    // m.
    EXPECT_THAT(db.rows("SELECT * FROM custconnqospolicy"),
                ElementsAre("1|VPN|t|1|l|a", "1|VPN|t|1|l|b", "1|VPN|t|2|m|a", "1|VPN|u|1|m|c"));
    // ENROLLALL = yes is accepted without a message but stored as 0, like a missing one, and only
    // `true` gives 1. Roles a and b may share a host type and NAT type as long as neither enrolls
    // all.
    EXPECT_THAT(db.rows("SELECT * FROM poolclassmapping"),
                ElementsAre("1|t|A|HUB|ALL|STD|0", "1|t|B|HUB|ALL|STD|0", "1|t|A|HUB|STATIC|STD|1"));
}

TEST(CustomerPolicies, Refusals) {
    // Expected twice for a single new entry, where the list `l` already holds the two entries a
    // and b.
    const std::string duplicate = "ERROR: Duplicate policy list @ 2 \n";
    const std::string long_name(101, 'x');
    // An attribute that is repeated is reported and the entry is still processed, so the duplicate
    // list is found as well. LIST needs a NAME before it, and a NAME without a LIST is reported
    // only when the bracket closes.
    expect_refusals(
        customers(opening + R"(QOSPOLICYLIST = (NAME = l, LIST = "a, b") QOSPOLICYLIST = ()"), ") END",
        {{R"(NAME = l, LIST = "c")", {duplicate, duplicate}},
         {"NAME = m, LIST = \"" + long_name + '"', {too_long(long_name)}},
         {R"(NAME = l, NAME = l, LIST = "c")", {"ERROR: Duplicate token: 'NAME' @ 2\n", duplicate, duplicate}},
         {"NAME = " + long_name, {"ERROR: Token size exceeds maximum size: '" + long_name + "' @ 2\n"}},
         {"NAME = l, LIST = c", {"ERROR: LIST in QOSPOLICYLIST should be in quoted strings @2\n"}},
         {"NAME = m, colour = x", {"ERROR: Invalid attribute COLOUR @2 in CUSTOMERTYPES\n"}},
         {R"(LIST = "c")", {"ERROR: Give NAME before defining LIST in QOSPOLICYLIST for customer block @2\n"}},
         {"NAME = m", {"ERROR: token 'LIST' is missing for QOSPOLICYLIST in CUSTOMER-TYPE  block : @ 2\n"}}});

    // Leaves the bracket open, so that the cases can add, repeat or omit attributes. HOSTTYPE and
    // CLASS are already given, which is why naming them again is a duplicate.
    const std::string mapping = "POOLCLASSMAP = (HOSTTYPE = HUB, CLASS = STD, ";
    const std::string clash =
        "ERROR: duplicate/invalid poolclassmap entry for hosttype 'HUB', and nattype 'ALL' : @ 2\n";
    expect_refusals(customers(opening + mapping + "ROLETYPE = a, NATTYPE = ALL) " + mapping), ") END",
                    {{"ROLETYPE = b, NATTYPE = ALL, ENROLLALL = TRUE", {clash}},
                     {"ROLETYPE = A", {"ERROR: token 'NATTYPE' is missing in POOLCLASSMAP  block : @ 2\n", clash}},
                     {"NATTYPE = none, HOSTTYPE = h, class = x",
                      {"ERROR : Invalid value for NAT type, ('STATIC','DYNAMIC', or 'ALL' expected) : NONE @2\n",
                       "ERROR: Duplicate token: 'HOSTTYPE' @ 2\n", "Invalid hosttype: H  @2\n",
                       "ERROR: Duplicate token: 'CLASS' @ 2\n", "Invalid poolclass: X  @2\n"}},
                     {"role =\na", {"ERROR: Invalid attribute: ROLE in poolclassmap @ 3\n"}}});
}

}  // namespace
}  // namespace vek
