/*
 * Checks three kinds of block that build on each other: SERVICE-TYPE defines services and their
 * host types, POOL-TYPE ties pools to those services, and POOL-CLASS lists classes of pools. A
 * TYPE in a POOL-TYPE block can only name a service and host type defined before it, so these
 * tests either define the service first or use the one topology() brings. Whether a value may be
 * in small letters differs from attribute to attribute, and the cases record this.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

const std::string long_name(31, 'x');
// Shared by the service, pool and class tests, so a change to this message shows up in all three.
const std::string too_long = "ERROR: token size exceeds datbase field size :  '" + long_name + "' @ 2\n";

TEST(ServiceTypes, StoreTheirLastNameTheirHostTypesAndVariables) {
    Database db;
    // SERVICENAME is replaced when given again, while HOSTTYPE adds to the earlier ones. The name
    // first is free again once "Dial up" has replaced it, so NOC can use it.
    db.load(bare_topology(R"(SERVICE-TYPE dial-in BEGIN servicename = first HOSTTYPE = "a, B"
        VARIABLE = (NAME = v, MODE = VARIABLE-UNASSIGNED, OPTIONAL) SERVICENAME = "Dial up" HOSTTYPE = "c"
        VARIABLE = (NAME = w, MODE = FIXED-ASSIGNED, TYPE = NUMBER, VALUE = 1) END
        SERVICE-TYPE NOC BEGIN SERVICENAME = first VARIABLE = (NAME = v, MODE = VARIABLE-UNASSIGNED) END)"));
    EXPECT_THAT(db.rows("SELECT * FROM servicetypenames"), ElementsAre("1|DIAL-IN|Dial up", "1|NOC|first"));
    EXPECT_THAT(db.rows("SELECT * FROM servicetypes"), ElementsAre("1|DIAL-IN|a", "1|DIAL-IN|B", "1|DIAL-IN|c"));
    // Variables are numbered through the whole block, whatever stands between them, and from 1
    // again in the next. Only v of DIAL-IN has OPTIONAL and so a 1.
    EXPECT_THAT(db.rows("SELECT servicetype, sequence, variablename, isoptional FROM servicetypevars"),
                ElementsAre("DIAL-IN|1|v|1", "DIAL-IN|2|w|0", "NOC|1|v|0"));
}

TEST(ServiceTypes, Refusals) {
    // SERVICENAME = s twice in one block is refused, since the name is already taken by the first.
    // HOSTTYPE needs quotes, unlike SERVICENAME. In the last case the first v is refused for its
    // mode but still counts as defined, so the second v is reported as a duplicate too.
    expect_refusals(
        topology("SERVICE-TYPE "), " END",
        {{"vpn BEGIN", {"ERROR: Service type already exists: 'VPN' @ 2 \n"}},
         {"web BEGIN", {"ERROR :Syntax error . Invalid service type specified :WEB @2\n"}},
         {"DIA BEGIN\nHOSTTYPE = \"h, h\"",
          {"ERROR :Duplicate servicename/hosttype : DIA h @ 3\n",
           "ERROR: Attribute SERVICENAME not given for SERVICE-TYPES : @ 2\n"}},
         {"DIA BEGIN SERVICENAME = vpn SERVICENAME = s SERVICENAME = s other",
          {"ERROR: Service name already exists: 'vpn' @ 2\n", "ERROR: Service name already exists: 's' @ 2\n",
           "ERROR : Invalid Input : OTHER @2 \n"}},
         {"DIA BEGIN HOSTTYPE = h", {"ERROR : String expected for HOSTTYPE'S: h @ 2\n"}},
         {"DIA BEGIN HOSTTYPE = \"" + long_name + '"', {too_long}},
         {R"(DIA BEGIN SERVICENAME = s VARIABLE = (NAME = v, MODE = DYNAMIC-ASSIGNED, VALUE = "x") )"
          R"(VARIABLE = (NAME = v, MODE = m, TYPE = t, VALUE = "x"))",
          {"ERROR :Syntax error . DYNAMIC-ASSIGNED type not allowed for servicetype variables DYNAMIC-ASSIGNED @2\n",
           "ERROR: Syntax error . Invalid mode specified M @2\n",
           "ERROR: Synatx error . Invalid type specified T @2\n",
           "ERROR : Duplicate definition of servicetype variable  :v @2\n"}}});
}

TEST(PoolTypes, GiveMapsAndSubpoolsToTheLatestType) {
    Database db;
    // A TYPE with two host types stands for two pool types. SUBPOOLS and POOLTYPEMAP belong to the
    // TYPE read last, so their place in the block decides where they go. DIA has to be defined
    // first, as topology() does not have it.
    db.load(topology(R"(SERVICE-TYPE DIA BEGIN SERVICENAME = dia HOSTTYPE = "a, b" END
        POOL-TYPE BEGIN
            TYPE = (HOSTTYPE = "a, b", SERVICETYPE = dia, POOLOWNER = Us, VALIDATION = none,)
            SUBPOOLS = "x, y"
            POOLTYPEMAP = (COMMUNICATION-TYPE = SRV-ANY, HOSTTYPE = h)
            type = (SERVICETYPE = VPN, HOSTTYPE = "h", POOLOWNER = them)
            POOLTYPEMAP = (HOSTTYPE = h, COMMUNICATION-TYPE = SRV-ANY)
            SUBPOOLS = z
        END)"));
    // The service is stored in capitals, but the owner as written. Without a VALIDATION the third
    // type gets POOLUNIQUE.
    EXPECT_THAT(db.rows("SELECT * FROM pooltypes"),
                ElementsAre("1|DIA|a|Us|NONE", "1|DIA|b|Us|NONE", "1|VPN|h|them|POOLUNIQUE"));
    // The map gives one row for each TYPE, not one for each of its host types. Its own host type h
    // need not be among them: DIA has a and b here.
    EXPECT_THAT(db.rows("SELECT * FROM compooltypes"), ElementsAre("1|DIA|SRV-ANY|h|Us", "1|VPN|SRV-ANY|h|them"));
    // The subpools are repeated for each host type and numbered from 1 each time, so two host
    // types with x and y give four rows.
    EXPECT_THAT(
        db.rows("SELECT * FROM poolsequence"),
        ElementsAre("1|DIA|Us|a|1|x", "1|DIA|Us|a|2|y", "1|DIA|Us|b|1|x", "1|DIA|Us|b|2|y", "1|VPN|them|h|1|z"));
}

TEST(PoolTypes, Refusals) {
    const std::string type = "TYPE = (SERVICETYPE = VPN, HOSTTYPE = \"h\", POOLOWNER = o) ";
    // A type needs SUBPOOLS before END, so cases about something else start from this string to
    // avoid that further message.
    const std::string whole = type + "SUBPOOLS = s ";
    const std::string map = "POOLTYPEMAP = (COMMUNICATION-TYPE = ANY-ANY, HOSTTYPE = h) ";
    // In the case that repeats POOLOWNER, the later value o is used, and the host type h in the
    // duplicate message comes from the TYPE before, as this one has none. Service and validation
    // are changed to capitals before they are checked, but any-any and H are compared as written
    // and refused. Cases that end inside a bracket are refused at their last value, before the
    // missing ")" matters.
    expect_refusals(topology("POOL-TYPE BEGIN "), " END",
                    {{map, {"ERROR : Please specify servicetype before mapping @ 2 \n"}},
                     {"\nSUBPOOLS = s", {"ERROR: token 'TYPE' not found in POOLTYPES block @ 2\n"}},
                     {type, {"ERROR: token 'SUBPOOLS' not found in POOLTYPES block @ 2\n"}},
                     {"begin", {"ERROR : Invalid Input BEGIN @2 33\n"}},
                     {whole + "TYPE = (\nSERVICETYPE = VPN, POOLOWNER = p, poolowner = o)",
                      {"ERROR: duplicate token : 'POOLOWNER' @ 3\n",
                       "ERROR: Syntax error. Duplicate definition for pooltype : VPN/h/o @ 3\n",
                       "ERROR: token 'HOSTTYPE' is missing in TYPE for POOLTYPE block : @ 2\n"}},
                     {whole + "TYPE = (SERVICETYPE = DIA, HOSTTYPE = \"h\", POOLOWNER = o)",
                      {"ERROR : Syntax error. Service type not defined : DIA/h @ 2\n"}},
                     {"TYPE = (VALIDATION = all", {"ERROR: Validation type is not valid: 'ALL'  @ 2\n"}},
                     {"TYPE = (HOSTTYPE = \"" + long_name + '"', {too_long}},
                     {"SUBPOOLS = " + long_name, {too_long}},
                     {whole + map + map + "POOLTYPEMAP = ()",
                      {"ERROR : Duplicate  poolttypemap entry @ 2\n",
                       "ERROR: token 'COMMUNICATION-TYPE' is missing in  POOLTYPEMAP block : @ 2\n"}},
                     {type + "POOLTYPEMAP = (COMMUNICATION-TYPE = any-any",
                      {"ERROR: Communication type is not valid: 'any-any'  @ 2\n"}},
                     {type + "POOLTYPEMAP = (HOSTTYPE = H", {"ERROR: Hosttype is not valid: 'H'  @ 2\n"}}});
}

TEST(PoolClasses, AreTheDefaultOnlyByTrueInCapitals) {
    Database db;
    // DEFAULT = FALSE does not undo an earlier TRUE, and true in small letters counts as not the
    // default. DEFAULT may be repeated, unlike NAME. Two classes may share a name.
    db.load(bare_topology(R"(POOL-CLASS BEGIN
        CLASS = (DISPLAYNAME = "The first", NAME = a, DEFAULT = TRUE, DEFAULT = FALSE)
        class = (NAME = b, DEFAULT = true,)
        CLASS = (NAME = b, DISPLAYNAME = Again) END)"));
    // A class without DISPLAYNAME shows its NAME instead, so the second row has b twice.
    EXPECT_THAT(db.rows("SELECT * FROM poolclass"), ElementsAre("1|The first|a|1", "1|b|b|0", "1|Again|b|0"));
}

TEST(PoolClasses, Refusals) {
    // The word CLASS may be in small letters, as the test above shows, but NAME inside the
    // brackets may not.
    expect_refusals(bare_topology("POOL-CLASS BEGIN CLASS = (NAME = a) "), " END",
                    {{"name", {"ERROR : Invalid Input name @2 \n"}},
                     {"CLASS = (colour = a)", {"ERROR : Invalid Input colour @2 \n"}},
                     {"CLASS = (name = a)", {"ERROR : Invalid attribute name @2 \n"}},
                     {"CLASS = (NAME = a, NAME = b)", {"ERROR: Duplicate token NAME @ 2\n"}},
                     {"CLASS = (NAME = a b)", {"ERROR: Invalid syntax '=' or ')' expected :b @ 2\n"}},
                     {"CLASS = (DISPLAYNAME = " + long_name, {too_long}},
                     {"CLASS = ()", {"ERROR : token NAME is not found in CLASS block.@2 \n"}}});
}

}  // namespace
}  // namespace vek
