/*
 * Records where a node has been and draws a stroke along it. `LateUpdate` drops samples that are
 * too old and adds the newest at the end, so the path runs from tail to head. `Draw` turns it into
 * an outline anew each time, as the node's own space moves with it.
 */
#include "engine/render/Trail.h"

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {
/// In pixels. Closer points would only make the ribbon's direction jitter.
constexpr float leastStep = 2;
} // namespace

Trail::Trail(float width, float time, Color color) : width(width), time(time) { SetColor(color); }

void Trail::LateUpdate() {
    const double now = Clock::Time();
    std::erase_if(path, [&](const Sample& sample) { return now - sample.time >= time; });
    const Vec2 place = GetNode().WorldPosition();
    if (emitting && (path.empty() || glm::distance(path.back().world, place) >= leastStep))
        path.push_back({place, now});
}

std::vector<Vec2> Trail::Points() const {
    std::vector<Vec2> points;
    for (const Sample& sample : path) points.push_back(sample.world);
    return points;
}

void Trail::Draw(MeshBuilder& mesh) {
    outline.clear();
    for (const Sample& sample : path) {
        // With a `time` of 0.4, a sample 0.1 seconds old has age 0.25 and three quarters of the
        // width.
        const float age = InverseLerp(0, time, float(Clock::Time() - sample.time));
        outline.push_back(
            {GetNode().ToLocal(sample.world), width * widthMultiplier * (1 - age), Lerp(Color::White, tailColor, age)});
    }
    DrawStroke(mesh, outline, {.softness = width * widthMultiplier * softness / 2});
}

} // namespace Engine
