// What the routing blocks have in common:
//
//     domain.nodetype [PROCESS number | ASN number] [M | O] BEGIN  items  END
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/reader.h"
#include "model/routing.h"
#include "syntax/attribute_list.h"

namespace vek {

// What stands between the node type and BEGIN.
enum class Heading {
    nothing,
    flag,     // M or O: whether every node of the type runs the protocol
    process,  // PROCESS number, and the flag
    asn,      // ASN number or "text", and the flag
};

// One block's heading and wordings. The defaults are those of the multicast blocks.
struct ProtocolSyntax {
    std::string_view protocol;
    Heading heading = Heading::flag;
    std::string_view asn = "1";  // of a protocol whose heading has no number
    Complaint unknown_domain = "Error: Domain undefined %s \n @%d";
    Wording no_dot = "Error:  '.' expected as a qualifer for node type @ %d\n";
    Complaint unknown_nodetype = "Error: Invalid node . Not defined : %s  @%d\n";
    Wording no_begin = "Error: Keyword 'BEGIN' expected : %s @%d\n";
    Complaint not_item = "Error: Invalid attribute name : %s @ %d\n";  // left empty to be handed every word
};

// Hands out the items one by one:
//
//     ProtocolBlock block{file, keywords, syntax};
//     while (const auto item = block.next_keyword()) …
//     block.register_once(…);
class ProtocolBlock : public Reader {
public:
    // Reads up to and including BEGIN.
    ProtocolBlock(Input& file, const KeywordTable& keywords, const ProtocolSyntax& syntax);

    const Node& node() const { return instance_.node; }
    const std::string& protocol() const { return instance_.protocol; }
    const std::string& asn() const { return instance_.asn; }

    // The word that opens the next item, in capitals; nothing at the block's end.
    std::optional<std::string> next_keyword();

    // The "=" and the one token that follow an attribute's name.
    Attribute read_value(std::string name, Wording no_equals = "Error: Invalid syntax '=' expected @ %d\n");

    // USAGE-CONDITION = context
    void read_usage_condition();

    void set_usage_condition(std::string context);
    void set_routerid(std::string routerid);
    void set_clusterid(std::string clusterid);

    // Stores the instance that the block describes. False when its node type has one of that number already.
    [[nodiscard]] bool register_instance() const;

    // The same for a protocol that runs once on a node type. The message takes its domain, its name and the line.
    void register_once(Format<std::string, std::string, int> repeated) const;

private:
    void read_process();
    void read_asn();
    void read_flag();
    void require_optional() const;

    domainprotocols_rec instance_;
    Complaint not_item_;
};

}  // namespace vek
