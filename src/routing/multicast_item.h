#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "routing/frame.h"
#include "syntax/attribute_list.h"

namespace vek {

inline constexpr Wording interface_expected = "Error: Interfacename  expected: %s @ %d\n";

// What a message about a value puts in its text: the value, or the ")" at which it is raised.
enum class Showing { value, close };

// The attribute list of a PIM, IGMP, MSDP or DVMRP item. A value is one token of any kind and length, and most are
// checked only when the whole list has been read:
//
//     const MulticastItem item{block, keywords};
//     item.check_interface("INTERFACE");
//     list.append({.contexts = item.contexts(), .namedinterface = item["INTERFACE"]});
class MulticastItem : private AttributeList {
public:
    using Check = void (*)(const Attribute& given);

    // Reads up to and including ")". `check_at_once` sees each attribute but CONTEXT as soon as it has been read.
    MulticastItem(const ProtocolBlock& block, const KeywordTable& keywords, Check check_at_once = nullptr);

    using AttributeList::check_mandatory;
    using AttributeList::found;

    const Contexts& contexts() const { return contexts_; }

    // The value as written; empty when it was not given.
    std::string operator[](std::string_view keyword) const;

    // 1 for TRUE in any case, and 0 for anything else.
    int is_true(std::string_view keyword) const;

    // Both look at the value under the item's contexts. One that was not given passes for a number, but not for an
    // interface.
    void check_interface(std::string_view keyword, Wording otherwise = interface_expected,
                         Showing showing = Showing::value) const;
    void check_number(std::string_view keyword, Wording otherwise, Showing showing = Showing::close) const;

private:
    [[noreturn]] void refuse(std::string_view keyword, Wording wording, Showing showing) const;

    const Node& node_;
    Contexts contexts_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace vek
