// The C forms of the lookups that only a caller outside the library uses.
#include <exception>

#include "checks/connection_lookups.h"
#include "checks/filter_lookups.h"
#include "checks/lookups.h"
#include "core/text.h"
#include "vek/vekload.h"

namespace vek {
namespace {

// Builds two strings, which can throw when memory runs out, so callers run it inside the lambda
// they hand to answer() and not before.
Node node_of(const char* domainname, const char* nodetype) {
    return {std::string{text_or_empty(domainname)}, std::string{text_or_empty(nodetype)}};
}

// No exception may reach a C caller. Building an index is all that can throw, and then nothing is found.
int answer(auto&& lookup) noexcept {
    // An exception that is not a std::exception would pass this handler and end the program,
    // because the function is noexcept.
    try {
        return lookup() ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace
}  // namespace vek

using vek::answer;
using vek::node_of;
using vek::text_or_empty;

// The vek:: prefix inside the lambda selects the library's function over this one, which has the
// same name.
int validate_domainintnames(const char* domainname, const char* nodetype, const char* interfacename) {
    return answer(
        [&] { return vek::validate_domainintnames(node_of(domainname, nodetype), text_or_empty(interfacename)); });
}

int validate_ipaddresspools(const char* poolname, const char* protocoltype) {
    return answer(
        [&] { return vek::validate_ipaddresspools(text_or_empty(poolname), text_or_empty(protocoltype)); });
}

// The counter is one more than the answer: 2 when the endpoint is found, 1 when it is not or when
// the lookup threw. It is written in both cases, and a null pointer skips it.
int validate_addressassign(const char* namedendpoint, int* counter) {
    const int found = answer([&] { return vek::validate_addressassign(text_or_empty(namedendpoint)); });
    if (counter) *counter = found + 1;
    return found;
}

// The text conversions stay inside the lambda too, so that whatever they or the lookup throw as a
// std::exception becomes 0.
int validate_addressdependency(const char* namedendpoint, int sequence, const char* variablename) {
    return answer([&] {
        return vek::validate_addressdependency(text_or_empty(namedendpoint), sequence, text_or_empty(variablename));
    });
}

int validate_communitypoolvar(const char* hosttype, const char* variablename) {
    return answer(
        [&] { return vek::validate_communitypoolvar(text_or_empty(hosttype), text_or_empty(variablename)); });
}

int validate_domainqueues(const char* domainname, const char* nodetype, const char* queuename,
                          const char* queuetype) {
    return answer([&] {
        return vek::validate_domainqueues(node_of(domainname, nodetype), text_or_empty(queuename),
                                          text_or_empty(queuetype));
    });
}

int validate_domaincustsubq(const char* domainname, const char* nodetype, const char* queuename,
                            const char* subqueuename) {
    return answer([&] {
        return vek::validate_domaincustsubq(node_of(domainname, nodetype), text_or_empty(queuename),
                                            text_or_empty(subqueuename));
    });
}
