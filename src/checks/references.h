// Contexts and references. Both are a function call, after any number of prefixes that lead to another node type:
//
//     BYCONN(uplink)          @CORE.PE.IP(CONN.uplink)          "rate-<VAR(bandwidth)>"
#pragma once

#include <span>
#include <string_view>

#include "checks/connection_list.h"
#include "checks/data_types.h"
#include "core/messages.h"
#include "model/common.h"

namespace vek {

enum class FunctionKind {
    none = 0,
    address = 1,  // and every context function
    interface = 2,
    variable = 3,
    lookup = 15,
    evalexp = 16,
};

// The node type that a function applies to: the block's own, or the one that the prefixes lead to.
enum class FunctionScope { local = 1, selected = 2 };

struct Function {
    std::string_view name;
    FunctionKind kind;
    FunctionScope scope;
};

const Function* validate_func(std::span<const Function> table, std::string_view name);

struct FunctionVerdict : Verdict {
    // Of the last function whose name was known, even if its arguments were then refused. It is `none` for an
    // empty text, unless that was checked under a context.
    FunctionKind kind = FunctionKind::none;
    DataType type = DataType::none;  // of the variable that a variable function names
};

// A CONTEXT, REPEATBY or USAGE-CONDITION. The empty text passes.
FunctionVerdict validate_context(const Node& node, std::string_view context);

// A reference written without "<" and ">". It is checked under the first context, be that empty, and again under
// each other that is given; so are the contexts themselves. The empty reference passes.
FunctionVerdict check_addrandvars(const Node& node, const Contexts& contexts, std::string_view reference);

// The same under connections that are given, in place of contexts.
FunctionVerdict check_addrandvarsnodeconn(const Node& node, const ConnectionList& connections,
                                          std::string_view reference);

struct ValueVerdict : Verdict {
    DataType type = DataType::none;  // of the whole value, once it has passed
    bool varused = false;            // a reference other than "<>" was met, even if it was then refused
};

// A value with any number of references between "<" and ">".
ValueVerdict validate_commandvar(const Node& node, const Contexts& contexts, std::string_view value);
ValueVerdict validate_nodeconnvar1(const Node& node, const ConnectionList& connections, std::string_view value);

}  // namespace vek
