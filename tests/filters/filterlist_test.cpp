/*
 * Checks AS number and community lists, which share one table and one range of numbers on a node.
 * A list is stored only as its entries, each row repeating the number, increment and contexts of
 * the DESCRIPTION before it.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

TEST(FilterLists, ExistThroughTheirEntries) {
    Database db;
    // The AS list 20 has no FORMAT, so it leaves no row and no claim on its number, and the
    // community list may use 20. No message is given for it. Entries count from 1 again in each
    // list, and an increment of 0 is accepted.
    const Outcome outcome = db.load(section("ROUTING", R"x(
        ASNLIST D.N BEGIN
            DESCRIPTION = (FLT-SEQSTART = 10, FLT-SEQINC = 2, CONTEXT = "BYHOST()")
            FORMAT = (TYPE = PERMIT, SUBSTRING = "_<VAR(rate)>$") FORMAT = (TYPE = deny, SUBSTRING = ".*")
            DESCRIPTION = (FLT-SEQSTART = 11, FLT-SEQINC = 0) FORMAT = (TYPE = deny, SUBSTRING = "^$")
            DESCRIPTION = (FLT-SEQSTART = 20, FLT-SEQINC = 0) END
        COMMUNITYLIST D.N BEGIN
            DESCRIPTION = (FLT-SEQSTART = 20, FLT-SEQINC = 1) FORMAT = (TYPE = deny, SUBSTRING = "1:2") END)x"));
    EXPECT_THAT(outcome.messages, IsEmpty());
    EXPECT_THAT(
        db.rows("SELECT * FROM domainfilterlist"),
        ElementsAre("1|D|N|1|10|2|BYHOST()|||ASN|permit|_<VAR(rate)>$", "1|D|N|2|10|2|BYHOST()|||ASN|deny|.*",
                    "1|D|N|1|11|0||||ASN|deny|^$", "1|D|N|1|20|1||||COMMUNITY|deny|1:2"));
}

TEST(FilterLists, Refusals) {
    const std::string header = "DESCRIPTION = (FLT-SEQSTART = 10, FLT-SEQINC = 1) ";
    // A start of 0 counts as no number, so FORMAT is refused as if no description had come before.
    // In the last case 10 is taken, because the AS list has an entry; the refusal comes at the
    // DESCRIPTION, before any FORMAT.
    expect_refusals(section("ROUTING", "ASNLIST D.N BEGIN "), " END",
                    {{"DESCRIPTION = (FLT-SEQSTART = 0, FLT-SEQINC = 1) FORMAT",
                      {"ERROR: asn/community list number has to be specified first @2 \n"}},
                     {"DESCRIPTION = (FLT-SEQSTART = 1)",
                      {"ERROR : Mandatory field 'FLT-SEQINC' for DESCRIPTION is not defined: 2\n"}},
                     {header + "FORMAT = (TYPE = deny)",
                      {"ERROR : Mandatory field 'SUBSTRING' for FORMAT is not defined: @ 2\n"}},
                     {header + "FORMAT = (SUBSTRING = \"<VAR(none)>\")",
                      {"ERROR : Invalid node/domain/connection attribute  : none @2 \n"}},
                     {header + "FORMAT = (TYPE = deny, SUBSTRING = \"x\") END COMMUNITYLIST D.N BEGIN " + header,
                      {"ERROR: Duplicate use of community/asn list sequence (10) for : D/N @2\n"}}});
}

}  // namespace
}  // namespace vek
