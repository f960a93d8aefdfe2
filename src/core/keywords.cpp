/*
 * Checks that a block has given the keywords its table requires, and returns the first that fails.
 * For rows marked by_vendor, being present is not enough: globalvendormap must also say that the
 * keyword applies.
 */
#include "core/keywords.h"

#include "core/messages.h"

namespace vek {
namespace {

enum class VendorFlag { unknown = 0, applies = 1, not_applicable = 3 };

struct VendorKeyword {
    std::string_view vendor, block, keyword;
    VendorFlag flag;
};

constexpr VendorKeyword globalvendormap[] = {
    {"CISCO", "matchmaptokens", "MATCHNAME", VendorFlag::applies},
    {"CISCO", "matchmaptokens", "MATCHVALUE", VendorFlag::applies},
    {"JUNIPER", "accesslist", "ACL_TYPE", VendorFlag::not_applicable},
};

VendorFlag get_vendorspecific_flag(std::string_view vendor, std::string_view block, std::string_view keyword) {
    // Tells the two warnings apart: the vendor has rows for this block but not this keyword, or it
    // has none for the block.
    bool block_known = false;
    for (const VendorKeyword& row : globalvendormap) {
        if (row.vendor != vendor || row.block != block) continue;
        if (row.keyword == keyword) return row.flag;
        block_known = true;
    }
    if (block_known) {
        warn("Error: Token '%s' flag value is not found in vendor specific data\n", keyword);
    } else {
        warn("vendor (%s) specific data-block for %s is not found\n", vendor, block);
    }
    return VendorFlag::unknown;
}

}  // namespace

std::optional<std::string_view> KeywordTable::validate_mandatoryfields(RowSet found, std::string_view vendor,
                                                                       std::string_view block) const {
    for (const token_entry& row : rows()) {
        if (row.presence == Presence::optional) continue;
        // `found` must be built with set_of from this same table, since a bit stands for a row's
        // position. Absence is tested first, so a missing keyword never reaches the vendor lookup.
        if ((found & set_of(row.keyword)) == 0) return row.keyword;
        if (row.presence == Presence::mandatory) continue;

        const VendorFlag flag = get_vendorspecific_flag(vendor, block, row.keyword);
        if (flag == VendorFlag::not_applicable) {
            warn("The token '%s' is not applicable for vendor %s:@%d\n", row.keyword, vendor, Line);
        }
        // An unknown flag also ends here, already warned about in get_vendorspecific_flag.
        // MATCHNAME in matchmaptokens for CISCO applies, so the loop goes on.
        if (flag != VendorFlag::applies) return row.keyword;
    }
    return std::nullopt;
}

}  // namespace vek
