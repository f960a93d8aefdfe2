/*
 * Reads the VARIABLE items between BEGIN and END into prqosservenrollvar, in the order given. Each
 * name is checked before its variable is stored, so a repeated one fails, while the variables
 * before it stay.
 */
#include "qos/enrolment.h"

#include <string_view>

#include "core/reader.h"
#include "model/index.h"
#include "model/qos.h"
#include "syntax/variable.h"

namespace vek {
namespace {

constexpr KeywordTable QOSserviceenroll_vartokens{"BEGIN END ( ) =", {subblock("VARIABLE")}};

Verdict validate_servenrollvar(std::string_view name) {
    // Static, so that one index over the table serves all calls.
    static Index<prqosservenrollvar, variable_name<qosservenrollvar_rec>> variables;
    if (!variables.contains(name)) return {};
    return refusal("Error: duplicate serviceenroll variablename : '%s' @ %d\n ", name, Line);
}

}  // namespace

void parse_serviceenrollvar(Input& file) {
    Reader in{file, QOSserviceenroll_vartokens};
    in.expect(TokenId::begin, "ERROR : Keyword 'BEGIN' expected: %s @ %d \n");

    // Starts afresh with each block, so numbers can recur between blocks, while names are compared
    // with the whole table.
    int sequence = 0;
    for (Token item = in.next_in_capitals(); item.id != TokenId::end; item = in.next_in_capitals()) {
        if (item.id != TokenId::subblock) fail("ERROR : Invalid Input : %s @%d\n", item.text, Line);
        const Variable variable = parse_variables(file);
        fail_unless(validate_servenrollvar(variable.variablename));
        prqosservenrollvar.append({.sequence = ++sequence, .variable = variable});
    }
}

}  // namespace vek
