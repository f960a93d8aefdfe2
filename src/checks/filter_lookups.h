// Questions about the access lists, route maps, filter lists and queues of a node type.
#pragma once

#include <string>
#include <string_view>

#include "model/common.h"

namespace vek {

struct domainaccesslist_rec;
struct domainroutemap_rec;

// The queue-group name of the QoS policy being read; empty outside a QOSPOLICY block.
extern std::string g_policyname;

// Whether a list that is being defined exists already: by its name when its name type is STRING, by its start
// number when it is SEQUENCE. Warns of a numbered list that has a context and no increment.
bool validate_accesslist(const domainaccesslist_rec& list);

// Whether a reference must agree with the contexts of the filter that it names.
enum class ContextMatch { required, any };

// Whether a reference finds its filter. A name with a "<" that has text on both sides finds only a filter with the
// same first context, or the same second or third that is not empty.
//
// An access list also answers to its start number. One written within a QoS policy is seen by that policy alone.
bool validate_accesslistexists(const Node& node, const Contexts& contexts, std::string_view name,
                               ContextMatch match = ContextMatch::required);
bool validate_routemapexists(const Node& node, const Contexts& contexts, std::string_view name,
                             ContextMatch match = ContextMatch::required);
bool validate_prefixlistexists(const Node& node, const Contexts& contexts, std::string_view name,
                               ContextMatch match = ContextMatch::required);

// The name is a list's number, and the filter type "ASN" or "COMMUNITY".
bool validate_filterlistexists(const Node& node, std::string_view name, std::string_view filtertype);

// The first TYPE of a route map, whose contexts and REPEATBY count for all its clauses.
const domainroutemap_rec* get_routemapcontext(const Node& node, std::string_view routemap);

bool validate_prefixlist(const Node& node, std::string_view listname);
bool validate_filterlist(const Node& node, int aclseqstart);

bool validate_routemap(const Node& node, std::string_view routemap);
bool validate_routemapseq(const Node& node, std::string_view routemap, int sequence);
bool validate_routemapmatchlist(const Node& node, std::string_view routemap, int sequence, int matchsequence);
bool validate_routemapsetlist(const Node& node, std::string_view routemap, int sequence, int setsequence);

// Whether a map class of that name agrees in any one of the three contexts, be it an empty one.
bool validate_domainmapclass(const Node& node, const Contexts& contexts, std::string_view mapclassname);

bool validate_domainqueues(const Node& node, std::string_view queuename, std::string_view queuetype);
bool validate_domaincustsubq(const Node& node, std::string_view queuename, std::string_view subqueuename);

}  // namespace vek
