// Whether the model holds a name, be it from this file or read back. Texts are compared exactly.
#pragma once

#include <string_view>

#include "model/common.h"

namespace vek {

struct domainnodes_rec;

bool validate_domain(std::string_view domainname);
const domainnodes_rec* validate_node(const Node& node);

bool validate_listvalues(std::string_view listname);
bool validate_listelements(std::string_view listname, std::string_view element);
bool validate_systemlist(std::string_view listname);
bool validate_networkvariable(std::string_view name);

}  // namespace vek
