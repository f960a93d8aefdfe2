#include "topology/member_filter.h"

#include "core/messages.h"
#include "syntax/name_list.h"

namespace vek {
namespace {

constexpr NameListSyntax filter_syntax{
    .no_equals = "ERROR: Invalid syntax '=' expected @ %d\n",
    .no_open = "ERROR: Invalid syntax '(' expected @ %d\n",
    .not_name = "ERROR: Invalid token, variable name expected : %s @ %d\n",
    .too_long = "ERROR: Token exceed maximum size: '%s' @ %d\n",
    .no_separator = "ERROR: ',' or ')' expected : %s @ %d\n",
};

}  // namespace

std::vector<std::string> MemberFilters::read_list(Input& file) {
    std::vector<std::string> names;
    read_names(file, filter_syntax, [&](const std::string& name) {
        if (!variables_.insert(name).second) {
            report("ERROR: Duplicate MEMBERFILTER variable: '%s' @ %d\n", name, Line);
        }
        names.push_back(name);
    });
    return names;
}

}  // namespace vek
