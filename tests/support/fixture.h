// Loads a description through the real entry into a real database:
//
//     Database db;
//     const Outcome outcome = db.load("NETWORKNAME = NET, SECTION = TOPOLOGY ...");
//     EXPECT_TRUE(outcome.loaded()) << outcome;
//     EXPECT_THAT(db.rows("SELECT networkid, networkname FROM networks"), ElementsAre("1|NET"));
//
// The build defines VEK_SOURCE_DIR, the project's root, and VEK_COMMAND, the path of the built command.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <oci_host.h>

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vek {
inline namespace fixture {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

struct Outcome {
    int result;
    int status;  // 1 unless the library cleared it
    std::string reason;
    std::vector<std::string> messages;  // exact, without their "<br>"

    bool loaded() const { return result == 0; }
    // The messages without the line that closes every refusal.
    std::vector<std::string> errors() const;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome);

class Database {
public:
    // A fresh one in memory, with the schema.
    Database();
    // The one in a file, as it is.
    explicit Database(const std::string& file) : session_(file) {}

    // Both commit on success and roll back on failure.
    Outcome load(std::string_view description, const char* option = "");
    Outcome load_file(const std::string& file, const char* option = "");

    // Each row as its values joined by "|", with nothing for NULL.
    std::vector<std::string> rows(std::string_view sql);
    // Any number of statements, which may be worded as the library words them.
    void execute(std::string_view sql) { session_.execute(sql); }
    // The rows of every table in stored order, by its name in capitals. Those of PROJECT hold the time of the load.
    std::map<std::string, std::vector<std::string>> dump();

    // To inject faults and count calls.
    oci::Session& session() { return session_; }

private:
    oci::Session session_;
};

// What a shell command line did.
struct Shell {
    int status;
    std::string out;
    std::string err;
};

// A new folder that is removed, with all that it holds, at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string path(std::string_view name = "") const;
    // Returns the file's path.
    std::string write(std::string_view name, std::string_view content) const;
    // Runs a line of the shell inside the folder.
    Shell run(const std::string& line) const;

private:
    std::string path_;
};

std::string read_file(const std::string& path);

// The text as one word of a shell line, whatever it holds.
std::string shell_word(std::string_view text);

}  // namespace fixture
}  // namespace vek
