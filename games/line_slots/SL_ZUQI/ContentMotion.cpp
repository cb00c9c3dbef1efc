/*
 * Scales the reel panel for the intro, the scatter anticipation and the bonus celebration. Every
 * target is a multiple of the scale read at construction, so interrupted moves do not add up. Each
 * method first kills the panel's running tweens, so the latest call wins.
 */
#include "ContentMotion.h"

namespace Platform::Games::SL_ZUQI {
namespace {

constexpr std::array anticipationPunchScales{1.05f, 1.1f};
constexpr float anticipationZoom = 1.2f;

struct PopStep {
    float scale;
    float seconds;
    Ease ease;
};
constexpr float contentPopStartScale = 0.6f;
// The swings around full size shrink by halves: 5 % either way, then 2.5 %, then 1.25 %.
constexpr std::array contentPop{PopStep{1.05f, 0.55f, Ease::InOutCubic}, PopStep{0.95f, 0.4f, Ease::InOutCubic},
                                PopStep{1.025f, 0.3f, Ease::InOutSine}, PopStep{0.975f, 0.25f, Ease::InOutSine},
                                PopStep{1.0125f, 0.2f, Ease::InOutSine}};
constexpr float contentPopSettleDuration = 0.6f;
constexpr float contentPopSettleElasticity = 1.0f;

} // namespace

ContentMotion::ContentMotion(Node& content) : GameContent(content), unitScale(content.Scale()) {}

void ContentMotion::StartAnticipationZoom(float seconds) {
    Tweens::Kill(*GameContent);
    Tweens::Scale(*GameContent, unitScale * anticipationZoom, seconds).SetEase(Ease::Linear);
}

void ContentMotion::ScatterAnticipationPunch() {
    // The step goes from 0 to 2 and then blocks further punches until ResetAnticipationZoom sets
    // it back to 0.
    if (punchStep >= int(anticipationPunchScales.size())) return;
    const float scale = anticipationPunchScales.at(punchStep++);
    Tweens::Kill(*GameContent);
    Tweens::Scale(*GameContent, unitScale * scale, 0.15f).SetEase(Ease::OutBack);
}

void ContentMotion::ResetAnticipationZoom() {
    punchStep = 0;
    Restore(0.3f);
}

Routine ContentMotion::PlayContentPop() {
    Tweens::Kill(*GameContent);
    GameContent->SetScale(unitScale * contentPopStartScale);
    Tween pop = Tweens::Sequence(this);
    for (const PopStep& step : contentPop)
        pop.Append(Tweens::Scale(*GameContent, unitScale * step.scale, step.seconds).SetEase(step.ease));
    pop.Append(Tweens::Scale(*GameContent, unitScale, contentPopSettleDuration)
                   .SetEase(Ease::OutBack, contentPopSettleElasticity));
    co_await pop;
}

void ContentMotion::DrawBack(float delay) {
    Tweens::Kill(*GameContent);
    Tweens::Scale(*GameContent, unitScale * 0.7f, 0.5f).SetEase(Ease::OutQuad).SetDelay(delay);
}

void ContentMotion::Restore(float seconds) {
    Tweens::Kill(*GameContent);
    // Set directly, so that the full scale holds as soon as the call returns; Celebrations::Skip
    // uses this.
    if (seconds <= 0) return GameContent->SetScale(unitScale);
    Tweens::Scale(*GameContent, unitScale, seconds).SetEase(Ease::OutQuad);
}

} // namespace Platform::Games::SL_ZUQI
