/*
 * Checks an IP group against the variables known to its owner, and stores its address with the
 * variables it depends on. check_equation has to run before store_ip_group, because it fills
 * equation_variables, which the latter goes through. The checks hand their findings back and leave
 * it to the caller to act on them. assign_address also serves HSRP addresses, which borrow the
 * pool and owner of a group.
 */
#include "topology/ip_group.h"

#include <utility>

#include "checks/addresses.h"
#include "checks/variables.h"
#include "core/text.h"
#include "model/connections.h"

namespace vek {
namespace {

// These need no DEPENDENCY.
constexpr ValueTable SystemIdentifiers{"DOMAINID", "NODEID", "LINKID"};
// Stored as the maxvalue of a system identifier, with 1 as its minvalue.
constexpr int highest_identifier = 999999;

// Has the messages of a scope carry an earlier line.
class AtLine {
public:
    explicit AtLine(int line) : current_{std::exchange(Line, line)} {}
    AtLine(const AtLine&) = delete;
    AtLine& operator=(const AtLine&) = delete;
    // Puts the line back however the scope is left, by an early return or an exception too. A copy
    // would restore it a second time, hence no copying.
    ~AtLine() { Line = current_; }

private:
    int current_;
};

// One match among the three lookups is enough.
bool defines(const Owner& owner, std::string_view variable) {
    return validate_domainconnvars(owner.connections(), variable) || nodevar_exists(owner.node, variable) ||
           connvar_exists(owner.node, "", variable);
}

void store_dependency(const EndPoint& point, const IpGroup& group, const Dependency& dependency) {
    // Pool name and sequence are the same as in the group's address row, as is the end point, so
    // the two can be matched.
    praddressdependency.append({.namedpointtype = static_cast<int>(point.type),
                                .namedendpoint = point.name,
                                .addresspoolname = group.terms.validationpool,
                                .sequence = group.sequence,
                                .variablename = dependency.name,
                                .minvalue = dependency.minvalue,
                                .maxvalue = dependency.maxvalue});
}

}  // namespace

Verdict check_equation(IpGroup& group) {
    if (!group.ip.is_fixed()) return {};
    const AtLine at{group.line};
    AddressVerdict verdict = validate_ipaddress(group.owner.node, group.owner.connections(), group.ip.address);
    // Replaces what an earlier call left, and keeps the variables even if the verdict carries a
    // message.
    group.equation_variables = std::move(verdict.variables);
    return {std::move(verdict.message)};
}

Verdict check_variable_prefix(const IpGroup& group) {
    // A numeric prefix such as 30 names no variable and needs no lookup.
    if (!group.ip.is_from_host_pool() || checkisnumber(group.ip.prefix)) return {};
    const AtLine at{group.line};
    return {validate_vars(group.owner.node, group.ip.prefix, group.owner.connections()).message};
}

bool lacks_selection(const IpGroup& group) {
    return group.ip.is_from_host_pool() && group.selection.servicetype.empty();
}

// True also when there is nothing to check, that is, without a host pool or an owner variable.
bool validate_poolvar(const IpGroup& group) {
    const std::string& variable = group.selection.poolownervar;
    return !group.ip.is_from_host_pool() || variable.empty() || defines(group.owner, variable);
}

// Gives the first name that is not defined, or nothing if all are or the list is empty.
std::optional<std::string> validate_instancevars(const IpGroup& group) {
    for (const std::string& variable : group.instance_variables) {
        if (!defines(group.owner, variable)) return variable;
    }
    return std::nullopt;
}

// Sequence and address are passed apart from the group, since an HSRP address brings its own and
// takes only the pool details from the group.
void assign_address(const EndPoint& point, int sequence, const IpAddress& ip, const IpGroup& group) {
    const SelectionMethod& selection = group.selection;
    praddressassign.append({.namedpointtype = static_cast<int>(point.type),
                            .namedendpoint = point.name,
                            .addresspoolname = group.terms.validationpool,
                            .sequence = sequence,
                            .scope = group.terms.addressowner,
                            .offset = ip.offset,
                            .ipaddress = ip.address,
                            .poolname = selection.poolname,
                            .servicetype = selection.servicetype,
                            .hosttype = selection.hosttype,
                            .nattype = selection.nattype,
                            .poolowner = selection.poolowner,
                            .poolownervar = selection.poolownervar});
}

void store_ip_group(const EndPoint& point, const IpGroup& group) {
    // A group without an assigned address stores no dependencies either.
    if (!group.ip.is_assigned()) return;
    assign_address(point, group.sequence, group.ip, group);

    const std::vector<Dependency>& declared = group.terms.dependencies;
    for (const Dependency& dependency : declared) store_dependency(point, group, dependency);

    // Of the declared variables, only the first may stand in an address.
    for (const std::string& variable : group.equation_variables) {
        // With A and B declared and an address using A and NODEID, rows are stored for A, B and
        // NODEID, the last with the range 1 to 999999. A needs no second row, as the loop above
        // has stored it.
        if (validate_var(SystemIdentifiers, variable)) {
            store_dependency(point, group, {variable, 1, highest_identifier});
        } else if (declared.empty() || declared.front().name != variable) {
            report("ERROR: Unknown variable in address equation : %s @%d\n", variable, Line);
        }
    }
}

}  // namespace vek
