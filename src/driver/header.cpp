/*
 * Reads the header strictly in order, token by token, and returns the network name in capitals
 * with the section. The section is the position of its name in sectionnames, so that table and the
 * enumeration must keep the same order.
 */
#include "driver/header.h"

#include <algorithm>

#include "core/reader.h"

namespace vek {

Header parse_section(Input& file) try {
    Reader in{file, mainsectiontokens};
    in.expect(TokenId::equals, "Error: Invalid syntax '=' expected : %s @ %d\n");
    const Token network = in.expect(TokenId::word, "ERROR: Invalid syntax, network name expected: '%s' @ %d\n");
    in.expect_text(",", "ERROR: Invalid syntax ',' expected: @ %d\n");
    in.expect_attribute("SECTION",
                        "ERROR: Invalid syntax, start the file with NETWORKNAME and SECTION definition: @ %d\n");
    in.expect(TokenId::equals, "Error: Invalid syntax '=' expected : %s @ %d\n");

    const Token name = in.next_in_capitals();
    if (name.id != TokenId::word)
        fail("ERROR: Invalid syntax, section name expected: '%s' @ %d\n", name.text, Line);
    const auto* const section = std::ranges::find(sectionnames, name.text);
    if (section == sectionnames.end()) fail("ERROR: Invalid section name given: '%s' @ %d\n", name.text, Line);
    return {converttocap(network.text), static_cast<Section>(section - sectionnames.begin())};
} catch (const BlockAbandoned&) {
    // Catches a refusal from any step above. Callers therefore see a complete header or the end of
    // the run, never an abandoned block.
    throw RunEnded{};
}

}  // namespace vek
