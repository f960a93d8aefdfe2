#include "topology/address_pools.h"

#include <string>
#include <utility>

#include "checks/lookups.h"
#include "core/reader.h"
#include "model/network.h"

namespace vek {
namespace {

constexpr KeywordTable pooltokens{"BEGIN END", {}};
constexpr KeywordTable networkpooltokens{"END ( ) =",
                                         {attribute("STARTADDR"), attribute("ENDADDR"), attribute("PROTOCOL")}};

// The attributes have a fixed order, so another word in a keyword's place is read as if it were that keyword.
void read_keyword(Reader& in, std::string_view keyword, Wording otherwise) {
    in.expect_attribute(keyword, reports(otherwise));
    in.expect(TokenId::equals, "ERROR: Invalid keyword '=' expected: %s @%d\n");
}

// An address and the comma after it.
std::string read_address(Reader& in, Wording not_quoted, Wording invalid) {
    std::string address = in.expect(TokenId::quoted, not_quoted).text;
    if (!is_dotted_quad(address)) reports(invalid).raise(address);
    in.expect_text(",", "ERROR: Invalid syntax ',' expected: %s @%d\n");
    return address;
}

addresspools_rec read_pool(Reader& in, std::string name) {
    addresspools_rec pool{.addresspoolname = std::move(name)};
    in.expect(TokenId::equals, "ERROR: Invalid syntax '=' expected: %s @%d\n");
    in.expect(TokenId::open, "ERROR: Invalid syntax '(' expected: %s @%d\n");

    read_keyword(in, "STARTADDR", "ERROR: Invalid keyword 'STARTADDR' expected: %s @%d\n");
    pool.startaddress = read_address(in, "ERROR: Invalid keyword start ip address expected: %s @%d\n",
                                     "ERROR: Start IP address specified is invalid : %s @%d\n");

    read_keyword(in, "ENDADDR", "ERROR: Invalid ketword 'ENDADDR' expected: %s @%d\n");
    pool.endaddress = read_address(in, "ERROR: Invalid keyword end ip address expected: %s @%d\n",
                                   "ERROR: End IP address specified is invalid : %s @%d\n");

    read_keyword(in, "PROTOCOL", "ERROR: Invalid ketword 'PROTOCOL' expected: %s @%d\n");
    pool.protocoltype = in.next_in_capitals().text;
    if (pool.protocoltype != "IP" && pool.protocoltype != "IPX") {
        report("ERROR: Invalid keyword protocol IP/IPX expected: %s @%d\n", pool.protocoltype, Line);
    }
    in.expect(TokenId::close, "ERROR: Invalid syntax ')' expected: %s @%d\n");
    return pool;
}

void parse_networkpool(Input& file) {
    Reader in{file, networkpooltokens};
    for (Token name = in.next(); name.id != TokenId::end; name = in.next()) {
        const int line = Line;
        if (name.id != TokenId::word) fail("ERROR: Invalid Input : %s @%d \n", name.text, line);
        if (name.text.size() > longest_name) {
            report("ERROR: Token length exceeds maximum size: '%s' @ %d\n", name.text, line);
        }

        addresspools_rec pool = read_pool(in, name.text);
        if (validate_addresspools(pool.addresspoolname, pool.protocoltype)) {
            report("ERROR: Duplicate definition address pool : %s @%d\n", pool.addresspoolname, line);
        }
        praddresspools.append(std::move(pool));
    }
}

}  // namespace

void parse_addresspools(Input& file) {
    Reader in{file, pooltokens};
    const std::string kind = converttocap(in.next_name("ERROR: Unexpected end of file @ %d ").text);
    if (kind != "NETWORK-ADDR-POOL") {
        report("ERROR: Unknown pool type encountered, 'NETWORK-ADDR-POOL' expected: %s @ %d ", kind, Line);
    }
    in.expect(TokenId::begin, "ERROR: Keyword 'BEGIN' expected : %s @%d\n");
    parse_networkpool(file);
}

}  // namespace vek
