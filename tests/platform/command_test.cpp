#include <filesystem>
#include <future>

#include "load.h"
#include "support/fixture.h"

namespace vek {
namespace {

std::string network(const std::string& name, const std::string& city = "Oslo") {
    return "NETWORKNAME = " + name + ", SECTION = TOPOLOGY\nNETWORK " + name + " BEGIN CITY = \"" + city + R"("
        ORGANIZATION = "o" ADDRESS = "a" COUNTRY = "c" NETWORKZONENAME = "n" EXPORTEDZONENAME = "e"
    END
)";
}

class Command : public testing::Test {
protected:
    using Result = Shell;

    Command() { folder.write("a.net", network("A")); }

    Result shell(const std::string& line) const { return folder.run(line); }
    Result vekload(const std::string& arguments) const { return shell("'" VEK_COMMAND "' " + arguments); }
    Database database(const char* name = "networks.db") const { return Database{folder.path(name)}; }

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
    EXPECT_EQ(vekload("--raw bad.net").out, error + "<br>" + closing + "<br>");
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
    EXPECT_FALSE(std::filesystem::exists(folder.path("networks.db")));
}

TEST_F(Command, SaysWhyADatabaseCannotBeOpened) {
    for (const std::string file : {"no/such/folder.db", ".", "a.net"}) {
        const Result result = vekload("--db " + file + " a.net");
        EXPECT_EQ(result.status, 1) << file;
        EXPECT_THAT(result.err, StartsWith("vekload: cannot open the database " + file + ": "));
    }
    EXPECT_EQ(read_file(folder.path("a.net")), network("A"));
}

TEST_F(Command, AddsTheSchemaBesideOtherTablesButNeverPatchesIt) {
    database().execute("CREATE TABLE notes (note)");
    EXPECT_EQ(vekload("none.net").status, 2);
    EXPECT_EQ(database().dump().size(), 100U) << "a refusal keeps the new schema";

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
    database().execute("INSERT INTO dvmrpintclass (networkid) VALUES (1)");
    const auto before = database().dump();
    // The limit lets the journal be written, but not the last table's page, which the commit is the first to try.
    const Result result = shell("trap '' XFSZ; ulimit -f 400; '" VEK_COMMAND "' --overwritedata a.net");
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, StartsWith("Database error: "));
    EXPECT_EQ(database().dump(), before);
}

TEST_F(Command, LoadsThatMeetTakeTurns) {
    std::vector<std::future<Result>> loads;
    for (const std::string name : {"A", "B", "C", "D"}) {
        folder.write(name, network(name));
        loads.push_back(std::async(std::launch::async, [this, name] { return vekload(name); }));
    }
    for (auto& load : loads) EXPECT_THAT(load.get().err, StartsWith("vekload: loaded"));
    EXPECT_THAT(database().rows("SELECT networkid FROM networks ORDER BY 1"), ElementsAre("1", "2", "3", "4"));
}

TEST_F(Command, RunsWhereverItIsInstalled) {
    const Result result = shell("'" VEK_CMAKE "' --install '" VEK_BUILD_DIR "' --prefix here && mv here there && "
                                "test -f there/include/vek/vekload.h && there/bin/vekload a.net");
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(Command, TheLibraryExportsItsCInterfaceAlone) {
    EXPECT_EQ(
        shell("LC_ALL=C nm -Dj --defined-only '" VEK_BUILD_DIR "/libvekload.so' | grep -v ^_[^Z] | xargs").out,
        "C_evaluate_expression VEK_parsefile VEK_tables createfile do_dbinitialization networkid "
        "print_customerdata print_firewalldata print_qosdata print_routingdata validate_addressassign "
        "validate_addressdependency validate_communitypoolvar validate_domaincustsubq validate_domainintnames "
        "validate_domainqueues validate_ipaddresspools\n");
}

TEST(Schema, EnforcesWidthsInBytesAndNothingElse) {
    Database db;
    const std::string insert = "INSERT INTO domain VALUES (1, '" + std::string(29, 'x');
    db.execute(insert + "y');" + insert + "y'); INSERT INTO domain VALUES (NULL, NULL)");
    EXPECT_THROW(db.execute(insert + "yz')"), oci::Error);
    EXPECT_THROW(db.execute(insert + "\xc3\xa9')"), oci::Error);
    EXPECT_THAT(db.rows("SELECT count(*) FROM domain"), ElementsAre("3"));
    EXPECT_THAT(db.rows("EXPLAIN QUERY PLAN SELECT * FROM domain WHERE networkid=1 ORDER BY rowid"),
                ElementsAre(HasSubstr("USING INDEX")));
}

}  // namespace
}  // namespace vek
