/*
 * Attaches mark, police, shape and drop rules to the policy or class being read, either by name or
 * from a block written in place. extract_commonqosdata picks a RuleKind by keyword; name_rule then
 * looks the rule up, while embed_rule makes the head that the reader of the block starts from.
 * Both work on the same name slot in user.rules, where an empty text means that no rule of that
 * kind has been applied yet. apply_droptype serves the one-word drop form and stores its rule at
 * once.
 */
#include "qos/applied_rules.h"

#include <string>
#include <string_view>

#include "checks/qos_lookups.h"
#include "checks/vendor_values.h"
#include "qos/drop_rules.h"
#include "qos/mark_rules.h"
#include "qos/police_rules.h"
#include "qos/shape_rules.h"

namespace vek {
namespace {

// The skip begins after the rule's name, so a rule called END does not end it.
[[noreturn]] void refuse(Wording wording, std::string_view subject) {
    reports(wording).raise(subject);
    abandon_block(BlockAbandoned::Skip::from_next_token);
}

// What differs between the kinds, so that name_rule and embed_rule can serve them all. The member
// pointer picks the slot in RuleNames.
struct RuleKind {
    std::string RuleNames::*name;
    bool (*exists)(const Node& node, std::string_view name, int sequence);
    Wording multiple;  // naming a rule when one is applied already
    Wording missing;
    Wording both;  // writing a rule in place when one is named
};

constexpr RuleKind mark{
    .name = &RuleNames::markrule,
    .exists = markrule_exists,
    .multiple =
        "ERROR:Multiple MARKRULENAME or both MARKRULE and MARKRULENAME cannot be given for same Policy or Class: '%s' @ %d\n",
    .missing = "Error: MARKRULENAME %s referred by QOSPOLICY Description @%d is missing\n",
    .both = "ERROR: Both MARKRULE and MARKRULENAME cannot be given for same Policy or Class: '%s' @ %d\n",
};

constexpr RuleKind police{
    .name = &RuleNames::policerule,
    .exists = policerule_exists,
    .multiple =
        "ERROR:Multiple POLICERULENAME or both POLICERULE and POLICERULENAME cannot be given for same Policy or Class: '%s' @ %d\n",
    .missing = "Error: POLICERULENAME %s referred by QOSPOLICY Description @%d is missing\n",
    .both = "ERROR:Both POLICERULE and POLICERULENAME cannot be given for same Policy or Class: '%s' @ %d\n",
};

constexpr RuleKind shape{
    .name = &RuleNames::shaperule,
    .exists = shaperule_exists,
    .multiple =
        "ERROR:Multiple SHAPERULENAME or both SHAPERULE and SHAPERULENAME cannot be given for same Policy or Class: '%s' @ %d\n",
    .missing = "Error: SHAPERULE %s referred by QOSPOLICY Description @%d is missing\n",
    .both = "ERROR:Both SHAPERULE and SHAPERULENAME cannot be given for same Policy or Class: '%s' @ %d\n",
};

// Leaves `both` unset, as only embed_rule uses it and no drop rule goes through there.
constexpr RuleKind drop{
    .name = &RuleNames::droprule,
    .exists = droprule_exists,
    .multiple = "ERROR:Multiple drop rules cannot be given for same Policy or Class: '%s' @ %d\n",
    .missing = "Error: DROPRULENAME %s referred by QOSPOLICY Description @%d is missing\n",
};

void name_rule(RuleUser& user, const RuleKind& kind, const Attribute& given) {
    std::string& name = user.rules.*kind.name;
    // Either form fills the slot, so this stops a second name and also a name after a rule in
    // place: SHAPERULENAME after SHAPERULE ends here.
    if (!name.empty()) refuse(kind.multiple, given.name);
    // The lookup runs at once, so a rule has to be known before the policy or class that names it.
    if (!kind.exists(user.head.node, given.value.text, 1)) refuse(kind.missing, given.value.text);
    name = given.value.text;
}

// The head of a rule written in place. Only the first of its kind can find the place taken by a named rule.
RuleHead embed_rule(RuleUser& user, const RuleKind& kind, const Attribute& given, int sequence) {
    std::string& name = user.rules.*kind.name;
    // From the second rule on, the slot holds the name that the first one put there, which is no
    // clash. Of two SHAPERULE blocks, numbered 1 and 2, only the first is tested.
    if (!name.empty() && sequence == 1) refuse(kind.both, given.name);
    name = user.head.name;

    RuleHead head = user.head;
    head.sequence = sequence;
    return head;
}

}  // namespace

void extract_commonqosdata(Input& file, RuleUser& user, const Attribute& given) {
    const std::string& keyword = given.name;
    if (keyword == "MARKRULENAME") {
        // A policy may write its mark rules in place but not name one. A class may do either.
        if (user.level == Placement::policy) refuse("ERROR: Invalid token: '%s' @ %d\n", keyword);
        name_rule(user, mark, given);
    } else if (keyword == "POLICERULENAME") {
        name_rule(user, police, given);
    } else if (keyword == "SHAPERULENAME") {
        name_rule(user, shape, given);
    } else if (keyword == "DROPRULENAME") {
        name_rule(user, drop, given);
    } else if (keyword == "MARKRULE") {
        // embed_rule runs first, being an argument, so a clash is refused before the block is
        // read. The counter lives in RuleUser and runs on from call to call.
        extract_markrule_description(file, embed_rule(user, mark, given, ++user.markrules), user.level);
    } else if (keyword == "POLICERULE") {
        // A class takes one only, and a second is refused as if the first had been named.
        const int sequence = user.level == Placement::policy ? ++user.policerules : 1;
        extract_policerule_description(file, embed_rule(user, police, given, sequence), user.level);
    } else {
        // Takes whatever was not matched above, so a new keyword needs its own branch before this
        // one.
        extract_shaperule_description(file, embed_rule(user, shape, given, ++user.shaperules), user.level);
    }
}

dropruledesclist_rec& apply_droptype(const Reader& in, RuleUser& user, const Attribute& given) {
    // DROPRULENAME fills this slot too, so a DROPTYPE is refused after either of them.
    if (!user.rules.droprule.empty()) fail("ERROR: Drop rule redefinition: @ %d\n", Line);
    in.check_length(given.name, given.value.text, value_too_long);

    const std::string droptype = converttocap(given.value.text);
    const VendorVerdict verdict = validatecfgvaltypes(get_vendorspecific_validation("CISCO", "qosdroptypes"),
                                                      droptype, "", user.head.node, user.head.contexts);
    if (!report_vendor_verdict(verdict)) abandon_block();

    // setdroptype takes the head by value, so the repeatby and sequence that it changes do not
    // reach user.head, which later rules start from.
    user.rules.droprule = user.head.name;
    return setdroptype(user.head, droptype);
}

}  // namespace vek
