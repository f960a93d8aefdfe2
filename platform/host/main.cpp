// The vekload command. It stands where a stored procedure would: it owns the session and its transaction.
#include <oci_host.h>

#include <exception>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "load.h"
#include "schema.h"

namespace vek::host {
namespace {

enum ExitStatus { success = 0, not_started = 1, not_loaded = 2 };

constexpr std::string_view usage =
    "Usage: vekload [--db FILE] [--overwrite | --overwritedata] [--raw] DESCRIPTION\n";

constexpr std::string_view help = R"(
Checks a network description and stores it in a database. A faulty description changes nothing.

  --db FILE        the database, created if it is missing (default: networks.db)
  --overwrite      let a TOPOLOGY section reload a stored network, with every check in force
  --overwritedata  the same without the change checks; a TOPOLOGY or CUSTOMER section also
                   deletes the data that depends on it, unless the description brings it again
  --raw            print the messages exactly as the library wrote them, each followed by <br>
  --help           print this text

Messages go to standard output, the result to standard error.
Exit status: 0 loaded, 2 refused or failed, 1 wrong usage or a database that cannot be opened.
)";

struct Arguments {
    std::string database = oci::default_database;
    // Stays empty when neither overwrite switch is given, which the library takes as no option.
    std::string option;
    std::string description;
    bool raw = false;
    bool help = false;
};

// A type of its own lets main answer a wrong command line with the usage text and status 1.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the words in order from index 1, past the program name. A fault before --help still
// throws; whatever follows --help goes unread.
Arguments parse_arguments(std::span<char*> words) {
    Arguments arguments;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string word = words[i];
        if (word == "--help") return {.help = true};
        if (word == "--raw") {
            arguments.raw = true;
        } else if (word == "--db") {
            // The bound is tested before the word is read, so a trailing --db throws instead of
            // reading past the span. An empty name is refused because SQLite opens a temporary
            // database for it.
            if (++i == words.size() || *words[i] == '\0') throw UsageError("--db needs the name of a file");
            arguments.database = words[i];
        } else if (word == "--overwrite" || word == "--overwritedata") {
            if (!arguments.option.empty()) throw UsageError("give only one of --overwrite and --overwritedata");
            // Dropping the two dashes leaves exactly the word that VEK_parsefile expects.
            arguments.option = word.substr(2);
        } else if (word.starts_with('-')) {
            // A description whose name begins with a dash has to be given with a path, such as
            // ./-net.
            throw UsageError("there is no option " + word);
        } else if (!arguments.description.empty()) {
            throw UsageError("only one description can be loaded at a time");
        } else {
            arguments.description = word;
        }
    }
    if (arguments.description.empty()) throw UsageError("no description was given");
    return arguments;
}

ExitStatus load_description(oci::Session& session, const Arguments& arguments) {
    // An exception before load returns leaves this default: VEK_FAILED, with no messages and no
    // reason to print.
    Report report;
    std::string failure;
    try {
        // Commits a transaction of its own, so it has to finish before begin() opens the one for
        // the load.
        ensure_schema(session);
        session.begin();
        report = load(session, arguments.description.c_str(), arguments.option.c_str());
        // If the commit throws, the result already reads VEK_LOADED; the test for success below
        // therefore looks at failure as well.
        report.result == VEK_LOADED ? session.commit() : session.rollback();
    } catch (const oci::Error& error) {
        failure = error.what();  // closing the session rolls back
    }

    // Only now, so that a slow or vanished reader of the output cannot hold up the transaction.
    std::cout << (arguments.raw ? report.lob : readable(report.lob));
    if (!report.reason.empty()) std::cerr << report.reason << (report.reason.ends_with('\n') ? "" : "\n");
    if (report.result == VEK_LOADED && failure.empty()) {
        std::cerr << "vekload: loaded " << arguments.description << " into " << arguments.database << '\n';
        return success;
    }
    if (!failure.empty()) std::cerr << "Database error: " << failure << '\n';
    std::cerr << "vekload: " << arguments.description << " was not loaded; " << arguments.database
              << " is unchanged\n";
    return not_loaded;
}

ExitStatus run(const Arguments& arguments) {
    if (arguments.help) {
        std::cout << usage << help;
        return success;
    }
    std::optional<oci::Session> session;
    try {
        // Opened in a try block of its own, because a database that cannot be opened gives status
        // 1, while an error during the load gives 2.
        session.emplace(arguments.database);
    } catch (const oci::Error& error) {
        std::cerr << "vekload: cannot open the database " << arguments.database << ": " << error.what() << '\n';
        return not_started;
    }
    return load_description(*session, arguments);
}

}  // namespace
}  // namespace vek::host

int main(int argc, char** argv) {
    using namespace vek::host;
    // UsageError derives from std::exception, so its handler has to come first; in the other order
    // a wrong option would end with status 2 and no usage text.
    try {
        return run(parse_arguments({argv, static_cast<std::size_t>(argc)}));
    } catch (const UsageError& error) {
        std::cerr << "vekload: " << error.what() << '\n' << usage;
        return not_started;
    } catch (const std::exception& error) {
        std::cerr << "vekload: " << error.what() << '\n';
        return not_loaded;
    }
}
