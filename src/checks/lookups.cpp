#include "checks/lookups.h"

#include "model/index.h"
#include "model/network.h"

namespace vek {

bool validate_domain(std::string_view domainname) {
    static Index<prdomains, &domains_rec::domainname> domains;
    return domains.contains(domainname);
}

const domainnodes_rec* validate_node(const Node& node) {
    static Index<prdomainnodes, &domainnodes_rec::node> nodes;
    return nodes.first(node);
}

bool validate_listvalues(std::string_view listname) {
    static Index<prlistvalues, &listvalues_rec::listname> lists;
    return lists.contains(listname);
}

bool validate_listelements(std::string_view listname, std::string_view element) {
    static Index<prlistvalues, &listvalues_rec::listname, &listvalues_rec::elementvalue> elements;
    return elements.contains(listname, element);
}

bool validate_systemlist(std::string_view listname) {
    static Index<pr_systemlist, &systemlist_rec::listname> lists;
    return lists.contains(listname);
}

}  // namespace vek
