#include "topology/customer_items.h"

#include "syntax/item_number.h"

namespace vek {
namespace {

constexpr Wording no_connection_instance = "ERROR: Connection instance  number expected %s @%d\n";

}  // namespace

int read_instance(Reader& in, Wording not_number) { return read_number(in, not_number).value; }

ConnectionPlace read_site_place(Reader& in, const CustomerType& customer) {
    return {customer.site_node(), read_instance(in), read_instance(in, no_connection_instance)};
}

ConnectionPlace read_place(Reader& in, const CustomerType& customer) {
    if (customer.site) return read_site_place(in, customer);
    if (customer.record.connectto.empty()) fail("ERROR: Give CONNECTTO token before CONNECTION @ %d\n", Line);
    return {.node = customer.connect_to, .instanceno = read_instance(in, no_connection_instance)};
}

}  // namespace vek
