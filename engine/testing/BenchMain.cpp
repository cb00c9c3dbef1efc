/*
 * Measures each registered figure in a child process and prints the results as a table or as one
 * JSON object. The BenchFigure constructor puts a figure into a shared map, which main walks in
 * name order, so the objects must exist before main starts. The replaced operator new feeds the
 * counter behind AllocationCount.
 */
#include "engine/testing/Bench.h"

#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

struct Figure {
    double limit;
    std::function<double()> measure;
};

// Made on first use, so figures can register from any file whatever the order in which globals are
// constructed.
std::map<std::string, Figure>& Figures() {
    static std::map<std::string, Figure> figures;
    return figures;
}

// Each thread has its own count, so AllocationCount leaves out what other threads allocate.
thread_local std::size_t allocations = 0;

/// In a process of its own, so that no figure finds the caches of another warm.
std::optional<double> MeasureApart(const Figure& figure) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    // The child inherits a copy of unflushed output and would print it again if the measurement
    // flushed stdout.
    std::fflush(stdout);
    double value = 0;
    if (fork() == 0) {
        Log::SetSink([](Log::Level level, std::string_view text) {
            if (level >= Log::Level::Error) fmt::print(stderr, "{}\n", text);
        });
        value = figure.measure();
        _exit(write(ends[1], &value, sizeof value) != sizeof value);
    }
    // While the parent still holds the write end, read would wait for ever on a child that died
    // without writing. With it closed, read returns 0 and the figure counts as not measured.
    close(ends[1]);
    // Waiting before reading is fine because one double fits in the pipe's buffer, so the child
    // never blocks on its write.
    wait(nullptr);
    const bool measured = read(ends[0], &value, sizeof value) == sizeof value;
    close(ends[0]);
    return measured ? std::optional(value) : std::nullopt;
}

double MedianOf(int runs, const std::function<void()>& run, const std::function<double()>& now) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = now();
        run();
        times.push_back(now() - start);
    }
    std::ranges::sort(times);
    // An even number of runs gives the upper of the two middle times: of 4 runs, the third
    // shortest. No runs at all makes at() throw.
    return times.at(times.size() / 2);
}

} // namespace

BenchFigure::BenchFigure(std::string name, double limit, std::function<double()> measure) {
    // A second figure with the same name replaces the first.
    Figures()[name] = {limit, std::move(measure)};
}

double MedianSeconds(int runs, const std::function<void()>& run) {
    return MedianOf(runs, run, [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    });
}

double MedianThreadSeconds(int runs, const std::function<void()>& run) {
    return MedianOf(runs, run, [] {
        timespec time;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    });
}

std::size_t AllocationCount() { return allocations; }

} // namespace Engine

void* operator new(std::size_t size) {
    ++Engine::allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

/// bench [--json] [FIGURE...]
int main(int argc, char** argv) {
    using namespace Engine;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::set<std::string> wanted(argv + 1, argv + argc);
    const bool asJson = wanted.erase("--json") > 0;

    std::vector<std::string> members;
    if (!asJson) fmt::print("{:<28}{:>10}{:>10}\n", "figure", "measured", "limit");
    for (const auto& [name, figure] : Figures()) {
        if (!wanted.empty() && !wanted.contains(name)) continue;
        const std::optional<double> measured = MeasureApart(figure);
        // One failed figure ends the program with status 1, before any JSON is printed. A figure
        // over its limit is only marked in the table.
        if (!measured) return fmt::print(stderr, "{} could not be measured.\n", name), 1;
        const double value = *measured;
        members.push_back(fmt::format("\"{}\":{:.4g}", name, value));
        if (!asJson)
            fmt::print("{:<28}{:>10.3f}{:>10}{}\n", name, value, figure.limit, value > figure.limit ? "  over" : "");
    }
    if (asJson) fmt::print("{{{}}}\n", fmt::join(members, ","));
}
