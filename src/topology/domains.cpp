/*
 * Reads one DOMAIN block into a row of prdomains and a row of prdomainvariables for each variable.
 * The domain is stored once its name has passed, before its variables are read. Each definition is
 * parsed by parse_variables, checked and then appended, and the mandatory variables are looked for
 * in the stored rows at the end.
 */
#include "topology/domains.h"

#include <string>
#include <utility>

#include "checks/lookups.h"
#include "checks/variables.h"
#include "core/reader.h"
#include "model/network.h"
#include "syntax/variable.h"

namespace vek {
namespace {

constexpr KeywordTable domaintokens{"BEGIN END ( ) =", {subblock("VARIABLE")}};

// Has to run before the variable is appended, since the duplicate check searches the stored rows
// and would find the variable itself.
void check_domain_variable(const std::string& domainname, const Variable& variable) {
    if (variable.updatestatus == "DYNAMIC-ASSIGNED") {
        report_unless(validate_dynamicvar({.domainname = domainname}, variable.variablevalue));
    }
    check_mode_and_type(variable, "ERROR: Syntax error . Invalid mode specified :%s @%d\n",
                        "ERROR: Syntax error . Invalid type specified : %s @%d\n");
    if (validate_domainvariable(domainname, variable.variablename)) {
        report("ERROR : Duplicate definition of domain variable : %s @ %d\n", variable.variablename, Line);
    }
}

}  // namespace

void parse_domains(Input& file) {
    Reader in{file, domaintokens};
    const std::string name = in.next_name("ERROR : Unexpected end of file @ %d \n").text;
    if (name.size() > longest_name) fail("ERROR: Token exceeds maximum size: '%s' @ %d\n", name, Line);
    if (validate_domain(name)) fail("ERROR : Duplicate definition of domain: %s @%d \n", name, Line);
    prdomains.append({.domainname = name});
    in.expect(TokenId::begin, "ERROR : Keyword 'BEGIN' expected: %s @ %d \n");

    int sequence = 0;
    for (Token item = in.next_in_capitals(); item.id != TokenId::end; item = in.next_in_capitals()) {
        if (!opens_definition(item)) fail("ERROR : Invalid Input : %s @%d\n", item.text, Line);
        Variable variable = parse_variables(file);
        check_domain_variable(name, variable);
        // Numbers the variables 1, 2, 3 in the order they are defined, starting again for each
        // domain.
        prdomainvariables.append({.domainname = name, .sequence = ++sequence, .variable = std::move(variable)});
    }

    const auto has = [&name](std::string_view variable) {
        return validate_domainvariable(name, variable).has_value();
    };
    if (!has("COUNTRYCODE") || !has("LOCATIONCODE") || !has("SITENAME")) {
        // Gives the line where the block started, as Line has moved on to its END by now.
        report(
            "ERROR: All mandatory variables for domain '%s' are not given, variables COUNTRYCODE, LOCATIONCODE and SITENAME are essential: @ %d\n",
            name, in.start_line());
    }
}

}  // namespace vek
