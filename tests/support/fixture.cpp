/*
 * Gives tests a database to load into, temporary folders to work in and a shell to run commands
 * with. A load written as text goes into a file in a temporary folder, through the host's load
 * inside a transaction, and comes back as an Outcome with its messages split. Rows are read back
 * as joined text, so that a test can compare them with plain strings.
 */
#include "support/fixture.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "load.h"
#include "schema.h"

namespace vek {
inline namespace fixture {
namespace {

// Copying the schema is several times quicker than creating it.
struct EmptyDatabase {
    // The session is initialised before this body runs, although it is declared below.
    EmptyDatabase() { host::ensure_schema(session); }
    oci::Session session{":memory:"};
};

}  // namespace

std::vector<std::string> Outcome::errors() const {
    std::vector<std::string> kept = messages;
    // Only an exact match in last place is dropped, so a refusal that lacks the closing line keeps
    // all its messages.
    if (!kept.empty() && kept.back() == "EXITING DUE TO ERRORS, DATABASE TABLES ARE NOT CHANGED\n") {
        kept.pop_back();
    }
    return kept;
}

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    out << "result " << outcome.result << ", status " << outcome.status << ", reason "
        << testing::PrintToString(outcome.reason);
    for (const std::string& message : outcome.messages) out << "\n  " << testing::PrintToString(message);
    return out;
}

Database::Database() : session_(":memory:") {
    // Built when the first Database is made, then copied into each one.
    static const EmptyDatabase empty;
    session_.copy_from(empty.session);
}

Outcome Database::load(std::string_view description, const char* option) {
    const TemporaryFolder folder;
    // The folder lives until load_file has returned, so the file exists for the whole load.
    return load_file(folder.write("description.net", description), option);
}

Outcome Database::load_file(const std::string& file, const char* option) {
    session_.begin();
    const host::Report report = host::load(session_, file.c_str(), option);
    // Any result but VEK_LOADED undoes what the load wrote, so tests can expect unchanged tables
    // after a failure.
    report.result == VEK_LOADED ? session_.commit() : session_.rollback();
    return {report.result, report.status, report.reason, host::split_messages(report.lob)};
}

std::vector<std::string> Database::rows(std::string_view sql) {
    std::vector<std::string> result;
    for (const oci::Row& row : session_.query(sql)) {
        std::string& line = result.emplace_back();
        // Each value brings its own bar and the last bar is removed: 1 and NULL give "1||", then
        // "1|".
        for (const auto& value : row) line += value.value_or("") + '|';
        line.pop_back();
    }
    return result;
}

std::map<std::string, std::vector<std::string>> Database::dump() {
    std::map<std::string, std::vector<std::string>> tables;
    for (const std::string& name : rows("SELECT upper(name) FROM sqlite_master WHERE type = 'table'")) {
        // Without an order SQLite may return rows in any sequence, and two dumps could differ
        // without a change.
        tables[name] = rows("SELECT * FROM " + name + " ORDER BY rowid");
    }
    return tables;
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "vekload-XXXXXX") {
    // mkdtemp replaces the X's in place, so path_ is the template before the call and the folder's
    // name after it.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure there and does not throw out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::path(std::string_view name) const { return path_ + '/' + std::string(name); }

std::string TemporaryFolder::write(std::string_view name, std::string_view content) const {
    std::string file = path(name);
    // The flush brings a failed write to light while the stream can still be tested.
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush)) {
        throw std::runtime_error("cannot write " + file);
    }
    return file;
}

Shell TemporaryFolder::run(const std::string& line) const {
    // The output goes to a second folder, so that the command doesn't find these files in its own.
    const TemporaryFolder streams;
    // The parentheses make the redirection cover the whole line, even if it holds several
    // commands.
    const std::string redirected = "cd " + shell_word(path_) + " && (" + line + ") >" +
                                   shell_word(streams.path("out")) + " 2>" + shell_word(streams.path("err"));
    const int status = std::system(redirected.c_str());
    return {WEXITSTATUS(status), read_file(streams.path("out")), read_file(streams.path("err"))};
}

// For example, it's becomes 'it'\''s'.
std::string shell_word(std::string_view text) {
    std::string word = "'";
    for (const char c : text) {
        if (c == '\'') {
            word += "'\\''";  // closes the quotes, gives the quote, and opens them again
        } else {
            word += c;
        }
    }
    return word + "'";
}

std::string read_file(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    // An empty file sets the fail bit of content, but the result is still an empty string.
    content << file.rdbuf();
    return content.str();
}

}  // namespace fixture
}  // namespace vek
