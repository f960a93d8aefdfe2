// The database schema, derived from the tables that the library declares.
#pragma once

#include <oci_host.h>

namespace vek::host {

// Creates and commits every table, unless the database has any of them: a schema with tables missing is damage,
// which the load reports and new, empty tables would hide.
void ensure_schema(oci::Session& session);

}  // namespace vek::host
