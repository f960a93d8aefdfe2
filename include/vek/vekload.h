/* The public interface of libvekload, which loads network description files into a database.
 *
 * The library keeps its state in the process and serves one call at a time. It never commits or rolls back:
 * every statement runs in the transaction of the calling session. */
#ifndef VEK_VEKLOAD_H
#define VEK_VEKLOAD_H

#include <stddef.h>
#include <stdio.h>

#define VEK_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

struct OCIExtProcContext;
struct OCILobLocator;

enum {
    VEK_LOADED = 0,
    VEK_FAILED = 2,
    /* The bytes that a reason buffer must hold. A longer reason is cut to fit, terminating zero included. */
    VEK_REASON_CAPACITY = 1024
};

/* Reads the description `filename`, checks it, and replaces the stored rows of the network that it names.
 *
 * context   the external-procedure context, whose session the library borrows
 * messages  a character LOB that receives every message from its first character on, each followed by "<br>"
 * option    "overwrite" or "overwritedata", in any case; any other word, or NULL, selects neither
 * reason    emptied first; receives one line when the run fails before parsing or while writing
 * unused    ignored
 * status    set to 0 on failure, left alone on success
 *
 * Returns VEK_LOADED or VEK_FAILED. A faulty description writes nothing. A failure while writing leaves the
 * tables half written, so the caller rolls back on VEK_FAILED. */
VEK_API int VEK_parsefile(struct OCIExtProcContext* context, struct OCILobLocator** messages, const char* filename,
                          const char* option, char* reason, void* unused, int* status);

/* Logs in without a calling session, for the partial writers below. The account comes from the environment:
 * VEK_USERNAME ("orvel" when unset), VEK_PASSWORD and the connect string VEK_CONNECTIONID.
 * Returns 1 on success and 0 on failure. */
VEK_API int do_dbinitialization(void);

/* The network whose rows the writers replace. Every VEK_parsefile sets it. */
VEK_API extern int networkid;

/* When nonzero, the writers print their statements on their stream and execute none. VEK_parsefile clears it. */
VEK_API extern int createfile;

/* The partial writers. Each replaces the network's rows in a fixed set of tables by the model in memory, and
 * goes on after a table that fails. Outside VEK_parsefile the model is empty, so they only delete. */
VEK_API void print_customerdata(FILE* script);
VEK_API void print_qosdata(FILE* script);
VEK_API void print_firewalldata(FILE* script);
VEK_API void print_routingdata(FILE* script);

/* The layout of the stored tables, from which a host creates its schema. */
enum VEK_kind { VEK_NUMBER, VEK_TEXT, VEK_DATE };

struct VEK_column {
    const char* name;
    enum VEK_kind kind;
    size_t width; /* the most bytes that a text may hold; 0 where there is no limit */
};

struct VEK_table {
    const char* name;
    const struct VEK_column* columns; /* in stored order, beginning with networkid */
    size_t column_count;
};

/* Returns every table, in the order in which they are written, and their number in `count`. */
VEK_API const struct VEK_table* VEK_tables(size_t* count);

#ifdef __cplusplus
}
#endif

#endif
