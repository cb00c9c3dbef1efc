#include "PrizeTrail.h"

namespace Platform::Games::SL_YUXI {

PrizeTrail::PrizeTrail(Node& layer, GameAudio& audio) : layer(layer), audio(audio) {}

Routine PrizeTrail::Fly(Vec2 from, Vec2 to, std::function<void()> landed) {
    const auto hasLanded = std::make_shared<bool>(false);
    std::vector<Tween> flights;
    for (int index = 0; index < particleCount; ++index) {
        Image& spark =
            Picture(*layer, "Spark", {.size = Vec2(particleSize), .sprite = "spark", .blend = Blend::Additive});
        Node& node = spark.GetNode();
        node.SetWorldPosition(from);
        const Vec2 start = node.Position();
        node.SetWorldPosition(to);
        const Vec2 end = node.Position();
        node.SetPosition(start);
        node.SetScale(0);
        // Each spark bends to its own side, so that the trail fans out and closes again.
        const float side = (index % 2 == 0 ? 1.0f : -1.0f) * (120 + 30 * float(index));
        const Vec2 middle = (start + end) / 2.0f + Vec2(side, std::abs(side) * 0.5f);
        const float delay = particleSpawnInterval * float(index);
        Ref<Node> moving = node;
        flights.push_back(
            Tweens::Sequence(this)
                .SetRealTime()
                .AppendInterval(delay)
                .Append(Tweens::Scale(node, 1, flightDuration * 0.14f).SetEase(Ease::OutBack))
                .Join(Tweens::MoveAlong(node, {start, middle, end}, flightDuration).SetEase(Ease::InOutSine))
                .Insert(delay + flightDuration * 0.78f, Tweens::Scale(node, 0, flightDuration * 0.22f))
                .OnComplete([moving, hasLanded, landed] {
                    if (!*hasLanded && landed) landed();
                    *hasLanded = true;
                    if (moving) moving->Destroy();
                }));
    }
    audio->Play("collect");
    for (const Tween& flight : flights) co_await flight;
}

} // namespace Platform::Games::SL_YUXI
