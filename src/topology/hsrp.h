// The numbered groups of a connection type's members that share an address. Each item names its group:
//
//     HSRP # 1 . MEMBER = ( POP.PE, TRACKINTERFACE = "Serial0", TRACKPRIORITY = 20 )
//     HSRP # 1 . AUTHENTICATION = TRUE
//     HSRP # 1 . IPADDRESS = ( ADDRESSTYPE = ADDRESS-FIXED, ADDRESS = "10.0.0.1" )
//     HSRP # 1 . HSRPPRIORITY = "high, low"
#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "core/reader.h"
#include "model/connections.h"
#include "topology/ip_group.h"

namespace vek {

// The HSRP groups of one connection type.
class HsrpGroups {
public:
    explicit HsrpGroups(const domainconntypes_rec& connection) : connection_{connection} {}

    // Reads what follows HSRP. An address takes its owner and its pools from the IP group that is `open`.
    void extract_hsrp(Input& file, const IpGroup& open);

    // Appends the HSRPCONNECTIONS records, which wait for the block's end as a later item may replace them.
    void store() const;

private:
    using Rows = std::list<hsrpconnections_rec>;

    struct Group {
        int members = 0;
        std::vector<Rows::iterator> rows;  // the address with its priority, then the further priorities
    };

    void read_member(Input& file, int group);
    void read_authentication(Reader& in);
    void read_address(Reader& in, int group, const IpGroup& open);
    void read_priorities(Reader& in, int group);

    const domainconntypes_rec& connection_;
    bool authenticated_ = false;  // for the rows made or completed from now on, whatever their group
    Rows rows_;
    std::unordered_map<int, Group> groups_;
};

}  // namespace vek
