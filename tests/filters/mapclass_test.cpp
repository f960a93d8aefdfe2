/*
 * Checks map classes, which are stored as one row for each ATTRIBUTES item, with the DESCRIPTION
 * before it repeated in the row. Two classes of a node are told apart by name and contexts.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

TEST(MapClasses, StoreARowForEachAttributesItem) {
    Database db;
    // The first description has no ATTRIBUTES, so its owner is not stored and the second may reuse
    // the name c. An empty ATTRIBUTES still makes a row, with its ten values left blank.
    const Outcome outcome = db.load(section("ROUTING", R"x(MAP-CLASS D.N BEGIN
        DESCRIPTION = (NAME = "c", USAGE = framerelay, OWNER = "unused")
        DESCRIPTION = (NAME = "c", USAGE = FrameRelay, OWNER = "o", CONTEXT = "BYHOST()")
        ATTRIBUTES = (BURSTSIZEIN = 1, BURSTEXCESSIN = 2, CIRIN = 3, BURSTSIZEOUT = 4, BURSTEXCESSOUT = 5, CIROUT = 6,
                      CUSTOMQUEUE = q, PRIORITYQUEUE = "<VAR(label)>", AVERAGE = "<VAR(rate)>", PEAK = 7)
        ATTRIBUTES = () END)x"));
    EXPECT_THAT(
        outcome.messages,
        ElementsAre(
            "WARNING: MAP CLASS 'c' for 'D.N' has a CONTEXT and does not have any variables in the NAME, may cause duplicate entries : @ 4. \n\n"));
    EXPECT_THAT(db.rows("SELECT * FROM domainmapclass"),
                ElementsAre("1|D|N|c|BYHOST()|||framerelay|o|1|2|3|4|5|6|q|<VAR(label)>|<VAR(rate)>|7",
                            "1|D|N|c|BYHOST()|||framerelay|o||||||||||"));
}

TEST(MapClasses, Refusals) {
    const std::string described = R"(D.N BEGIN DESCRIPTION = (NAME = "c", USAGE = framerelay, OWNER = "o") )";
    // Two empty contexts are alike, so one context that differs is not enough to tell two map classes apart.
    const auto in_contexts = [](const std::string& contexts) {
        // The argument follows "CONTEXT = " directly, so it can add further CONTEXT attributes
        // after its first value.
        return R"(DESCRIPTION = (NAME = "c<VAR(label)>", USAGE = framerelay, OWNER = "o", CONTEXT = )" + contexts +
               ") ";
    };
    // An undefined domain ends the block at once, so "nonsense" is not reported. Against BYHOST()
    // with two empty contexts, a single BYRP() is a duplicate, but three bring no error. In the
    // last case both bad values are reported, and the second PEAK is not refused as a repetition.
    expect_refusals(
        section("ROUTING", "MAP-CLASS "), " END",
        {{"X.N BEGIN nonsense", {"ERROR: Domain undefined X \n @2"}},
         {"D.N BEGIN attributes", {"ERROR: Map class name has to be specified first : ATTRIBUTES  @2\n"}},
         {"D.N BEGIN DESCRIPTION = (TYPE = x)", {"ERROR: Invalid attribute name : TYPE @ 2\n"}},
         {"D.N BEGIN DESCRIPTION = (NAME = \"c\")",
          {"ERROR : Mandatory field 'USAGE' for DESCRIPTION in MAPCLASS not defined: 2\n"}},
         {described + "ATTRIBUTES = () END MAP-CLASS " + described,
          {"ERROR: Duplicate definition for mapclass. Already defined for node : c @ 2\n"}},
         {"D.N BEGIN " + in_contexts("\"BYHOST()\"") + "ATTRIBUTES = () " + in_contexts("\"BYRP()\"") +
              in_contexts(R"x("BYRP()", CONTEXT = "BYRP()", CONTEXT = "BYRP()")x") + "ATTRIBUTES = ()",
          {"ERROR: Duplicate definition for mapclass. Already defined for node : c<VAR(label)> @ 2\n"}},
         {described + R"x(ATTRIBUTES = (CUSTOMQUEUE = "<VAR(none)>", PEAK = "FAST()", PEAK = 1))x",
          {"ERROR : Invalid node/domain/connection attribute  : none @2 \n",
           "ERROR:  Invalid Function name : FAST @ 2\n"}}});
}

}  // namespace
}  // namespace vek
