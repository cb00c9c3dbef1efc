/*
 * Builds a long list, lets it come to rest under the pointer, and reports how many allocations one
 * further frame makes.
 */
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Bench.h"
#include "engine/ui/Build.h"

namespace Engine {
namespace {

/// In one frame of a resting list of 200 rows, 1,000 nodes in all, under the mouse.
double IdleListAllocations() {
    Scene::Create("List", [](Node& root) {
        ScrollView& list = ScrollList(ScreenCanvas(root, "Canvas"), "List", {.anchor = Anchor::Fill});
        for (int i = 0; i < 200; ++i) {
            Node& row = Row(list.Content(), "Row", {.anchor = Anchor::Across});
            Text(row, "Name", {.text = "Player " + std::to_string(i)});
            Spacer(row);
            TextButton(row, "Open", {.text = "Open"});
        }
    });
    Input::FeedPointerMove(mousePointer, Screen::Size() / 2.0f);
    // These frames let the layouts and whatever else is built on first use settle, so that the
    // count covers a frame in which nothing changes.
    for (int frame = 0; frame < 30; ++frame) RunFrame(1.0 / 60);
    const std::size_t before = AllocationCount();
    RunFrame(1.0 / 60);
    const std::size_t allocations = AllocationCount() - before;
    // Takes the pointer away again, so that it does not hover over what runs next.
    Input::FeedPointerLeave();
    return double(allocations);
}

const BenchFigure figure{"idleListAllocations", 0, IdleListAllocations};

} // namespace
} // namespace Engine
