/*
 * Looks up routing records by key through function-local static indexes over the model's tables,
 * and adds a protocol record that is not there yet.
 */
#include "checks/routing_lookups.h"

#include <utility>

#include "model/index.h"
#include "model/routing.h"

namespace vek {

bool validate_protocols(domainprotocols_rec protocol) {
    using Protocol = domainprotocols_rec;
    static Index<prdomainprotocols, &Protocol::node, &Protocol::protocol, &Protocol::asn> protocols;
    // The key fields are read here, before the move below takes the record. A duplicate is not
    // stored again.
    if (protocols.contains(protocol.node, protocol.protocol, protocol.asn)) return true;
    prdomainprotocols.append(std::move(protocol));
    return false;
}

bool validate_domainbgppeer(const Node& node, std::string_view peername) {
    static Index<prdomainbgppeer, &domainbgppeer_rec::node, &domainbgppeer_rec::peername> peers;
    return peers.contains(node, peername);
}

int validate_domainnodeareas(const Node& node, std::string_view routingprotocol, std::string_view routedprotocol) {
    using Area = domainnodeareas_rec;
    static Highest<prdomainnodeareas, &Area::sequenceno, &Area::node, &Area::routingprotocol, &Area::routedprotocol>
        highest;
    // With areas 10 and 20 stored for these three keys the result is 21.
    return highest.of(node, routingprotocol, routedprotocol) + 1;
}

}  // namespace vek
