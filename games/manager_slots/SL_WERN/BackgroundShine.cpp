/*
 * Spawns a glint at a random spot every 0.1 s while the session is connected. Spawn loops and
 * Shine makes one glint, which grows and fades in for a second, shrinks and fades out for another,
 * then destroys its own node. About 20 are therefore alive at a time.
 */
#include "BackgroundShine.h"

namespace Platform::Games::SL_WERN {
namespace {

constexpr float spawnGap = 0.1f;
constexpr float halfLife = 1;
constexpr Vec2 reach{960, 540};

} // namespace

BackgroundShine::BackgroundShine(Node& parent, const Managed::Client& parts) : parentRect(parent), client(parts) {}

void BackgroundShine::StartBGAnimation() {
    // Ending the old routine first keeps two spawners from running side by side and doubling the
    // rate.
    spawner.Stop();
    spawner = StartRoutine(Spawn());
}

Routine BackgroundShine::Spawn() {
    while (client.session && client.session->IsConnected()) {
        Shine();
        co_await Wait(spawnGap);
    }
}

void BackgroundShine::Shine() {
    Image& shine = Picture(*parentRect, "Shine",
                           {.at = {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)},
                            .size = {90, 90},
                            .sprite = "fx/spark",
                            .color = Rgb(0xfff1c4)});
    Node& node = shine.GetNode();
    node.SetScale(0);
    shine.SetAlpha(0);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(node, 1, halfLife).SetEase(Ease::Linear))
        .Join(Tweens::Fade(shine, 1, halfLife).SetEase(Ease::Linear))
        .Append(Tweens::Scale(node, 0, halfLife).SetEase(Ease::Linear))
        .Join(Tweens::Fade(shine, 0, halfLife).SetEase(Ease::Linear))
        .OnComplete([&node] { node.Destroy(); });
}

} // namespace Platform::Games::SL_WERN
