#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Bench.h"
#include "engine/ui/Build.h"

namespace Engine {
namespace {

/// What `measure` finds on a resting list of 200 rows, 1,000 nodes in all, under the mouse.
double OnRestingList(const std::function<double()>& measure) {
    Scene& scene = Scene::Create("List", [](Node& root) {
        ScrollView& list = ScrollList(ScreenCanvas(root, "Canvas"), "List", {.anchor = Anchor::Fill});
        for (int i = 0; i < 200; ++i) {
            Node& row = Row(list.Content(), "Row", {.anchor = Anchor::Across});
            Text(row, "Name", {.text = "Player " + std::to_string(i)});
            Spacer(row);
            TextButton(row, "Open", {.text = "Open"});
        }
    });
    Input::FeedPointerMove(mousePointer, Screen::Size() / 2.0f);
    for (int frame = 0; frame < 30; ++frame) RunFrame(1.0 / 60);
    const double figure = measure();
    Input::FeedPointerLeave();
    scene.Unload();
    RunFrame(1.0 / 60);
    return figure;
}

double Allocations() {
    const std::size_t before = AllocationCount();
    RunFrame(1.0 / 60);
    return double(AllocationCount() - before);
}

double Milliseconds() { return 1000 * MedianSeconds(101, UpdateLayouts); }

const BenchFigure allocations{"idleListAllocations", 0, [] { return OnRestingList(Allocations); }};
const BenchFigure time{"idleListLayoutMs", 0.2, [] { return OnRestingList(Milliseconds); }};

} // namespace
} // namespace Engine
