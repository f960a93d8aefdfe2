// Database calls that fail, as the call interface can make them fail.
#include <algorithm>
#include <cstdlib>
#include <map>

#include "load.h"
#include "support/fixture.h"

namespace vek {
namespace {

using oci::Call;

const std::string example = VEK_SOURCE_DIR "/examples/provider.net";

// The next call to fail after the nth of so many. VEK_EVERY_CALL=1 fails each in turn, which takes a minute or
// more; by default a dozen of each kind, spread from the first to the last, keep the run short.
std::size_t after(std::size_t nth, std::size_t calls) {
    static const bool every_call = std::getenv("VEK_EVERY_CALL") != nullptr;
    const std::size_t step = every_call ? 1 : std::max<std::size_t>(1, calls / 12);
    return nth < calls && nth + step > calls ? calls : nth + step;
}

// Loads the example, then fails a call of the load of the description in one run after another. Each run must be
// refused with a reason and change nothing, or store what a run without a fault stores.
void expect_faults_handled(const std::string& description, const char* option) {
    const Call kinds[] = {Call::get_environment, Call::allocate, Call::prepare, Call::bind,
                          Call::define,          Call::execute,  Call::fetch};
    Database stored;
    ASSERT_TRUE(stored.load_file(example).loaded());
    const auto before = stored.dump();

    Database db;
    db.session().copy_from(stored.session());
    std::map<Call, std::size_t> calls;
    for (const Call kind : kinds) calls[kind] = db.session().calls(kind);
    ASSERT_TRUE(db.load(description, option).loaded());
    for (const Call kind : kinds) calls[kind] = db.session().calls(kind) - calls[kind];
    const auto loaded = db.dump();
    db.session().copy_from(stored.session());

    for (const Call kind : kinds) {
        for (std::size_t nth = 1; nth <= calls[kind]; nth = after(nth, calls[kind])) {
            const std::size_t start = db.session().calls(kind);
            db.session().fail(kind, nth);
            const Outcome outcome = db.load(description, option);
            SCOPED_TRACE(testing::Message()
                         << "call " << nth << " of kind " << static_cast<int>(kind) << ": " << outcome);
            ASSERT_GE(db.session().calls(kind) - start, nth) << "the run did not reach the call";
            EXPECT_EQ(db.session().open_handles(), 0U);
            if (outcome.loaded()) {
                EXPECT_EQ(db.dump(), loaded);
                db.session().copy_from(stored.session());
                continue;
            }
            EXPECT_EQ(outcome.status, 0);
            EXPECT_FALSE(outcome.reason.empty() && outcome.errors().empty()) << "a failure needs a reason";
            EXPECT_EQ(db.dump(), before);
        }
    }
}

TEST(Faults, AReloadOfTheExampleIsRefusedUnchangedOrStoresTheRightRows) {
    expect_faults_handled(read_file(example), "overwrite");
}

// Here all that is stored is read back and written again, so a read that is cut short loses rows.
TEST(Faults, AnEmptySectionThatRewritesAllIsRefusedUnchangedOrStoresTheRightRows) {
    expect_faults_handled("NETWORKNAME = NORTHWIND, SECTION = FIREWALL\n", "");
}

// Without the caller's handles the run ends at once. A statement that cannot be allocated is only reported, and the
// first call on it ends the run.
TEST(Faults, TheSessionThatCannotBeHadIsReported) {
    const std::string closing = "EXITING DUE TO ERRORS, DATABASE TABLES ARE NOT CHANGED\n";
    const struct {
        Call call;
        std::size_t nth;
        std::string file, reason;
        std::vector<std::string> messages;
    } cases[] = {
        {Call::get_environment, 1, example, "Error in get oci env -1", {}},
        {Call::allocate, 1, example, "", {"Error  - injected fault\n", "Error  - OCI_INVALID_HANDLE\n", closing}},
        {Call::allocate, 2, example, "", {"Error  - injected fault\n", "Error  - OCI_INVALID_HANDLE\n", closing}},
        {Call::allocate, 2, "/no/such/file", "open failed for /no/such/file\n", {"Error  - injected fault\n"}},
    };
    Database db;
    ASSERT_TRUE(db.load_file(example).loaded());
    for (const auto& each : cases) {
        db.session().fail(each.call, each.nth);
        const Outcome outcome = db.load_file(each.file, "overwrite");
        EXPECT_EQ(std::tie(outcome.result, outcome.status, outcome.reason),
                  std::tuple(int{VEK_FAILED}, 0, each.reason));
        EXPECT_EQ(outcome.messages, each.messages);
        EXPECT_EQ(db.session().open_handles(), 0U);
    }
}

// A piece of the messages that cannot be written is left out, and the next piece takes its place.
TEST(Faults, AFailedMessageWriteLosesThatPieceAlone) {
    const std::string faulty = "NETWORKNAME = NET, SECTION = TOPOLOGY\nx END y END";
    Database db;
    const Outcome clean = db.load(faulty);
    std::vector<std::string> pieces;
    for (const std::string& message : clean.messages) pieces.insert(pieces.end(), {message, "<br>"});
    ASSERT_EQ(pieces.size(), 6U) << clean;

    for (std::size_t nth = 1; nth <= pieces.size(); ++nth) {
        std::string written;
        for (std::size_t i = 0; i < pieces.size(); ++i) written += i + 1 == nth ? "" : pieces[i];
        db.session().fail(Call::lob_write, nth);
        const Outcome outcome = db.load(faulty);
        EXPECT_EQ(std::tie(outcome.result, outcome.status), std::tuple(clean.result, clean.status));
        EXPECT_EQ(outcome.messages, host::split_messages(written)) << nth;
    }
}

}  // namespace
}  // namespace vek
