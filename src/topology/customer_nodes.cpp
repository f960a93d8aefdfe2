// The node type of a customer's site, and which of its loopbacks and tunnels are enabled.
#include "checks/connection_lookups.h"
#include "checks/customer_lookups.h"
#include "checks/lookups.h"
#include "syntax/item_number.h"
#include "syntax/vocabulary.h"
#include "topology/customer_items.h"

namespace vek {
namespace {

constexpr KeywordTable customernodetypetokens{
    "( ) =", {mandatory(attribute("NODETYPE", 80)), mandatory(attribute("NOOFINSTANCES"))}};

}  // namespace

void extract_custnodetype(Input& file, CustomerType& customer) {
    const custconntypes_rec& type = customer.record;
    custconnnodes_rec site;
    AttributeList list{file, customernodetypetokens, customer_syntax};
    while (const auto key = list.next_key()) {
        const std::string name = converttocap(key->text);
        if (key->id != TokenId::attribute) fail_about(invalid_customer_attribute, name);
        if (!list.set_foundflag(name)) fail("ERROR: Duplicate token: %s @ %d\n", name, Line);

        const Attribute given = list.read_value(name);
        if (name == "NODETYPE") {
            site.nodetype = list.limited(given, "ERROR: Token size exceeds maximum limit: '%s' @ %d\n");
            if (!validate_node({type.domainname, site.nodetype})) {
                report("ERROR: Invalid node . Not defined : %s  @%d\n", site.nodetype, Line);
            }
        } else {
            site.noofnodeinstance = given.expect_number("ERROR: Number expected for nodeinstance : %s @ %d\n");
        }
    }
    list.check_mandatory(reports("ERROR: token '%s' is missing for NODETYPE in CUSTOMER-TYPE  block : @ %d\n"),
                         list.start_line());
    if (site.noofnodeinstance == 0) {
        report("ERROR :No of nodeinstances not specified  : %s @ %d \n", site.nodetype, Line);
    }
    if (validate_customernode(type.servicetype, type.conntypename, site.nodetype)) {
        report("ERROR :Duplicate entry for node type  : %s @ %d \n", site.nodetype, Line);
    }
    customer.site = &customer.add(prcustconnnodes, std::move(site));
    customer.site_interfaces.clear();
}

void extract_custloopback(Reader& in, CustomerType& customer, const std::string& kind) {
    if (!customer.site) fail("ERROR: Give nodetypes before enabling loopbacks @ %d \n", Line);
    custconnnodes_rec& site = *customer.site;

    const int instance = read_instance(in, "ERROR: Node instance  number expected for loopback    %s @ %d\n");
    if (instance < 1 || instance > site.noofnodeinstance) {
        fail("ERROR: nodeinstance number exceeded max node instances @ %d \n", Line);
    }
    in.expect(TokenId::hash, hash_expected);
    const std::string number = in.next().text;
    if (!validate_nodelogint(customer.site_node(), kind, number)) {
        fail("ERROR: %s instance %s does not exist for nodetype %s @ %d\n", kind, number, site.nodetype, Line);
    }
    if (!customer.site_interfaces.emplace(kind, instance, number).second) {
        fail("ERROR: duplicate definition of %s for node %d instance %s @ %d\n", kind, instance, number, Line);
    }

    in.expect(TokenId::equals, customer_syntax.no_assignment);
    const std::string enabled = in.next().text;  // in capitals only, unlike other truth values
    if (!validate_var(Boolean, enabled)) fail("ERROR: Invalid value TRUE/FALSE is expected @ %d\n", Line);
    site.loopbacks.push_back(
        {.nodeinstance = instance, .loopbacktype = kind, .isloopback = enabled == "TRUE", .lbinstance = number});
}

}  // namespace vek
