#pragma once

#include <optional>
#include <string>

#include "core/text.h"

namespace vek {

// Some messages print these numbers.
enum class TokenId {
    end_of_file = -2,
    error = -1,  // already reported by the tokenizer
    word = 1,    // or a punctuation character, when the current keyword table does not list it
    number = 3,
    quoted = 32,

    // Within blocks
    open = 4,
    close = 5,
    equals = 6,
    end = 7,
    hash = 27,
    subblock = 28,
    attribute = 29,
    logical_interface = 31,
    begin = 33,
    to = 34,
    scope = 35,
    list_attribute = 38,
    area = 39,

    // Between blocks
    network = 8,
    domain = 9,
    nodes = 10,
    addresspool = 11,
    logicalinterface = 12,
    connections = 13,
    connectiontype = 14,
    routing_static = 15,
    routing_ospf = 16,
    routing_eigrp = 17,
    routing_igrp = 18,
    routing_rip = 19,
    routing_bgp = 20,
    routemap = 21,
    prefixlist = 22,
    asnlist = 24,
    communitylist = 25,
    accesslist = 26,
    custom_queue = 41,
    networkvars = 42,
    service_type = 43,
    pool_type = 44,
    customer_type = 45,
    map_class = 46,
    listdefs = 47,
    qosmatchrules = 48,
    qosmarkrules = 49,
    qospolicerules = 50,
    qosshaperules = 51,
    qosdroprules = 52,
    qospolicy = 53,
    systemlist = 55,
    networkname = 56,
    pool_class = 57,
    qos_service_enrollvar = 58,
    logical_path = 59,
    routing_pim = 60,
    routing_msdp = 61,
    routing_igmp = 62,
    routing_dvmrp = 63,
};

struct Token {
    TokenId id = TokenId::word;
    std::string text;  // as written; a quoted string without its quotes

    int id_number() const { return static_cast<int>(id); }

    // Nothing unless this is a number, and one within 32 bits.
    std::optional<int> as_number() const { return id == TokenId::number ? leading_number(text) : std::nullopt; }
};

}  // namespace vek
