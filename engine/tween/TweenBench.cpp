#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/testing/Bench.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace Engine {
namespace {

Routine Linger() { co_await Wait(1e6); }

/// The main thread's own time, so that being put aside for another process costs nothing.
double ThreadSeconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

double FrameSecondsWith(int count, int frames) {
    Scene& scene = Scene::Create("Tweens");
    for (int i = 0; i < count; ++i) {
        Node& node = scene.Root().AddChild("Mover");
        Tweens::Move(node, {100, 100}, 1).SetLoops(Tween::endless, Loop::Yoyo);
        node.Add<Component>().StartRoutine(Linger());
    }
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const double start = ThreadSeconds();
        RunFrame(1.0 / 60);
        times.push_back(ThreadSeconds() - start);
    }
    std::ranges::nth_element(times, times.begin() + frames / 2);
    const double seconds = times[frames / 2];
    scene.Unload();
    return seconds;
}

// The two sizes take turns, and the middle ratio counts, so that other processes busy for a moment sway one pair.
const BenchFigure figure("tweens10xCost", 12, [] {
    Renderer::SetBuildsBatches(false);
    std::vector<double> ratios;
    for (int pair = 0; pair < 7; ++pair) {
        const double few = FrameSecondsWith(1'000, 1'200);
        ratios.push_back(FrameSecondsWith(10'000, 240) / few);
    }
    std::ranges::nth_element(ratios, ratios.begin() + 3);
    return ratios[3];
});

} // namespace
} // namespace Engine
