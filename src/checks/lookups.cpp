#include "checks/lookups.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

#include "model/index.h"
#include "model/network.h"

namespace vek {
namespace {

// The names of the variables of each system list. A list grows after it is appended, which an Index would miss.
class SystemListVariables final : Derived {
public:
    bool contains(const systemlist_rec& list, std::string_view name) {
        if (lists_.empty()) pr_systemlist.watch(*this);
        auto& [names, seen] = lists_[&list];
        for (; seen < list.variables.size(); ++seen) names.insert(list.variables[seen].displayname);
        return names.contains(std::string{name});
    }

private:
    struct Names {
        std::unordered_set<std::string> names;
        std::size_t seen = 0;
    };

    void reset() override { lists_.clear(); }

    std::unordered_map<const systemlist_rec*, Names> lists_;
};

const systemlist_rec* find_systemlist(std::string_view listname) {
    static Index<pr_systemlist, &systemlist_rec::listname> lists;
    return lists.first(listname);
}

}  // namespace

bool validate_domain(std::string_view domainname) {
    static Index<prdomains, &domains_rec::domainname> domains;
    return domains.contains(domainname);
}

const domainnodes_rec* validate_node(const Node& node) {
    static Index<prdomainnodes, &domainnodes_rec::node> nodes;
    return nodes.first(node);
}

bool validate_domainservices(const Node& node, std::string_view servicename) {
    static Index<prdomainservices, &domainservices_rec::node, &domainservices_rec::servicename> services;
    return services.contains(node, servicename);
}

bool validate_addresspools(std::string_view poolname, std::string_view protocoltype) {
    static Index<praddresspools, &addresspools_rec::addresspoolname, &addresspools_rec::protocoltype> pools;
    return pools.contains(poolname, protocoltype);
}

bool validate_ipaddresspools(std::string_view poolname, std::string_view protocoltype) {
    return validate_addresspools(poolname, protocoltype);
}

bool validate_domainsnmpcommunity(std::string_view /*name*/) { return false; }

bool validate_listvalues(std::string_view listname) {
    static Index<prlistvalues, &listvalues_rec::listname> lists;
    return lists.contains(listname);
}

bool validate_listelements(std::string_view listname, std::string_view element) {
    static Index<prlistvalues, &listvalues_rec::listname, &listvalues_rec::elementvalue> elements;
    return elements.contains(listname, element);
}

bool validate_systemlist(std::string_view listname) { return find_systemlist(listname) != nullptr; }

bool systemlist_varfound(std::string_view listname, std::string_view variablename) {
    static SystemListVariables variables;
    const systemlist_rec* list = find_systemlist(listname);
    return list && variables.contains(*list, variablename);
}

bool validate_systemlistentries(std::string_view listname, std::span<const std::string> names) {
    return validate_systemlist(listname) &&
           std::ranges::all_of(names, [&](const std::string& name) { return systemlist_varfound(listname, name); });
}

bool validate_servicename(std::string_view servicetype) {
    static Index<prservicetypenames, &servicetypenames_rec::servicetype> services;
    return services.contains(servicetype);
}

// Not indexed: the name is given after the record was appended, and there are no more records than `ServiceTypes`.
bool validate_servicedispname(std::string_view servicename) {
    return std::ranges::count(prservicetypenames, servicename, &servicetypenames_rec::servicename) != 0;
}

bool validate_servicetype(std::string_view servicetype, std::string_view hosttype) {
    static Index<prservicetypes, &servicetypes_rec::servicetype, &servicetypes_rec::hosttype> hosts;
    return hosts.contains(servicetype, hosttype);
}

bool validate_hosttype(std::string_view hosttype) {
    static Index<prservicetypes, &servicetypes_rec::hosttype> hosts;
    return hosts.contains(hosttype);
}

bool validate_servicetypevar(std::string_view servicetype, std::string_view variablename) {
    static Index<prservicetypevars, &servicetypevars_rec::servicetype, variable_name<servicetypevars_rec>>
        variables;
    return variables.contains(servicetype, variablename);
}

bool validate_pooltype(std::string_view servicetype, std::string_view hosttype, std::string_view poolowner) {
    using Pool = pooltypes_rec;
    static Index<prpooltypes, &Pool::servicetype, &Pool::hosttype, &Pool::poolowner> pools;
    return pools.contains(servicetype, hosttype, poolowner);
}

bool validate_poolclass(std::string_view classname) {
    static Index<prpoolclass, &poolclass_rec::value> classes;
    return classes.contains(classname);
}

bool validate_pooltypemapentry(const pooltypemap_rec& entry) {
    using Entry = pooltypemap_rec;
    static Index<prpooltypemap, &Entry::servicetype, &Entry::communicationtype, &Entry::hosttype> entries;
    return !entries.contains(entry.servicetype, entry.communicationtype, entry.hosttype);
}

bool validate_communitypoolvar(std::string_view hosttype, std::string_view variablename) {
    static Index<prpoolsequence, &poolsequence_rec::hosttype, &poolsequence_rec::variablename> variables;
    return variables.contains(hosttype, variablename);
}

bool validate_anycommunitypoolvar(std::string_view variablename) {
    static Index<prpoolsequence, &poolsequence_rec::variablename> variables;
    return variables.contains(variablename);
}

}  // namespace vek
