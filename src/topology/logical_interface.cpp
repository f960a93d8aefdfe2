/*
 * Reads a LOGICALINTERFACE block, in which every item starts with an interface such as LOOPBACK #
 * 0 and a dot. IPADDRESS opens a group, later items fill it, and the next IPADDRESS or the end of
 * the block has it checked and stored. Those two endings have separate methods, which differ in
 * order and in which faults stop the block, and meet again in insert_loglnode. The stored groups
 * are remembered for the whole run, so an interface that appears again in another block continues
 * its sequence.
 */
#include "topology/logical_interface.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "checks/connection_lookups.h"
#include "checks/lookups.h"
#include "core/text.h"
#include "model/connections.h"
#include "model/index.h"
#include "model/network.h"
#include "syntax/attribute_list.h"
#include "syntax/node_name.h"
#include "topology/ip_items.h"

namespace vek {
namespace {

// Both interface kinds share one token id, so the code tells them apart by their text. The two
// mandatory keywords are wanted once for each group, not once for the block, because open_group
// clears the flags.
constexpr KeywordTable loopbacktokens{"BEGIN END ( ) = #",
                                      {{"LOOPBACK", TokenId::logical_interface},
                                       {"TUNNEL", TokenId::logical_interface},
                                       mandatory(subblock("IPADDRESS")),
                                       subblock("DEPENDENCY"),
                                       subblock("INSTANCEID"),
                                       subblock("SELECTIONMETHOD"),
                                       attribute("ADDRESSOWNER", 200),
                                       attribute("VALIDATIONPOOL", 30),
                                       mandatory(attribute("VALIDATION"))}};

// An unknown domain or node type is reported and the block is still read.
constexpr NodeSyntax head_syntax{
    .rejected = "ERROR: Unexpected end of file :%s @ %d\n",
    .unknown_domain = reports("ERROR: Domain undefined:%s @ %d\n"),
    .no_dot = "ERROR: '.' expected as a qualifier for node type:%s @ %d\n",
    .unknown_nodetype = reports("ERROR: Invalid node type. Not defined : %s  @%d\n"),
};

constexpr Wording undefined_pool_variable =
    "ERROR: POOLOWNERVAR  '%s' used in SELECTIONMETHOD for logical interface block is not defined(define proper addressowner): @ %d  \n";
constexpr Wording undefined_instance_variable =
    "ERROR: variable  '%s' used in instaceid for logical interface block is not defined(define proper addressowner): @ %d  \n";

// The groups of this run. No table lists them all, as one without an address leaves no row.
struct StoredGroup {
    std::string endpoint;
    int sequence = 0;
};

// A group gets its row when it is closed, so the open group is not in here yet. next_sequence
// depends on that.
RecordList<StoredGroup> stored_groups;

struct Interface {
    std::string kind;  // LOOPBACK or TUNNEL
    std::string number;
};

// One object reads one block. interface_ stays empty until the first IPADDRESS, and group_ holds
// nothing that may be stored until then.
class LogicalInterfaceBlock {
public:
    explicit LogicalInterfaceBlock(Input& file) : in_{file, loopbacktokens} {}

    void parse();

private:
    Interface read_interface(const Token& kind);
    void read_item(const Interface& named);
    void read_attribute(const std::string& name);
    void read_instances(const Interface& named);

    void open_group(const Interface& named);
    void close_group();
    void close_last_group();
    void insert_loglnode() const;
    void define_interface() const;

    EndPoint end_point(const Interface& interface) const;
    int next_sequence(const Interface& interface) const;

    Reader in_;
    Node node_;
    // Stays empty when validate_node does not find the node.
    std::string devicetype_;
    std::optional<Interface> interface_;  // of the open group
    IpGroup group_;
};

void LogicalInterfaceBlock::parse() {
    node_ = read_node(in_, head_syntax);
    if (const domainnodes_rec* defined = validate_node(node_)) devicetype_ = defined->devicetype;
    in_.expect(TokenId::begin, "ERROR: Keyword 'BEGIN' expected :%s @ %d\n");

    while (const auto kind = in_.next_item()) read_item(read_interface(*kind));

    // Looks at the flags of the last group. They are tested even if no group was opened, so a
    // block without IPADDRESS is reported too; group_.line is then the line at which this object
    // was made.
    in_.check_mandatory(reports("ERROR: token '%s' not found in LOGICALINTERFACE IPADDRESS block:  @ %d\n"),
                        group_.line);
    if (interface_) close_last_group();
}

// LOOPBACK # 0 .
Interface LogicalInterfaceBlock::read_interface(const Token& kind) {
    if (kind.id != TokenId::logical_interface) {
        fail("ERROR: Keyword 'LOOPBACK'/'TUNNEL' is expected :%s @%d\n", kind.text, Line);
    }
    in_.expect(TokenId::hash, "ERROR: Keyword '#' expected:%s @ %d\n");
    const Token number = in_.next();
    if (number.id != TokenId::word && number.id != TokenId::number) {
        fail("ERROR: Logical interface NUM expected :%s @ %d\n", number.text, Line);
    }
    // The number is checked against the node and its device type, which is why parse settles both
    // before it reads items.
    if (!check_logint(node_, devicetype_, number.text)) {
        fail("ERROR: Invalid interface number for loopback(%s %s) :%s @%d\n", node_.domainname, node_.nodetype,
             number.text, Line);
    }
    in_.expect_text(".", "ERROR: Attribute qualifier '.' expected :%s @ %d\n");
    return {kind.text, number.text};
}

// An item fills the open group whatever kind it names, and two of them whatever number.
void LogicalInterfaceBlock::read_item(const Interface& named) {
    const Token item = in_.next();
    if (item.id != TokenId::subblock && item.id != TokenId::attribute) {
        fail("ERROR: Invalid attribute name : %s @%d\n", item.text, Line);
    }
    // With LOOPBACK # 0 open, VALIDATION is accepted for LOOPBACK # 0 and for TUNNEL # 0 but fails
    // for LOOPBACK # 1. SELECTIONMETHOD and INSTANCEID ask only that some group is open.
    const std::string name = converttocap(item.text);
    if (name == "SELECTIONMETHOD" || name == "INSTANCEID") {
        if (!interface_) fail("ERROR: IPADDRESS need to be given before giving '%s': @ %d\n", name, Line);
    } else if (name != "IPADDRESS" && !(interface_ && interface_->number == named.number)) {
        fail("ERROR:Invalid attribute name encountered : %s @%d\n", name, Line);
    }

    if (name == "IPADDRESS") {
        open_group(named);
    } else if (name == "SELECTIONMETHOD") {
        extract_selmethod(in_.file(), group_);
    } else if (name == "DEPENDENCY") {
        extract_dependency(in_.file(), group_);
    } else if (name == "INSTANCEID") {
        // The kind comes from the open group and the number from the item itself.
        read_instances({interface_->kind, named.number});
    } else {
        read_attribute(name);
    }
    // Must follow the item: open_group clears the flags, and a flag set earlier for IPADDRESS
    // would be lost.
    in_.set_foundflag(name);
}

// Serves the three plain attributes, and the last branch is VALIDATION. They change the terms of
// the open group, where a later value replaces an earlier one.
void LogicalInterfaceBlock::read_attribute(const std::string& name) {
    const Attribute given = read_setting(in_, "ERROR: Invalid syntax '=' :%s @ %d\n", name);
    const auto& [id, text] = given.value;

    if (name == "ADDRESSOWNER") {
        in_.check_length(name, text, over_limit);
        group_.terms.addressowner = text;
        // An unknown owner is reported without ending the block. The owner found here is the one
        // whose variables the closing checks accept.
        group_.owner = validate_owner(text);
        report_unless(group_.owner);
    } else if (name == "VALIDATIONPOOL") {
        if (!validate_addresspools(text, "IP")) fail("ERROR: Invalid poolname. Not defined : %s @%d\n", text, Line);
        in_.check_length(name, text, too_long_for_column);
        group_.terms.validationpool = text;
    } else {
        group_.terms.validation =
            given.in_capitals().one_of(ValidationTypes, "ERROR: Wrong value for 'VALIDATION': '%s' @ %d\n");
    }
    if (id != TokenId::word && id != TokenId::quoted) {
        fail("ERROR :Invalid syntax variable type expected : %s @%d\n", text, Line);
    }
}

// A group takes one list of instance variables. For the open interface next_sequence still gives
// the group's own sequence, as the group is not yet among the stored ones, so the rows match its
// address.
void LogicalInterfaceBlock::read_instances(const Interface& named) {
    if (!group_.instance_variables.empty()) {
        fail("ERROR: Multiple '%s' for same ipaddress assignement in logical interface block : @ %d\n",
             "INSTANCEID", Line);
    }
    extract_instances(in_.file(), group_, end_point(named).name, next_sequence(named));
}

void LogicalInterfaceBlock::open_group(const Interface& named) {
    // Must come first. The closing checks use the found flags, interface_ and group_, which the
    // next lines overwrite, and the new sequence has to count the group stored here.
    if (interface_) close_group();
    in_.clear_foundflag();
    interface_ = named;
    // Assigning a whole new group also drops the terms, selection and instance variables of the
    // last one. Its line fields take the current Line, which is why this stands before the address
    // is read.
    group_ = {.sequence = next_sequence(named)};
    group_.ip = extract_ipaddress(in_.file(), AddressOf::logical_interface);
}

// Closes a group that another one follows. Faults in the equation or in an instance variable are
// reported and the group is still stored, while a missing selection or an undefined pool variable
// ends the block before that.
void LogicalInterfaceBlock::close_group() {
    in_.check_mandatory("ERROR: token '%s' should be given for previous IPADDRESS:  @ %d\n", group_.line);
    // check_equation also writes the variables it finds into the group, so it has to run before
    // the group is stored.
    report_unless(check_equation(group_));
    if (lacks_selection(group_)) {
        fail(
            "ERROR: SELECTIONMETHOD should be defined for addresstype '%s' for IPADDRESS in connection block '%s' : @ %d\n",
            group_.ip.type, end_point(*interface_).name, group_.line);
    }
    if (!validate_poolvar(group_)) {
        fail_about(undefined_pool_variable, group_.selection.poolownervar, group_.selection_line);
    }
    if (const auto undefined = validate_instancevars(group_)) {
        reports(undefined_instance_variable).raise(*undefined, group_.instance_line);
    }
    insert_loglnode();
}

// Closes the group that the end of the block leaves open; parse has checked the mandatory
// keywords. Here a fault in the equation ends the block, and an undefined pool variable is only
// reported.
void LogicalInterfaceBlock::close_last_group() {
    fail_unless(check_equation(group_));
    if (lacks_selection(group_)) {
        fail(
            "ERROR: SELECTIONMETHOD should be defined for addresstype '%s' in IPADDRESS of connection block '%s' : @ %d\n",
            group_.ip.type, end_point(*interface_).name, group_.line);
    }
    if (!validate_poolvar(group_)) {
        reports(undefined_pool_variable).raise(group_.selection.poolownervar, group_.selection_line);
    }
    insert_loglnode();
    // Comes after the storing, so an undefined instance variable ends the block with the group
    // already filed.
    if (const auto undefined = validate_instancevars(group_)) {
        fail_about(undefined_instance_variable, *undefined, group_.instance_line);
    }
}

void LogicalInterfaceBlock::insert_loglnode() const {
    const EndPoint point = end_point(*interface_);
    // Recorded before anything below can return or abandon the block, so that the sequence counts
    // as used even for a group without an address.
    stored_groups.append({point.name, group_.sequence});
    if (!validate_logint(node_, devicetype_, interface_->kind, interface_->number)) define_interface();
    // UNNUMBERED and ADDRESS-UNASSIGNED end here: the interface is defined, but no address is
    // stored.
    if (!group_.ip.is_assigned()) return;

    // A prefix outside 32 bits was reported when it was read.
    if (const auto prefix = leading_number(group_.ip.prefix); prefix && (*prefix < 1 || *prefix > 32)) {
        // Reached for 0 and for 33, not for 1 or 32. The group is stored all the same.
        report("ERROR: Invalid prefix %d @%d\n", *prefix, Line);
    }
    if (group_.terms.dependencies.size() > 1) {
        assign_address(point, group_.sequence, group_.ip, group_);  // or its pool would be called unknown later on
        report("ERROR: Loopback addresses can have atmost one dependendent variable @%d\n", Line);
        abandon_block(BlockAbandoned::Skip::from_next_token);  // even at END, and then past the next block
    }
    store_ip_group(point, group_);
}

// An interface is described by its first group.
void LogicalInterfaceBlock::define_interface() const {
    // Both checks only report, and the record is appended in either case.
    const AddressTerms& terms = group_.terms;
    if (!validate_var(AddressTypes, group_.ip.type)) {
        report("Address type %s is invalid @%d\n", group_.ip.type, Line);
    }
    if (!validate_var(ValidationTypes, terms.validation)) {
        report("ERROR: Validation type %s is invalid @%d\n", terms.validation, Line);
    }
    // Without a dependency the column holds a single blank, not an empty text. A prefix that does
    // not start with a number is stored as 0.
    prdomainnodelogint.append({.node = node_,
                               .devicetype = devicetype_,
                               .inttype = interface_->kind,
                               .intno = interface_->number,
                               .addresstype = group_.ip.type,
                               .prefix = leading_number(group_.ip.prefix).value_or(0),
                               .dependency = terms.dependencies.empty() ? " " : terms.dependencies.front().name,
                               .valcheck = terms.validation});
}

// Builds the name that links an interface to its stored rows: domain D, node type N and loopback 0
// give D:N:LOOPBACK0. stored_groups is searched by the same text, so a change of format must reach
// both uses.
EndPoint LogicalInterfaceBlock::end_point(const Interface& interface) const {
    const auto& [domain, nodetype] = node_;
    if (interface.kind == "LOOPBACK") {
        return {EndPointType::loopback, formatted("%s:%s:LOOPBACK%s", domain, nodetype, interface.number)};
    }
    return {EndPointType::tunnel, formatted("%s:%s:TUNNEL%s", domain, nodetype, interface.number)};
}

// The sequence is all that ties dependencies and instance variables to their address, so no two groups of an
// interface share one. A loopback and a tunnel of the same number count each other once; stored rows rely on that.
int LogicalInterfaceBlock::next_sequence(const Interface& interface) const {
    // If the highest stored sequence is 2 and check_logint gives 2, the result is 3; if
    // check_logint gives 5, it is 5. The index is static, so it serves all blocks of the run.
    static Highest<stored_groups, &StoredGroup::sequence, &StoredGroup::endpoint> previous;
    return std::max(check_logint(node_, devicetype_, interface.number).value_or(1),
                    previous.of(end_point(interface).name) + 1);
}

}  // namespace

void parse_logint(Input& file) { LogicalInterfaceBlock{file}.parse(); }

}  // namespace vek
