/*
 * Runs the vekload command as a separate process in a temporary folder and checks its exit status,
 * its two output streams and the database it leaves. Most tests go through the shell and then open
 * the file anew; a dump taken before a refused, failed or killed load is compared with one taken
 * after it. Status 0 stands for success, 1 for wrong usage or a database that cannot be opened,
 * and 2 for a load that was refused or failed. Further tests cover loads that compete for the
 * lock, the installed tree, the exported symbols and the widths of the schema.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <sstream>
#include <thread>

#include "load.h"
#include "shapes.h"
#include "support/fixture.h"

namespace vek {
namespace {

std::string network(const std::string& name, const std::string& city = "Oslo") {
    return "NETWORKNAME = " + name + ", SECTION = TOPOLOGY\nNETWORK " + name + " BEGIN CITY = \"" + city + R"("
        ORGANIZATION = "o" ADDRESS = "a" COUNTRY = "c" NETWORKZONENAME = "n" EXPORTEDZONENAME = "e"
    END
)";
}

// Some 20,000 rows of the network A: more than the database keeps in memory before it writes into its file.
std::string large_network() {
    std::ostringstream text;
    // The result of the search is used directly, so a shape named lists has to exist.
    bench::generate(text, *std::ranges::find(bench::shapes(), "lists", &bench::Shape::name), "A", 20'000);
    return text.str();
}

class Command : public testing::Test {
protected:
    using Result = Shell;

    Command() { folder.write("a.net", network("A")); }

    Result shell(const std::string& line) const { return folder.run(line); }
    // The path of the command is quoted for the shell but the arguments are not, so one string can
    // hold several of them, or a quoted empty one.
    Result vekload(const std::string& arguments) const { return shell(shell_word(VEK_COMMAND) + " " + arguments); }
    // Opens a new connection at each call and creates the file if there is none. Used as a
    // temporary, it is closed again at the end of the statement and holds no lock against the next
    // load.
    Database database(const char* name = "networks.db") const { return Database{folder.path(name)}; }

    // Starts the command in the folder, with its output thrown away.
    pid_t start(const std::vector<std::string>& arguments) const {
        // The parent returns at once with the process id and must wait for the child itself.
        const pid_t child = fork();
        if (child != 0) return child;
        std::vector<char*> words{const_cast<char*>(VEK_COMMAND)};
        for (const std::string& word : arguments) words.push_back(const_cast<char*>(word.c_str()));
        // execv finds the end of the arguments by this null pointer.
        words.push_back(nullptr);
        const bool ready = chdir(folder.path().c_str()) == 0 && std::freopen("/dev/null", "w", stdout) &&
                           std::freopen("/dev/null", "w", stderr);
        if (ready) execv(VEK_COMMAND, words.data());
        // Reached only if the preparation or execv failed. The child must leave here without
        // returning, or a second copy of the test program would carry on with the tests.
        _exit(127);
    }

    TemporaryFolder folder;
};

TEST_F(Command, LoadsIntoANewDatabaseAndReloadsOnlyWithAnOption) {
    const Result first = vekload("a.net");
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, "");
    EXPECT_EQ(first.err, "vekload: loaded a.net into networks.db\n");
    const auto before = database().dump();

    folder.write("a.net", network("A", "Bergen"));
    const Result again = vekload("a.net");
    EXPECT_EQ(again.status, 2);
    EXPECT_THAT(again.out, StartsWith("Network data already exists."));
    EXPECT_EQ(again.err, "vekload: a.net was not loaded; networks.db is unchanged\n");
    EXPECT_EQ(database().dump(), before);

    // The city is set to the name of the option, so the row shows that this very reload was
    // written. The network keeps its number 1.
    for (const std::string option : {"overwrite", "overwritedata"}) {
        folder.write("a.net", network("A", option));
        EXPECT_EQ(vekload("a.net --" + option).status, 0);
        EXPECT_THAT(database().rows("SELECT networkid, city FROM networks"), ElementsAre("1|" + option));
    }
}

TEST_F(Command, PrintsEachMessageOnItsOwnLineOrTheLobAsItIs) {
    const std::string error = "Error: Invalid block type : nonsense @ 5\n";
    const std::string closing = "EXITING DUE TO ERRORS, DATABASE TABLES ARE NOT CHANGED\n";
    folder.write("bad.net", network("A") + "nonsense END\n");
    EXPECT_EQ(vekload("bad.net").out, error + closing);
    // In the raw form each message is followed by <br>, which the readable form drops.
    EXPECT_EQ(vekload("--raw bad.net").out, error + "<br>" + closing + "<br>");
    // A line break is added only where a message lacks one: after "open " but not after "lines".
    // The last piece counts as a message even without its closing <br>.
    EXPECT_EQ(host::readable("open <br>two\nlines\n<br>cut off"), "open \ntwo\nlines\ncut off\n");

    const Result missing = vekload("--raw none.net");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "open failed for none.net\nvekload: none.net was not loaded; networks.db is unchanged\n");
}

TEST_F(Command, ExplainsItsUsageAndThenTouchesNothing) {
    for (const char* arguments :
         {"", "a.net a.net", "--force a.net", "a.net --db", "--db '' a.net", "--overwrite --overwritedata a.net"}) {
        const Result wrong = vekload(arguments);
        EXPECT_EQ(wrong.status, 1) << arguments;
        EXPECT_THAT(wrong.err, HasSubstr("\nUsage: vekload")) << arguments;
    }
    const Result help = vekload("a.net --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, StartsWith("Usage: vekload"));
    // Checked after all the runs, so neither a wrong usage nor the help may have created the
    // default database.
    EXPECT_FALSE(std::filesystem::exists(folder.path("networks.db")));
}

TEST_F(Command, SaysWhyADatabaseCannotBeOpened) {
    // A missing folder, a folder in place of a file, and a text file that is no database. The last
    // is also the input, and must come through unchanged.
    for (const std::string file : {"no/such/folder.db", ".", "a.net"}) {
        const Result result = vekload("--db " + file + " a.net");
        EXPECT_EQ(result.status, 1) << file;
        EXPECT_THAT(result.err, StartsWith("vekload: cannot open the database " + file + ": "));
    }
    EXPECT_EQ(read_file(folder.path("a.net")), network("A"));
}

TEST_F(Command, AddsTheSchemaBesideOtherTablesButNeverPatchesIt) {
    // The file now exists with a foreign table only, so the command has to add its own tables even
    // though the load itself fails for want of an input file.
    database().execute("CREATE TABLE notes (note)");
    EXPECT_EQ(vekload("none.net").status, 2);
    EXPECT_EQ(database().dump().size(), 100U) << "a refusal keeps the new schema";

    // With one table gone the schema is not completed again: the load runs into the gap and has to
    // undo what it wrote before.
    database().execute("DROP TABLE dvmrpintclass");
    const auto before = database().dump();
    const Result result = vekload("--overwritedata a.net");
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.out, HasSubstr("no such table: DVMRPINTCLASS"));
    EXPECT_THAT(result.err, StartsWith("Error in writing to database\n"));
    EXPECT_EQ(database().dump(), before) << "the tables written before it are rolled back";
}

TEST_F(Command, AFailedCommitIsAFailedLoad) {
    ASSERT_EQ(vekload("a.net").status, 0);
    // Gives this table a row of network 1, so that overwriting the network has something to change
    // in it.
    database().execute("INSERT INTO dvmrpintclass (networkid) VALUES (1)");
    const auto before = database().dump();
    // The limit lets the journal be written, but not the last table's page, which the commit is the first to try.
    const Result result =
        shell("trap '' XFSZ; ulimit -f 400; " + shell_word(VEK_COMMAND) + " --overwritedata a.net");
    // The ignored XFSZ signal stays ignored in the command. A write past the size limit therefore
    // returns an error that the command can report, instead of ending the process.
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, StartsWith("Database error: "));
    EXPECT_EQ(database().dump(), before);
}

TEST_F(Command, LoadsThatMeetTakeTurns) {
    std::vector<std::future<Result>> loads;
    // There is no database yet, so the four loads also compete to create it and its schema.
    for (const std::string name : {"A", "B", "C", "D"}) {
        folder.write(name, network(name));
        // The launch policy forces threads of their own; deferred loads would run one by one at
        // get() and never meet. The name is captured by value because the loop variable is gone
        // before the thread is done.
        loads.push_back(std::async(std::launch::async, [this, name] { return vekload(name); }));
    }
    for (auto& load : loads) EXPECT_THAT(load.get().err, StartsWith("vekload: loaded"));
    EXPECT_THAT(database().rows("SELECT networkid FROM networks ORDER BY 1"), ElementsAre("1", "2", "3", "4"));
}

// While another session holds the write lock, a reload and two new networks wait for it, then take turns.
TEST_F(Command, LoadsWaitForTheWriteLockAndNumberNetworksAfterItsHolder) {
    ASSERT_EQ(vekload("a.net").status, 0);
    Database holder = database();
    holder.session().begin();
    // Number 2 is taken but not yet visible to others. A load that chose its number before it had
    // the lock would pick 2 as well.
    holder.execute("INSERT INTO networks (networkid, networkname) VALUES (2, 'HELD')");

    folder.write("a.net", network("A", "Bergen"));
    std::vector<std::future<Result>> loads;
    for (const std::string arguments : {"--overwrite a.net", "B", "C"}) {
        // The one-letter arguments are the new networks, each needing its own input file.
        if (arguments.size() == 1) folder.write(arguments, network(arguments));
        loads.push_back(std::async(std::launch::async, [this, arguments] { return vekload(arguments); }));
    }
    // Gives the loads time to start and reach the lock before it is released.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    holder.session().commit();
    for (auto& load : loads) EXPECT_THAT(load.get().err, StartsWith("vekload: loaded"));
    // B and C may get the lock in either order, so only their numbers are checked. The project
    // table has no row for 2, because the holder wrote into networks alone.
    EXPECT_THAT(database().rows("SELECT networkid, networkname, city FROM networks ORDER BY 1"),
                ElementsAre("1|A|Bergen", "2|HELD|", StartsWith("3|"), StartsWith("4|")));
    EXPECT_THAT(database().rows("SELECT networkid FROM project ORDER BY 1"), ElementsAre("1", "3", "4"));
}

// The kill comes once the load has begun to write into the database file, which only the journal can then mend.
TEST_F(Command, AKilledLoadLeavesTheOldNetworkWhole) {
    folder.write("large.net", large_network());
    ASSERT_EQ(vekload("large.net").status, 0);
    const auto before = database().dump();
    const std::filesystem::path file = folder.path("networks.db"), journal = folder.path("networks.db-journal");
    const auto written = std::filesystem::last_write_time(file);

    const pid_t load = start({"--overwritedata", "large.net"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool writing = false;
    int status = 0;
    // Zero means that the load is still running. If it ends by itself the loop stops with writing
    // unset or a normal exit status, and the assertion below reports that the kill came too late.
    while (waitpid(load, &status, WNOHANG) == 0) {
        // A journal alone could mean that only the old pages have been saved so far; the changed
        // time of the file shows that new pages have gone into it.
        writing = std::filesystem::exists(journal) && std::filesystem::last_write_time(file) != written;
        if (writing || std::chrono::steady_clock::now() > deadline) {
            if (writing) std::this_thread::sleep_for(std::chrono::milliseconds(5));  // while it writes more pages
            kill(load, SIGKILL);
            // Waits for the process to be gone, so that its locks are released and the status
            // tells how it ended.
            waitpid(load, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(writing && WIFSIGNALED(status)) << "the load was not killed while it wrote";
    // Has to come before the next dump, since opening and reading the database rolls the journal
    // back and removes it.
    EXPECT_TRUE(std::filesystem::exists(journal));
    EXPECT_EQ(database().dump(), before);
    EXPECT_FALSE(std::filesystem::exists(journal)) << "the next session rolls back";
    EXPECT_EQ(vekload("--overwritedata a.net").status, 0);
}

// Root may write what a mode forbids, so root runs the command without the capabilities that let it. It stays the
// owner of the checkout and of the folder, wherever they lie and whoever else may enter them.
TEST_F(Command, LeavesADatabaseThatIsReadOnlyAsItWas) {
    ASSERT_EQ(vekload("a.net").status, 0);
    // The bytes of the whole file are kept, which is stricter than comparing the rows.
    const std::string file = folder.path("networks.db"), stored = read_file(file);
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
    const std::string as_owner = geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search " : "";

    const Result result = shell(as_owner + shell_word(VEK_COMMAND) + " --overwrite a.net");
    // The file can still be opened for reading, so this is a failed load with status 2 and not a
    // database that cannot be opened.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "Error table NETWORKS - attempt to write a readonly database\n");
    EXPECT_EQ(result.err,
              "Error in writing to database\nvekload: a.net was not loaded; networks.db is unchanged\n");
    EXPECT_EQ(read_file(file), stored);
}

// Mounts a small disk, fills it but for $1 and runs the command $2 there on the rest of the arguments. The database
// comes back as after.db, with its journal if one is left.
constexpr std::string_view on_a_full_disk = R"(mount -t tmpfs -o size=6m none disk || exit 99
cp networks.db *.net disk && cd disk || exit 99
cat /dev/zero >filler 2>/dev/null
truncate -s "-$1" filler || exit 99
shift
"$@"
status=$?
for file in networks.db*; do cp "$file" "../after${file#networks}"; done
exit $status
)";

TEST_F(Command, AFullDiskRefusesTheLoadAndKeepsTheOldNetwork) {
    // Mounting needs a user and mount namespace of its own, which not every system grants; the
    // test is skipped there.
    if (shell("mkdir disk && unshare -rm mount -t tmpfs none disk").status != 0) GTEST_SKIP() << "no disk to mount";
    // The script fills the disk with one file and then shortens it by $1, which frees just that
    // much. Status 99 marks a failed preparation, so it cannot pass for the 2 of a refused load.
    // The mount vanishes with its namespace, which is why the database is copied out.
    folder.write("full.sh", on_a_full_disk);
    std::ostringstream new_network;
    bench::generate(new_network, *std::ranges::find(bench::shapes(), "lists", &bench::Shape::name), "NEW", 3000);
    folder.write("new.net", new_network.str());
    std::filesystem::copy_file(VEK_SOURCE_DIR "/examples/provider.net", folder.path("provider.net"));
    ASSERT_EQ(vekload("provider.net").status, 0);
    const auto before = database().dump();

    // Space for nothing, for part of what a reload writes, and for all of a new network's writing but its commit.
    const std::pair<std::string, std::string> loads[] = {{"0", "--overwrite provider.net"},
                                                         {"100K", "--overwrite provider.net"},
                                                         {"400K", "--overwrite provider.net"},
                                                         {"300K", "new.net"}};
    for (const auto& [free, arguments] : loads) {
        // Clears the copies of the previous round first: a journal left from it would otherwise
        // lie beside the new after.db and be taken for its own.
        const Result result = shell("rm -f after.db*; unshare -rm sh full.sh " + free + " " +
                                    shell_word(VEK_COMMAND) + " " + arguments);
        EXPECT_EQ(result.status, 2) << free;
        EXPECT_THAT(result.out + result.err, HasSubstr("database or disk is full\n")) << free;
        EXPECT_THAT(result.err, HasSubstr("was not loaded; networks.db is unchanged\n")) << free;
        // If a journal was copied along, opening after.db rolls it back before the dump is taken.
        EXPECT_EQ(database("after.db").dump(), before) << free;
    }
}

TEST_F(Command, RunsWhereverItIsInstalled) {
    // The tree is moved after the installation, so a path fixed to the first place would make the
    // command fail.
    const Result result = shell(shell_word(VEK_CMAKE) + " --install " + shell_word(VEK_BUILD_DIR) +
                                " --prefix here && mv here there && "
                                "test -f there/include/vek/vekload.h && there/bin/vekload a.net");
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(Command, TheLibraryExportsItsCInterfaceAlone) {
    const std::string library = shell_word(VEK_BUILD_DIR "/libvekload.so");
    // The filter drops names that begin with an underscore unless Z follows, so an exported C++
    // name would still show up and fail the comparison. The C locale fixes the order, and xargs
    // joins the names into one line.
    EXPECT_EQ(
        shell("LC_ALL=C nm -Dj --defined-only " + library + " | grep -v ^_[^Z] | xargs").out,
        "C_evaluate_expression VEK_parsefile VEK_tables createfile do_dbinitialization networkid "
        "print_customerdata print_firewalldata print_qosdata print_routingdata validate_addressassign "
        "validate_addressdependency validate_communitypoolvar validate_domaincustsubq validate_domainintnames "
        "validate_domainqueues validate_ipaddresspools\n");
}

TEST(Schema, EnforcesWidthsInBytesAndNothingElse) {
    Database db;
    // The 29 letters and y make 30 bytes, which is the most that fits. Adding yz gives 31, and so
    // does the accented letter, which is one character but two bytes.
    const std::string insert = "INSERT INTO domain VALUES (1, '" + std::string(29, 'x');
    db.execute(insert + "y');" + insert + "y'); INSERT INTO domain VALUES (NULL, NULL)");
    EXPECT_THROW(db.execute(insert + "yz')"), oci::Error);
    EXPECT_THROW(db.execute(insert + "\xc3\xa9')"), oci::Error);
    // Two equal rows and one of NULLs: neither duplicates nor missing values are refused.
    EXPECT_THAT(db.rows("SELECT count(*) FROM domain"), ElementsAre("3"));
    // The plan must have a single step, so the index also yields the rowid order without a
    // separate sort.
    EXPECT_THAT(db.rows("EXPLAIN QUERY PLAN SELECT * FROM domain WHERE networkid=1 ORDER BY rowid"),
                ElementsAre(HasSubstr("USING INDEX")));
}

}  // namespace
}  // namespace vek
