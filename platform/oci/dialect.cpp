/*
 * Rewords SQL token by token, without parsing it. to_sqlite copies tokens to its result and swaps
 * the few that SQLite words differently; in_written_order looks for keywords and appends a sort by
 * rowid. Both stand on take_token, which shortens the view it is given from the front. Quoted
 * texts and comments pass as single tokens, so no keyword is found inside them.
 */
#include "dialect.h"

#include <sqlite3.h>

#include <algorithm>

namespace oci {
namespace {

constexpr std::string_view blanks = " \t\n\v\f\r";

bool is_word_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_keyword(std::string_view token, std::string_view keyword) {
    return token.size() == keyword.size() &&
           sqlite3_strnicmp(token.data(), keyword.data(), static_cast<int>(keyword.size())) == 0;
}

// White space or a comment.
bool is_filler(std::string_view token) {
    return blanks.find(token.front()) != std::string_view::npos || token.starts_with("--");
}

// A doubled quote stands for itself; a text that is never closed takes the rest.
std::size_t quoted_length(std::string_view sql) {
    const char quote = sql.front();
    // In 'it''s' the first pass ends at 4, behind the quote after the t. Another quote stands
    // there, so a second pass goes on to 7, the whole length. Without a closing quote find gives
    // npos, which min turns into the last index.
    std::size_t end = 0;
    while (end < sql.size() && sql[end] == quote) end = std::min(sql.find(quote, end + 1), sql.size() - 1) + 1;
    return end;
}

// Needs a text that is not empty and gives at least 1, so loops over take_token come to an end.
std::size_t token_length(std::string_view sql) {
    if (sql.front() == '\'' || sql.front() == '"') return quoted_length(sql);
    if (sql.starts_with("--")) return std::min(sql.find('\n'), sql.size());
    if (!is_word_character(sql.front())) return 1;
    return static_cast<std::size_t>(std::ranges::find_if_not(sql, is_word_character) - sql.begin());
}

// Takes a word, a quoted text, a comment or one other character off the front.
std::string_view take_token(std::string_view& sql) {
    const std::string_view token = sql.substr(0, token_length(sql));
    sql.remove_prefix(token.size());
    return token;
}

std::string_view first_word(std::string_view sql) {
    while (!sql.empty()) {
        if (const std::string_view token = take_token(sql); !is_filler(token)) return token;
    }
    return {};
}

bool has_keyword(std::string_view sql, std::string_view keyword) {
    while (!sql.empty()) {
        if (is_keyword(take_token(sql), keyword)) return true;
    }
    return false;
}

}  // namespace

std::string to_sqlite(std::string_view sql) {
    std::string result;
    // Stays true through filler and turns true again after a semicolon, so DELETE is reworded only
    // where a statement begins.
    bool at_start = true;
    while (!sql.empty()) {
        const std::string_view token = take_token(sql);
        if (token == "''") {
            result += "NULL";
        } else if (is_keyword(token, "NVL")) {
            result += "IFNULL";
        } else if (is_keyword(token, "SYSDATE")) {
            result += "CURRENT_TIMESTAMP";
        } else if (at_start && is_keyword(token, "DELETE") && !is_keyword(first_word(sql), "FROM")) {
            result += "DELETE FROM";
        } else {
            result += token;
        }
        if (!is_filler(token)) at_start = token == ";";
    }
    return result;
}

std::string in_written_order(std::string sql) {
    if (is_keyword(first_word(sql), "SELECT") && has_keyword(sql, "FROM")) {
        // The line break keeps a trailing -- comment from swallowing the addition.
        sql += has_keyword(sql, "ORDER") ? "\n, rowid" : "\nORDER BY rowid";
    }
    return sql;
}

}  // namespace oci
