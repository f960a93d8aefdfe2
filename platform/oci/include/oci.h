/* The database call interface that the library is written against, here implemented over SQLite.
 *
 * Every call returns a status. After OCI_ERROR, OCIErrorGet gives the text; a null handle, or one of another type,
 * gives OCI_INVALID_HANDLE. Parameters without a name are ignored: pass 0, NULL or OCI_DEFAULT. */
#ifndef VEK_OCI_H
#define VEK_OCI_H

#include <stddef.h>
#include <stdint.h>

#define OCI_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OCIEnv OCIEnv;
typedef struct OCIError OCIError;
typedef struct OCISvcCtx OCISvcCtx;
typedef struct OCIStmt OCIStmt;
typedef struct OCIBind OCIBind;
typedef struct OCIDefine OCIDefine;
typedef struct OCIServer OCIServer;
typedef struct OCISession OCISession;
typedef struct OCILobLocator OCILobLocator;
typedef struct OCIExtProcContext OCIExtProcContext;

/* Statuses */
enum {
    OCI_SUCCESS = 0,
    OCI_SUCCESS_WITH_INFO = 1,
    OCI_NEED_DATA = 99,
    OCI_NO_DATA = 100,
    OCI_ERROR = -1,
    OCI_INVALID_HANDLE = -2,
    OCI_STILL_EXECUTING = -3123,
    OCI_CONTINUE = -24200
};

/* Handle types */
enum { OCI_HTYPE_ENV = 1, OCI_HTYPE_ERROR, OCI_HTYPE_SVCCTX, OCI_HTYPE_STMT, OCI_HTYPE_SERVER, OCI_HTYPE_SESSION };

/* Attributes: the first two of a service context, the others of a session */
enum { OCI_ATTR_SERVER = 1, OCI_ATTR_SESSION, OCI_ATTR_USERNAME, OCI_ATTR_PASSWORD };

/* Types of a buffer */
enum {
    SQLT_CHR = 1, /* a text of exactly the given size; for binds only */
    SQLT_INT = 3, /* a signed 32-bit integer */
    SQLT_STR = 5  /* a text and its terminating zero, within the given size */
};

/* Values of an indicator */
enum { OCI_IND_NOTNULL = 0, OCI_IND_NULL = -1 };

/* The only mode, syntax, fetch orientation, LOB piece, character set form and kind of credentials that there are */
enum {
    OCI_DEFAULT = 0,
    OCI_NTV_SYNTAX = 1,
    OCI_FETCH_NEXT = 2,
    OCI_ONE_PIECE = 0,
    SQLCS_IMPLICIT = 1,
    OCI_CRED_RDBMS = 1
};

/* ---- Handles ---- */

/* Lends out the handles of the session that called an external procedure. They are never to be freed. */
OCI_API int ociepgoe(OCIExtProcContext* context, OCIEnv** env, OCISvcCtx** service, OCIError** error);

/* Makes a handle that lives until it, or its environment, is freed. On failure `*handle` is NULL. */
OCI_API int OCIHandleAlloc(OCIEnv* env, void** handle, uint32_t type, size_t /*user memory size*/,
                           void** /*user memory*/);
OCI_API int OCIHandleFree(void* handle, uint32_t type);

/* Copies the text of the last failure, cut to `size` and terminated. There is only record 1. */
OCI_API int OCIErrorGet(OCIError* error, uint32_t record, char* /*SQL state*/, int32_t* code, char* buffer,
                        uint32_t size, uint32_t /*handle type*/);

/* ---- Statements ----
 *
 * An empty text, bound or literal, is NULL. A query reads one table, and gives its rows in the order in which they
 * were written, also where they tie in an ORDER BY. */

/* Sets the statement's text and forgets its binds and defines. A faulty text fails at OCIStmtExecute. */
OCI_API int OCIStmtPrepare(OCIStmt* statement, OCIError* error, const char* text, uint32_t length,
                           uint32_t /*syntax*/, uint32_t /*mode*/);

/* Names the buffer of a placeholder (":1", ":2", ...; positions count from 1 in order of appearance). The buffer
 * and its indicator, which may be NULL, are read at every execution. A position may be bound again. */
OCI_API int OCIBindByPos(OCIStmt* statement, OCIBind** bind, OCIError* error, uint32_t position, const void* value,
                         int32_t size, uint16_t type, const int16_t* indicator, uint16_t* /*lengths*/,
                         uint16_t* /*codes*/, uint32_t /*array capacity*/, uint32_t* /*array size*/,
                         uint32_t /*mode*/);

/* Names the buffer that receives a column, counted from 1. A fetch fails on a NULL when there is no indicator, and
 * on a value that does not fit the buffer. A NULL leaves the buffer as it was. */
OCI_API int OCIDefineByPos(OCIStmt* statement, OCIDefine** define, OCIError* error, uint32_t position, void* value,
                           int32_t size, uint16_t type, int16_t* indicator, uint16_t* /*lengths*/,
                           uint16_t* /*codes*/, uint32_t /*mode*/);

/* Runs the statement, as often as the caller likes. A query takes 0 iterations, or 1 to fetch its first row as
 * well; any other statement takes 1. */
OCI_API int OCIStmtExecute(OCISvcCtx* service, OCIStmt* statement, OCIError* error, uint32_t iterations,
                           uint32_t /*row offset*/, const void* /*snapshot in*/, void* /*snapshot out*/,
                           uint32_t /*mode*/);

/* Fetches the next row into the defined buffers, or gives OCI_NO_DATA. `rows` must be 1. */
OCI_API int OCIStmtFetch(OCIStmt* statement, OCIError* error, uint32_t rows, uint16_t /*orientation*/,
                         uint32_t /*mode*/);

/* ---- Large objects ---- */

/* Overwrites `*amount` bytes from `offset` on, counted from 1, and leaves in `*amount` how many were written. */
OCI_API int OCILobWrite(OCISvcCtx* service, OCIError* error, OCILobLocator* lob, uint32_t* amount, uint32_t offset,
                        const void* text, uint32_t length, uint8_t /*piece*/, void* /*context*/, void* /*callback*/,
                        uint16_t /*character set*/, uint8_t /*character set form*/);

/* ---- Logging in without a calling session ----
 *
 * The embedded database has no accounts, so any name and password pass. No host ends such a session's
 * transaction, so each of its statements commits by itself. */

OCI_API int OCIInitialize(uint32_t /*mode*/, void* /*context*/, void* /*allocate*/, void* /*reallocate*/,
                          void* /*free*/);
OCI_API int OCIEnvInit(OCIEnv** env, uint32_t /*mode*/, size_t /*user memory size*/, void** /*user memory*/);

/* The connect string is the file of an existing database; the empty one stands for "networks.db". */
OCI_API int OCIServerAttach(OCIServer* server, OCIError* error, const char* connect, int32_t length,
                            uint32_t /*mode*/);
OCI_API int OCIAttrSet(void* target, uint32_t type, const void* value, uint32_t /*size*/, uint32_t attribute,
                       OCIError* error);

/* Fails, with the reason, unless the service context's server is attached. */
OCI_API int OCISessionBegin(OCISvcCtx* service, OCIError* error, OCISession* session, uint32_t /*credentials*/,
                            uint32_t /*mode*/);

#ifdef __cplusplus
}
#endif

#endif
