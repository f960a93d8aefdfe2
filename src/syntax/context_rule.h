// The attributes whose value is a context:
//
//     CONTEXT = "BYCONN(uplink)"          REPEATBY = "@EDGE.CE.BYHOST()"
#pragma once

#include <string>

#include "core/reader.h"
#include "model/common.h"
#include "syntax/attribute_list.h"

namespace vek {

// What happens when a context is refused. The refusal brings its own words.
enum class OnRefusal {
    fail,
    report,
    report_both,  // goes on to `no_function` too, if no function's name had been recognised
};

// How one item words and weighs the faults, in the order in which they are looked for. Each is about the value, at
// the attribute's line, and an empty complaint skips its test. An item that tests the length earlier or later than
// here leaves `too_long` empty and calls `check_length` itself.
struct ContextRule {
    Complaint not_quoted;
    OnRefusal refused = OnRefusal::fail;
    Complaint no_function;  // the value is empty
    Complaint too_long;
    Complaint too_many;  // a fourth CONTEXT, which is dropped
};

// Applies all of the rule but `too_many`, and gives the value as written even after a fault that was only reported.
std::string context_value(const Reader& in, const Attribute& given, const Node& node, const ContextRule& rule);

// Applies the whole rule, and puts the value in the first empty place.
void add_context(Contexts& contexts, const Reader& in, const Attribute& given, const Node& node,
                 const ContextRule& rule);

}  // namespace vek
