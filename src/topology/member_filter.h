// The variables by which the members of a connection type or of a logical path are matched:
//
//     MEMBERFILTER = ( region , tier )
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "core/tokenizer.h"
#include "model/record_list.h"

namespace vek {

// The filters of one block.
class MemberFilters {
public:
    explicit MemberFilters(int connectionno) : connectionno_{connectionno} {}

    // Reads what follows the keyword. Each list numbers its variables from 1.
    template <class Record>
    void extract_memberfilters(Input& file, RecordList<Record>& filters) {
        int sequence = 0;
        for (const std::string& name : read_list(file)) {
            filters.append({.connectionno = connectionno_, .sequence = ++sequence, .variablename = name});
        }
    }

    const std::unordered_set<std::string>& variables() const { return variables_; }

private:
    std::vector<std::string> read_list(Input& file);

    int connectionno_;
    std::unordered_set<std::string> variables_;
};

}  // namespace vek
