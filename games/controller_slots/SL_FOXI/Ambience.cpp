/*
 * Runs two looping decorations: dots that fade in and out at random spots, and a streak that
 * slides between two points. The dots are all made once, fully transparent; after that Update
 * advances a short list of running fades and adds to it whenever a random timer runs out. The
 * streak has no Update: one endless tween sequence, started in OnEnable and killed in OnDisable,
 * moves, scales and fades it together.
 */
#include "Ambience.h"

namespace Platform::Games::SL_FOXI {

constexpr int dotCount = 110;
constexpr std::size_t maxConcurrent = 20;
constexpr float dotFadeIn = 0.35f;
constexpr float dotFadeOut = 0.45f;

void BackgroundDotsField::Awake() {
    for (int made = 0; made < dotCount; ++made) {
        const Vec2 spot(Random::Value(), Random::Value());
        dots.emplace_back(Picture(GetNode(), "Dot",
                                  {.anchor = {spot, spot},
                                   .size = Vec2(Random::Range(28.0f, 64.0f)),
                                   .sprite = "fx/spark",
                                   .color = Rgb(0xffeb04, 0)}));
    }
    active.reserve(maxConcurrent);
}

void BackgroundDotsField::StartOne() {
    nextSpawnTimer = Random::Range(0.02f, 0.08f);
    for (int attempt = 0; attempt < 6; ++attempt) {
        const Ref<Image>& dot = Random::Pick(dots);
        // A dot that is already fading is not started twice. If all six picks hit busy dots,
        // nothing starts and the next try waits for the new timer.
        if (std::ranges::count(active, dot, &ActiveFade::dot) == 0) return active.push_back({dot});
    }
}

void BackgroundDotsField::Update() {
    nextSpawnTimer -= Clock::RealDeltaTime();
    if (nextSpawnTimer <= 0 && active.size() < maxConcurrent) StartOne();
    for (ActiveFade& fade : active) {
        fade.t += Clock::RealDeltaTime();
        // Rises for 0.35 s, then falls for 0.45 s: at t = 0.575 the alpha is 1 - 0.225 / 0.45 =
        // 0.5.
        fade.dot->SetAlpha(Clamp01(fade.t < dotFadeIn ? fade.t / dotFadeIn : 1 - (fade.t - dotFadeIn) / dotFadeOut));
    }
    // Runs after the alpha is set, so a finished dot has already been clamped to 0 and leaves the
    // list invisible.
    std::erase_if(active, [](const ActiveFade& fade) { return fade.t >= dotFadeIn + dotFadeOut; });
}

void ShineOverlayMover::OnEnable() {
    constexpr float duration = 2;
    constexpr float threshold = 0.2f;
    const auto show = [this](double progress) {
        const float t = float(progress);
        // Measures from the nearer end of the trip, so the streak grows over the first fifth and
        // shrinks over the last: t = 0.1 gives 0.5 before easing.
        const float presence = Eased(Ease::OutQuad, Clamp01(std::min(t, 1 - t) / threshold));
        GetNode().SetPosition(Lerp(startPoint, endPoint, t));
        GetNode().SetScale(presence);
        GetNode().GetOrAdd<CanvasGroup>().alpha = presence;
    };
    show(0);
    sequence = Tweens::Sequence(this)
                   .Append(Tweens::Number(this, 0, 1, duration, show).SetEase(Ease::Linear))
                   .AppendInterval(loopInterval)
                   .SetLoops(Tween::endless);
}

} // namespace Platform::Games::SL_FOXI
