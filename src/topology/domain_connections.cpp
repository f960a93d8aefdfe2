/*
 * Turns the CONNECTIONS block into rows of prdomainconnections, each holding the least and
 * greatest number of connections from one domain to another in one scope. parse_connections takes
 * the first domain of an entry and passes it to read_entry, which reads the rest, puts the limits
 * in order and appends the row. Broken syntax goes to fail, while unknown domains, duplicates and
 * impossible limits go to report, after which the code carries on with the entry.
 */
#include "topology/domain_connections.h"

#include <optional>
#include <string>
#include <utility>

#include "checks/connection_lookups.h"
#include "checks/lookups.h"
#include "core/reader.h"
#include "model/connections.h"
#include "topology/vocabulary.h"

namespace vek {
namespace {

// The comma is not among these tokens, which is why it is matched by its text with expect_text.
constexpr KeywordTable connectiontokens{
    "BEGIN END ( ) =", {{"TO", TokenId::to}, {"SCOPE", TokenId::scope}, attribute("MIN"), attribute("MAX")}};

constexpr Wording no_equals = "ERROR: Invalid syntax '=' expected: %s @ %d\n";
constexpr Wording no_comma = "ERROR: Invalid syntax ',' expected: %s @ %d\n";

// The number is empty when the value was not numeric; the text is kept for the messages.
struct Limit {
    std::string keyword;  // MIN or MAX
    std::string text;
    std::optional<int> number;
};

// What follows the first domain, up to the limits:  TO domain = ( SCOPE = scope ,
domainconnections_rec read_head(Reader& in, const std::string& from) {
    if (!validate_domain(from)) {
        report("ERROR: Invalid (FOR) domain name for connection definition : %s @ %d\n", from, Line);
    }
    if (const Token word = in.next(); word.id != TokenId::to) {
        fail("ERROR: Keyword 'TO' expected after %s : %s @ %d\n", from, word.text, Line);
    }
    const std::string to = in.next().text;
    if (!validate_domain(to)) {
        report("ERROR: Invalid (TO) domain name for connection definition : %s @ %d\n", to, Line);
    }

    in.expect(TokenId::equals, no_equals);
    in.expect(TokenId::open, "ERROR: Invalid syntax '(' expected @ %d\n");
    in.expect(TokenId::scope, "ERROR: Invalid syntax keyword 'SCOPE' expected :%s @ %d\n");
    in.expect(TokenId::equals, no_equals);
    // The scope may be written in small letters, but it is checked and stored in capitals.
    const std::string scope = in.next_in_capitals().text;
    if (!validate_var(Scope, scope)) {
        fail("ERROR: Invalid syntax . Scope type 'INTERNAL' or 'EXTERNAL' expected @ %d\n", Line);
    }
    in.expect_text(",", no_comma);
    return {.domainname1 = from, .domainname2 = to, .conntype = scope};
}

// MIN = value  or  MAX = value,  whichever the entry has not had yet.
Limit read_limit(Reader& in, Wording otherwise) {
    const Token written = in.expect(TokenId::attribute, otherwise);
    const std::string keyword = converttocap(written.text);
    // The reader remembers which keywords it has seen, so a second MIN or MAX in one entry is
    // refused.
    if (!in.set_foundflag(keyword)) fail_about(otherwise, written.text);
    in.expect(TokenId::equals, "ERROR: Invalid syntax '=' expected :%s@ %d\n");
    const Token value = in.next();
    return {keyword, value.text, value.as_number()};
}

void read_entry(Input& file, const std::string& from) {
    // Each entry gets its own reader, so the keywords found in the entry before do not count
    // against it.
    Reader in{file, connectiontokens};
    domainconnections_rec entry = read_head(in, from);

    const Limit first = read_limit(in, "ERROR: Invalid syntax variable type expected :%s @ %d\n");
    // Both limits are dereferenced further down, which relies on fail not returning.
    if (!first.number) fail("ERROR: Invalid syntax  value expeced for :%s @%d\n", first.keyword, Line);
    in.expect_text(",", no_comma);
    const Limit second = read_limit(in, "ERROR: Invalid syntax variable type expected: %s @ %d\n");
    if (!second.number) {
        fail("ERROR: Invalid syntax a number value expected for %s :%s @%d\n", second.keyword, second.text, Line);
    }
    in.expect(TokenId::close, "ERROR: Invalid syntax ')' expected:%s @ %d\n");

    entry.minconn = *first.number;
    entry.maxconn = *second.number;
    const bool max_came_first = first.keyword == "MAX";
    // The limits were filled in the order written. MAX = 5, MIN = 2 first gives minconn 5 and
    // maxconn 2, and the swap puts them right.
    if (max_came_first) std::swap(entry.minconn, entry.maxconn);

    // Must come before the append, or the entry would be found as its own duplicate.
    if (validate_domainconnections(from, entry.domainname2, entry.conntype)) {
        report("ERROR: Duplicate definition of connections : %s TO %s  @%d \n", from, entry.domainname2, Line);
    }
    // Equal limits are accepted unless both are 0: 2 and 2 pass, 3 and 2 or 0 and 0 are reported.
    // The message quotes the maximum as it was written.
    if (entry.maxconn < entry.minconn || entry.maxconn == 0) {
        report("ERROR: Invalid value for max connections : %s @%d \n", max_came_first ? first.text : second.text,
               Line);
    }
    prdomainconnections.append(std::move(entry));
}

}  // namespace

void parse_connections(Input& file) {
    if (!prdomainconnections.empty()) fail("ERROR: Redefinition of CONNECTIONS block: @ %d\n", Line);
    Reader in{file, connectiontokens};
    in.expect(TokenId::begin, "ERROR: Keyword 'BEGIN' expected : %s @ %d \n");
    for (Token from = in.next(); from.id != TokenId::end; from = in.next()) {
        // Caught here, as read_entry would otherwise take the text of the error token for a domain
        // name.
        if (from.id == TokenId::error) fail("ERROR: Invalid Input %s @%d\n", from.text, Line);
        read_entry(file, from.text);
    }
}

}  // namespace vek
