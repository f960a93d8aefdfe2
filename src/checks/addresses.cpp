/*
 * Checks an address whose octets may be expressions, before the variables have values.
 * validate_ipaddress tries the octets in turn, resolves the variables they name and stops at the
 * first refusal, handing back the names accepted so far; the number of octets is judged last.
 * validate_ipaddr lets a plain dotted address through and otherwise asks the same check, dropping
 * the names.
 */
#include "checks/addresses.h"

#include <algorithm>
#include <optional>

#include "checks/expression.h"
#include "checks/variables.h"
#include "core/text.h"

namespace vek {
namespace {

// The variables have no values yet, so a division is tried as an addition, which cannot fail.
std::optional<Evaluation> try_octet(std::string_view octet) {
    std::string trial{octet};
    std::ranges::replace(trial, '/', '+');
    return evaluateExpression(trial);
}

Verdict check_octet_variable(const Node& node, const ConnectionList& connections, std::string_view name) {
    const std::optional<DataType> type = resolve_variable(node, name, connections);
    if (!type) return refusal("ERROR: variable  '%s' is not defined in the context:  @ %d\n", name, Line);
    if (type != DataType::number)
        return refusal("ERROR: variable '%s' is not of type 'NUMBER': @ %d\n", name, Line);
    return {};
}

}  // namespace

AddressVerdict validate_ipaddress(const Node& node, const ConnectionList& connections, std::string_view address) {
    const auto malformed = [&] { return refusal("ERROR: Invalid format for ipaddress : %s @%d\n", address, Line); };
    const std::vector<std::string_view> octets = split_words(address);
    if (octets.empty()) return {malformed()};

    std::vector<std::string> variables;
    for (const std::string_view octet : octets) {
        const std::optional<Evaluation> evaluation = try_octet(octet);
        if (!evaluation) return {malformed(), variables};
        for (const std::string& name : evaluation->variables) {
            if (const Verdict verdict = check_octet_variable(node, connections, name); !verdict) {
                return {verdict, variables};
            }
            variables.push_back(name);
        }
        // A number for which leading_number has no value counts as 256 and is refused, like one
        // above 255; 255 itself passes. An octet that is not a plain number gets no range check,
        // as its value is not known yet.
        if (checkisnumber(octet) && leading_number(octet).value_or(256) > 255) {
            return {refusal("IPaddress octet has value > 255 @ %d\n", Line), variables};
        }
    }
    // Reached only when no octet was refused, so a bad variable in an address of five octets is
    // reported before the count.
    if (octets.size() == 4) return {{}, variables};
    return {refusal("ERROR: Invalid ip address format. Number of octets neq 4  : %s @%d\n", address, Line),
            variables};
}

Verdict validate_ipaddr(const Node& node, std::string_view address, const ConnectionList& connections) {
    if (is_dotted_quad(address)) return {};
    return {validate_ipaddress(node, connections, address).message};
}

}  // namespace vek
