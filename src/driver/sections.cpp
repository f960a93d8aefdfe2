/*
 * Drives the reading of a description, section by section. The first header settles the network
 * number and what is retrieved from the store; each section is then prepared, read by parse_blocks
 * and checked before the next header is read. Later headers must name the same network and may not
 * be TOPOLOGY. Errors that leave reading possible gather in g_error, while those that do not throw
 * RunEnded, and parse turns both into false.
 */
#include "driver/sections.h"

#include <limits>
#include <optional>
#include <set>
#include <string>

#include "checks/owners.h"
#include "core/messages.h"
#include "core/session.h"
#include "driver/blocks.h"
#include "driver/header.h"
#include "filters/cross_check.h"
#include "model/network.h"
#include "qos/policy.h"
#include "store/access_filter.h"
#include "store/change_check.h"
#include "store/read_back.h"

namespace vek {
namespace {

// Ends the run after a step that has reported its own failure.
void require(bool succeeded) {
    if (!succeeded) throw RunEnded{};
}

[[noreturn]] void refuse_undefined_network(const Header& header) {
    end_run("The network is not defined. \nPlease load the topology section for network:%s\n", header.networkname);
}

int next_networkid() {
    const NumberQuery highest = query_number("SELECT NVL(MAX(networkid),0) FROM networks");
    // A query without a value counts as a failure too, since NVL yields 0 even for an empty table.
    require(!highest.failed && highest.value);
    if (highest.value == std::numeric_limits<int>::max()) end_run("ERROR: No network number is left\n");
    // An empty table gives 0 and so number 1; a highest number of 41 gives 42. The check above
    // keeps the addition from overflowing.
    return highest.value.value_or(0) + 1;
}

void set_networkid(const Header& header, Options options) {
    const NumberQuery stored =
        query_number("SELECT networkid FROM networks WHERE networkname = :1", header.networkname);
    // Must precede the tests of the value: a failed query would otherwise look like an unknown
    // network, and a topology section would be given a new number.
    require(!stored.failed);
    const bool is_topology = header.section == Section::topology;
    if (!stored.value && !is_topology) refuse_undefined_network(header);

    // A network that is already stored keeps its number; only a topology section can get here
    // without one.
    networkid = stored.value ? *stored.value : next_networkid();
    if (stored.value && is_topology && !options.overwrite) {
        report("Network data already exists. Please use the overwrite/overwritedata option\n");
    }
}

Header read_first_header(Input& file, Options options) {
    if (file.get_token(mainsectiontokens).id != TokenId::networkname) {
        end_run("ERROR: Invalid syntax, start the file with NETWORKNAME and SECTION definition: @ %d\n", Line);
    }
    Header header = parse_section(file);
    set_networkid(header, options);
    return header;
}

Header read_later_header(Input& file, const Header& previous) {
    Header header = parse_section(file);
    if (header.networkname != previous.networkname) {
        end_run("Network name does not match with previous sections.Section:%s\n", header.section_name());
    }
    // Only a later header is tested, so TOPOLOGY can open the description but not follow another
    // section or be repeated.
    if (header.section == Section::topology) end_run("Error:TOPOLOGY section has to be defined first\n");
    return header;
}

void begin_section(Section section, Options options, const std::set<Section>& carried) {
    clear_structures(section, options.overwritedata, carried);
    filter_accesslists(section);
}

void check_changes(Section section, Options options) {
    // With overwritedata, changes to stored data are allowed, so there is nothing to compare.
    if (g_error || options.overwritedata) return;
    if (section == Section::topology) require(VEK_validateTopology());
    if (section == Section::customer) require(VEK_validateCustomer());
}

// A description that a quote cuts short must not load, nor be compared as if it ended there. Where a block or
// the section's own checks refused it already, their messages say enough.
void refuse_open_quote(const Input& file) {
    if (g_error) return;
    if (const std::optional<int> line = file.open_quote_line())
        report("ERROR: Unexpected end of file @ %d \n", *line);
}

void end_section(const Input& file, Section section, Options options) {
    if (section == Section::routing) validate_filters();
    validateuser_vars();
    if (section == Section::qos) require(validate_custpolicies());
    // Has to stand before check_changes, which returns at once when an error has been reported and
    // so never compares a description that was cut short.
    refuse_open_quote(file);
    check_changes(section, options);
}

}  // namespace

bool parse(Input& file, Options options) try {
    Header header = read_first_header(file, options);
    // Done once, for the section that opens the description; later sections work on the same
    // model.
    require(retrieve_data(header.section, options.overwritedata));
    for (std::set<Section> carried;; header = read_later_header(file, header)) {
        begin_section(header.section, options, carried);
        // Inserted after begin_section, so the set passed there holds the sections read before
        // this one. A section is in it at its own start only if it is repeated.
        carried.insert(header.section);
        const SectionEnd end = parse_blocks(file, header);
        end_section(file, header.section, options);
        if (end == SectionEnd::end_of_file) break;
    }
    // Without its NETWORK block, a network's rows would be stored under a number that no name finds.
    if (!g_error && prnetwork.empty()) refuse_undefined_network(header);
    // Reading may have reached the end of the file in spite of refused blocks, so the outcome
    // hangs on g_error.
    return !g_error;
} catch (const RunEnded&) {
    return false;
}

}  // namespace vek
