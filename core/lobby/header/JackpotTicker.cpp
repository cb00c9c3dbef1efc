/*
 * Runs an endless round of five steps, 0 for the logo and 1 to 4 for the tiers, each of which is
 * shown, held, hidden and reset. The amounts take their own path: an update writes them into the
 * labels of all tiers, hidden or not. Disabling drops the feed and stops the round; enabling
 * brings back the feed alone, so StartJackpotAnimation must be called again.
 */
#include "core/lobby/header/JackpotTicker.h"

#include "core/lobby/LobbyLink.h"

namespace Platform::Core {
namespace {

// A step lasts 0.4 + 1 + 0.4 = 1.8 seconds, and a round of five 9 seconds.
constexpr float jackpotCycleInterval = 1;
constexpr float jackpotTransitionDuration = 0.4f;
constexpr float titleEntryY = -45, titleExitY = 45;
constexpr float valueEntryY = -80, valueExitY = 80;
constexpr float JackpotLogoHiddenScale = 0.5f;

Tween Slide(const Label& label, float y, Ease ease) {
    return Tweens::MoveY(label.GetNode(), y, jackpotTransitionDuration).SetEase(ease);
}

} // namespace

JackpotTicker::JackpotTicker(Graphic& logo, Tiers tiers) : jackpotLogo(logo), tiers(std::move(tiers)) {
    for (int step = 0; step < JackpotStepCount; ++step) ResetStep(step);
}

void JackpotTicker::OnEnable() {
    JackpotFeed::OnJackpotPoolUpdated.Add(this, &JackpotTicker::UpdateJackpotValues);
    // Fills in the last known pool, if there is one, so that the labels need not wait for the next
    // update.
    const auto link = LobbyLink::Existing();
    if (link && link->CurrentJackpotPool()) UpdateJackpotValues(*link->CurrentJackpotPool());
}

void JackpotTicker::OnDisable() {
    JackpotFeed::OnJackpotPoolUpdated.RemoveAll(this);
    StopJackpotAnimation();
}

void JackpotTicker::UpdateJackpotValues(const JackpotPoolData& pool) {
    // Must keep the order of Tiers, as amounts and labels are paired by index.
    const std::array amounts{pool.grand, pool.major, pool.minor, pool.mini};
    for (std::size_t i = 0; i < tiers.size(); ++i) tiers[i].ValueText->SetText(FormatNumber(amounts[i], "N2"));
}

void JackpotTicker::StartJackpotAnimation() {
    StopJackpotAnimation();
    // A stop can leave labels half way, so every step goes back to its hidden start.
    for (int step = 0; step < JackpotStepCount; ++step) ResetStep(step);
    cycle = StartRoutine(Cycle());
}

void JackpotTicker::StopJackpotAnimation() {
    cycle.Stop();
    transition.Kill();
}

Routine JackpotTicker::Cycle() {
    for (int step = 0;; step = (step + 1) % JackpotStepCount) {
        // Kept in the member while it is awaited, so that StopJackpotAnimation can kill the tween
        // as well as the routine.
        co_await (transition = ShowStep(step));
        co_await Wait(jackpotCycleInterval);
        co_await (transition = HideStep(step));
        // Takes the labels from the exit side back to the entry side, or the next round would
        // slide them in from the wrong end.
        ResetStep(step);
    }
}

void JackpotTicker::ResetStep(int step) {
    if (step == 0) {
        jackpotLogo->SetAlpha(0);
        jackpotLogo->GetNode().SetScale(JackpotLogoHiddenScale);
        jackpotLogo->GetNode().SetActive(false);
        return;
    }
    const JackpotTierUI& tier = tiers.at(step - 1);
    for (const auto& [label, y] : {std::pair{tier.TitleText, titleEntryY}, {tier.ValueText, valueEntryY}}) {
        label->GetNode().SetY(y);
        label->GetNode().SetActive(false);
    }
}

Tween JackpotTicker::ShowStep(int step) {
    if (step == 0) {
        jackpotLogo->GetNode().SetActive(true);
        return Tweens::Sequence(this)
            .Append(Tweens::Scale(jackpotLogo->GetNode(), 1, jackpotTransitionDuration).SetEase(Ease::OutBack))
            .Join(Tweens::Fade(*jackpotLogo, 1, jackpotTransitionDuration));
    }
    const JackpotTierUI& tier = tiers.at(step - 1);
    tier.TitleText->GetNode().SetActive(true);
    tier.ValueText->GetNode().SetActive(true);
    return Tweens::Sequence(this)
        .Append(Slide(*tier.TitleText, 0, Ease::OutQuad))
        .Join(Slide(*tier.ValueText, 0, Ease::OutQuad));
}

// Leaves the nodes active where they end; ResetStep must follow to switch them off.
Tween JackpotTicker::HideStep(int step) {
    if (step == 0) {
        Node& logo = jackpotLogo->GetNode();
        return Tweens::Sequence(this)
            .Append(Tweens::Scale(logo, JackpotLogoHiddenScale, jackpotTransitionDuration).SetEase(Ease::InQuad))
            .Join(Tweens::Fade(*jackpotLogo, 0, jackpotTransitionDuration).SetEase(Ease::InQuad));
    }
    const JackpotTierUI& tier = tiers.at(step - 1);
    return Tweens::Sequence(this)
        .Append(Slide(*tier.TitleText, titleExitY, Ease::InQuad))
        .Join(Slide(*tier.ValueText, valueExitY, Ease::InQuad));
}

} // namespace Platform::Core
