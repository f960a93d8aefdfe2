#include "topology/service_types.h"

#include <string>

#include "checks/lookups.h"
#include "core/reader.h"
#include "model/network.h"
#include "syntax/comma_list.h"
#include "syntax/variable.h"

namespace vek {
namespace {

constexpr KeywordTable servicetypestokens{
    "BEGIN END =", {attribute("SERVICENAME", 30), list_attribute("HOSTTYPE", 30), subblock("VARIABLE")}};

constexpr Wording no_equals = "ERROR : Invalid syntax '=' expected: %s @%d\n";

void read_hosttypes(Reader& in, const std::string& servicetype) {
    in.expect(TokenId::equals, no_equals);
    const Token list = in.expect(TokenId::quoted, "ERROR : String expected for HOSTTYPE'S: %s @ %d\n");
    for (const std::string& hosttype : extractlist(list.text)) {
        in.check_length("HOSTTYPE", hosttype, too_long_for_column);
        if (validate_servicetype(servicetype, hosttype)) {
            report("ERROR :Duplicate servicename/hosttype : %s %s @ %d\n", servicetype, hosttype, Line);
        }
        prservicetypes.append({.servicetype = servicetype, .hosttype = hosttype});
    }
}

Variable read_variable(Input& file, const std::string& servicetype) {
    Variable variable = parse_variables(file);
    if (variable.updatestatus == "DYNAMIC-ASSIGNED") {
        report("ERROR :Syntax error . DYNAMIC-ASSIGNED type not allowed for servicetype variables %s @%d\n",
               variable.updatestatus, Line);
    }
    check_mode_and_type(variable, "ERROR: Syntax error . Invalid mode specified %s @%d\n",
                        "ERROR: Synatx error . Invalid type specified %s @%d\n");
    if (validate_servicetypevar(servicetype, variable.variablename)) {
        report("ERROR : Duplicate definition of servicetype variable  :%s @%d\n", variable.variablename, Line);
    }
    return variable;
}

Token read_servicename(Reader& in) {
    in.expect(TokenId::equals, no_equals);
    Token name = in.next();
    in.check_length("SERVICENAME", name.text, too_long_for_column);
    if (validate_servicedispname(name.text)) {
        report("ERROR: Service name already exists: '%s' @ %d\n", name.text, Line);
    }
    return name;
}

}  // namespace

void parse_servicetypes(Input& file) {
    Reader in{file, servicetypestokens};
    const std::string type = converttocap(in.next_name("ERROR :Unexpected end of file @ %d \n").text);
    if (!validate_var(ServiceTypes, type)) {
        fail("ERROR :Syntax error . Invalid service type specified :%s @%d\n", type, Line);
    }
    if (validate_servicename(type)) fail("ERROR: Service type already exists: '%s' @ %d \n", type, Line);
    servicetypenames_rec& service = prservicetypenames.append({.servicetype = type});
    in.expect(TokenId::begin, "ERROR : KeyWord 'BEGIN' expected : %s @ %d \n");

    int sequence = 0;
    for (Token item = in.next_in_capitals(); item.id != TokenId::end; item = in.next_in_capitals()) {
        if (item.id == TokenId::list_attribute) {
            read_hosttypes(in, type);
        } else if (item.id == TokenId::subblock) {
            prservicetypevars.append(
                {.servicetype = type, .sequence = ++sequence, .variable = read_variable(file, type)});
        } else if (item.id == TokenId::attribute) {
            const Token name = read_servicename(in);
            service.servicename = name.text;
            if (name.id == TokenId::error) break;
        } else {
            fail("ERROR : Invalid Input : %s @%d \n", item.text, Line);
        }
    }
    if (service.servicename.empty()) {
        report("ERROR: Attribute SERVICENAME not given for SERVICE-TYPES : @ %d\n", in.start_line());
    }
}

}  // namespace vek
