#include "checks/variables.h"

#include "model/index.h"
#include "model/network.h"

namespace vek {

std::optional<DataType> validate_networkvariable(std::string_view name) {
    static Index<prnetworkvars, &networkvars_rec::variablename> variables;
    const networkvars_rec* found = variables.first(name);
    if (!found) return std::nullopt;
    return check_listtype("", getdatatypes(found->variabletype));
}

}  // namespace vek
