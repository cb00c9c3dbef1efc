/*
 * Makes the tweens that move, scale, turn, tint, fade, punch and shake nodes and graphics. The
 * public functions mostly pick a getter and a setter and pass them to a shared helper: Property or
 * Axis for a fixed goal, Towards for a goal reckoned from the start value, Swing for punches and
 * shakes, and Follow for paths. These helpers end in Custom, which takes a closure that reads the
 * start value and returns a second closure that sets the value for a given progress.
 */
#include "engine/base/Random.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"

// A tween dies with its target, so the closures here may hold the target by reference.
namespace Engine::Tweens {
namespace {

/// From the value at the start to the one that `end` makes of it, landing on that exactly.
template <class Target, class Get, class Set, class End>
Tween Towards(Target& target, Get get, Set set, End end, float seconds) {
    // The start value is read when this outer closure runs, not when the tween is made, so a
    // delayed tween sets out from wherever the target is by then.
    return Custom(target, seconds, [&target, get, set, end] {
        const auto from = std::invoke(get, target);
        return [&target, set, from, to = end(from)](double t) {
            // At exactly 1 the goal itself is set, since interpolating in floats may miss it by a
            // rounding error.
            std::invoke(set, target, t == 1 ? to : Lerp(from, to, float(t)));
        };
    });
}

template <class Target, class Get, class Set, class T>
Tween Property(Target& target, Get get, Set set, T to, float seconds) {
    // The goal ignores the start value, unlike those of MoveBy and RotateBy.
    return Towards(target, get, set, [to](const T&) { return to; }, seconds);
}

constexpr auto setScale = [](Node& node, Vec2 scale) { node.SetScale(scale); };

template <class Get, class Set> Tween Axis(Node& node, Get get, Set set, int axis, float to, float seconds) {
    const auto setAxis = [=](Node& target, float value) {
        // Both components are read afresh at each step and only one is changed, so a MoveX and a
        // MoveY can run on the same node without undoing each other.
        Vec2 both = std::invoke(get, target);
        both[axis] = value;
        std::invoke(set, target, both);
    };
    return Property(node, [=](Node& target) { return std::invoke(get, target)[axis]; }, setAxis, to, seconds);
}

/// Visits the offsets from the start value in turn, each leg longer than the one before, and ends on the start value.
template <class Get, class Set, class T>
Tween Swing(Node& node, Get get, Set set, std::vector<T> offsets, float seconds, bool snapping = false) {
    // The zeros at both ends make the first leg leave the rest value and the last one return to
    // it, so n offsets make n + 1 legs.
    offsets.insert(offsets.begin(), T(0));
    offsets.push_back(T(0));
    const auto begin = [&node, get, set, offsets, snapping] {
        // The rest value is taken once at the start, and each step sets rest plus offset. Whatever
        // else changes the same property meanwhile is overwritten.
        return [&node, set, offsets, snapping, rest = std::invoke(get, node)](double t) {
            const int legs = int(offsets.size()) - 1;
            // Leg k lasts k units, so 4 legs take 10. At t = 0.5 the time is 5: legs 1 and 2 use
            // up 3, and the remaining 2 is two thirds of the way through leg 3. The clamp keeps an
            // ease that overshoots within the legs.
            float time = Clamp01(float(t)) * float(legs * (legs + 1) / 2);
            int leg = 1;
            // The last leg is never stepped past, even if rounding leaves some time over, so
            // offsets[leg] stays in range.
            for (; leg < legs && time > float(leg); ++leg) time -= float(leg);
            const T offset = Lerp(offsets[leg - 1], offsets[leg], Eased(Ease::OutQuad, time / float(leg)));
            // Only the offset is rounded, so a rest value with a fraction keeps it.
            std::invoke(set, node, rest + (snapping ? glm::round(offset) : offset));
        };
    };
    // Each leg is already eased out on its own, so the whole runs linearly. A caller that sets
    // another ease on the returned tween replaces this and bends the timing of the legs.
    return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

// Vibrato counts swings per second: 0.5 seconds at 10 give 5. At least 2 leaves one offset to
// swing to, and the upper bound limits the size of the list.
int SwingCount(float seconds, int vibrato) { return int(std::clamp(float(vibrato) * seconds, 2.0f, 1000.0f)); }

// Offsets alternate in sign and shrink evenly, with elasticity scaling those on the far side. A
// punch of 10 with 5 swings and an elasticity of 0.5 gives 10, -4, 6, -2; Swing adds the return to
// rest. With an elasticity of 0 the node never passes its rest value on the far side.
template <class T> std::vector<T> PunchOffsets(T punch, float seconds, int vibrato, float elasticity) {
    const int swings = SwingCount(seconds, vibrato);
    std::vector<T> offsets;
    for (int i = 0; i < swings - 1; ++i)
        offsets.push_back(punch * (1 - float(i) / float(swings)) * (i % 2 ? -Clamp01(elasticity) : 1));
    return offsets;
}

// The random angles are drawn when the tween is made, not when it starts, so a looping shake
// repeats the same pattern.
std::vector<Vec2> ShakeOffsets(Vec2 strength, float seconds, Shake shake) {
    const int swings = SwingCount(seconds, shake.vibrato);
    std::vector<Vec2> offsets;
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < swings - 1; ++i) {
        offsets.push_back(Rotated({1, 0}, angle) * strength * (shake.fadeOut ? 1 - float(i) / float(swings) : 1));
        // Half a turn sends each swing across to the other side, and randomness, in degrees,
        // spreads it around that. The smaller it is, the closer the shake keeps to one line.
        angle += 180 + Random::Range(-shake.randomness, shake.randomness);
    }
    return offsets;
}

} // namespace

// Samples a Catmull-Rom curve, which passes through the given points themselves. There are
// stepsPerSpan samples per span plus the final point, so 3 points at 8 steps make 17.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, int stepsPerSpan) {
    if (points.size() < 2) return points;
    stepsPerSpan = std::max(stepsPerSpan, 1);
    const int last = int(points.size()) - 1;
    // The first and last spans lack a neighbour on one side, so the end point stands in for it.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Vec2> samples;
    for (int span = 0; span < last; ++span) {
        const Vec2 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
        for (int step = 0; step < stepsPerSpan; ++step) {
            // Step 0 yields the span's first point exactly. The step for t = 1 is left out because
            // the next span begins there, and the last point is added after the loop.
            const float t = float(step) / stepsPerSpan;
            samples.push_back(
                b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    samples.push_back(points.back());
    return samples;
}

namespace {

template <class Get, class Set>
Tween Follow(Node& node, Get get, Set set, std::vector<Vec2> points, float seconds, Path kind) {
    return Custom(node, seconds, [&node, get, set, points, kind] {
        std::vector<Vec2> way = points;
        const Vec2 start = std::invoke(get, node);
        // The path always begins where the node is. The comparison is exact, so a first point that
        // is merely close gets a short leg of its own. An empty list becomes the start alone, and
        // the node stays put.
        if (way.size() < 2 || way.front() != start) way.insert(way.begin(), start);
        if (kind == Path::CatmullRom) way = Smoothed(way);
        // The length along the way up to each point. Progress is measured in length and not in
        // points, so speed is even under a linear ease: with legs of 30 and 10, t = 0.5 is 20
        // along, two thirds of the first leg.
        std::vector<float> distances{0};
        for (std::size_t i = 1; i < way.size(); ++i)
            distances.push_back(distances.back() + glm::distance(way[i - 1], way[i]));
        return [&node, set, way, distances](double t) {
            // Keeping the distance at 0 or more means the search passes the leading 0, so next is
            // at least 1 and next - 1 is valid.
            const float distance = std::max(float(t), 0.0f) * distances.back();
            // The first point strictly further on. Repeated points are skipped, so the two
            // distances used below always differ.
            const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
            // At the end, or past it with an ease that overshoots, the node stands on the last
            // point.
            if (next == way.size()) return std::invoke(set, node, way.back());
            std::invoke(set, node,
                        Lerp(way[next - 1], way[next], InverseLerp(distances[next - 1], distances[next], distance)));
        };
    });
}

} // namespace

Tween Move(Node& node, Vec2 to, float seconds) {
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}
Tween MoveX(Node& node, float to, float seconds) {
    return Axis(node, &Node::Position, &Node::SetPosition, 0, to, seconds);
}
Tween MoveY(Node& node, float to, float seconds) {
    return Axis(node, &Node::Position, &Node::SetPosition, 1, to, seconds);
}
Tween MoveBy(Node& node, Vec2 offset, float seconds) {
    // The offset counts from the position at the start of the tween, not at the call.
    return Towards(node, &Node::Position, &Node::SetPosition, [offset](Vec2 from) { return from + offset; }, seconds);
}
Tween MoveLocal(Node& node, Vec2 to, float seconds) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}
Tween MoveWorld(Node& node, Vec2 to, float seconds) {
    return Property(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}
Tween MoveAlong(Node& node, std::vector<Vec2> points, float seconds, Path kind) {
    return Follow(node, &Node::Position, &Node::SetPosition, std::move(points), seconds, kind);
}
Tween MoveAlongWorld(Node& node, std::vector<Vec2> points, float seconds, Path kind) {
    return Follow(node, &Node::WorldPosition, &Node::SetWorldPosition, std::move(points), seconds, kind);
}

Tween Scale(Node& node, Vec2 to, float seconds) { return Property(node, &Node::Scale, setScale, to, seconds); }
Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
Tween ScaleX(Node& node, float to, float seconds) { return Axis(node, &Node::Scale, setScale, 0, to, seconds); }
Tween ScaleY(Node& node, float to, float seconds) { return Axis(node, &Node::Scale, setScale, 1, to, seconds); }
Tween Resize(Node& node, Vec2 to, float seconds) {
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
    // Adds what DeltaAngle gives to the start, where RotateFull goes to the number itself: from
    // 350 to 10, that one turns back through 340 degrees.
    const auto end = [degrees](float from) { return from + DeltaAngle(from, degrees); };
    return Towards(node, &Node::Rotation, &Node::SetRotation, end, seconds);
}
Tween RotateFull(Node& node, float degrees, float seconds) {
    return Property(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}
Tween RotateBy(Node& node, float degrees, float seconds) {
    return Towards(
        node, &Node::Rotation, &Node::SetRotation, [degrees](float from) { return from + degrees; }, seconds);
}
Tween Tilt(Node& node, Vec2 degrees, float seconds) {
    return Property(node, &Node::Tilt, &Node::SetTilt, degrees, seconds);
}

Tween Colorize(Graphic& graphic, Color to, float seconds) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}
Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}
Tween Fade(CanvasGroup& group, float alpha, float seconds) { return To(group, group.alpha, alpha, seconds); }
Tween Fade(Node& node, float alpha, float seconds) {
    // The group is found or added at the call, before any delay. The node stays the target, so the
    // getter and setter ignore their node and reach the group through a handle.
    CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
    const auto get = [handle = Ref(group)](Node&) { return handle->alpha; };
    const auto set = [handle = Ref(group)](Node&, float value) { handle->alpha = value; };
    return Property(node, get, set, alpha, seconds);
}
Tween FillTo(Image& image, float amount, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, &Node::Scale, setScale, PunchOffsets(punch, seconds, vibrato, elasticity), seconds);
}
Tween PunchScale(Node& node, float punch, float seconds, int vibrato, float elasticity) {
    return PunchScale(node, Vec2(punch), seconds, vibrato, elasticity);
}
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, &Node::Position, &Node::SetPosition, PunchOffsets(punch, seconds, vibrato, elasticity), seconds);
}
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    return Swing(node, &Node::Rotation, &Node::SetRotation, PunchOffsets(degrees, seconds, vibrato, elasticity),
                 seconds);
}

Tween ShakePosition(Node& node, Vec2 strength, float seconds, Shake shake) {
    // Only the position shake passes snapping on; ShakeScale and ShakeRotation take no notice of
    // it.
    return Swing(node, &Node::Position, &Node::SetPosition, ShakeOffsets(strength, seconds, shake), seconds,
                 shake.snapping);
}
Tween ShakeScale(Node& node, Vec2 strength, float seconds, Shake shake) {
    return Swing(node, &Node::Scale, setScale, ShakeOffsets(strength, seconds, shake), seconds);
}
Tween ShakeRotation(Node& node, float degrees, float seconds, Shake shake) {
    std::vector<float> angles;
    // The x of an offset is the strength times the cosine of its angle, so no swing turns further
    // than the given degrees and many turn less.
    for (const Vec2& offset : ShakeOffsets(Vec2(degrees), seconds, shake)) angles.push_back(offset.x);
    return Swing(node, &Node::Rotation, &Node::SetRotation, std::move(angles), seconds);
}

} // namespace Engine::Tweens
