// The QoS policies and the pool classes that a customer type may use.
#include "checks/customer_lookups.h"
#include "checks/lookups.h"
#include "syntax/comma_list.h"
#include "topology/customer_items.h"

namespace vek {
namespace {

constexpr KeywordTable customerqoslisttokens{"( ) =",
                                             {mandatory(attribute("NAME", 100)), mandatory(subblock("LIST"))}};

constexpr ListSyntax policy_list_syntax =
    nesting_customer_syntax(reports(duplicate_item), "ERROR: Invalid attribute %s @%d in CUSTOMERTYPES\n");

constexpr KeywordTable poolclassmaptokens{
    "( ) =",
    {mandatory(attribute("ROLETYPE")), mandatory(attribute("HOSTTYPE")), mandatory(attribute("NATTYPE")),
     mandatory(attribute("CLASS")), attribute("ENROLLALL")}};

constexpr ValueTable NatTypes2{"STATIC", "DYNAMIC", "ALL"};

constexpr std::size_t longest_policy_name = 100;

// The policies need not exist yet: they are looked for when a QOS section ends.
void store_qospolicylist(CustomerType& customer, const std::string& listname,
                         const std::vector<std::string>& policies) {
    if (policies.empty()) return;
    int& count = customer.policy_counts[listname];
    for (int earlier = 0; earlier < count; ++earlier) report("ERROR: Duplicate policy list @ %d \n", Line);
    for (const std::string& policy : policies) {
        if (policy.size() > longest_policy_name) fail_about(too_long_for_column, policy);
        customer.record.qospolicies.push_back({.qospolicylistname = listname, .policyname = policy});
        ++count;
    }
}

void set_attribute(poolclassmap_rec& mapping, const Attribute& given) {
    const std::string& value = given.value.text;
    if (given.name == "ROLETYPE") {
        mapping.roletype = value;
    } else if (given.name == "HOSTTYPE") {
        if (!validate_hosttype(value)) report("Invalid hosttype: %s  @%d\n", value, Line);
        mapping.hosttype = value;
    } else if (given.name == "NATTYPE") {
        mapping.nattype = given.one_of(
            NatTypes2,
            reports("ERROR : Invalid value for NAT type, ('STATIC','DYNAMIC', or 'ALL' expected) : %s @%d\n"));
    } else if (given.name == "CLASS") {
        if (!validate_poolclass(value)) fail("Invalid poolclass: %s  @%d\n", value, Line);
        mapping.poolclass = value;
    } else if (given.name == "ENROLLALL") {
        if (value == "TRUE") mapping.enrollforall = 1;
    } else {
        fail("ERROR: Invalid attribute: %s in poolclassmap @ %d\n", given.name, Line);
    }
}

}  // namespace

void extract_custqospolicylist(Input& file, CustomerType& customer) {
    std::string listname;
    std::vector<std::string> policies;
    AttributeList list{file, customerqoslisttokens, policy_list_syntax};
    while (const auto keyword = list.next_keyword()) {
        list.expect(TokenId::equals, equals_expected_instead);
        if (keyword->text == "NAME") {
            listname = list.next().text;
            list.check_length("NAME", listname, "ERROR: Token size exceeds maximum size: '%s' @ %d\n");
        } else if (listname.empty()) {
            fail("ERROR: Give NAME before defining LIST in QOSPOLICYLIST for customer block @%d\n", Line);
        } else {
            policies = extractlist(
                list.expect(TokenId::quoted, "ERROR: LIST in QOSPOLICYLIST should be in quoted strings @%d\n")
                    .text);
        }
    }
    list.check_mandatory("ERROR: token '%s' is missing for QOSPOLICYLIST in CUSTOMER-TYPE  block : @ %d\n",
                         list.start_line());
    store_qospolicylist(customer, listname, policies);
}

// Host types and classes are looked up in capitals, like every value here, however they were defined.
void extract_poolclassmap(Input& file, const CustomerType& customer) {
    poolclassmap_rec mapping{.conntypename = customer.record.conntypename, .nattype = "ALL"};
    AttributeList list{file, poolclassmaptokens, customer_syntax};
    while (const auto key = list.next_key()) {
        const std::string name = converttocap(key->text);
        if (!list.set_foundflag(name)) reports(duplicate_item).raise(name);
        set_attribute(mapping, list.read_value(name).in_capitals());
    }
    list.check_mandatory(reports("ERROR: token '%s' is missing in POOLCLASSMAP  block : @ %d\n"));
    if (!validate_poolclassmap(mapping)) {
        report("ERROR: duplicate/invalid poolclassmap entry for hosttype '%s', and nattype '%s' : @ %d\n",
               mapping.hosttype, mapping.nattype, Line);
    }
    prpoolclassmap.append(std::move(mapping));
}

}  // namespace vek
