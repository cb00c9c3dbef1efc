#pragma once

#include <functional>
#include <string>

namespace Engine {

/// One figure that `tools/bench` reports, with the most that it should be.
struct BenchFigure {
    BenchFigure(std::string name, double limit, std::function<double()> measure);
};

/// The median wall time of `runs` calls, in seconds.
double MedianSeconds(int runs, const std::function<void()>& run);
/// The same in the calling thread's own time, which leaves out the moments it waited for a core.
double MedianThreadSeconds(int runs, const std::function<void()>& run);
/// How often the main thread has called `operator new` so far.
std::size_t AllocationCount();

} // namespace Engine
