#include "engine/testing/Bench.h"
#include "engine/testing/ScratchFolder.h"

namespace Engine {
namespace {

/// From starting the process until it has rasterized the login screen's first frame.
double StartMilliseconds() {
    const ScratchFolder folder;
    const std::string command =
        fmt::format(R"(printf '%s\n' '{{"command":"step"}}' '{{"command":"draw"}}' | '{}' --drive --data '{}')",
                    (Paths::Programs() / "casino").string(), folder.path.string());
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> answers(popen(command.c_str(), "r"), pclose);
    std::string text;
    for (int c = 0; !text.ends_with("\"drawn\""); text += char(c))
        if ((c = std::fgetc(answers.get())) == EOF) throw std::runtime_error("The client drew nothing: " + text);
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
