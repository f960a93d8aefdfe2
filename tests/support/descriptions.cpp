/*
 * Builds the descriptions that tests load, from a network header, the shared blocks and the blocks
 * under test, and checks lists of faulty ones against their messages.
 */
#include "support/descriptions.h"

#include <algorithm>

namespace vek {
inline namespace fixture {
namespace {

std::string network() {
    return R"(NETWORKNAME = NET, SECTION = TOPOLOGY NETWORK NET BEGIN ORGANIZATION = "o" ADDRESS = "a" CITY = "c" )"
           R"(COUNTRY = "n" NETWORKZONENAME = "z" EXPORTEDZONENAME = "e" END )";
}

std::string base() {
    std::string blocks = read_file(VEK_SOURCE_DIR "/tests/support/base.net");
    // Without this, the line numbers in expected messages would move with the length of base.net.
    std::ranges::replace(blocks, '\n', ' ');
    return network() + blocks;
}

}  // namespace

std::string bare_topology(std::string_view blocks) { return network() + "\n" + std::string{blocks}; }

std::string topology(std::string_view blocks) { return base() + "\n" + std::string{blocks}; }

std::string section(std::string_view name, std::string_view blocks) {
    return base() + " NETWORKNAME = NET, SECTION = " + std::string{name} + " \n" + std::string{blocks};
}

void expect_refusals(std::string_view before, std::string_view after, std::initializer_list<Refusal> cases) {
    // One database serves all cases because a refused load is rolled back. A case that loads would
    // leave rows for the next ones, so the ASSERT ends the list there.
    Database db;
    for (const auto& [text, errors] : cases) {
        const Outcome outcome = db.load(std::string{before} + text + std::string{after});
        ASSERT_FALSE(outcome.loaded()) << text;
        EXPECT_EQ(outcome.errors(), errors) << text;
    }
}

}  // namespace fixture
}  // namespace vek
