/*
 * Times loads of one shape by writing three descriptions of it to a temporary folder and loading
 * them into copies of prepared databases. Each timed load and each floor measurement runs in a
 * process of its own, and the least time of all runs is kept. Within a run the full network goes
 * first: the database it leaves behind supplies the rows for the floor and the starting point for
 * the small network beside a large one, and in the end the row count.
 */
#include "measure.h"

#include <fcntl.h>
#include <oci_host.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "floor.h"
#include "load.h"
#include "process.h"
#include "schema.h"

namespace vek::bench {
namespace {

using Path = std::filesystem::path;

constexpr std::size_t small_rows = 500;

// Owns the folder and removes it at the end. It cannot be copied, since the first copy to go would
// delete the folder under the other.
class Scratch {
public:
    Scratch() {
        // mkdtemp replaces the X's inside the string itself, so folder_ holds the real name from
        // here on.
        if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make the folder " + folder_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    ~Scratch() {
        // Taking an error code keeps a failed removal from throwing out of the destructor, which
        // could end the program during another exception.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    Path operator/(std::string_view name) const { return Path{folder_} / name; }

private:
    std::string folder_ = std::filesystem::temp_directory_path() / "vek_bench-XXXXXX";
};

Path describe(const Scratch& scratch, const Shape& shape, std::string_view network, std::size_t rows) {
    Path description = scratch / network;
    std::ofstream out{description};
    generate(out, shape, network, rows);
    // Flushing brings out write errors that the buffer would hide, and a file that could not be
    // opened fails here too.
    if (!out.flush()) throw std::runtime_error("cannot write " + description.string());
    return description;
}

void create_schema(const Path& database) {
    oci::Session session{database};
    host::ensure_schema(session);
}

// The copy is flushed, or the next commit would pay for writing it.
void copy_database(const Path& from, const Path& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    const int copy = open(to.c_str(), O_RDWR);
    fsync(copy);
    close(copy);
}

// What the command does, from opening the database to closing it.
void load(const Path& database, const Path& description, const char* option) {
    oci::Session session{database};
    host::ensure_schema(session);
    session.begin();
    const host::Report report = host::load(session, description.c_str(), option);
    // Any message counts as a failure, even from a load that succeeded. Throwing here skips the
    // commit.
    if (report.result != VEK_LOADED || !report.lob.empty()) {
        throw std::runtime_error(host::readable(report.lob.substr(0, 1000)) + report.reason);
    }
    session.commit();
}

// Loads a description into `database`, made a copy of `start`, and then reloads it. Returns the peak of memory.
std::size_t load_twice(const Path& start, const Path& database, const Path& description, Times& best) {
    const auto cost = [&](const char* option) {
        // The clock and the peak are read inside the new process, so neither includes its start or
        // the copying of files.
        return in_own_process([&] { return cost_of([&] { load(database, description, option); }); });
    };
    copy_database(start, database);
    const Cost first = cost("");
    // The reload works on the rows that the first load has just committed to the same file, so the
    // two cannot be swapped.
    const Cost second = cost("overwrite");
    best = {std::min(best.load, first.seconds), std::min(best.reload, second.seconds)};
    return std::max(first.peak_bytes, second.peak_bytes);
}

}  // namespace

Figures measure(const Shape& shape, std::size_t rows, std::size_t runs) {
    const Scratch scratch;
    const Path full = describe(scratch, shape, "FULL", rows);
    const Path fraction = describe(scratch, shape, "FRACTION", rows / growth_factor);
    const Path small = describe(scratch, shape, "SMALL", small_rows);
    const Path empty = scratch / "empty.db", loaded = scratch / "loaded.db", other = scratch / "other.db";
    create_schema(empty);

    // Each run takes every measurement once, so that a busy spell of the machine does not fall on one of them
    // alone.
    Figures figures;
    for (std::size_t run = 0; run < runs; ++run) {
        figures.peak_bytes = std::max(figures.peak_bytes, load_twice(empty, loaded, full, figures.full));
        copy_database(empty, other);
        const Cost floor = in_own_process([&] { return insert_same_rows(loaded, other); });
        figures.floor = std::min(figures.floor, floor.seconds);
        load_twice(empty, other, fraction, figures.fraction);
        load_twice(empty, other, small, figures.alone);
        load_twice(loaded, other, small, figures.beside);
    }
    // At least one run must have taken place, or there is no database to count.
    figures.rows = count_rows(loaded);
    return figures;
}

}  // namespace vek::bench
