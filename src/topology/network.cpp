#include "topology/network.h"

#include <string>

#include "checks/variables.h"
#include "core/reader.h"
#include "model/network.h"
#include "syntax/variable.h"

namespace vek {
namespace {

constexpr KeywordTable networktokens{
    "BEGIN END ( ) =",
    {mandatory(attribute("ORGANIZATION", 80)), mandatory(attribute("ADDRESS", 80)),
     mandatory(attribute("CITY", 80)), mandatory(attribute("COUNTRY", 80)),
     mandatory(attribute("NETWORKZONENAME", 60)), mandatory(attribute("EXPORTEDZONENAME", 60)),
     attribute("SECURITYGROUP", 30)}};

constexpr KeywordTable networkvarstokens{"BEGIN END ( ) =", {subblock("VARIABLE")}};

std::string& field_of(network_rec& network, std::string_view keyword) {
    if (keyword == "ORGANIZATION") return network.organization;
    if (keyword == "ADDRESS") return network.address;
    if (keyword == "CITY") return network.city;
    if (keyword == "COUNTRY") return network.country;
    if (keyword == "NETWORKZONENAME") return network.networkzonename;
    if (keyword == "EXPORTEDZONENAME") return network.exportedzonename;
    return network.securitygroup;
}

void check_network_variable(const Variable& variable) {
    const std::string& mode = variable.updatestatus;
    if (mode != "FIXED-ASSIGNED") {
        report("ERROR: Only FIXED-ASSIGNED type of variables are allowd for Network variables :%s @%d\n", mode,
               Line);
    }
    check_mode_and_type(variable, "ERROR: Syntsx error . Invalid mode specified :%s @%d\n",
                        "ERROR :Syntax error . Invalid type specified :%s @%d\n");
    if (validate_networkvariable(variable.variablename)) {
        report("ERROR Duplicate definition of network variable : %s @%d\n", variable.variablename, Line);
    }
}

}  // namespace

void parse_network(Input& file) {
    if (!prnetwork.empty()) fail("ERROR: Multiple Network blocks @ %d \n", Line);
    network_rec& network = prnetwork.append({.securitygroup = "ALL"});

    Reader in{file, networktokens};
    network.networkname = in.next_name("ERROR: Unexpected end of file @ %d \n").text;
    if (network.networkname.size() > longest_name) fail_about(too_long_for_column, network.networkname);
    in.expect(TokenId::begin, "ERROR: KeyWord 'BEGIN' expected : %s @ %d \n");

    for (Token item = in.next_in_capitals(); item.id != TokenId::end; item = in.next_in_capitals()) {
        if (!in.set_foundflag(item.text)) report("ERROR: Duplicate token: '%s' @ %d\n", item.text, Line);
        if (item.id != TokenId::attribute) fail("ERROR : Invalid Input :%s @%d \n", item.text, Line);
        in.expect(TokenId::equals, "ERROR: Invalid syntax '=' expected : %s @ %d\n");
        const Token value =
            in.expect(TokenId::quoted, "ERROR : Invalid syntax specify value within quoted string: %s @ %d\n");
        const bool fits = in.check_length(item.text, value.text, reports(too_long_for_column));
        field_of(network, item.text) = fits ? value.text : "";
    }
    in.check_mandatory(reports("ERROR: Mandatory variable '%s' not given in NETWORK block : @ %d\n"),
                       in.start_line());
}

void parse_networkvars(Input& file) {
    Reader in{file, networkvarstokens};
    in.expect(TokenId::begin, "ERROR: Keyword 'BEGIN' expected : %s @%d\n");

    int sequence = 0;
    for (Token item = in.next_in_capitals(); item.id != TokenId::end; item = in.next_in_capitals()) {
        if (!opens_definition(item)) {
            fail("ERROR : Invalid Input : %s @%d %d\n", item.text, Line, item.id_number());
        }
        const Variable variable = parse_variables(file);
        check_network_variable(variable);
        prnetworkvars.append({.sequence = ++sequence,
                              .variablename = variable.variablename,
                              .variabletype = variable.variabletype,
                              .variablevalue = variable.variablevalue});
    }
}

}  // namespace vek
