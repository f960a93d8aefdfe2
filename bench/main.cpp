// The benchmark: measures each shape and holds it against the targets. See README.md beside this file.
#include <algorithm>
#include <array>
#include <charconv>
#include <iomanip>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "measure.h"
#include "shapes.h"

namespace vek::bench {
namespace {

// A missed target has a status of its own, so that a script can tell a slow loader from a run that
// broke.
enum ExitStatus { success = 0, failed = 1, target_missed = 2 };

constexpr const char* usage = "Usage: vek_bench [--rows N] [--runs N] [--no-targets] [SHAPE...]\n"
                              "       vek_bench [--rows N] --print SHAPE\n"
                              "Shapes: domains, lists, connections, neighbours, customers, policies";

struct Arguments {
    std::size_t rows = 250'000;
    std::size_t runs = 5;
    bool targets = true;
    bool print = false;
    std::vector<Shape> shapes;
};

// Accepts a whole word of digits above zero. A word without leading digits, or a number too large
// for size_t, leaves the count at 0 and is refused. "12x" is refused because parsing stops before
// the x.
std::size_t count_of(std::string_view word) {
    std::size_t count = 0;
    const auto parsed = std::from_chars(word.data(), word.data() + word.size(), count);
    if (count == 0 || parsed.ptr != word.data() + word.size()) throw std::invalid_argument(usage);
    return count;
}

// Options and shape names may come in any order, and a shape named twice is measured twice.
// "--rows" or "--runs" as the last word has no value, falls through to the shape names, matches
// none and ends in the usage text.
Arguments parse_arguments(std::span<char*> words) {
    Arguments arguments;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--no-targets") {
            arguments.targets = false;
        } else if (word == "--print") {
            arguments.print = true;
        } else if ((word == "--rows" || word == "--runs") && i + 1 < words.size()) {
            (word == "--rows" ? arguments.rows : arguments.runs) = count_of(words[++i]);
        } else if (const auto shape = std::ranges::find(shapes(), word, &Shape::name); shape != shapes().end()) {
            arguments.shapes.push_back(*shape);
        } else {
            throw std::invalid_argument(usage);
        }
    }
    // Filling in all shapes comes before the check for --print, so --print without a shape is
    // refused too.
    if (arguments.shapes.empty()) arguments.shapes.assign(shapes().begin(), shapes().end());
    if (arguments.print && arguments.shapes.size() != 1) throw std::invalid_argument(usage);
    return arguments;
}

// Loads of 8.4 s against 1.0 s and reloads of 9.6 s against 1.5 s give 8.4 and 6.4, so the result
// is 8.4.
double worse_ratio(Times times, Times base) { return std::max(times.load / base.load, times.reload / base.reload); }

struct Target {
    std::string_view heading;
    double limit;
    double (*figure)(const Figures&);
};

// The order here is the order of the columns in both the heading and the rows. Memory is divided
// by the rows found in the database, not by the number asked for: 209,715,200 bytes for 250,000
// rows make 0.82 KiB a row.
constexpr std::array<Target, 5> targets{{
    {"load/floor", 2, [](const Figures& f) { return f.full.load / f.floor; }},
    {"reload/floor", 4, [](const Figures& f) { return f.full.reload / f.floor; }},
    {"8x input", 10, [](const Figures& f) { return worse_ratio(f.full, f.fraction); }},
    {"KiB/row", 1,
     [](const Figures& f) { return static_cast<double>(f.peak_bytes) / static_cast<double>(f.rows * 1024); }},
    // Ideally 1. These loads take milliseconds, and the rest allows for the noise in that.
    {"beside/alone", 1.2, [](const Figures& f) { return worse_ratio(f.beside, f.alone); }},
}};

void print_start(std::string_view name, const auto& rows, const auto&... times) {
    std::cout << std::left << std::setw(12) << name << std::right << std::setw(8) << rows;
    ((std::cout << std::setw(10) << times), ...);
}

void print_cell(const Target& target, const auto& value, char mark = ' ') {
    // The width follows from the heading, so that headings, limits and figures line up:
    // "load/floor" has 10 characters and gets 12, then the mark. The width must be set each time,
    // as it holds for one output only.
    std::cout << std::setw(static_cast<int>(target.heading.size()) + 2) << value << mark;
}

void print_heading() {
    print_start("shape", "rows", "floor s", "load s", "reload s");
    for (const Target& target : targets) print_cell(target, target.heading);
    // These two settings stay on the stream, and print_row relies on them for its two decimals.
    std::cout << '\n' << std::fixed << std::setprecision(2);
    print_start("at most", "", "", "", "");
    for (const Target& target : targets) print_cell(target, target.limit);
    std::cout << std::endl;
}

// Returns whether every target is met.
bool print_row(std::string_view name, const Figures& figures) {
    bool all_met = true;
    print_start(name, figures.rows, figures.floor, figures.full.load, figures.full.reload);
    for (const Target& target : targets) {
        const double figure = target.figure(figures);
        // The unrounded figure is compared, so 2.004 against a limit of 2 prints as 2.00 and still
        // gets the mark.
        const bool met = figure <= target.limit;
        print_cell(target, figure, met ? ' ' : '!');
        all_met = all_met && met;
    }
    std::cout << std::endl;
    return all_met;
}

ExitStatus run(const Arguments& arguments) {
    if (arguments.print) {
        generate(std::cout, arguments.shapes.front(), "GENERATED", arguments.rows);
        return std::cout.flush() ? success : failed;
    }
    bool all_met = true;
    print_heading();
    for (const Shape& shape : arguments.shapes) {
        // The call stands to the left of &&, so that the remaining shapes are still measured after
        // one has missed a target.
        all_met = print_row(shape.name, measure(shape, arguments.rows, arguments.runs)) && all_met;
    }
    if (!arguments.targets) return success;
    std::cout << (all_met ? "Every target is met.\n" : "The figures marked ! miss their target.\n");
    return all_met ? success : target_missed;
}

}  // namespace
}  // namespace vek::bench

int main(int argc, char** argv) {
    using namespace vek::bench;
    try {
        return run(parse_arguments({argv, static_cast<std::size_t>(argc)}));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return failed;
    }
}
