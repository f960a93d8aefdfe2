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
 * Returns 1 on success and 0 on failure. The session lasts until the next login or VEK_parsefile, or to the end
 * of a partial writer in which a statement failed. */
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

/* Lookups in the model that nothing in the library calls. Each returns 1 when the model holds a record with these
 * values, compared as written, else 0; a NULL text is the empty text. The model lives only while VEK_parsefile
 * runs, so from outside it every lookup returns 0. */
VEK_API int validate_domainintnames(const char* domainname, const char* nodetype, const char* interfacename);
VEK_API int validate_ipaddresspools(const char* poolname, const char* protocoltype);
/* Sets `counter` (unless NULL) to 2 when the end point has an address assignment, else to 1. */
VEK_API int validate_addressassign(const char* namedendpoint, int* counter);
VEK_API int validate_addressdependency(const char* namedendpoint, int sequence, const char* variablename);
VEK_API int validate_communitypoolvar(const char* hosttype, const char* variablename);
VEK_API int validate_domainqueues(const char* domainname, const char* nodetype, const char* queuename,
                                  const char* queuetype);
VEK_API int validate_domaincustsubq(const char* domainname, const char* nodetype, const char* queuename,
                                    const char* subqueuename);

/* The bytes that the two buffers of C_evaluate_expression must hold. */
enum { VEK_RESULT_CAPACITY = 12, VEK_MESSAGE_CAPACITY = 80 };

/* Evaluates the text "<prefix><name> = <expression>;", which may have any length. It needs no database.
 *
 * prefix    usually empty, or statements that end in ";"; like the next two texts it is empty when NULL
 * result    on success, receives the variable `name` in decimal, truncated toward zero; left alone when there is
 *           no such variable
 * status    set to 0 on success and to -1 on failure
 * message   on failure, receives one line such as "Divide by Zero at line 1, column 8\n", which places the fault
 *           just before that column: the character that cannot continue the text, or the part that cannot be
 *           evaluated; "Unexpected eof" stands at the end of the text
 * flag      set to -1 on success and to 0 on failure
 *
 * Returns 0 or VEK_FAILED. A result that is no number or lies outside 32 bits is a failure. Variables, of which
 * there may be 100, keep their values from call to call until a VEK_parsefile checks an expression of its own. */
VEK_API int C_evaluate_expression(const char* prefix, const char* name, const char* expression, char* result,
                                  void* unused, int* status, char* message, void* also_unused, int* flag);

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
