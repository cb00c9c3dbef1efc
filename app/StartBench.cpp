#include "engine/testing/Bench.h"
#include "engine/testing/ScratchFolder.h"

namespace Engine {
namespace {

/// From starting the process until its window, off screen here, shows the login screen's first frame.
double StartMilliseconds() {
    const ScratchFolder folder;
    const std::string command = fmt::format("'{}' --first-frame --data '{}' 2>/dev/null",
                                            (Paths::Programs() / "casino").string(), folder.path.string());
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> answers(popen(command.c_str(), "r"), pclose);
    if (std::fgetc(answers.get()) == EOF) throw std::runtime_error("The client drew nothing.");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const BenchFigure figure("startMs", 400, [] {
    std::array<double, 5> times;
    std::ranges::generate(times, StartMilliseconds);
    std::ranges::sort(times);
    return times[times.size() / 2];
});

} // namespace
} // namespace Engine
