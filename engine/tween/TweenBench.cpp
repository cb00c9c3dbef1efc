#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/testing/Bench.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

Routine Linger() { co_await Wait(1e6); }

double FrameSecondsWith(int count, int frames) {
    Scene& scene = Scene::Create("Tweens");
    for (int i = 0; i < count; ++i) {
        Node& node = scene.Root().AddChild("Mover");
        Tweens::Move(node, {100, 100}, 1).SetLoops(Tween::endless, Loop::Yoyo);
        node.Add<Component>().StartRoutine(Linger());
    }
    // The main thread's own time: being put aside for another process costs nothing.
    const double seconds = MedianThreadSeconds(frames, [] { RunFrame(1.0 / 60); });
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
