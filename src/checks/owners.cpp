#include "checks/owners.h"

#include <string>
#include <utility>

#include "checks/connection_lookups.h"
#include "checks/lookups.h"
#include "core/text.h"
#include "model/connections.h"
#include "model/customers.h"
#include "model/network.h"

namespace vek {
namespace {

class OwnerReader {
public:
    explicit OwnerReader(std::string_view text) : text_{text}, rest_{text} {}

    Owner read() {
        Verdict verdict;
        while (verdict && !rest_.empty()) {
            verdict = read_node();
            if (verdict && rest_.starts_with('.')) return {read_connection(), node_, connectionno_};
            take_char(rest_, '@');
        }
        return {verdict, node_};
    }

private:
    std::string take_name() {
        take_run(rest_, ' ');
        return std::string{take_until(rest_, ".@")};
    }

    Verdict unfinished() const { return refusal("ERROR : Invalid  owner info : %s @ %d\n", text_, Line); }

    // domain . nodetype  or, as the whole text, a domain
    Verdict read_node() {
        const bool is_first = node_.domainname.empty();
        Node next{take_name()};
        if (!validate_domain(next.domainname)) {
            return refusal("ERROR : Invalid domain Name for owner info : %s @ %d\n", next.domainname, Line);
        }
        if (rest_.empty()) {
            if (!is_first) return refusal("ERROR: complete the owner info %s @ %d\n", text_, Line);
            node_ = std::move(next);
            return {};
        }
        if (!take_char(rest_, '.')) return refusal("ERROR : Invalid owner info %s  @ %d\n", text_, Line);
        if (rest_.empty()) return unfinished();

        next.nodetype = take_name();
        if (!validate_node(next)) {
            return refusal("ERROR : Invalid node type for domain in owner info : %s/%s @ %d\n", next.domainname,
                           next.nodetype, Line);
        }
        if (!is_first && updateconnlist(node_, next).empty()) {
            return refusal("ERROR: In owner info '%s' , no connection exists between nodetypes '%s' , '%s'  @ %d\n",
                           text_, node_.nodetype, next.nodetype, Line);
        }
        node_ = std::move(next);
        return {};
    }

    // .CONN.connection  and then anything
    Verdict read_connection() {
        const Dotted given{rest_};
        if (given.size() == 0) return unfinished();
        if (given[0] != "CONN") {
            return refusal("ERROR : Invalid character in owner info Connector operator '@' expected %c : %s @%d\n",
                           rest_[1], text_, Line);
        }
        if (given.size() == 1) return refusal("ERROR: Incomplete parameter: '%s' @ %d\n", text_, Line);

        connectionno_ = getconnidfromname(given[1]);
        if (conn_exists(node_, given[1])) return {};
        return refusal("ERROR : Undefined connection %s in owner info '@' expected  @%d\n", given[1], Line);
    }

    std::string_view text_, rest_;
    Node node_;
    int connectionno_ = 0;
};

void check_list_owners(const auto& records) {
    for (const auto& record : records) {
        if (record.variable.variabletype == "DYNAMIC-LIST") report_unless(validate_owner(record.variable.listname));
    }
}

}  // namespace

Owner validate_owner(std::string_view text) { return OwnerReader{text}.read(); }

void validateuser_vars() {
    check_list_owners(prdomainconnvars);
    check_list_owners(prdomainnodevars);
    check_list_owners(prdomainvariables);
    check_list_owners(prservicetypevars);
    check_list_owners(prcustvars);
}

}  // namespace vek
