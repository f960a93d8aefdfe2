// Damages examples/provider.net at each of its tokens: cut off just after it, without it, with it doubled, and
// swapped with the next. Whatever the damage, a load ends in time, loads or refuses, and leaves no handle open;
// a refusal says why and writes nothing. What loads is only judged where the damage cannot matter: a cut stores
// some of the rows of the whole, and a text whose tokens are those of the whole stores exactly its rows.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "core/text.h"
#include "load.h"
#include "support/fixture.h"

namespace vek {
namespace {

using Clock = std::chrono::steady_clock;
using Tables = std::map<std::string, std::vector<std::string>>;

struct Span {
    std::size_t begin, end;
};

constexpr bool is_punctuation(char c) { return std::string_view{"=();,#.&>"}.find(c) != std::string_view::npos; }

// As the language splits it. A comment, from a word that begins with -- to the end of its line, is none.
std::vector<Span> tokens_of(std::string_view text) {
    std::vector<Span> tokens;
    std::size_t at = 0;
    for (;;) {
        while (at < text.size() && is_space(text[at])) ++at;
        if (at == text.size()) return tokens;
        const std::size_t begin = at++;
        if (text[begin] == '"') {
            at = std::min(text.find('"', at), text.size() - 1) + 1;
        } else if (!is_punctuation(text[begin])) {
            while (at < text.size() && !is_space(text[at]) && !is_punctuation(text[at])) ++at;
            if (text.substr(begin, at - begin).starts_with("--")) {
                at = std::min(text.find('\n', at), text.size());
                continue;
            }
        }
        tokens.push_back({begin, at});
    }
}

std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    for (const Span token : tokens_of(text)) words.push_back(text.substr(token.begin, token.end - token.begin));
    return words;
}

enum class Damage { cut, deleted, doubled, swapped };

struct Mutation {
    Damage damage;
    std::size_t token;
};

class Example {
public:
    Example() : text_(read_file(VEK_SOURCE_DIR "/examples/provider.net")), tokens_(tokens_of(text_)) {}

    const std::string& text() const { return text_; }
    const std::vector<Span>& tokens() const { return tokens_; }
    std::string_view word(std::size_t index) const {
        return std::string_view{text_}.substr(tokens_[index].begin, tokens_[index].end - tokens_[index].begin);
    }

    // Blanks keep the neighbours of a token apart wherever it moves.
    std::string damaged(Mutation mutation) const {
        const std::string_view text = text_;
        const Span token = tokens_[mutation.token];
        const std::string_view itself = word(mutation.token);
        std::string result{text.substr(0, token.begin)};
        switch (mutation.damage) {
        case Damage::cut: return result += itself;
        case Damage::deleted: return (result += ' ') += text.substr(token.end);
        case Damage::doubled: return ((result += itself) += ' ') += text.substr(token.begin);
        case Damage::swapped:
            const Span next = tokens_[mutation.token + 1];
            const std::string_view between = text.substr(token.end, next.begin - token.end);
            (result += word(mutation.token + 1)) += between.empty() ? " " : between;
            return (result += itself) += text.substr(next.end);
        }
        return result;
    }

    std::string describe(Mutation mutation) const {
        static constexpr const char* damages[] = {"cut off after", "without", "doubling", "swapping with the next"};
        const auto line = std::count(text_.begin(), text_.begin() + tokens_[mutation.token].begin, '\n') + 1;
        return std::string(damages[static_cast<int>(mutation.damage)]) + " token " +
               std::to_string(mutation.token) + ", '" + std::string(word(mutation.token)) + "' on line " +
               std::to_string(line);
    }

    bool same_tokens(std::string_view text) const { return words_of(text) == words_of(text_); }

private:
    std::string text_;
    std::vector<Span> tokens_;
};

// Ends the process when a load outlives its limit, so that a hang fails the run instead of stalling it.
class Watchdog {
public:
    explicit Watchdog(Clock::duration limit) : limit_(limit), thread_([this] { watch(); }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        {
            const std::lock_guard lock{mutex_};
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void arm(std::string what) {
        {
            const std::lock_guard lock{mutex_};
            what_ = std::move(what);
            deadline_ = Clock::now() + limit_;
        }
        wake_.notify_one();
    }
    void disarm() {
        const std::lock_guard lock{mutex_};
        what_.clear();
    }

private:
    void watch() {
        std::unique_lock lock{mutex_};
        while (!done_) {
            if (what_.empty()) {
                wake_.wait(lock);
            } else if (Clock::now() < deadline_) {
                wake_.wait_until(lock, deadline_);
            } else {
                std::fprintf(stderr, "A load took too long: %s\n", what_.c_str());
                std::abort();
            }
        }
    }

    const Clock::duration limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::string what_;  // of the load under way
    Clock::time_point deadline_;
    std::thread thread_;
};

// Of rows inserted, updated or deleted since the database was opened.
std::string changes(Database& db) { return db.rows("SELECT total_changes()").at(0); }

// Sorted, and without PROJECT, whose rows hold the time of the load.
Tables stored(Database& db) {
    Tables tables = db.dump();
    tables.erase("PROJECT");
    for (auto& [name, rows] : tables) std::ranges::sort(rows);
    return tables;
}

bool within(const Tables& part, const Tables& whole) {
    return std::ranges::all_of(
        part, [&whole](const auto& table) { return std::ranges::includes(whole.at(table.first), table.second); });
}

const Tables& stored_whole(const Example& example) {
    static const Tables tables = [&example] {
        Database db;
        const TemporaryFolder folder;
        EXPECT_TRUE(db.load_file(folder.write("whole.net", example.text())).loaded());
        return stored(db);
    }();
    return tables;
}

// What is wrong with the load of a damaged text: nothing if it is empty. The database is as before it.
std::string fault_of_load(Database& db, const std::string& file, const Example& example, Mutation mutation,
                          const std::string& text) {
    oci::Session& session = db.session();
    const std::string changes_before = changes(db);
    session.begin();
    const host::Report report = host::load(session, file.c_str(), "");
    std::string fault;
    if (session.open_handles() != 0) fault += " left handles open;";
    if (report.result == VEK_LOADED) {
        const bool cut = mutation.damage == Damage::cut;
        if (cut || example.same_tokens(text)) {
            const Tables tables = stored(db);
            if (cut && !within(tables, stored_whole(example))) fault += " stored rows that the whole does not;";
            if (!cut && tables != stored_whole(example)) fault += " stored other rows than the whole;";
        }
    } else {
        std::vector<std::string> messages = host::split_messages(report.lob);
        std::erase(messages, "EXITING DUE TO ERRORS, DATABASE TABLES ARE NOT CHANGED\n");
        if (report.result != VEK_FAILED) fault += " gave " + std::to_string(report.result) + ';';
        if (report.reason.empty() && messages.empty()) fault += " refused without a message;";
        if (changes(db) != changes_before) fault += " refused but changed rows;";
    }
    session.rollback();
    return fault;
}

// The tokens spread over a few tests, which the processes of the run share out: those of slice n are n, n +
// slices...
constexpr int slices = 16;

// Every token is cut off after, but each other damage only befalls one token in `stride`: under the sanitizers
// every damage at every token takes over twenty minutes of one processor, the cuts alone four. Odd, so that each
// slice meets every damage.
constexpr std::size_t stride = 17;

bool done(Mutation mutation) {
    return mutation.damage == Damage::cut || mutation.token % stride == static_cast<std::size_t>(mutation.damage);
}

class Mutations : public testing::TestWithParam<int> {};

TEST_P(Mutations, AreLoadedOrRefusedSoundly) {
    const Example example;
    const TemporaryFolder folder;
    const std::string file = folder.path("damaged.net");
    Database db;
    Watchdog watchdog{std::chrono::seconds(30)};
    std::vector<std::string> faults;
    for (std::size_t token = GetParam(); token < example.tokens().size(); token += slices) {
        for (const Damage damage : {Damage::cut, Damage::deleted, Damage::doubled, Damage::swapped}) {
            const Mutation mutation{damage, token};
            if (!done(mutation) || (damage == Damage::swapped && token + 1 == example.tokens().size())) continue;
            const std::string text = example.damaged(mutation);
            folder.write("damaged.net", text);
            watchdog.arm(example.describe(mutation));
            const std::string fault = fault_of_load(db, file, example, mutation, text);
            watchdog.disarm();
            if (!fault.empty()) faults.push_back(example.describe(mutation) + ':' + fault);
        }
    }
    EXPECT_THAT(faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OfTheExample, Mutations, testing::Range(0, slices));

}  // namespace
}  // namespace vek
