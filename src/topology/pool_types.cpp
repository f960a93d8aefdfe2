#include "topology/pool_types.h"

#include <string>
#include <utility>
#include <vector>

#include "checks/lookups.h"
#include "model/network.h"
#include "syntax/attribute_list.h"
#include "syntax/comma_list.h"

namespace vek {
namespace {

constexpr KeywordTable pooltypestokens{
    "BEGIN END =",
    {mandatory(subblock("TYPE")), mandatory(list_attribute("SUBPOOLS", 30)), subblock("POOLTYPEMAP")}};

constexpr KeywordTable pooltypestypetokens{
    "( ) =",
    {mandatory(attribute("SERVICETYPE", 30)), mandatory(list_attribute("HOSTTYPE", 30)),
     mandatory(attribute("POOLOWNER", 30)), attribute("VALIDATION", 30)}};

constexpr KeywordTable pooltypesmaptokens{
    "( ) =", {mandatory(attribute("COMMUNICATION-TYPE")), mandatory(attribute("HOSTTYPE"))}};

constexpr ValueTable communicationtypes{"SRV-CLIENT", "SRV-ANY", "ANY-ANY"};
constexpr ValueTable poolvalidationlist{"NETWORKUNIQUE", "POOLUNIQUE", "NONE"};

constexpr Wording no_equals = "ERROR : Invalid syntax '=' expected : %s @ %d\n";

constexpr ListSyntax entry_syntax(Wording repeated) {
    return {
        .no_equals = no_equals,
        .no_open = "ERROR: Invalid syntax '(' expected @%s  %d\n",
        .repeated = reports(repeated),
        .not_attribute = "ERROR : Invalid attribute name : %s @ %d\n",
        .no_assignment = "ERROR: Invalid syntax '=' expected : %s @ %d\n",
        .no_separator = "ERROR :  ',' or ')' expected : %s @ %d\n",
    };
}

// What the block's latest TYPE said. POOLTYPEMAP and SUBPOOLS refer to it.
struct PoolType {
    std::string servicetype, poolowner;
    std::vector<std::string> hosttypes;
};

void add_pooltypes(const PoolType& type, const std::string& validation) {
    for (const std::string& hosttype : type.hosttypes) {
        if (validate_pooltype(type.servicetype, hosttype, type.poolowner)) {
            report("ERROR: Syntax error. Duplicate definition for pooltype : %s/%s/%s @ %d\n", type.servicetype,
                   hosttype, type.poolowner, Line);
        }
        if (!validate_servicetype(type.servicetype, hosttype)) {
            report("ERROR : Syntax error. Service type not defined : %s/%s @ %d\n", type.servicetype, hosttype,
                   Line);
        }
        prpooltypes.append({.servicetype = type.servicetype,
                            .hosttype = hosttype,
                            .poolowner = type.poolowner,
                            .validation = validation});
    }
}

// TYPE = ( SERVICETYPE = type , HOSTTYPE = "a, b" , POOLOWNER = owner , VALIDATION = rule )
void parse_poolowners(Input& file, PoolType& type) {
    AttributeList list{file, pooltypestypetokens, entry_syntax("ERROR: duplicate token : '%s' @ %d\n")};
    std::string validation = "POOLUNIQUE";
    while (const auto keyword = list.next_keyword()) {
        if (keyword->text == "HOSTTYPE") {
            list.expect(TokenId::equals, no_equals);
            const Token hosttypes =
                list.expect(TokenId::quoted, "ERROR : String expected for Interfaces: %s @ %d\n");
            type.hosttypes = limited_list(hosttypes.text, list, "HOSTTYPE", too_long_for_column);
            continue;
        }
        const Attribute given = list.read_value(keyword->text);
        if (given.name == "SERVICETYPE") {
            type.servicetype = converttocap(list.limited(given, too_long_for_column));
        } else if (given.name == "POOLOWNER") {
            type.poolowner = list.limited(given, too_long_for_column);
        } else {
            const Attribute rule = given.in_capitals();
            list.limited(rule, too_long_for_column);
            validation = rule.one_of(poolvalidationlist, "ERROR: Validation type is not valid: '%s'  @ %d\n");
        }
    }
    add_pooltypes(type, validation);
    list.check_mandatory(reports("ERROR: token '%s' is missing in TYPE for POOLTYPE block : @ %d\n"),
                         list.start_line());
}

// POOLTYPEMAP = ( COMMUNICATION-TYPE = type , HOSTTYPE = hosttype )
void parse_pooltypemap(Input& file, const PoolType& type) {
    AttributeList list{file, pooltypesmaptokens, entry_syntax("ERROR: Duplicate token : '%s' @ %d\n")};
    pooltypemap_rec entry{.servicetype = type.servicetype, .addressmode = type.poolowner};
    while (const auto given = list.next_attribute()) {
        if (given->name == "COMMUNICATION-TYPE") {
            entry.communicationtype =
                given->one_of(communicationtypes, "ERROR: Communication type is not valid: '%s'  @ %d\n");
        } else {
            entry.hosttype = given->value.text;
            if (!validate_hosttype(entry.hosttype)) {
                fail("ERROR: Hosttype is not valid: '%s'  @ %d\n", entry.hosttype, Line);
            }
        }
    }
    if (!validate_pooltypemapentry(entry)) report("ERROR : Duplicate  poolttypemap entry @ %d\n", Line);
    prpooltypemap.append(std::move(entry));
    list.check_mandatory(reports("ERROR: token '%s' is missing in  POOLTYPEMAP block : @ %d\n"));
}

void add_subpools(const PoolType& type, const std::vector<std::string>& subpools) {
    for (const std::string& hosttype : type.hosttypes) {
        if (!validate_pooltype(type.servicetype, hosttype, type.poolowner)) {
            report("ERROR : Pool type not defined - servicename/hosttype/owner : %s %s  %s @ %d\n",
                   type.servicetype, hosttype, type.poolowner, Line);
        }
        int sequence = 0;
        for (const std::string& subpool : subpools) {
            prpoolsequence.append({.servicetype = type.servicetype,
                                   .poolowner = type.poolowner,
                                   .hosttype = hosttype,
                                   .sequence = ++sequence,
                                   .variablename = subpool});
        }
    }
}

}  // namespace

void parse_pooltypes(Input& file) {
    Reader in{file, pooltypestokens};
    in.expect(TokenId::begin, "ERROR : Unexpected end of file @ %d \n");

    PoolType type;
    for (Token item = in.next_in_capitals(); item.id != TokenId::end; item = in.next_in_capitals()) {
        in.set_foundflag(item.text);
        if (item.id == TokenId::list_attribute) {
            in.expect(TokenId::equals, no_equals);
            const Token subpools = in.next();
            add_subpools(type, limited_list(subpools.text, in, "SUBPOOLS", too_long_for_column));
            if (subpools.id == TokenId::error) break;
        } else if (item.id != TokenId::subblock) {
            fail("ERROR : Invalid Input %s @%d %d\n", item.text, Line, item.id_number());
        } else if (item.text == "TYPE") {
            parse_poolowners(file, type);
        } else {
            if (!in.found("TYPE")) fail("ERROR : Please specify servicetype before mapping @ %d \n", Line);
            parse_pooltypemap(file, type);
        }
    }
    in.check_mandatory(reports("ERROR: token '%s' not found in POOLTYPES block @ %d\n"), in.start_line());
}

}  // namespace vek
