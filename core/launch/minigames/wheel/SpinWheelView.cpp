/*
 * Loads the prizes, takes the one spin of a visit and turns the rings to the result. Play asks for
 * the bonus first, PickWedge finds a wedge that shows the amount, and SpinTo only acts out that
 * decision. Each frame SpinTo turns elapsed time into an angle and a share of the full speed, from
 * which ApplyAngle sets rings, blur and labels. isSpinning goes back to false only when the bonus
 * is refused, so a finished spin cannot be repeated.
 */
#include "core/launch/minigames/wheel/SpinWheelView.h"

namespace Platform::Core {
namespace {

constexpr float outerSpeedRatio = 0.7f;
constexpr float blurTrailAngle = 6;
constexpr float blurMaxAlpha = 0.45f;
constexpr float labelSpinAlpha = 0.8f;

// Pegs stand on the borders between wedges, half a wedge from each centre. The added half moves
// the count there: 14 degrees gives 0, 16 gives 1.
int PegsPassed(float covered) { return int(covered / segmentAngle + 0.5f); }

} // namespace

void SpinWheelView::Init() {
    BaseMiniGameView::Init();
    spinButton->onClick.Add(this, &SpinWheelView::OnSpinButtonClicked);
}

Routine SpinWheelView::LoadValues() {
    spinButton->SetInteractable(false);
    const std::vector<double> coins = co_await LoadTierCoins();
    spinButton->SetInteractable(true);
    if (coins.empty()) {
        hint->SetText("The prizes could not be loaded.");
        co_return;
    }
    PlatformLogger::Log(LogTag(), fmt::format("Applying {} reward values for tier '{}' on {} wedges.", coins.size(),
                                              MiniGameUtils::GetSpinType(), segmentCount));
    wedges = BuildWedges(coins);
    // BuildWedges returns segmentCount wedges, and the screen made as many labels, so the index
    // fits both.
    for (std::size_t index = 0; index < wedges.size(); ++index)
        labels[index]->SetText(MiniGameUtils::FormatAmount(wedges[index].value));
}

void SpinWheelView::OnSpinButtonClicked() {
    // Without wedges there is nothing to land on, so the tap is ignored.
    if (!isSpinning && !wedges.empty()) StartRoutine(Play());
}

Routine SpinWheelView::Play() {
    isSpinning = true;
    spinButton->SetInteractable(false);
    PlayButtonClickSfx();
    if (!co_await TriggerBonus()) {
        isSpinning = false;
        spinButton->SetInteractable(true);
        co_return;
    }
    const int winningSegment = PickWedge();
    PlatformLogger::LogSuccess(LogTag(),
                               fmt::format("Spin result: segment={}, reward={}", winningSegment, rewardAmount));
    co_await SpinTo(winningSegment);

    Tweens::Scale(labels.at(std::size_t(winningSegment))->GetNode(), 1.35f, 0.3f).SetEase(Ease::OutBack);
    burst->Play();
    MiniGameAudio().PlayOneShotSfx("sfx/reveal");
    ShowCongratulationPopup();
}

int SpinWheelView::PickWedge() const {
    std::vector<int> matches;
    for (int index = 0; const Wedge& wedge : wedges) {
        // A filler can show the same amount by chance, as an average of its neighbours, and is
        // passed over. If several real wedges match, one is drawn at random.
        if (wedge.isReal && MiniGameUtils::IsSameAmount(wedge.value, rewardAmount)) matches.push_back(index);
        ++index;
    }
    if (!matches.empty()) return Random::Pick(matches);
    PlatformLogger::LogWarning(LogTag(),
                               fmt::format("Reward {} not found on the wheel. Falling back to wedge 0.", rewardAmount));
    return 0;
}

// A visit has one spin, so it always starts upright.
Routine SpinWheelView::SpinTo(int wedge) {
    // The wheel stops up to 0.3 of a wedge, or 9 degrees, off centre. The border is 15 degrees
    // away, so the pointer stays clear of it.
    const WheelSpin spin(0, wedge, Random::Range(-0.3f, 0.3f));
    MiniGameAudio().StartWheelSpinLoop();
    float covered = 0;
    for (float time = 0; time < spin.Duration();) {
        // The lower bound keeps the division below from meeting zero, and lets time advance even
        // in a frame that reports no delta.
        const float step = std::max(Clock::RealDeltaTime(), 0.0001f);
        time += step;
        const float before = std::exchange(covered, spin.AngleAt(time));
        const float speed = Clamp01((covered - before) / step / WheelSpin::maxSpeed);
        ApplyAngle(covered, speed);
        if (PegsPassed(covered) != PegsPassed(before)) FlickPointer(speed);
        co_await NextFrame();
    }
    // The last frame of the loop may still have had some speed; zero hides the ghosts and gives
    // the labels their full alpha.
    ApplyAngle(covered, 0);
    MiniGameAudio().StopWheelSpinLoop();
}

void SpinWheelView::ApplyAngle(float covered, float speed) {
    // Positive rotation is anticlockwise, so the minus makes the inner ring run clockwise. The
    // outer one turns against it at 0.7 of the pace.
    innerWheel.Turn(-covered, speed);
    outerWheel.Turn(covered * outerSpeedRatio, speed);
    for (const Ref<Label>& label : labels) label->SetAlpha(std::lerp(1.0f, labelSpinAlpha, speed));
}

void SpinWheelView::FlickPointer(float speed) {
    // A flick still under way would go on turning the pointer and fight the new one.
    Tweens::Kill(pointer);
    pointer->SetRotation(22);
    Tweens::Rotate(*pointer, 0, 0.22f).SetEase(Ease::OutBack).SetRealTime();
    // At speed the pegs are one rattle, which the loop gives.
    if (speed < 0.5f) MiniGameAudio().PlayOneShotSfx("sfx/tick", 0.7f);
}

void SpinWheelView::Ring::Turn(float degrees, float speed) const {
    node->SetRotation(degrees);
    for (float side = 1; const Ref<Image>& ghost : ghosts) {
        ghost->GetNode().SetActive(speed > 0);
        // The ghosts are children of the ring, so this angle is relative to it: at full speed one
        // leads by 6 degrees and the other trails by 6.
        ghost->GetNode().SetRotation(side * blurTrailAngle * speed);
        ghost->SetAlpha(blurMaxAlpha * speed);
        side = -side;
    }
}

} // namespace Platform::Core
