#include "checks/references.h"

#include <algorithm>
#include <string>
#include <utility>

#include "checks/addresses.h"
#include "checks/arguments.h"
#include "checks/lookups.h"
#include "checks/variables.h"
#include "core/text.h"

namespace vek {
namespace {

using enum FunctionKind;
using enum FunctionScope;

// clang-format off
constexpr Function Functions[] = {
    {"IP", address, selected},          {"LOCALIP", address, local},
    {"EACHIP", address, selected},      {"EACHLOCALIP", address, local},
    {"EVALIP", address, selected},      {"LOCALEVALIP", address, local},
    {"BESTFIT", address, selected},     {"LOCALBESTFIT", address, local},
    {"AGGR", address, selected},        {"LOCALAGGR", address, local},
    {"AGGRBYNODE", address, selected},  {"LOCALAGGRBYNODE", address, local},
    {"AGGRBYCONN", address, selected},  {"LOCALAGGRBYCONN", address, local},
    {"AGGRBYAPPL", address, selected},  {"LOCALAGGRBYAPPL", address, local},
    {"AGGRBYPOOL", address, selected},  {"LOCALAGGRBYPOOL", address, local},
                                        {"CONVERTFIP", address, local},
                                        {"CONVERTLIP", address, local},
                                        {"CONVERTUIP", address, local},
    {"INT", interface, selected},       {"LOCALINT", interface, local},
    {"EACHINT", interface, selected},   {"EACHLOCALINT", interface, local},
    {"INTNO", interface, selected},
    {"VAR", variable, selected},        {"LOCALVAR", variable, local},
    {"EACHVAR", variable, selected},    {"EACHLOCALVAR", variable, local},
};

constexpr Function context(std::string_view name) { return {name, address, local}; }

constexpr Function ContextFunctions[] = {
    context("BYHOST"),           context("IFHOST"),           context("IFNOTHOST"),
    context("BYCONN"),           context("IFCONN"),           context("IFNOTCONN"),
    context("BYCOMM"),           context("BYAUTOCOMM"),       context("BYCOMMHOST"),
    context("BYSUBSCOMM"),       context("IFSUBSCOMM"),
    context("BYNOTSUBSCOMM"),    context("IFNOTSUBSCOMM"),
    context("BYSUBSAUTOCOMM"),   context("IFSUBSAUTOCOMM"),
    context("BYSUBSCOMMHOST"),   context("BYSUBSCOMMNAT"),
    context("BYSUBSSERVICE"),    context("IFSUBSSERVICE"),
    context("BYHOSTEDSERVICE"),  context("IFHOSTEDSERVICE"),
    context("BYSERVICE"),        context("BYCUST"),           context("BYSNMPCOMM"),      context("BYRASPOOL"),
    context("BYRP"),             context("BYBSR"),            context("BYMAPPINGAGENT"),
};
// clang-format on

// Where contexts and references differ.
struct Notation {
    std::span<const Function> functions;
    std::string_view connected_markers;  // those whose node type must be connected to the one before
    Verdict (*unconnected)(const Node& from, const Node& to, std::string_view text);
    Wording misplaced_marker, no_dot, unknown_function;
};

constexpr Notation context_notation{
    .functions = ContextFunctions,
    .connected_markers = "@",
    .unconnected =
        [](const Node& from, const Node& to, std::string_view text) {
            return refusal(
                "ERROR: Wrong context, connection does not exist between node '%s.%s' and '%s.%s':  '%s' @ %d\n",
                from.domainname, from.nodetype, to.domainname, to.nodetype, text, Line);
        },
    .misplaced_marker = "ERROR : Syntax error . Function name expected: %s @ %d\n",
    .no_dot = "ERROR:'.' expected after : %s @%d\n",
    .unknown_function = "ERROR : Invalid Function name : %s @ %d\n",
};

constexpr Notation reference_notation{
    .functions = Functions,
    .connected_markers = "@$#",
    .unconnected =
        [](const Node&, const Node&, std::string_view text) {
            return refusal("ERROR: Wrong context specified, No connection exists in the context:  %s @ %d\n", text,
                           Line);
        },
    .misplaced_marker = "ERROR: Function name expected: %s @ %d\n",
    .no_dot = "ERROR:  '.' expected after : %s @%d\n",
    .unknown_function = "ERROR:  Invalid Function name : %s @ %d\n",
};

// Reads contexts and references for one block, and keeps what each leaves to the next.
class Resolver {
public:
    explicit Resolver(const Node& block, ConnectionList connections = {})
        : block_{block}, selected_{block}, connections_{std::move(connections)} {}

    // Both pass the empty text, which changes nothing.
    Verdict parse_context(std::string_view text);
    Verdict parse_ipaddrandvars(std::string_view text);

    FunctionVerdict concluding(Verdict verdict) const { return {std::move(verdict), kind_, type_}; }

private:
    struct Call : Verdict {
        const Function* function = nullptr;
        std::string_view arguments;
    };

    Call read(std::string_view text, const Notation& notation);
    Verdict read_prefixes(std::string_view& rest, const Notation& notation);

    const Node& block_;
    Node selected_;
    ConnectionList connections_;
    FunctionKind kind_ = none;
    DataType type_ = DataType::none;
};

// { marker domain . nodetype [ . ] }  where "$" and "#" may only come first
Verdict Resolver::read_prefixes(std::string_view& rest, const Notation& notation) {
    const std::string_view text = rest;
    for (const Node* previous = &block_; !rest.empty(); previous = &selected_) {
        take_run(rest, ' ');
        if (rest.find_first_of("@$#") != 0) return {};
        const char marker = rest.front();
        if (marker != '@' && previous != &block_) return {notation.misplaced_marker.about(text, Line)};
        rest.remove_prefix(1);

        Node node{std::string{take_until(rest, ".")}};
        if (!take_char(rest, '.')) return {notation.no_dot.about(node.domainname, Line)};
        if (!validate_domain(node.domainname)) {
            return refusal("ERROR : Invalid domainname specified : %s @%d \n", node.domainname, Line);
        }
        node.nodetype = take_until(rest, ".@");
        if (!validate_node(node)) {
            return refusal("ERROR : Invalid domainname/nodetype specified : %s,%s @%d \n", node.domainname,
                           node.nodetype, Line);
        }
        take_char(rest, '.');

        if (notation.connected_markers.find(marker) != std::string_view::npos) {
            connections_ = updateconnlist(*previous, node);
            if (connections_.empty()) return notation.unconnected(*previous, node, text);
        }
        selected_ = std::move(node);
    }
    return refusal("ERROR : function name expected : %s @%d \n", text, Line);
}

// prefixes name ( arguments )  where only the last character closes the call
Resolver::Call Resolver::read(std::string_view text, const Notation& notation) {
    if (Verdict prefixes = read_prefixes(text, notation); !prefixes) return {std::move(prefixes)};

    const std::string_view name = take_until(text, "(");
    if (!take_char(text, '(')) return {refusal("ERROR : Function name expected : %s @ %d\n", name, Line)};
    const Function* function = validate_func(notation.functions, name);
    if (!function) return {{notation.unknown_function.about(name, Line)}};
    kind_ = function->kind;

    text = trimmed(text);
    if (!text.ends_with(')')) return {refusal("ERROR : ')' expected @ %d\n", Line)};
    text.remove_suffix(1);
    return {{}, function, trimmed(text)};
}

Verdict Resolver::parse_context(std::string_view text) {
    if (text.empty()) return {};
    connections_ = {};
    const Call call = read(text, context_notation);
    if (!call) return {call.message};

    const ParameterVerdict parameters =
        validate_parameters(block_, call.arguments, call.function->name, connections_);
    connections_.named = parameters.connectionno;
    return {parameters.message};
}

Verdict Resolver::parse_ipaddrandvars(std::string_view text) {
    if (text.empty()) return {};
    const Call call = read(text, reference_notation);
    if (!call) return {call.message};

    const auto& [name, kind, scope] = *call.function;
    const Node& node = scope == local ? block_ : selected_;
    // By name, so LOCALEVALIP takes the arguments of IP.
    if (name == "EVALIP") return validate_ipaddr(node, call.arguments, connections_);
    if (kind == address) return validate_ip(node, call.arguments, name, connections_);
    if (kind == interface) return validate_int(node, call.arguments);

    const TypeVerdict found = validate_vars(node, call.arguments, connections_);
    if (found) type_ = found.type;
    return {found.message};
}

// Has `check` look at each reference of a value.
ValueVerdict check_references(std::string_view value, auto&& check) {
    if (value.empty()) return {};

    bool varused = false, has_text = false, all_numbers = true;
    for (std::string_view rest = value; !rest.empty();) {
        if (!trimmed(take_until(rest, "<")).empty()) has_text = true;
        if (!take_char(rest, '<')) break;

        const std::string_view reference = take_until(rest, ",> ");
        if (!take_char(rest, '>')) {
            return {refusal("ERROR: '>' expected for expression: '%s' @ %d\n", value, Line), DataType::none,
                    varused};
        }
        if (!reference.empty()) varused = true;
        const FunctionVerdict found = check(reference);
        if (!found) return {{found.message}, DataType::none, varused};
        if (found.type != DataType::number) all_numbers = false;
    }
    if (!all_numbers) return {{}, DataType::string, varused};
    return {{}, has_text ? DataType::expression : DataType::number, varused};
}

}  // namespace

const Function* validate_func(std::span<const Function> table, std::string_view name) {
    const auto row = std::ranges::find(table, name, &Function::name);
    return row == table.end() ? nullptr : &*row;
}

FunctionVerdict validate_context(const Node& node, std::string_view context) {
    Resolver resolver{node};
    return resolver.concluding(resolver.parse_context(context));
}

FunctionVerdict check_addrandvars(const Node& node, const Contexts& contexts, std::string_view reference) {
    Resolver resolver{node};
    const auto check_under = [&](std::string_view context) {
        const Verdict verdict = resolver.parse_context(context);
        return verdict ? resolver.parse_ipaddrandvars(reference) : verdict;
    };
    Verdict verdict = check_under(contexts.context1);
    if (verdict && !contexts.context2.empty()) verdict = check_under(contexts.context2);
    if (verdict && !contexts.context3.empty()) verdict = check_under(contexts.context3);
    return resolver.concluding(std::move(verdict));
}

FunctionVerdict check_addrandvarsnodeconn(const Node& node, const ConnectionList& connections,
                                          std::string_view reference) {
    Resolver resolver{node, connections};
    return resolver.concluding(resolver.parse_ipaddrandvars(reference));
}

ValueVerdict validate_commandvar(const Node& node, const Contexts& contexts, std::string_view value) {
    return check_references(value, [&](std::string_view name) { return check_addrandvars(node, contexts, name); });
}

ValueVerdict validate_nodeconnvar1(const Node& node, const ConnectionList& connections, std::string_view value) {
    return check_references(
        value, [&](std::string_view name) { return check_addrandvarsnodeconn(node, connections, name); });
}

}  // namespace vek
