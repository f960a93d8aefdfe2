/*
 * Checks the dotted arguments of address, interface and context functions. An entry point splits
 * its text into a Dotted, picks a check by the first word or by the function's name, and returns a
 * verdict, where an empty one is a pass and a refusal carries the message. Several checks describe
 * their words as Place entries and leave the comparison to check_places. Words are often read by
 * index without asking for the count first, so the code relies on Dotted giving an empty word
 * beyond its end.
 */
#include "checks/arguments.h"

#include <cstddef>
#include <initializer_list>
#include <string>

#include "checks/connection_lookups.h"
#include "checks/customer_lookups.h"
#include "checks/lookups.h"
#include "checks/variables.h"
#include "core/text.h"
#include "core/value_table.h"
#include "model/connections.h"

namespace vek {
namespace {

constexpr ValueTable CommunicationTypes{"SRV-ANY", "ANY-ANY", "SRV-CLIENT"};
constexpr ValueTable SubscriptionTypes{"HOST-HOST", "SERVER-HOST", "SUBS", "AUTO"};
constexpr ValueTable NatTypes{"STATIC", "DYNAMIC", "NONE"};

// Binds a table at compile time, which gives a plain function that fits Place::knows; a lambda
// that captured the table would not.
template <const auto& Words>
bool among(std::string_view word) {
    return validate_var(Words, word);
}

bool is_one_of(std::string_view word, std::initializer_list<std::string_view> words) {
    return validate_var(words, word);
}

// One place of a dotted argument. It takes ALL as well as the words that it knows.
struct Place {
    bool (*knows)(std::string_view);
    Wording unknown;
    // An empty word, left out between dots or past the end, is refused only where this is set.
    bool required = false;
    std::string_view subject;  // of the message, where that is not the word itself
};

// Holds the words from `first` on to their places. Those beyond the last place are left to the caller.
Verdict check_places(const Dotted& given, std::size_t first, std::initializer_list<Place> places) {
    // For ALL.SRV-ANY against the three places of BYCOMM, ALL passes the first without a lookup,
    // SRV-ANY is looked up in the second, and the third gets an empty word, which passes as it is
    // not required. The first failure ends the check, so its message is the one reported.
    for (std::size_t at = first; const Place& place : places) {
        const std::string_view word = given[at++];
        const bool passes = word.empty() ? !place.required : word == "ALL" || place.knows(word);
        if (!passes) return {place.unknown.about(place.subject.empty() ? word : place.subject, Line)};
    }
    return {};
}

// The message names the subject given here instead of the wrong word: check_community_pool passes
// its first word, the context checks pass the whole argument.
Place service_type(std::string_view subject) {
    return {.knows = among<ServiceTypes>,
            .unknown = "ERROR: Invalid format for community pool (servicetype) expected) : '%s' @%d\n",
            .subject = subject};
}

// connection [ .LOOPBACKN ]  from the word `first` on
Verdict check_connection(const Node& node, const Dotted& given, std::size_t first, std::string_view subject) {
    const std::string_view name = given[first], suffix = given[first + 1];
    // An unknown name gets its own message; a missing name falls to the general one below, as does
    // a suffix other than LOOPBACKN.
    if (!name.empty() && !conn_exists(node, name)) {
        return refusal(
            "ERROR: Invalid connectionname specified for domain (%s) nodetype (%s) with CONN attribute :%s @%d\n",
            node.domainname, node.nodetype, name, Line);
    }
    if (!name.empty() && is_one_of(suffix, {"", "LOOPBACKN"})) return {};
    return refusal("ERROR :Invalid specification of CONN attribute : %s @%d\n", subject, Line);
}

// INTSERVICE.service
Verdict check_service_address(const Node& node, const Dotted& given) {
    if (given.size() < 2) {
        return refusal("ERROR: Invalid specification of INTSERVICE attribute (ALL/service name expected) @%d\n",
                       Line);
    }
    if (given[1] == "ALL" || validate_domainservices(node, given[1])) return {};
    return refusal("ERROR: Invalid specfication for service name : %s @%d\n", given[1], Line);
}

// NAT.nattype  and its like
Verdict check_nat_address(const Dotted& given) {
    if (given[1] != "ALL" && !validate_var(NatTypes, given[1])) {
        return refusal("ERROR: Invalid specfication nat/local/private (ALL/STATIC/DYNAMIC/ expected) @%d\n", Line);
    }
    if (given.size() > 2)
        return refusal("ERROR: Invalid specfication nat/local/private : %s @%d\n", given[2], Line);
    return {};
}

// CONNECTIONPOOL.owner { .instance-variable }  where the owner is a loopback, a connection type or a pool's name
Verdict check_connection_pool(const Node& node, const Dotted& given) {
    // Starts as the word written and becomes the key under which the instance variables are looked
    // up: domain:nodetype:word for a loopback, the word itself for a connection type, the pool's
    // namedendpoint for a named pool. It is a copy because it may be replaced.
    std::string owner{given[1]};
    if (owner.empty())
        return refusal("ERROR. Invalid format for connection pool (Connection Name expected) @%d\n", Line);

    if (owner.starts_with("LOOPBACK")) {
        owner = formatted("%s:%s:%s", node.domainname, node.nodetype, owner);
    } else if (!validate_domainconntypes(owner)) {
        const addressassign_rec* pool = validate_domainconnpools(owner);
        if (!pool) return refusal("ERROR: Invalid connection pool: '%s' @ %d\n", owner, Line);
        owner = pool->namedendpoint;
    }
    for (std::size_t at = 2; at < given.size(); ++at) {
        if (validate_conninstvars(owner, given[at])) continue;
        return refusal("ERROR: Invalid connection pool variable : %s @%d\n", given[at], Line);
    }
    return {};
}

// Passes at once when the argument has no more than `first` words, so callers need not compare the
// count.
Verdict check_subpool_variables(const Dotted& given, std::size_t first) {
    for (std::size_t at = first; at < given.size(); ++at) {
        if (validate_anycommunitypoolvar(given[at])) continue;
        return refusal("ERROR: Invalid community pool variable : %s @%d\n", given[at], Line);
    }
    return {};
}

// NAMEDCOMMPOOL [ .any.community [ .any.any { .sub-pool } ] ]
Verdict check_named_pool(const Dotted& given) {
    // Words 1 to 4 are taken as they are, and sub-pools start at index 5. NAMEDCOMMPOOL alone
    // passes, with two words the community is missing, and from three on it has its place.
    if (given.size() != 2) return check_subpool_variables(given, 5);
    return refusal("ERROR: Invalid NAMEDCOMMPOOL attribute, communityname expected:  @ %d\n", Line);
}

// COMMPOOL.service.communication.subscription.host.nat.class { .sub-pool }  and its like, cut short anywhere
Verdict check_community_pool(const Dotted& given) {
    // Index 0 is the source, 1 to 5 are looked up, 6 is the class and is taken unchecked, and from
    // 7 on come the sub-pools. COMMPOOL.ALL.SRV-ANY ends at index 2, and the empty rest passes.
    const Verdict verdict =
        check_places(given, 1,
                     {
                         service_type(given[0]),
                         {among<CommunicationTypes>, "ERROR: Invalid community pool communication type: %s @%d\n"},
                         {among<SubscriptionTypes>, "ERROR: Invalid community pool subs type : %s @%d\n"},
                         {validate_hosttype, "ERROR: Invalid community pool host type : %s @%d\n"},
                         {among<NatTypes>, "ERROR: Invalid community pool NATTYPE : %s @%d\n"},
                     });
    return verdict ? check_subpool_variables(given, 7) : verdict;
}

// The addresses whose words are only counted.
Verdict check_counted_address(const Dotted& given) {
    // The counts here include the source itself: LOCALSERVER takes up to three words after it,
    // SERVER up to two, SUBSCOMM exactly one and the SNMP strings exactly two.
    if (is_one_of(given[0], {"LOCALSERVER", "LOCALCLIENT", "REMOTESERVER", "REMOTECLIENT", "REGLOCALCLIENT",
                             "REGREMOTECLIENT", "REGLOCALSERVER", "REGREMOTESERVER"})) {
        if (given.size() <= 4) return {};
        return refusal("ERROR: Invalid syntax for arguments (application.priority) expected: '%s' @ %d\n",
                       given.text, Line);
    }
    if (given[0] == "SERVER") {
        if (given.size() <= 3) return {};
        return refusal("ERROR: Invalid syntax for arguments (service) expected: '%s' @ %d\n", given.text, Line);
    }
    if (given[0] == "SUBSCOMM") {
        if (given.size() == 2) return {};
        return refusal("ERROR: Invalid specification for SUBSCOMM function (SUBSCOMM.NAME) expected: %s  @%d\n",
                       given.text, Line);
    }
    if (is_one_of(given[0], {"SNMPROSTRING", "SNMPRWSTRING"})) {
        if (given.size() == 3) return {};
        return refusal(
            "ERROR: Invalid specification for '%s' function (SUBSCOMM.NAME.roletype) expected: %s  @%d\n", given[0],
            given.text, Line);
    }
    return refusal("ERROR: Invalid specification for ip address function : %s  @%d\n", given.text, Line);
}

// BYHOST( any.variable )
Verdict check_host_context(const Node& node, const Dotted& given, const ConnectionList& connections) {
    // The first word is not looked up; with nothing after it there is no variable to resolve, and
    // the argument passes.
    if (given.size() < 2) return {};
    if (const TypeVerdict variable = validate_vars(node, given[1], connections); !variable)
        return {variable.message};
    if (given.size() == 2) return {};
    return refusal("ERROR :Invalid specification of BYHOST attribute : %s @%d\n", given[0], Line);
}

// Shared by BYCOMM and BYCOMMHOST, the latter also for a host type that is missing.
constexpr Wording bad_community = "ERROR: Invalid format for community pool ) @%d\n";

// BYCOMM( service.communication.subscription )
Verdict check_community_context(const Dotted& given) {
    // Looks at three words and ignores further ones, which lets BYCOMMHOST reuse it and judge the
    // fourth by itself.
    return check_places(given, 0,
                        {
                            service_type(given.text),
                            {among<CommunicationTypes>, bad_community},
                            {among<SubscriptionTypes>, bad_community},
                        });
}

// BYCOMMHOST( service.communication.subscription.host )  where the third word asks for the fourth
Verdict check_community_host_context(const Dotted& given) {
    if (Verdict verdict = check_community_context(given); !verdict) return verdict;
    // One or two words pass, three lack the host type, and with four the last is looked up:
    // ALL.SRV-ANY passes but ALL.SRV-ANY.SUBS is refused.
    if (given.size() == 3) return {bad_community.about(given.text, Line)};
    return check_places(given, 3, {{validate_hosttype, "ERROR: Invalid hosttype in BYCOMMHOST: '%s' @ %d\n"}});
}

// BYSUBSCOMM( service.communication.subscription.host.nat.class )
Verdict check_subscription_context(const Dotted& given) {
    Verdict verdict =
        check_places(given, 0,
                     {
                         service_type(given.text),
                         {among<CommunicationTypes>, "ERROR: Invalid communication type : '%s' @ %d\n"},
                         {among<SubscriptionTypes>, "ERROR: Invalid subs type : '%s' @ %d\n"},
                         {validate_hosttype, "ERROR: Invalid host type : '%s' @ %d\n"},
                         {among<NatTypes>, "ERROR: Invalid nat type : '%s' @ %d\n"},
                     });
    // The sixth word, the class, has no place in the table and is taken unchecked. A seventh is
    // refused, but only once the first five have passed, so a wrong word is reported before a
    // wrong count.
    if (!verdict || given.size() <= 6) return verdict;
    return refusal(
        "ERROR: Invalid format for community pool (servicetype.communicationtype.substype.hosttype.poolclass) expected) @%d\n",
        Line);
}

// BYCUST( service.customer )
Verdict check_customer_context(const Dotted& given) {
    constexpr Wording bad_customer = "ERROR: Invalid format for BYCUST (servicetype.custtype) expected) @%d\n";
    // Both words are required, so an empty argument and a lone service are refused; ALL still
    // passes in either place.
    return check_places(given, 0,
                        {
                            {.knows = validate_servicename, .unknown = bad_customer, .required = true},
                            {.knows = validate_customertypes, .unknown = bad_customer, .required = true},
                        });
}

// BYSNMPCOMM( community )
Verdict check_snmp_context(const Dotted& given) {
    constexpr Wording unknown = "ERROR: Invalid format for community pool (snmpcommunity) expected) @%d\n";
    return check_places(given, 0, {{validate_domainsnmpcommunity, unknown}});
}

}  // namespace

Verdict validate_ip(const Node& node, std::string_view arguments, std::string_view function,
                    const ConnectionList& connections) {
    if (arguments.empty()) {
        // Leaving the arguments out is allowed only when there is a connection for the function to
        // refer to.
        if (!connections.empty()) return {};
        return refusal(
            "ERROR: Function should have valid parameter if remote connection context is not set: '%s' @ %d\n",
            function, Line);
    }
    const Dotted given{arguments};
    const std::string_view source = given[0];
    if (source == "CONN") return check_connection(node, given, 1, arguments);
    if (source == "INTERFACE") return {};
    if (source == "INTSERVICE") return check_service_address(node, given);
    if (source == "CONNECTIONPOOL") return check_connection_pool(node, given);
    if (source == "NAMEDCOMMPOOL") return check_named_pool(given);
    if (is_one_of(source, {"NAT", "PRIVATE", "LOCAL", "ALLNAT", "ALLPRIVATE", "ALLLOCAL"}))
        return check_nat_address(given);
    if (is_one_of(source, {"GLOBALPOOL", "COMMPOOL", "AUTOCOMMPOOL", "NOTSUBSCOMMPOOL", "SUBSCOMMPOOL",
                           "SUBSAUTOCOMMPOOL"})) {
        return check_community_pool(given);
    }
    // Has to stay last, because it refuses a source that it does not know.
    return check_counted_address(given);
}

Verdict validate_int(const Node& node, std::string_view arguments) {
    const Dotted given{arguments};
    if (arguments.empty() || (given[0] == "INTERFACE" && given.size() == 2)) return {};
    // Only the pass is used: when the connection is refused, its message gives way to the general
    // one below.
    if (given[0] == "CONN" && check_connection(node, given, 1, arguments)) return {};
    return refusal("ERROR. Invalid specfication for interface : %s @%d\n", arguments, Line);
}

ParameterVerdict validate_parameters(const Node& node, std::string_view parameters, std::string_view function,
                                     const ConnectionList& connections) {
    const Dotted given{parameters};
    // Comes before the test for an empty argument, because BYCUST needs both of its words; the
    // functions below pass without any.
    if (function == "BYCUST") return {check_customer_context(given)};
    if (given.size() == 0) return {};

    if (is_one_of(function, {"BYCONN", "IFCONN", "IFNOTCONN"})) {
        // The id is looked up even when the check refuses, so the verdict has to be read before
        // it.
        return {check_connection(node, given, 0, given[0]), getconnidfromname(given[0])};
    }
    if (is_one_of(function, {"BYHOST", "IFHOST", "IFNOTHOST"}))
        return {check_host_context(node, given, connections)};
    if (is_one_of(function, {"BYCOMM", "BYAUTOCOMM", "BYNOTSUBSCOMM", "IFNOTSUBSCOMM"})) {
        return {check_community_context(given)};
    }
    if (is_one_of(function, {"BYSUBSCOMM", "BYSUBSAUTOCOMM", "BYSUBSCOMMHOST", "BYSUBSCOMMNAT", "IFSUBSAUTOCOMM",
                             "IFSUBSCOMM"})) {
        return {check_subscription_context(given)};
    }
    if (function == "BYCOMMHOST") return {check_community_host_context(given)};
    if (function == "BYSNMPCOMM") return {check_snmp_context(given)};
    if (is_one_of(function, {"BYRP", "BYBSR", "BYMAPPINGAGENT"})) {
        // An empty argument has returned above, so whatever gets here has a parameter too many.
        return {refusal("ERROR: Invalid context format (should not contain any parameters)) @%d\n", Line)};
    }
    return {};  // services and remote-access pools, which take any words
}

}  // namespace vek
