/*
 * Generates the rows of the filled test database from the schema and sorts the tables by section.
 * The list of tables drives it: insertions turns each table into INSERT statements, with values
 * from literal, for two networks. Original runs these once and then adjusts some columns, and each
 * FilledDatabase starts as a copy of it. OpenRun is separate: it opens a session on a database and
 * reads the network into the global model, so only one may exist at a time.
 */
#include "store/stored_network.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/format.h"
#include "core/session.h"
#include "core/text.h"
#include "load.h"
#include "model/record_list.h"
#include "store/read_back.h"
#include "support/descriptions.h"

namespace vek {
inline namespace fixture {
namespace {

// The values take part in arithmetic: literal subtracts them from a number's last digit, and
// adjustments picks usages by that digit. Reordering them changes both.
enum Shape { distinct, full_width, empty, blank, second_entry };

// Compares whole words and minds the case. A plain substring search would find DOMAIN inside
// DOMAINQUEUES and give it to the wrong section.
bool among(std::string_view names, std::string_view name) {
    return std::ranges::count(split_words(names, ' '), name) > 0;
}

// The columns of a table of entries that do not repeat their record's.
struct Entries {
    // The ordinal column numbers the entries of a record from 1. If it is empty it matches no
    // column, and if own_columns is empty the table gets one row for each shape.
    std::string_view ordinal, own_columns;
};

const std::map<std::string_view, Entries> entry_tables{
    {"SYSTEMLISTVALUES", {"", "displayname elementvalue"}},
    {"CUSTCONNQOSPOLICY", {"sequence", "qospolicylistname policyname"}},
    {"CUSTCONNNODESLB", {"", "nodeinstance loopbacktype isloopback lbinstance"}},
    {"QOSMATCHRULECLASS", {"sequence", "matchtype matchvalue matchnegated"}},
    {"QOSDROPRULECLASS", {"sequence", "dropsubtype dropparam1 dropparam2"}},
    {"QOSPOLICEACTIONCLASS", {"subsequence", "actiontype action actionvalue"}},
    {"QOSSUBQUEUECLASS", {"sequence", "subqueuename queuebandwidth isdefault matchrule markrule repeatby"}},
};

// A value depends on the column's name alone, which ties the rows of one table to those of another. Later rows
// sort before earlier ones, so any reordering shows.
std::string literal(const VEK_column& column, Shape shape) {
    // The map lasts for the whole process, so a column name keeps its number across tables and
    // networks. That is what makes an entry's policyid equal to the one in its record.
    static std::map<std::string, int> ids;
    const int id = ids.emplace(column.name, static_cast<int>(ids.size())).first->second;
    // With id 4 the four shapes give 49, 48, 47 and 46, and a second entry gives 45. Ten numbers
    // for each id keep the columns apart.
    if (column.kind == VEK_NUMBER) return std::to_string(id * 10 + 9 - shape);
    switch (shape) {
    case distinct: return formatted("'z''%d;--'", id);
    // The letter and four digits take five characters and the filler the rest, so the column must
    // be at least five wide and ids must stay below 9000.
    case full_width: return formatted("'y%d%s'", id + 1000, std::string(column.width - 5, '\xE9'));
    case empty: return "NULL";
    case blank: return "' '";
    default: return formatted("'a%d'", id);
    }
}

std::string insertions(const VEK_table& table, int network) {
    const auto found = entry_tables.find(table.name);
    const Entries entries = found == entry_tables.end() ? Entries{} : found->second;
    std::string sql;
    for (const Shape shape : {distinct, full_width, empty, blank}) {
        for (int entry = 1; entry <= (entries.own_columns.empty() ? 1 : 2); ++entry) {
            sql += formatted("INSERT INTO %s VALUES (%d", table.name, network);
            // The first column is the network number, which is already written.
            for (const VEK_column& column : std::span{table.columns, table.column_count}.subspan(1)) {
                // A second entry changes just its own columns. The others repeat the first entry's
                // values, which ties both to the same record.
                const bool differs = entry == 2 && among(entries.own_columns, column.name);
                sql += ',';
                sql += column.name == entries.ordinal ? std::to_string(entry)
                                                      : literal(column, differs ? second_entry : shape);
            }
            sql += ");\n";
        }
    }
    return sql;
}

// What the writer always stores in these columns, and the usages of the access lists.
constexpr std::string_view adjustments = R"(
    UPDATE domainaddrsummary SET asn = printf('%-301.5s', asn);
    UPDATE domainbgpaddragrr SET networkaddr = printf('%.5s ', networkaddr);
    UPDATE custconntypes SET addressmode = NVL(addressmode, 'AUTOMATIC');
    UPDATE qospolicyclass SET usage2 = direction;
    UPDATE qossubqueueclass SET owner = classrulename, usage1 = 'POLICY',
        usage2 = (SELECT direction FROM qospolicyclass WHERE policyid = qossubqueueclass.policyid);
    UPDATE domainaccesslist SET usage = CASE sequence % 10
        WHEN 9 THEN 'snmp' WHEN 7 THEN 'QOS' WHEN 6 THEN 'route-filter' ELSE usage END;
)";

// Filled once and then only copied. The adjustments have no condition on networkid and so change
// both networks; the direction looked up for a subqueue may come from either, as both hold the
// same values.
struct Original : Database {
    Original() {
        constexpr int other = FilledDatabase::net - 1;
        execute(formatted("INSERT INTO networks (networkid, networkname) VALUES (%d, 'OTHER')", other));
        // The rows added below carry the number net, so this load has to create the network under
        // that number.
        EXPECT_TRUE(load(bare_topology("")).loaded());
        for (const VEK_table& table : all_tables()) {
            if (among("NETWORKS PROJECT", table.name)) continue;
            execute(insertions(table, other) + insertions(table, FilledDatabase::net));
        }
        execute(adjustments);
    }
};

constexpr std::string_view routing_tables =
    "DOMAINSTATICROUTE DOMAINPROTOCOLS DOMAINPASSIVEINT DOMAINADDRSUMMARY DOMAINREDIST DOMAINOSPFDEFAULT "
    "DOMAINNODEAREAS DOMAINNODEAREARANGES DOMAINCONNAREAS DOMAINDISTLIST DOMAINOFFSETLIST DOMAINROUTEMAP "
    "DOMAINFILTERLIST DOMAINMAPCLASS";

// Names are matched in capitals, as the schema gives them. A table that no other section claims
// falls to topology, so a new table of another section must be added here.
bool belongs(std::string_view table, Section section) {
    const auto begins = [table](auto... starts) { return (table.starts_with(starts) || ...); };
    switch (section) {
    case Section::customer: return begins("CUST", "POOLCLASSMAPPING");
    case Section::qos: return begins("QOS", "SERVICEENROLLVARS");
    case Section::firewall: return among("DOMAINQUEUES DOMAINCUSTSUBQ", table);
    case Section::routing:
        return begins("DOMAINBGP", "DOMAINPREFIX", "ROUTEMAP", "PIM", "MSDP", "IGMP", "DVMRP") ||
               among(routing_tables, table);
    // The recursion ends after one step, because each inner call names a section with a case of
    // its own.
    default:
        return !among("PROJECT DOMAINACCESSLIST DOMAINACLLIST DOMAINEXTACL", table) &&
               !belongs(table, Section::customer) && !belongs(table, Section::qos) &&
               !belongs(table, Section::firewall) && !belongs(table, Section::routing);
    }
}

}  // namespace

std::span<const VEK_table> all_tables() {
    std::size_t count = 0;
    const VEK_table* first = VEK_tables(&count);
    return {first, count};
}

std::vector<std::string> tables_of(Section section) {
    std::vector<std::string> names;
    for (const VEK_table& table : all_tables()) {
        if (belongs(table.name, section)) names.emplace_back(table.name);
    }
    return names;
}

FilledDatabase::FilledDatabase() {
    // Built when the first object is made, so a failed check inside it is reported by whichever
    // test came first. Tests change their copies, not this one.
    static Original original;
    session().copy_from(original.session());
}

void FilledDatabase::update(std::string_view table, std::string_view assignments) {
    execute(formatted("UPDATE %s SET %s WHERE networkid = %d", table, assignments, net));
}

// The brackets keep a condition with OR in it from reaching the rows of the other network.
void FilledDatabase::erase(std::string_view table, std::string_view condition) {
    execute(formatted("DELETE FROM %s WHERE networkid = %d AND (%s)", table, net, condition));
}

std::vector<std::string> FilledDatabase::values(std::string_view table, std::string_view columns) {
    // Ordering by rowid gives the rows as they were inserted, which tests of the writing order
    // depend on.
    return rows(formatted("SELECT %s FROM %s WHERE networkid = %d ORDER BY rowid", columns, table, net));
}

OpenRun::OpenRun(Database& db) {
    open_session(db.session().context(), lob_.locator());
    networkid = FilledDatabase::net;
    EXPECT_TRUE(retrieve_data(Section::firewall, false)) << lob_.text();
}

OpenRun::~OpenRun() {
    // The model is released while the session is still open. The LOB is a member and so outlives
    // this body, which keeps its locator valid until the session is closed.
    createfile = 0;
    releasememory();
    close_session();
}

std::vector<std::string> OpenRun::messages() {
    // The exchange stores the new length and hands back the old one as the start. After 30
    // characters have been read, the next call begins at 30.
    return host::split_messages(lob_.text().substr(std::exchange(seen_, lob_.text().size())));
}

}  // namespace fixture
}  // namespace vek
