#include "topology/node_types.h"

#include <string>
#include <string_view>
#include <utility>

#include "checks/lookups.h"
#include "checks/variables.h"
#include "core/reader.h"
#include "model/network.h"
#include "syntax/comma_list.h"
#include "syntax/node_name.h"
#include "syntax/variable.h"
#include "topology/vocabulary.h"

namespace vek {
namespace {

constexpr KeywordTable nodetokens{"BEGIN END ( ) =", {subblock("VARIABLE")}};

constexpr ValueTable DeviceTypes{"SWITCH", "ROUTER"};

// A node type while its block is read.
struct NodeType {
    domainnodes_rec& record;
    int sequence = 0;  // of its last variable
    bool has_hostname = false, has_nodeid = false;
    std::string services, source;
};

Node read_new_node(Reader& in) {
    Node node = read_node(in, {.rejected = "ERROR : Unexpected end of file @ %d \n",
                               .unknown_domain = reports("ERROR : Domain undefined :%s @ %d\n"),
                               .no_dot = "ERROR :'.' expected as a qualifer for node type : %s @ %d\n"});
    if (node.nodetype.size() > longest_name) {
        fail("ERROR: Token length exceeds maximum size: '%s' @ %d\n", node.nodetype, Line);
    }
    if (validate_node(node)) fail("ERROR : Duplicate definition for node :%s @%d\n", node.nodetype, Line);
    return node;
}

void check_node_variable(const Node& node, const Variable& variable) {
    if (variable.updatestatus == "DYNAMIC-ASSIGNED") {
        report_unless(validate_dynamicvar(node, variable.variablevalue));
    }
    check_mode_and_type(variable, "ERROR :Syntax error . Invalid mode specified %s @%d\n",
                        "ERROR : Syntax error . Invalid type specified %s @%d\n");
    if (validate_domainnodevar(node, variable.variablename)) {
        report("duplicate definition of domain node variable: '%s' @ %d \n", variable.variablename, Line);
    }
}

void require_type(const Variable& variable, std::string_view type, Wording otherwise) {
    if (variable.variabletype != type) reports(otherwise).raise(variable.variabletype);
}

int flag_of(const Variable& variable) {
    if (variable.variabletype != "BOOLEAN") {
        report("ERROR : The %s variable has a mandatory type of BOOLEAN @%d\n", variable.variablename, Line);
    }
    return variable.variablevalue == "TRUE" ? 1 : 0;
}

int count_of(const Variable& variable) {
    if (variable.variabletype == "NUMBER") return to_number(variable.variablevalue);
    report("ERROR : The %s variable has a mandatory type of NUMBER @%d\n", variable.variablename, Line);
    return 0;
}

std::string word_of(const Variable& variable, Vocabulary words, Wording otherwise) {
    std::string word = converttocap(variable.variablevalue);
    if (!validate_var(words, word)) reports(otherwise).raise(word);
    return word;
}

// Takes a definition that is only an attribute of the node type, and says whether this was one.
bool set_attribute(NodeType& type, const VariableDefinition& variable) {
    domainnodes_rec& record = type.record;
    const std::string& name = variable.variablename;
    if (name == "ISCPE") {
        record.iscpe = flag_of(variable);
    } else if (name == "REMOTEACCESS") {
        record.remoteaccess = flag_of(variable);
    } else if (name == "CONTROLLER") {
        record.controller = flag_of(variable);
    } else if (name == "NATINSIDE") {
        record.natinside = flag_of(variable);
    } else if (name == "REMOTEADDRTYPE") {
        record.remoteaddrtype = word_of(
            variable, RemoteAddrTypes,
            "ERROR : Invalid value for REMOTEADDRTYPE, Valid values are 'STATIC','DYNAMIC' or 'NONE' : %s @%d\n");
    } else if (name == "NATADDRTYPE") {
        record.nataddrtype = word_of(
            variable, NatTypes,
            "ERROR : Invalid value for NATADDRTYPE, Valid values are 'STATIC','DYNAMIC','BOTH' or 'NONE'  : %s @%d\n");
    } else if (name == "DEVICETYPE") {
        record.devicetype =
            word_of(variable, DeviceTypes,
                    "ERROR : Invalid value for DEVICETYPE, ('SWITCH' or 'ROUTER' expected) : %s @%d\n");
    } else if (name == "ROUTEDPROTOCOLS") {
        record.routedprotocols = routed_protocols_code(
            word_of(variable, RoutedProtocols,
                    "ERROR : Invalid value for ROUTEDPROTOCOLS, ('IP','IPX'  or 'BOTH') : %s @%d\n"));
    } else if (name == "NODEID") {
        require_type(variable, "RANGE", "ERROR : The NODEID field has a mandatory type 'RANGE' : %s @%d \n");
        record.nodeidstart = variable.minvalue;
        record.maxnode = variable.maxvalue;  // as does MAXNODE: the later one stands
        type.has_nodeid = variable.has_maxvalue;
    } else if (name == "EXTSERVICES") {
        require_type(variable, "LIST", "ERROR : The EXTSERVICES field has a mandatory type 'LIST' : %s @%d \n");
        type.services = variable.variablevalue;
    } else if (name == "SOURCE") {
        require_type(variable, "STRING", "ERROR : The SOURCE field has a mandatory type 'STRING' : %s @%d \n");
        type.source = variable.variablevalue;
    } else {
        return false;
    }
    return true;
}

// Three variables are attributes of the node type as well.
void add_variable(NodeType& type, Variable variable) {
    if (variable.variablename == "MINNODE") {
        type.record.minnode = count_of(variable);
    } else if (variable.variablename == "MAXNODE") {
        type.record.maxnode = count_of(variable);
    } else if (variable.variablename == "HOSTNAME") {
        type.record.hostname = variable.variablevalue;
        type.has_hostname = true;
    }
    if (variable.variabletype == "LIST") {
        report("ERROR : LIST types are supported only for mandatory fields: %s @%d \n", variable.variabletype,
               Line);
        return;
    }
    prdomainnodevars.append(
        {.node = type.record.node, .sequence = ++type.sequence, .variable = std::move(variable)});
}

void formatSource(const Node& node, std::string_view services, const std::string& source) {
    const auto add = [&](std::string_view service) {
        if (validate_domainservices(node, service)) {
            fail("ERROR : Duplicate service for node %s %s : %s @ %d\n", node.domainname, node.nodetype, service,
                 Line);
        }
        prdomainservices.append({.node = node, .servicename = std::string{service}, .sourceaddress = source});
    };
    const auto is_letter_or_hyphen = [](char c) { return is_letter(c) || c == '-'; };
    if (!split_list(services, is_letter_or_hyphen, add)) {
        fail("ERROR :Invalid format for list attribute : %s @%d\n", services, Line);
    }
}

}  // namespace

void parse_nodes(Input& file) {
    Reader in{file, nodetokens};
    const Node node = read_new_node(in);
    NodeType type{.record = prdomainnodes.append({.node = node, .remoteaddrtype = "NONE", .nataddrtype = "NONE"})};
    in.expect(TokenId::begin, "ERROR :KeyWord 'BEGIN' expected : %s @ %d \n");

    for (Token item = in.next_in_capitals(); item.id != TokenId::end; item = in.next_in_capitals()) {
        if (!opens_definition(item)) fail("ERROR : Invalid Input %s @%d \n", item.text, Line);
        const VariableDefinition variable = parse_variables(file);
        check_node_variable(node, variable);
        if (!set_attribute(type, variable)) add_variable(type, variable);
    }

    if (!type.has_hostname || !type.has_nodeid || type.record.devicetype.empty()) {
        report("ERROR : 'DEVICETYPE' , 'HOSTNAME' and 'NODEID' are mandatory fields for nodes :%s @%d \n", "END",
               Line);
    }
    formatSource(node, type.services, type.source);
}

}  // namespace vek
