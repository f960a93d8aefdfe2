// Loads examples/provider.net and every example in the documentation. A fence's info string says how:
//
//     ```net            a whole description, which must load
//     ```net refused    a whole description, which must give the messages of the next fence
//     ```net routing    blocks of that section, which must load after the topology of examples/provider.net and
//                       the blocks shown earlier on the same page
//     ```net routing refused
//                       blocks of that section (any but the topology), which must give the messages of the next
//                       fence once that topology is stored; lines count from the first of the fence
#include <filesystem>
#include <sstream>

#include "core/text.h"
#include "support/fixture.h"

namespace vek {
namespace {

const char* const provider = VEK_SOURCE_DIR "/examples/provider.net";

struct Fence {
    std::string info, text;
};

std::vector<Fence> fences_of(const std::string& page) {
    std::vector<Fence> fences;
    std::istringstream lines{read_file(page)};
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("```")) {
            inside = !inside;
            if (inside) fences.push_back({.info = line.substr(3)});
        } else if (inside) {
            fences.back().text += line + "\n";
        }
    }
    return fences;
}

std::vector<std::string> pages() {
    std::vector<std::string> all{VEK_SOURCE_DIR "/README.md"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator{VEK_SOURCE_DIR "/docs"}) {
        if (entry.path().extension() == ".md") all.push_back(entry.path());
    }
    return all;
}

std::string provider_topology() {
    const std::string description = read_file(provider);
    return description.substr(0, description.find("NETWORKNAME", description.find("SECTION")));
}

std::string continued_example(const std::vector<Fence>& fences) {
    std::string description = provider_topology();
    for (const std::string section : {"topology", "customer", "routing", "firewall", "qos"}) {
        std::string blocks;
        for (const Fence& fence : fences) {
            if (fence.info == "net " + section) blocks += fence.text;
        }
        if (section != "topology" && !blocks.empty())
            description += "NETWORKNAME = NORTHWIND, SECTION = " + section + "\n";
        description += blocks;
    }
    return description;
}

Outcome load_refused(const Fence& fence) {
    Database db;
    if (fence.info == "net refused") return db.load(fence.text);

    EXPECT_TRUE(db.load(provider_topology()).loaded());
    const std::string section{split_words(fence.info, ' ').at(1)};
    return db.load("NETWORKNAME = NORTHWIND, SECTION = " + section + " " + fence.text);
}

// Without the blanks that an editor would strip from the ends of a page's lines.
std::string as_shown(const Outcome& outcome) {
    std::string shown;
    for (const std::string& message : outcome.messages) {
        for (const std::string_view line : split_words(message, '\n')) (shown += trimmed(line)) += '\n';
    }
    return shown;
}

void expect_clean_load(const std::string& description) {
    const Outcome outcome = Database{}.load(description);
    EXPECT_TRUE(outcome.loaded() && outcome.messages.empty()) << outcome;
}

TEST(Examples, TheProviderLoadsWithoutAWord) { expect_clean_load(read_file(provider)); }

TEST(Examples, TheDocumentationIsTrue) {
    for (const std::string& page : pages()) {
        SCOPED_TRACE(page);
        const std::vector<Fence> fences = fences_of(page);
        expect_clean_load(continued_example(fences));
        for (std::size_t i = 0; i < fences.size(); ++i) {
            if (fences[i].info == "net") expect_clean_load(fences[i].text);
            if (fences[i].info.ends_with(" refused")) {
                EXPECT_EQ(as_shown(load_refused(fences[i])), fences.at(i + 1).text);
            }
        }
    }
}

}  // namespace
}  // namespace vek
