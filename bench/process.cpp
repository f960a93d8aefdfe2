/*
 * Runs a measurement in a forked child and brings its Cost back through a pipe as raw bytes, which
 * works because both sides are the same program. A child that fails prints its error and sends
 * nothing, and the parent turns the missing answer into an exception.
 */
#include "process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <stdexcept>

namespace vek::bench {
namespace {

[[noreturn]] void answer(int pipe, const std::function<Cost()>& measure) {
    try {
        const Cost cost = measure();
        // _Exit runs no destructors, so the child does not clean up objects that still belong to
        // the parent, such as its temporary folder.
        if (write(pipe, &cost, sizeof cost) == sizeof cost) std::_Exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

Cost cost_of(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    const std::clock_t ticks = std::clock() - start;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {static_cast<double>(ticks) / CLOCKS_PER_SEC, static_cast<std::size_t>(usage.ru_maxrss) * 1024};
}

Cost in_own_process(const std::function<Cost()>& measure) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe can be made");
    const auto [from_child, to_parent] = ends;
    const pid_t child = fork();
    if (child == 0) answer(to_parent, measure);
    // The parent must close its writing end, or read would wait forever for a child that died
    // without an answer. After a failed fork this also makes read return at once.
    close(to_parent);

    Cost cost;
    const bool answered = read(from_child, &cost, sizeof cost) == sizeof cost;
    close(from_child);
    if (child > 0) waitpid(child, nullptr, 0);
    if (!answered) throw std::runtime_error("a measurement failed");
    return cost;
}

}  // namespace vek::bench
