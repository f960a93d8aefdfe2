// The type words that a vendor's devices take in QoS rules, route maps and access lists, and what each asks of the
// parameter that goes with it.
#pragma once

#include <span>
#include <string_view>

#include "core/messages.h"
#include "model/common.h"

namespace vek {

enum class ParameterCheck {
    access_list,  // the name or start number of one; a missing list is only a warning
    empty,
    match_rule,
    references,  // any text, with valid references
    number,
    none,
};

struct VendorValue {
    std::string_view word;
    ParameterCheck check;
};

using VendorTable = std::span<const VendorValue>;

// "CISCO" has qosclassmatchtypes, qosintpolicematchtypes, qosintshapematchtypes, qosmarktypes, qosintpoliceactions,
// qosclasspoliceactions, qosdroptypes, routemapmatchval, routemapsetval and aclprecedencetypes. Any other table is
// empty, and so refuses every word.
VendorTable get_vendorspecific_validation(std::string_view vendor, std::string_view table_name);

// The message is a part of one, for the caller to complete with a line.
struct VendorVerdict : Verdict {
    bool is_warning = false;
};

VendorVerdict validatecfgvaltypes(VendorTable table, std::string_view word, std::string_view parameter,
                                  const Node& node, const Contexts& contexts);

// Raises an objection as "… : @ line", a warning or an error as the case may be. False after an error.
bool report_vendor_verdict(const VendorVerdict& verdict, int line = Line);

}  // namespace vek
