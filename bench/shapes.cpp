/*
 * Generates network descriptions by filling marks in fixed pieces of text. The row count is turned
 * into a number of units, the network's name is put in first, and the shared topology is written
 * once. The passages of the shape follow in their listed order, and those that still hold a mark
 * are repeated for each unit. One passage is finished for all units before the next begins, so
 * blocks that need a common frame are opened and closed by passages of their own.
 */
#include "shapes.h"

#include <algorithm>
#include <string>

namespace vek::bench {
namespace {

// The other passages lean on names declared here, among them POP.PE, SITE.CE, the pool links, the
// connection type access, the class STANDARD and the variable ASN. Renaming one means changing its
// uses below.
constexpr Passage shared_topology = R"net(NETWORKNAME = {network}, SECTION = TOPOLOGY

NETWORK {network}
BEGIN
    ORGANIZATION = "Northwind Telecom"
    ADDRESS = "12 Harbour Road"
    CITY = "Bergen"
    COUNTRY = "Norway"
    NETWORKZONENAME = "net.northwind.example"
    EXPORTEDZONENAME = "northwind.example"
    SECURITYGROUP = "noc"
END

NETWORKVARS
BEGIN
    VARIABLE = (NAME = ASN, MODE = FIXED-ASSIGNED, TYPE = NUMBER, VALUE = 64500)
END

SERVICE-TYPE VPN
BEGIN
    SERVICENAME = "Private network"
    HOSTTYPE = "HUB, SPOKE"
END

POOL-CLASS
BEGIN
    CLASS = (NAME = STANDARD, DEFAULT = TRUE)
END

DOMAIN POP
BEGIN
    VARIABLE = (NAME = COUNTRYCODE, MODE = VARIABLE-UNASSIGNED)
    VARIABLE = (NAME = LOCATIONCODE, MODE = VARIABLE-UNASSIGNED)
    VARIABLE = (NAME = SITENAME, MODE = VARIABLE-UNASSIGNED)
END

DOMAIN SITE
BEGIN
    VARIABLE = (NAME = COUNTRYCODE, MODE = VARIABLE-UNASSIGNED)
    VARIABLE = (NAME = LOCATIONCODE, MODE = VARIABLE-UNASSIGNED)
    VARIABLE = (NAME = SITENAME, MODE = VARIABLE-UNASSIGNED)
END

NODES POP.PE
BEGIN
    VARIABLE = (NAME = DEVICETYPE, MODE = FIXED-ASSIGNED, VALUE = "ROUTER")
    VARIABLE = (NAME = NODEID, MODE = VARIABLE-UNASSIGNED, TYPE = RANGE, MINVALUE = 1, MAXVALUE = 16)
    VARIABLE = (NAME = HOSTNAME, MODE = VARIABLE-UNASSIGNED)
    VARIABLE = (NAME = RATE, MODE = VARIABLE-UNASSIGNED, TYPE = NUMBER, DEFAULTVALUE = 155520)
END

NODES SITE.CE
BEGIN
    VARIABLE = (NAME = DEVICETYPE, MODE = FIXED-ASSIGNED, VALUE = "ROUTER")
    VARIABLE = (NAME = NODEID, MODE = VARIABLE-UNASSIGNED, TYPE = RANGE, MINVALUE = 1, MAXVALUE = 2)
    VARIABLE = (NAME = HOSTNAME, MODE = VARIABLE-UNASSIGNED)
    VARIABLE = (NAME = RATE, MODE = VARIABLE-UNASSIGNED, TYPE = NUMBER, DEFAULTVALUE = 2048)
END

ADDRESSPOOL NETWORK-ADDR-POOL
BEGIN
    links = (STARTADDR = "10.0.0.0", ENDADDR = "10.255.255.255", PROTOCOL = IP)
END

LOGICALINTERFACE POP.PE
BEGIN
    LOOPBACK # 0 . IPADDRESS = (ADDRESSTYPE = ADDRESS-FIXED, ADDRESS = "10.0.0.NODEID", PREFIX = 32)
    LOOPBACK # 0 . ADDRESSOWNER = "POP.PE"
    LOOPBACK # 0 . VALIDATION = NONE
END

LOGICALINTERFACE SITE.CE
BEGIN
    LOOPBACK # 0 . IPADDRESS = (ADDRESSTYPE = ADDRESS-FIXED, ADDRESS = "10.0.1.NODEID", PREFIX = 32)
    LOOPBACK # 0 . ADDRESSOWNER = "SITE.CE"
    LOOPBACK # 0 . VALIDATION = NONE
END

CONNECTIONTYPE access
BEGIN
    TYPE = POINT-TO-POINT
    SCOPE = EXTERNAL
    MEMBER = (NODE = POP.PE, MINCONN = 0, MAXCONN = 500)
    MEMBER = (NODE = SITE.CE, MINCONN = 1, MAXCONN = 2)
    INTERFACETYPES = (TYPE = SERIAL, ENCAPSULATION = PPP, AUTHENTICATION = FALSE, SUBINTERFACE = FALSE)
    VARIABLE = (NAME = VLAN, MODE = VARIABLE-UNASSIGNED, TYPE = NUMBER)
    VALIDATIONPOOL = links
    IPADDRESS = (ADDRESSTYPE = NETWORK-FIXED, ADDRESS = "10.0.2.0", PREFIX = 30)
END
)net";

// The network's name is filled in before write looks for a brace, so a section heading has no mark
// left and is written once. The leading newline ends whatever line came before.
constexpr Passage customer_section = "\nNETWORKNAME = {network}, SECTION = CUSTOMER\n";
constexpr Passage routing_section = "\nNETWORKNAME = {network}, SECTION = ROUTING\n";
constexpr Passage firewall_section = "\nNETWORKNAME = {network}, SECTION = FIREWALL\n";
constexpr Passage qos_section = "\nNETWORKNAME = {network}, SECTION = QOS\n";
// Closes a block that a passage ending in BEGIN has opened, once all units have put their entries
// into it.
constexpr Passage end = "END\n";

// The three blocks share one passage, so that each domain is followed directly by its own nodes
// and interface: AREA1, then AREA1.PE twice, before AREA2 begins.
constexpr Passage domain = R"net(
DOMAIN AREA{n}
BEGIN
    VARIABLE = (NAME = COUNTRYCODE, MODE = FIXED-ASSIGNED, VALUE = "no")
    VARIABLE = (NAME = LOCATIONCODE, MODE = VARIABLE-UNASSIGNED, DISPLAYNAME = "Airport code")
    VARIABLE = (NAME = SITENAME, MODE = VARIABLE-UNASSIGNED, UNIQUECONS = GLOBAL)
END

NODES AREA{n}.PE
BEGIN
    VARIABLE = (NAME = DEVICETYPE, MODE = FIXED-ASSIGNED, VALUE = "ROUTER")
    VARIABLE = (NAME = NODEID, MODE = VARIABLE-UNASSIGNED, TYPE = RANGE, MINVALUE = 1, MAXVALUE = 16)
    VARIABLE = (NAME = HOSTNAME, MODE = DYNAMIC-ASSIGNED, VALUE = "pe<NODEID,1,2>-<LOCATIONCODE,1,3>")
END

LOGICALINTERFACE AREA{n}.PE
BEGIN
    LOOPBACK # 0 . IPADDRESS = (ADDRESSTYPE = ADDRESS-FIXED, ADDRESS = "10.0.DOMAINID.NODEID", PREFIX = 32)
    LOOPBACK # 0 . ADDRESSOWNER = "AREA{n}.PE"
    LOOPBACK # 0 . VALIDATION = NETWORK-UNIQUE
    LOOPBACK # 0 . VALIDATIONPOOL = links
END
)net";

// An entry for a CONNECTIONS block. It comes in a second pass, when all the AREA domains have been
// written.
constexpr Passage domain_connection = R"net(
    AREA{n} TO POP = (SCOPE = EXTERNAL, MIN = 1, MAX = 2)
)net";

// The prefix of 28 covers sixteen addresses, exactly the step between units in subnet_of, so
// neighbouring routes do not overlap.
constexpr Passage static_route = R"net(
    IP = (NETWORK = "EVALIP({subnet})", PREFIX = 28, DESTINATION = "@SITE.CE.IP(CONN.access)")
)net";

constexpr Passage access_list = R"net(
    DESCRIPTION = (ACL-TYPE = extended-named, NAME-TYPE = STRING, ACL-NAME = "EDGE-{n}", OWNER = noc,
                   USAGE = interface, DIRECTION = in)
    FORMAT = (TYPE = permit, PROTOCOL = tcp, SOURCE = "EVALIP({subnet})", SOURCE-PREFIX = 28,
              DEST = "IP(INTERFACE.LOOPBACK0)", DEST-PREFIX = 32, DEST-PORTOP = "eq", DEST-PORT = "179")
    FORMAT = (TYPE = deny, LOG = TRUE)
)net";

// Both the name link{n} and the variable COST are used by route_by_connection.
constexpr Passage connection_type = R"net(
CONNECTIONTYPE link{n}
BEGIN
    TYPE = POINT-TO-POINT
    SCOPE = EXTERNAL
    MEMBER = (NODE = POP.PE, MINCONN = 0, MAXCONN = 8)
    MEMBER = (NODE = SITE.CE, MINCONN = 0, MAXCONN = 2)
    INTERFACETYPES = (TYPE = SERIAL, ENCAPSULATION = PPP, AUTHENTICATION = FALSE, SUBINTERFACE = FALSE)
    VARIABLE = (NAME = COST, MODE = VARIABLE-UNASSIGNED, TYPE = NUMBER, DEFAULTVALUE = 10)
    VALIDATIONPOOL = links
    IPADDRESS = (ADDRESSTYPE = NETWORK-FIXED, ADDRESS = "{subnet}", PREFIX = 30)
END
)net";

// Unit 7 refers to link7 and its COST. This works because write gets the same number of units for
// every passage of a shape.
constexpr Passage route_by_connection = R"net(
    IP = (CONTEXT = "BYCONN(link{n})", NETWORK = "EVALIP({subnet})", PREFIX = 28,
          DESTINATION = "@SITE.CE.IP(CONN.link{n})", WEIGHT = "<VAR(CONN.link{n}.COST)>")
)net";

// Needs the list OWN-BLOCKS from prefix_list, and is itself named by the neighbour with the same
// number.
constexpr Passage route_map = R"net(
    DESCRIPTION = (NAME = "FROM-PEER-{n}", USAGE = bgp, OWNER = "bgp")
    TYPE # 10 = (ACTION = permit)
    MATCH # 10 = (MATCHNAME = "ip address prefix-list", MATCHVALUE = "OWN-BLOCKS")
    SET # 10 = (SETNAME = "community", SETVALUE = "<VAR(ASN)>:100")
)net";

// Holds no mark and is therefore written once, however many route maps and neighbours refer to it.
constexpr Passage prefix_list = R"net(
PREFIXLIST POP.PE
BEGIN
    DESCRIPTION = (PFX-NAME = "OWN-BLOCKS")
    FORMAT = (TYPE = permit, NETWORK = "AGGR(GLOBALPOOL)", PREFIX = AUTO, LESS = 24)
END
)net";

constexpr Passage neighbour = R"net(
    NEIGHBOR = (NEIGHBOR = "EVALIP({subnet})", REMOTEAS = 64496, UPDATE-SOURCE = "INT(INTERFACE.LOOPBACK0)",
                SEND-COMMUNITY = TRUE, ROUTEMAP-IN = "FROM-PEER-{n}", PREFIXLIST-OUT = "OWN-BLOCKS")
)net";

// A complete block for each unit, so this shape needs no passage to open or close it.
constexpr Passage customer_type = R"net(
CUSTOMER-TYPE branch{n}
BEGIN
    SERVICETYPE = VPN
    CONNECTIONTYPE = (CONNECTTO = "POP.PE.CONN.access")
    VARIABLE = (NAME = CONTRACT, MODE = VARIABLE-UNASSIGNED, DISPLAYNAME = "Contract number")
    DOMAIN = SITE
    NODETYPE = (NODETYPE = CE, NOOFINSTANCES = 1)
    LOOPBACK # 1 # 0 = TRUE
    CONNECTION # 1 # 1 = (NAME = access, INTERFACETYPE = SERIAL, ENCAPSULATION = PPP)
    NODE-VARIABLE # 1 = (RATE = 34368)
    QOSPOLICYLIST = (NAME = business, LIST = "GOLD, SILVER")
    POOLCLASSMAP = (ROLETYPE = CLIENT, HOSTTYPE = SPOKE, NATTYPE = DYNAMIC, CLASS = STANDARD)
END
)net";

// The name media-{n} stands both in the access list and in the match rule of the class, and the
// two must stay equal.
constexpr Passage policy = R"net(
    DESCRIPTION = (NAME = POLICY{n}, OWNER = "POP.PE", QUEUEGROUPNAME = group{n}, QUEUETYPE = CLASS-BASED,
                   DIRECTION = out, USAGE = interface)
    ACCESSLIST = (ACL-TYPE = extended-named, NAME-TYPE = STRING, ACL-NAME = "media-{n}")
    FORMAT = (TYPE = permit, PROTOCOL = udp)
    CLASS # 1 = (NAME = media, BANDWIDTH = 25,
                 MATCHRULE = (TYPE = "access-group name", VALUE = "media-{n}"),
                 MARKRULE = (TYPE = "ip precedence", VALUE = "4"),
                 POLICERULE = (BITRATE = 256000, BURSTSIZE = 8000, CONFIRMACTION = transmit, EXCEEDACTION = drop))
)net";

// The search goes on behind the inserted value, so a value that contains the mark is not replaced
// again and the loop ends. The mark must not be empty.
std::string replaced(std::string text, std::string_view mark, std::string_view value) {
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

// Each unit has sixteen addresses of 10.0.0.0/8, for as long as they last.
std::string subnet_of(std::size_t unit) {
    const auto octet = [unit](int shift) { return '.' + std::to_string((unit * 16 >> shift) % 256); };
    return "10" + octet(16) + octet(8) + octet(0);
}

void write(std::ostream& out, const std::string& passage, std::size_t units) {
    // A passage without a brace would come out the same for each unit, so one copy is enough.
    if (passage.find('{') == std::string::npos) units = 1;
    for (std::size_t unit = 1; unit <= units; ++unit) {
        out << replaced(replaced(passage, "{n}", std::to_string(unit)), "{subnet}", subnet_of(unit));
    }
}

}  // namespace

// The array is static, so the span stays valid for the whole program. The number in each entry is
// the rows that one unit is taken to store, and generate divides by it, so it has to follow
// changes to the passages. A passage that ends in BEGIN needs a matching end further on.
std::span<const Shape> shapes() {
    static const Shape all[] = {
        {"domains", 11, {domain, "CONNECTIONS BEGIN", domain_connection, end}},
        {"lists",
         4,
         {routing_section, "ROUTING-STATIC POP.PE BEGIN", static_route, end,  //
          firewall_section, "ACCESSLIST POP.PE BEGIN", access_list, end}},
        {"connections",
         7,
         {connection_type, routing_section, "ROUTING-STATIC POP.PE BEGIN", route_by_connection, end}},
        {"neighbours",
         4,
         {routing_section, prefix_list, "ROUTEMAP POP.PE BEGIN", route_map, end,
          "ROUTING-BGP POP.PE ASN \"<VAR(ASN)>\" M BEGIN", neighbour, end}},
        {"customers", 12, {customer_section, customer_type}},
        {"policies", 9, {qos_section, "QOSPOLICY POP.PE O BEGIN", policy, end}},
    };
    return all;
}

void generate(std::ostream& out, const Shape& shape, std::string_view network, std::size_t rows) {
    // The division rounds down: 250,000 rows of domains at 11 a unit make 22,727 units. 5 rows
    // would make none, and become one. The rows of the shared topology come on top.
    const std::size_t units = std::max<std::size_t>(rows / shape.rows_per_unit, 1);
    const auto named = [&](Passage passage) { return replaced(std::string{passage}, "{network}", network); };
    out << named(shared_topology);
    for (const Passage passage : shape.passages) write(out, named(passage), units);
}

}  // namespace vek::bench
