// One call of the library, made as a stored procedure would make it.
#pragma once

#include <oci_host.h>
#include <vek/vekload.h>

#include <string>
#include <string_view>
#include <vector>

namespace vek::host {

// What VEK_parsefile hands back.
struct Report {
    int result = VEK_FAILED;
    int status = 1;  // the library only ever clears it
    std::string reason;
    std::string lob;
};

// Loads a description inside the session's transaction, which the caller begins and ends.
Report load(oci::Session& session, const char* file, const char* option);

// The messages of a LOB, without the "<br>" that follows each.
std::vector<std::string> split_messages(std::string_view lob);

// The same as one text, in which each message ends its line whether or not it has a newline of its own.
std::string readable(std::string_view lob);

}  // namespace vek::host
