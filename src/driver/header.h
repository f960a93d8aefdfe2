#pragma once

#include <string>
#include <string_view>

#include "core/keywords.h"
#include "core/tokenizer.h"
#include "model/section.h"

namespace vek {

inline constexpr KeywordTable mainsectiontokens{"=", {{"NETWORKNAME", TokenId::networkname}, attribute("SECTION")}};

struct Header {
    std::string networkname;  // in capitals
    Section section;

    std::string_view section_name() const { return sectionnames[static_cast<std::size_t>(section)]; }
};

// Reads what follows NETWORKNAME in:  NETWORKNAME = name , SECTION = section
// A malformed header ends the run.
Header parse_section(Input& file);

}  // namespace vek
