/*
 * Reads the attribute list of a multicast item in the constructor and then answers questions about
 * it. Contexts are collected apart from the other values, which go into a map by keyword. The
 * interface and number checks run on the finished list, so they see every context, even one
 * written after the value it applies to.
 */
#include "routing/multicast_item.h"

#include <utility>

#include "checks/numbers.h"
#include "core/text.h"
#include "routing/value_rules.h"
#include "syntax/context_rule.h"
#include "syntax/function_kind.h"

namespace vek {
namespace {

constexpr ListSyntax multicast_list = [] {
    ListSyntax syntax = terse_list;
    syntax.repeated = {};  // the item looks for that itself, once the word has proved to be an attribute
    syntax.closing = Closing::or_rejected;
    syntax.spelling = Spelling::as_written;
    return syntax;
}();

constexpr ContextRule multicast_context{
    .not_quoted = "Error: Specify context  within quotes: %s @ %d\n",
    .too_many = reports("ERROR: Maximum of three contexts can be given: @ %d\n"),
};

}  // namespace

// node_ refers into the block, so the block must outlive the item.
MulticastItem::MulticastItem(const ProtocolBlock& block, const KeywordTable& keywords, Check check_at_once)
    : AttributeList{block.file(), keywords, multicast_list}, node_{block.node()} {
    while (const auto keyword = next_keyword()) {
        // CONTEXT never enters the map, so a repeated one is not refused here but adds to
        // contexts_.
        if (values_.contains(keyword->text)) terse_list.repeated.raise(keyword->text);
        Attribute given = read_value(keyword->text);
        if (given.name == "CONTEXT") {
            add_context(contexts_, *this, given, node_, multicast_context);
        } else {
            if (check_at_once) check_at_once(given);
            // Keeps the text and drops the kind of token, so whether a value was quoted can be
            // tested only in check_at_once.
            values_.emplace(std::move(given.name), std::move(given.value.text));
        }
    }
}

std::string MulticastItem::operator[](std::string_view keyword) const {
    const auto given = values_.find(keyword);
    // An attribute given as "" therefore looks the same as one left out.
    return given == values_.end() ? "" : given->second;
}

int MulticastItem::is_true(std::string_view keyword) const {
    return equal_ignoring_case((*this)[keyword], "TRUE") ? 1 : 0;
}

void MulticastItem::check_interface(std::string_view keyword, Wording otherwise, Showing showing) const {
    if (function_kind(node_, contexts_, (*this)[keyword]) != FunctionKind::interface) {
        refuse(keyword, otherwise, showing);
    }
}

void MulticastItem::check_number(std::string_view keyword, Wording otherwise, Showing showing) const {
    if (!validate_numberfunction(node_, contexts_, (*this)[keyword])) refuse(keyword, otherwise, showing);
}

void MulticastItem::refuse(std::string_view keyword, Wording wording, Showing showing) const {
    // Once the list has been read, the last token is its closing bracket.
    fail_about(wording, showing == Showing::value ? (*this)[keyword] : file().last_token().text);
}

}  // namespace vek
