// Loads examples/provider.net and every example in the documentation. A fence's info string says how:
//
//     ```net            a whole description, which must load
//     ```net refused    a whole description, which must give the messages of the next fence
//     ```net routing    blocks of that section, which must load after the topology of examples/provider.net and
//                       the blocks shown earlier on the same page
//     ```net routing refused
//                       blocks of that section (any but the topology), which must give the messages of the next
//                       fence once that topology is stored; lines count from the first of the fence
//
// The README is followed as a new user would: its first description saved as lab.net, each "$" line of its console
// fence run to give what follows it, and its C and C++ fences built by its last sh fence against an installation
// in DIR. On the pages under docs/, each C fence is statements, which must build and run in a main(). Fences of
// text and sh are only shown. A fence of any other kind, or an indented one, fails, since it would go unchecked.
#include <array>
#include <filesystem>
#include <sstream>

#include "core/text.h"
#include "support/fixture.h"

namespace vek {
namespace {

const char* const provider = VEK_SOURCE_DIR "/examples/provider.net";
const char* const readme = VEK_SOURCE_DIR "/README.md";
const std::array<std::string, 5> sections{"topology", "customer", "routing", "firewall", "qos"};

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
        } else if (trimmed(line).starts_with("```") || trimmed(line).starts_with("~~~")) {
            ADD_FAILURE() << "a fence that this test cannot see: " << line;
        } else if (inside) {
            fences.back().text += line + "\n";
        }
    }
    return fences;
}

// Whether a fence is of a kind named above.
bool known(const std::string& info, const std::string& page) {
    for (const char* shown : {"text", "sh", "c", "net", "net refused"}) {
        if (info == shown) return true;
    }
    if (page == readme && (info == "console" || info == "cpp")) return true;
    for (const std::string& section : sections) {
        if (info == "net " + section || (section != "topology" && info == "net " + section + " refused"))
            return true;
    }
    return false;
}

// The text of the first fence of a kind, or of the last.
std::string text_of(const std::vector<Fence>& fences, std::string_view info, bool last = false) {
    std::string text;
    for (const Fence& fence : fences) {
        if (fence.info == info && (last || text.empty())) text = fence.text;
    }
    if (text.empty()) throw std::runtime_error("no fence of " + std::string(info));
    return text;
}

std::vector<std::string> pages() {
    std::vector<std::string> all{readme};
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
    for (const std::string& section : sections) {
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
            EXPECT_TRUE(known(fences[i].info, page)) << "a fence of unknown kind: " << fences[i].info;
            if (fences[i].info == "net") expect_clean_load(fences[i].text);
            if (fences[i].info.ends_with(" refused")) {
                EXPECT_EQ(as_shown(load_refused(fences[i])), fences.at(i + 1).text);
            }
        }
    }
}

// Runs each "$" line of a console fence, the command standing for scripts/load, and returns what a terminal shows.
std::string replayed(const TemporaryFolder& folder, const std::string& console) {
    std::string shown;
    for (const std::string_view line : split_words(console, '\n')) {
        if (!line.starts_with("$ ")) continue;
        constexpr std::string_view script = "scripts/load";
        std::string command{line.substr(2)};
        if (command.starts_with(script)) command.replace(0, script.size(), shell_word(VEK_COMMAND));
        (shown += line) += '\n';
        shown += folder.run(command + " 2>&1").out;
    }
    return shown;
}

#ifdef VEK_SANITIZE
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
const char* const unsanitized = "a program built without the sanitizers cannot load libraries built with them";

bool install(const TemporaryFolder& folder) {
    const std::string line = shell_word(VEK_CMAKE) + " --install " + shell_word(VEK_BUILD_DIR) + " --prefix DIR";
    return folder.run(line).status == 0;
}

TEST(Examples, TheReadmeIsTrue) {
    const std::vector<Fence> fences = fences_of(readme);
    const TemporaryFolder folder;
    folder.write("lab.net", text_of(fences, "net"));
    EXPECT_EQ(replayed(folder, text_of(fences, "console")), text_of(fences, "console"));
    if (sanitized) GTEST_SKIP() << unsanitized;
    folder.write("reload.c", text_of(fences, "c"));
    folder.write("host.cpp", text_of(fences, "cpp"));
    ASSERT_TRUE(install(folder));
    const Shell host = folder.run(text_of(fences, "sh", true));
    EXPECT_EQ(host.status, 0) << host.err;
    EXPECT_EQ(host.out, "") << "a reload of lab.net with overwrite has nothing to say";
}

TEST(Examples, TheCFragmentsOfThePagesRun) {
    if (sanitized) GTEST_SKIP() << unsanitized;
    const TemporaryFolder folder;
    ASSERT_TRUE(install(folder));
    for (const std::string& page : pages()) {
        if (page == readme) continue;
        for (const Fence& fence : fences_of(page)) {
            if (fence.info != "c") continue;
            folder.write("fragment.c",
                         "#include <vek/vekload.h>\n\nint main(void) {\n" + fence.text + "return 0;\n}\n");
            const Shell fragment = folder.run(
                "cc -Wall -Werror fragment.c -I DIR/include -L DIR/lib -lvekload -Wl,-rpath,DIR/lib -o fragment && "
                "./fragment");
            EXPECT_EQ(fragment.status, 0) << page << "\n" << fence.text << fragment.err;
        }
    }
}

}  // namespace
}  // namespace vek
