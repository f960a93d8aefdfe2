/*
 * Drives OCI calls that are carried out on an SQLite database, and checks their status codes,
 * buffers and stored rows. The fixture opens a database in memory, takes the environment, service
 * and error handles from its session and allocates one statement. Tests then prepare, bind or
 * define, execute and fetch through the short wrappers, while results are read back through the
 * database object, apart from that statement. The session can also be told to make a chosen call
 * fail. The last test does without the fixture and builds its handles through a full login.
 */
#include <oci.h>
#include <oci_host.h>

#include <array>
#include <cstring>

#include "support/fixture.h"

namespace vek {
namespace {

using oci::Call;

// The handles of one statement, and the calls on it without their constant arguments.
struct Handles {
    int allocate() { return OCIHandleAlloc(env, reinterpret_cast<void**>(&statement), OCI_HTYPE_STMT, 0, nullptr); }
    // The length is passed along, so the text needs no terminator.
    int prepare(std::string_view sql) const {
        return OCIStmtPrepare(statement, error, sql.data(), static_cast<uint32_t>(sql.size()), OCI_NTV_SYNTAX, 0);
    }
    // Only addresses are handed over: value and null must outlive the last execution, which reads
    // them anew. Binding a position again replaces the earlier buffer and indicator.
    int bind(uint32_t position, const void* value, int size, uint16_t type, const int16_t* null = nullptr) const {
        OCIBind* handle = nullptr;
        return OCIBindByPos(statement, &handle, error, position, value, size, type, null, nullptr, nullptr, 0,
                            nullptr, 0);
    }
    // The position is fixed at 1, so this serves queries whose first column alone is wanted.
    int define(void* value, int size, uint16_t type, int16_t* null = nullptr) const {
        OCIDefine* handle = nullptr;
        return OCIDefineByPos(statement, &handle, error, 1, value, size, type, null, nullptr, nullptr, 0);
    }
    // With one iteration a query also fetches its first row into the defined buffer; with 0 it
    // only starts, and the first row is left to fetch().
    int execute(uint32_t iterations = 1) const {
        return OCIStmtExecute(service, statement, error, iterations, 0, nullptr, nullptr, 0);
    }
    int fetch() const { return OCIStmtFetch(statement, error, 1, OCI_FETCH_NEXT, 0); }
    // A failed prepare is recorded but does not stop the execution; the status returned is that of
    // the execution alone.
    int run(std::string_view sql) const {
        EXPECT_EQ(prepare(sql), OCI_SUCCESS);
        return execute();
    }
    std::string error_text() const {
        std::array<char, 512> text{};
        int32_t code = 0;
        OCIErrorGet(error, 1, nullptr, &code, text.data(), text.size(), OCI_HTYPE_ERROR);
        return text.data();
    }

    OCIEnv* env = nullptr;
    OCISvcCtx* service = nullptr;
    OCIError* error = nullptr;
    OCIStmt* statement = nullptr;
};

class CallInterface : public testing::Test, public Handles {
protected:
    CallInterface() {
        // The CHECK gives the tests a statement that is well formed and fails only when it runs.
        db.execute("CREATE TABLE t (n INTEGER CHECK (n <> 13), s TEXT)");
        ociepgoe(session.context(), &env, &service, &error);
        allocate();
    }

    // quote() keeps NULL apart from a blank text: the one reads NULL, the other ' '.
    std::vector<std::string> stored() { return db.rows("SELECT n, quote(s) FROM t ORDER BY rowid"); }

    // Executes with 0 iterations, or the first row would be consumed before the loop. The loop
    // ends at any status but success, so one more fetch checks that the end was reached and that
    // it stays reached.
    std::string fetch_all(std::string_view query) {
        std::string texts;
        prepare(query);
        define(text, sizeof text, SQLT_STR);
        EXPECT_EQ(execute(0), OCI_SUCCESS) << error_text();
        while (fetch() == OCI_SUCCESS) texts += text;
        EXPECT_EQ(fetch(), OCI_NO_DATA) << "the end must last";
        return texts;
    }

    // The session is a reference into db, so db has to be declared before it.
    Database db{":memory:"};
    oci::Session& session = db.session();
    int number = 0;
    // Holds three characters and the terminator.
    char text[4] = "";
};

TEST_F(CallInterface, RewordsStatementsButNotTheirTextsOrComments) {
    EXPECT_EQ(run("INSERT INTO t VALUES (1,'')"), OCI_SUCCESS);
    // The apostrophe in the comment must not open a text, and the keywords and semicolon inside
    // row 4 must reach the table unchanged. Outside texts, '' is stored as NULL and SYSDATE as the
    // current time, here with a minute of tolerance.
    db.execute("-- it's a script\nINSERT INTO t VALUES (2,' ');INSERT INTO t VALUES (3,'''');\n"
               "INSERT INTO t VALUES (4,'; DELETE NVL('''') -- SYSDATE');\nINSERT INTO t VALUES (5,SYSDATE);\n");
    EXPECT_THAT(db.rows("SELECT n FROM t WHERE abs(unixepoch(s) - unixepoch()) < 60"), ElementsAre("5"));
    db.execute("-- Delete t\ndelete  t WHERE n=5\n;DELETE FROM t WHERE n=6;");
    EXPECT_THAT(stored(), ElementsAre("1|NULL", "2|' '", "3|''''", "4|'; DELETE NVL('''') -- SYSDATE'"));

    // Deleting no row is still a success, not OCI_NO_DATA.
    EXPECT_EQ(run("DELETE t WHERE n=99"), OCI_SUCCESS);
    EXPECT_EQ(fetch_all("SELECT nvl(s,'-') FROM t WHERE n<3"), "- ");
}

TEST_F(CallInterface, ReadsTheBoundBuffersAtEveryExecution) {
    int16_t null = OCI_IND_NOTNULL;
    prepare("INSERT INTO t VALUES (:1,:2)");
    bind(1, &number, sizeof number, SQLT_INT);
    bind(2, text, sizeof text, SQLT_STR, &null);
    // The buffers are bound once and only their contents change, so each pass must store the new
    // number and text.
    for (const char* value : {"a'b", "", " ", "\xe9"}) {
        ++number;
        std::strcpy(text, value);
        EXPECT_EQ(execute(), OCI_SUCCESS);
    }
    // The indicator outweighs the buffer, which still holds the last value.
    null = OCI_IND_NULL;
    execute();
    // SQLT_CHR goes by the size given: 2 stores xy, and 0 stores NULL. The number is no longer
    // raised, so these rows repeat 4.
    for (const int size : {2, 0}) {
        bind(2, "xyz", size, SQLT_CHR);
        execute();
    }
    EXPECT_THAT(stored(), ElementsAre("1|'a''b'", "2|NULL", "3|' '", "4|'\xe9'", "4|NULL", "4|'xy'", "4|NULL"));
}

TEST_F(CallInterface, AQueryKeepsTheValuesThatItWasExecutedWith) {
    db.execute("INSERT INTO t VALUES (1,'a'), (2,'b'), (3,'a')");
    prepare("SELECT n FROM t WHERE s=:1");
    bind(1, text, sizeof text, SQLT_STR);
    define(&number, sizeof number, SQLT_INT);
    // Writes the one-character value into the bound buffer, then executes and fetches the first
    // row.
    const auto first_row = [&](char value) { return text[0] = value, execute(); };

    EXPECT_EQ(first_row('z'), OCI_NO_DATA);
    EXPECT_EQ(first_row('b'), OCI_SUCCESS);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(first_row('a'), OCI_SUCCESS);
    EXPECT_EQ(number, 1);
    // Two rows match 'a'. The changed buffer must not affect the open query, whose next row is 3.
    text[0] = 'b';
    EXPECT_EQ(fetch(), OCI_SUCCESS);
    EXPECT_EQ(number, 3);
}

TEST_F(CallInterface, RowsComeInWrittenOrderWhicheverIndexServesThem) {
    // The index would deliver a before c for n=1, yet the expected order is that of insertion.
    // With ORDER BY n, rows with equal n keep that order too: c, a, then d, b.
    db.execute("CREATE INDEX i ON t (n, s); INSERT INTO t VALUES (2,'d'), (1,'c'), (2,'b'), (1,'a')");
    EXPECT_EQ(fetch_all("SELECT s FROM t WHERE n=1"), "ca");
    EXPECT_EQ(fetch_all("SELECT s FROM t ORDER BY n"), "cadb");
    EXPECT_EQ(fetch_all("SELECT NVL(MAX(n),0) FROM t"), "2");
}

TEST_F(CallInterface, AFetchRefusesWhatItsBufferCannotHold) {
    // The buffer is the four-byte number, whichever type is defined on it. 'abc' fits with its
    // terminator and 'abcd' does not; 2147483648 is one more than an int holds.
    const struct {
        std::string value;
        uint16_t type;
        int status;
    } cases[] = {{"'abc'", SQLT_STR, OCI_SUCCESS},    {"'abcd'", SQLT_STR, OCI_ERROR},
                 {"NULL", SQLT_STR, OCI_ERROR},       {"NULL", SQLT_INT, OCI_ERROR},
                 {"'-12'", SQLT_INT, OCI_SUCCESS},    {"'12x'", SQLT_INT, OCI_ERROR},
                 {"2147483648", SQLT_INT, OCI_ERROR}, {"-2147483648", SQLT_INT, OCI_SUCCESS}};
    for (const auto& [value, type, status] : cases) {
        prepare("SELECT " + value);
        define(&number, sizeof number, type);
        EXPECT_EQ(execute(), status) << value;
    }

    // With an indicator a NULL is no longer an error but is reported there; the empty literal
    // reads as NULL.
    int16_t null = OCI_IND_NOTNULL;
    prepare("SELECT ''");
    define(text, sizeof text, SQLT_STR, &null);
    EXPECT_EQ(execute(), OCI_SUCCESS);
    EXPECT_EQ(null, OCI_IND_NULL);
}

TEST_F(CallInterface, FailuresComeAtExecutionWithTheirText) {
    const std::pair<const char*, const char*> cases[] = {{"DELETE nowhere", "no such table: nowhere"},
                                                         {"nonsense 'open", "syntax error"},
                                                         {"", "empty"},
                                                         {"INSERT INTO t VALUES (13,'x')", "CHECK constraint"},
                                                         {"INSERT INTO t VALUES (1,:1)", "not all placeholders"}};
    // run() expects every prepare to succeed, so even nonsense or an empty text must be reported
    // by the execution.
    for (const auto& [sql, words] : cases) {
        EXPECT_EQ(run(sql), OCI_ERROR) << sql;
        EXPECT_THAT(error_text(), HasSubstr(words));
    }
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(CallInterface, NothingRunsAfterAFullDiskHasEndedTheTransaction) {
    // The page limit plays the full disk, since the large blob cannot fit under it.
    db.execute("INSERT INTO t VALUES (1,'old'); PRAGMA max_page_count = 3");
    session.begin();
    EXPECT_EQ(run("INSERT INTO t VALUES (2,zeroblob(100000))"), OCI_ERROR);
    EXPECT_THAT(error_text(), HasSubstr("full"));
    // SQLite may have rolled the transaction back by itself. A DELETE let through now would stand
    // alone and lose the old row for good, so statements and the commit are refused until
    // rollback() is called.
    EXPECT_EQ(run("DELETE t"), OCI_ERROR);
    EXPECT_THROW(session.commit(), oci::Error);
    session.rollback();
    EXPECT_THAT(stored(), ElementsAre("1|'old'"));
    EXPECT_EQ(run("DELETE t"), OCI_SUCCESS);
}

TEST_F(CallInterface, ALobIsOverwrittenInPlaceAndNeverTrimmed) {
    oci::Lob lob{"0123456"};
    const auto write = [&](uint32_t offset) {
        uint32_t amount = 2;
        OCILobWrite(service, error, *lob.locator(), &amount, offset, "ab", 2, OCI_ONE_PIECE, nullptr, nullptr, 0,
                    SQLCS_IMPLICIT);
        return amount;
    };
    // Offsets count from 1. The first write gives ab23456, the second is the one made to fail and
    // reports an amount of 0, and the third replaces the 6 and extends the text by one character.
    session.fail(Call::lob_write, 2);
    EXPECT_EQ(write(1), 2U);
    EXPECT_EQ(write(3), 0U);
    EXPECT_EQ(write(7), 2U);
    EXPECT_EQ(lob.text(), "ab2345ab");
}

TEST_F(CallInterface, AnInjectedFaultHitsOneCall) {
    const std::size_t before = session.calls();
    // Both counts run together. The first run is calls 1 and 2, so its execution gets
    // OCI_NEED_DATA and stores nothing; the second run holds the second execution, which reports
    // OCI_SUCCESS_WITH_INFO but does store its row.
    session.fail(Call::any, 2, OCI_NEED_DATA);
    session.fail(Call::execute, 2, OCI_SUCCESS_WITH_INFO);
    EXPECT_EQ(run("INSERT INTO t VALUES (1,'a')"), OCI_NEED_DATA);
    EXPECT_EQ(run("INSERT INTO t VALUES (2,'b')"), OCI_SUCCESS_WITH_INFO);
    EXPECT_EQ(session.calls() - before, 4U);

    session.fail(Call::prepare, 1);
    EXPECT_EQ(prepare("DELETE t"), OCI_ERROR);
    EXPECT_EQ(execute(), OCI_ERROR) << "the statement before must not run again";
    EXPECT_THAT(stored(), ElementsAre("2|'b'"));

    // Only the statement counts as open, as the other handles belong to the session.
    EXPECT_EQ(session.open_handles(), 1U);
    EXPECT_EQ(OCIHandleFree(statement, OCI_HTYPE_STMT), OCI_SUCCESS);
    EXPECT_EQ(OCIHandleFree(env, OCI_HTYPE_ENV), OCI_INVALID_HANDLE) << "it is only borrowed";
    session.fail(Call::allocate, 1);
    EXPECT_EQ(allocate(), OCI_ERROR);
    EXPECT_EQ(prepare("DELETE t"), OCI_INVALID_HANDLE);
    EXPECT_EQ(session.open_handles(), 0U);
}

// Goes through the login in the order it needs: the environment first, since the other handles
// come from it, then the server attached to the file and set on the service, then the session.
// Only the status of the last step is returned; the caller frees the environment.
int log_in(Handles& handles, const std::string& file) {
    OCIServer* server = nullptr;
    OCISession* session = nullptr;
    OCIEnvInit(&handles.env, OCI_DEFAULT, 0, nullptr);
    const auto allocate = [&](auto*& handle, uint32_t type) {
        OCIHandleAlloc(handles.env, reinterpret_cast<void**>(&handle), type, 0, nullptr);
    };
    allocate(handles.error, OCI_HTYPE_ERROR);
    allocate(handles.service, OCI_HTYPE_SVCCTX);
    allocate(handles.statement, OCI_HTYPE_STMT);
    allocate(server, OCI_HTYPE_SERVER);
    allocate(session, OCI_HTYPE_SESSION);
    OCIServerAttach(server, handles.error, file.data(), static_cast<int>(file.size()), OCI_DEFAULT);
    OCIAttrSet(handles.service, OCI_HTYPE_SVCCTX, server, 0, OCI_ATTR_SERVER, handles.error);
    return OCISessionBegin(handles.service, handles.error, session, OCI_CRED_RDBMS, OCI_DEFAULT);
}

TEST(StandaloneLogin, NeedsAnExistingDatabaseAndKeepsWhatItWrites) {
    const TemporaryFolder folder;
    Handles handles;
    EXPECT_EQ(log_in(handles, folder.path("db")), OCI_ERROR);
    EXPECT_THAT(handles.error_text(), HasSubstr("unable to open"));
    OCIHandleFree(handles.env, OCI_HTYPE_ENV);

    // Opening the Database creates the file that the first login missed.
    Database db{folder.path("db")};
    db.execute("CREATE TABLE t (n)");
    EXPECT_EQ(log_in(handles, folder.path("db")), OCI_SUCCESS);
    EXPECT_EQ(handles.run("INSERT INTO t VALUES (1)"), OCI_SUCCESS);
    OCIHandleFree(handles.env, OCI_HTYPE_ENV);
    // The test makes no commit call, yet the row is there once the environment has been freed.
    EXPECT_THAT(db.rows("SELECT n FROM t"), ElementsAre("1"));
}

}  // namespace
}  // namespace vek
