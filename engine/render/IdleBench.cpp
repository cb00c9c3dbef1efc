/*
 * Measures how many allocations 60 frames make when nothing on the screen changes. It builds 500
 * cards of four nodes, lets 30 frames pass so that first-time work is not counted, and returns the
 * difference between two readings of the allocation counter.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/testing/Bench.h"

namespace Engine {
namespace {

/// In a second of a resting screen of 2,000 nodes, with its batches built.
double IdleFrameAllocations() {
    Scene::Create("Resting", [](Node& root) {
        Node& canvas = ScreenCanvas(root, "Canvas");
        for (int i = 0; i < 500; ++i) {
            // 25 columns and 20 rows, centred: x runs from -864 to 864 and y from -494 to 494.
            const Vec2 at{i % 25 * 72 - 864, i / 25 * 52 - 494};
            Node& card = Panel(canvas, "Card", {.at = at, .size = {68, 48}});
            Panel(card, "Dot", {.anchor = Anchor::TopLeft, .size = {10, 10}, .fill = Rgb(0xffc83d)});
            Text(card, "Number", {.size = {60, 40}, .text = std::to_string(i)});
            ButtonArea(card, "Pick");
        }
    });
    Renderer::SetBuildsBatches(true);
    for (int frame = 0; frame < 30; ++frame) RunFrame(1.0 / 60);
    const std::size_t before = AllocationCount();
    for (int frame = 0; frame < 60; ++frame) RunFrame(1.0 / 60);
    return double(AllocationCount() - before);
}

const BenchFigure figure{"idleFrameAllocations", 0, IdleFrameAllocations};

} // namespace
} // namespace Engine
