#include "syntax/variable.h"

#include "checks/lookups.h"
#include "syntax/attribute_list.h"
#include "syntax/vocabulary.h"

namespace vek {
namespace {

constexpr KeywordTable inpvartokens{
    "( ) =",
    {mandatory(attribute("NAME", 30)), mandatory(attribute("MODE", 30)), attribute("TYPE", 30),
     attribute("VALUE", 100), attribute("MINVALUE"), attribute("MAXVALUE"), attribute("DEFAULTVALUE", 100),
     attribute("LISTNAME", 100), attribute("UNIQUECONS"), attribute("DISPLAYNAME", 30), attribute("OPTIONAL")}};

constexpr ListSyntax definition_syntax{
    .no_equals = "ERROR : Syntax error '=' expected : %s @%d\n",
    .no_open = "ERROR : Syntax error '(' expected : %s @%d\n",
    .repeated = reports("ERROR: Duplicate token : '%s' @ %d\n"),
    .not_attribute = "ERROR :Syntax error 'NAME' 'MODE','TYPE'  'VALUE' or 'OPTIONAL' expected: %s @%d\n",
    .no_assignment = "ERROR : Syntax error '=' expected : %s @%d\n",
    .no_separator = "ERROR : Syntax error ',' or ')' expected :%s @%d\n",
    .closing = Closing::quoted_after_value,
    .kind_first = true,
};

constexpr ValueTable Constraints{"GLOBAL", "DOMAIN", "NODE", "CONN"};

// VALUE or DEFAULTVALUE, by the type given so far.
std::string typed_value(const AttributeList& list, Attribute given, const Variable& variable, Wording not_boolean) {
    if (variable.variabletype == "BOOLEAN") {
        given = given.in_capitals();
        given.one_of(Boolean, reports(not_boolean));
    } else if (variable.variabletype == "NUMBER") {
        given.expect(TokenId::number,
                     reports("ERROR : Invalid value for NUMBER attribute. Must be a number : %s @%d\n"));
    } else {
        given.expect(TokenId::quoted, "ERROR : Specify variable value within quotes : %s @%d\n");
    }
    if (given.value.id == TokenId::quoted) list.limited(given, too_long_for_column);
    return given.value.text;
}

int range_limit(const Attribute& given, const Variable& variable, Wording not_number, Wording not_range) {
    const int limit = given.expect_number(reports(not_number));
    if (variable.variabletype != "RANGE") reports(not_range).raise(given.value.text);
    return limit;
}

void set_attribute(VariableDefinition& variable, const AttributeList& list, const Attribute& given) {
    if (given.name == "NAME") {
        variable.variablename = list.limited(given, too_long_for_column);
    } else if (given.name == "DISPLAYNAME") {
        variable.displayname = list.limited(given, too_long_for_column);
    } else if (given.name == "LISTNAME") {
        variable.listname = list.limited(given, too_long_for_column);
    } else if (given.name == "MODE") {
        variable.updatestatus = converttocap(list.limited(given, too_long_for_column));
    } else if (given.name == "TYPE") {
        if (!variable.defaultvalue.empty() || !variable.variablevalue.empty() || !variable.listname.empty()) {
            fail("ERROR: Give TYPE before DEFAULTVALUE,VALUE or LISTNAME fields : @ %d\n", Line);
        }
        variable.variabletype = converttocap(list.limited(given, too_long_for_column));
    } else if (given.name == "VALUE") {
        variable.variablevalue =
            typed_value(list, given, variable,
                        "ERROR : Invalid value for BOOLEAN attribute . Valid values are TRUE/FALSE : %s @%d\n");
    } else if (given.name == "DEFAULTVALUE") {
        variable.defaultvalue = typed_value(
            list, given, variable,
            "ERROR : Invalid value for DEFAULTVALUE attribute . Valid values are TRUE/FALSE : %s @%d\n");
    } else if (given.name == "MINVALUE") {
        variable.has_minvalue = !given.value.text.empty();
        variable.minvalue = range_limit(given, variable,
                                        "ERROR : Invalid value for MINVALUE attribute. Must be a number : %s @%d\n",
                                        "ERROR : MINVALUE attribute can be specified only for RANGE types : @%d\n");
    } else if (given.name == "MAXVALUE") {
        variable.has_maxvalue = !given.value.text.empty();
        variable.maxvalue = range_limit(given, variable,
                                        "ERROR : Invalid value for MAXVALUE attribute. Must be a number : %s @%d\n",
                                        "ERROR : MAXVALUE attribute can be specified only for RANGE types : @%d\n");
    } else if (given.name == "UNIQUECONS") {
        variable.uniquec = given.in_capitals().one_of(
            Constraints, reports("ERROR :Syntax error . Invalid constraint specified :%s @%d\n"));
    }
}

// The mode and the type count as they stand so far, so OPTIONAL written first always passes.
void set_optional(Variable& variable) {
    variable.isoptional = 1;
    if (variable.updatestatus != "VARIABLE-UNASSIGNED") {
        report("ERROR: OPTIONAL attribute can be given only for variables of mode VARIABLE-UNASSIGNED @ %d \n",
               Line);
    }
    if (variable.variabletype != "NUMBER" && variable.variabletype != "STRING") {
        report("ERROR: OPTIONAL attribute can be given only for variables of type NUMBER and STRING @ %d \n", Line);
    }
}

void check_type(const VariableDefinition& variable) {
    const std::string& type = variable.variabletype;
    if (type == "DYNAMIC-LIST") return;  // its owner may be defined later, and is checked when the section ends
    if (type == "STATIC-LIST") {
        if (!validate_listvalues(variable.listname)) {
            report("ERROR : Syntax error . Invalid List Name specified : %s @%d\n", variable.listname, Line);
        }
    } else if (!variable.listname.empty()) {
        report(
            "ERROR : Syntax error . List value can only be  specified for 'STATIC-LIST','DYNAMIC-LIST': %s @%d\n",
            ")", Line);
    } else if (type == "RANGE" && !(variable.has_minvalue && variable.has_maxvalue)) {
        report("ERROR : Syntax error . A value is expected for type %s @%d\n", type, Line);
    }
}

void check_mode(const Variable& variable) {
    if (variable.updatestatus != "VARIABLE-UNASSIGNED" && variable.variablevalue.empty()) {
        report("ERROR : Syntax error . A value is expected for type %s @%d\n", variable.variabletype, Line);
    }
    if (variable.updatestatus == "DERIVED-VAR" && split_words(variable.variablevalue).size() != 2) {
        fail("ERROR: Wrong value for DERIVED-VAR: @ %d\n", Line);
    }
}

}  // namespace

VariableDefinition parse_variables(Input& file) {
    VariableDefinition variable{{.variabletype = "STRING", .updatestatus = "VARIABLE-UNASSIGNED"}};
    AttributeList list{file, inpvartokens, definition_syntax};
    while (const auto keyword = list.next_keyword()) {
        if (keyword->text == "OPTIONAL") {
            set_optional(variable);
        } else {
            set_attribute(variable, list, list.read_value(keyword->text));
        }
    }
    check_type(variable);
    check_mode(variable);
    if (variable.displayname.empty()) variable.displayname = variable.variablename;
    list.check_mandatory(reports("ERROR: token '%s' is missing in VARIABLE block : @ %d\n"));
    return variable;
}

void check_mode_and_type(const Variable& variable, Wording unknown_mode, Wording unknown_type) {
    if (!validate_var(VariableTypes, variable.updatestatus)) reports(unknown_mode).raise(variable.updatestatus);
    if (!validate_var(DomainVarTypes, variable.variabletype)) reports(unknown_type).raise(variable.variabletype);
}

}  // namespace vek
