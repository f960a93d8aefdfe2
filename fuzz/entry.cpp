// Loads whatever it is given as a description, with "overwrite", into a database that holds the example network,
// and holds the loader to its promises:
// - a refusal says why, and changes nothing;
// - whatever loads reads back and is stored again, with "overwrite", unchanged but for the numbers of access
//   lists, which grow at every reload;
// - no handle outlives its call.
#include <oci_host.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "load.h"
#include "schema.h"

namespace {

using Tables = std::map<std::string, std::vector<oci::Row>>;

[[noreturn]] void broken(const char* promise, const vek::host::Report& report) {
    std::fprintf(stderr, "%s\nresult %d, reason \"%s\"\n%s", promise, report.result, report.reason.c_str(),
                 vek::host::readable(report.lob).c_str());
    std::abort();
}

// Every table but PROJECT, whose rows hold the time of the load.
Tables contents(oci::Session& session) {
    Tables tables;
    for (const oci::Row& name : session.query("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        if (*name[0] != "PROJECT")
            tables[*name[0]] = session.query("SELECT * FROM " + *name[0] + " ORDER BY rowid");
    }
    return tables;
}

// Numbers the access lists of each node type 1, 2, ... in the order of their rows, in their entries too.
void renumber_access_lists(Tables& tables) {
    std::map<std::vector<std::optional<std::string>>, std::string> numbers;
    for (oci::Row& list : tables["DOMAINACCESSLIST"]) {
        std::string& number = numbers[{list[1], list[2], list[3]}];
        if (number.empty()) number = std::to_string(numbers.size());
        list[3] = number;
    }
    for (const char* entries : {"DOMAINACLLIST", "DOMAINEXTACL"}) {
        for (oci::Row& entry : tables[entries]) entry[3] = numbers[{entry[1], entry[2], entry[3]}];
    }
}

vek::host::Report load(oci::Session& session, const std::string& file, const Tables& before) {
    session.begin();
    vek::host::Report report = vek::host::load(session, file.c_str(), "overwrite");
    if (session.open_handles() != 0) broken("A handle outlived its call.", report);
    if (report.result != VEK_LOADED) {
        // A reason tells of a failed write, which leaves the rollback to the caller.
        if (report.reason.empty() && report.lob.empty()) broken("A refusal gave no reason.", report);
        if (report.reason.empty() && contents(session) != before) broken("A refusal changed rows.", report);
        session.rollback();
    } else {
        session.commit();
    }
    return report;
}

struct StoredExample {
    StoredExample() {
        vek::host::ensure_schema(session);
        const Tables none = contents(session);
        if (load(session, VEK_EXAMPLE, none).result != VEK_LOADED) std::abort();
        tables = contents(session);
    }
    oci::Session session{":memory:"};
    Tables tables;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const StoredExample example;
    static const std::string file = "/tmp/vek-fuzz-entry-" + std::to_string(getpid()) + ".net";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<long>(size));

    oci::Session session{":memory:"};
    session.copy_from(example.session);
    if (load(session, file, example.tables).result != VEK_LOADED) return 0;
    Tables first = contents(session);
    const vek::host::Report again = load(session, file, first);
    if (again.result != VEK_LOADED) broken("What loaded was refused when loaded again.", again);
    Tables second = contents(session);
    renumber_access_lists(first);
    renumber_access_lists(second);
    if (second != first) broken("Loading the same file again changed the stored rows.", again);
    return 0;
}
