// A database in which every column of every table holds something, whatever blocks there are to build it.
#pragma once

#include <vek/vekload.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/section.h"
#include "support/fixture.h"

namespace vek {
inline namespace fixture {

std::span<const VEK_table> all_tables();

// The tables that only this section fills. Those of the access lists belong to none.
std::vector<std::string> tables_of(Section section);

// Holds the network NET and, before it, another. In each table they have a row of distinct values with quotes in
// them, one of full-width texts, one of empty texts and one of single blanks; sub-lists have two entries for each.
// The access lists have the usages snmp, one that no section knows, QOS and route-filter, in that order.
class FilledDatabase : public Database {
public:
    static constexpr int net = 8;

    FilledDatabase();

    // Both touch only the rows of NET.
    void update(std::string_view table, std::string_view assignments);
    void erase(std::string_view table, std::string_view condition = "1 = 1");

    std::vector<std::string> values(std::string_view table, std::string_view columns);
};

// Puts a test in the middle of a run on NET, with all that is stored read back into the model.
class OpenRun {
public:
    explicit OpenRun(Database& db);
    OpenRun(const OpenRun&) = delete;
    OpenRun& operator=(const OpenRun&) = delete;
    ~OpenRun();

    // Those since the last call.
    std::vector<std::string> messages();

private:
    oci::Lob lob_;
    std::size_t seen_ = 0;
};

}  // namespace fixture
}  // namespace vek
