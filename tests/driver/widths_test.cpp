/*
 * Checks the limit of a text column from both sides, with names of 30 and 31 characters, and that
 * a text too long is reported only when nothing else was wrong.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// No rule of a NODES block limits the name of a service, but its column holds 30 characters.
std::string node_with_service(const std::string& nodetype, const std::string& service) {
    return "NODES D." + nodetype + R"( BEGIN v = (NAME = HOSTNAME, MODE = VARIABLE-UNASSIGNED)
        v = (NAME = EXTSERVICES, MODE = FIXED-ASSIGNED, TYPE = LIST, VALUE = "ntp, )" +
           service + R"(")
        v = (NAME = DEVICETYPE, MODE = FIXED-ASSIGNED, VALUE = "ROUTER")
        v = (NAME = NODEID, MODE = VARIABLE-UNASSIGNED, TYPE = RANGE, MINVALUE = 1, MAXVALUE = 9) END )";
}

TEST(ColumnWidths, AdmitATextThatJustFits) {
    Database db;
    db.load(topology(node_with_service("X", std::string(30, 's'))));
    EXPECT_THAT(db.rows("SELECT length(servicename) FROM domainservices"), ElementsAre("3", "30"));
}

TEST(ColumnWidths, AreReportedWhereTheTextStandsUnlessThereWasAnError) {
    const std::string service(31, 's');
    // Both nodes carry the long name, but only the first place is reported. In the second case the
    // error about x keeps the width from being reported at all.
    expect_refusals(topology(""), "",
                    {{node_with_service("X", service) + node_with_service("Y", service),
                      {"ERROR: token size exceeds datbase field size :  '" + service + "' @ 3\n"}},
                     {"x END " + node_with_service("X", service), {"Error: Invalid block type : x @ 2\n"}}});
}

}  // namespace
}  // namespace vek
