#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/testing/Bench.h"

namespace Engine {
namespace {

Routine Linger() { co_await Wait(1e6); }

double FrameSecondsWith(int count) {
    Scene& scene = Scene::Create("Tweens");
    for (int i = 0; i < count; ++i) {
        Node& node = scene.Root().AddChild("Mover");
        Tweens::Move(node, {100, 100}, 1).SetLoops(Tween::endless, Loop::Yoyo);
        node.Add<Component>().StartRoutine(Linger());
    }
    const double seconds = MedianSeconds(600, [] { RunFrame(1.0 / 60); });
    scene.Unload();
    return seconds;
}

const BenchFigure figure("tweens10xCost", 12, [] {
    Renderer::SetBuildsBatches(false);
    const double few = FrameSecondsWith(1'000);
    return FrameSecondsWith(10'000) / few;
});

} // namespace
} // namespace Engine
