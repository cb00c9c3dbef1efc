/*
 * Draws a moon picture that grows phase by phase as a progress value rises. SetMoonPhase turns the
 * progress into a phase and walks currentPhase up to it, while ResetMoon puts picture and count
 * back to the first phase. Phases count from 1, their sprites from 0.
 */
#include "MoonPhases.h"

#include "ReelCells.h"

namespace Platform::Games::SL_ZEXA {
namespace {

constexpr float fullMoonScale = 1.4f;
/// The frame animator's own speed: the transitions set none of theirs.
constexpr float transitionSpeed = 5;

} // namespace

MoonPhases::MoonPhases(Node& holder) {
    Picture(holder, "MoonHalo", {.size = {420, 420}, .sprite = "fx/glow", .color = Rgb(0xffd76a, 0.35f)});
    moonAnimationImage = Picture(holder, "MoonAnimationImage", {.size = {300, 300}, .sprite = "moon/0"});
    moonBlastParent = holder.AddChild("MoonBlastParent");
    ShowPhase(1);
}

// Tries the thresholds from the top down and takes the first one reached: 0.5 passes 3/7 (0.429)
// but not 4/7 (0.571), so it gives phase 4. Both sides are compared as floats, so a progress of
// 1/7 still counts as reached. Values below 0 give phase 1.
int MoonPhases::GetPhaseFromProgress(double progress) {
    const float asFloat = float(progress);
    for (int index = phaseCount - 1; index >= 0; --index)
        if (asFloat >= float(index) / float(phaseCount)) return index + 1;
    return 1;
}

void MoonPhases::ShowPhase(int phase) {
    moonAnimationImage->SetSprite(Assets::GetSprite(fmt::format("moon/{}", phase - 1)));
    Moon().SetScale(PhaseScale(phase));
}

Routine MoonPhases::SetMoonPhase(LevelProgress progress) {
    co_await Wait(0.5);
    const int newPhase = GetPhaseFromProgress(progress.total_progress);
    Log::Info("[MoonPhases] total_progress={0:.4f}  currentPhase={1}  newPhase={2}", progress.total_progress,
              currentPhase, newPhase);
    if (newPhase == 1) {
        if (currentPhase == 1) {
            ShowPhase(1);
        } else if (currentPhase == phaseCount) {
            // The full moon stays until the meter rises again, from the first phase.
            moonAnimationImage->SetSprite(Assets::GetSprite(fmt::format("moon/{}", phaseCount - 1)));
            // Picture and count part here: the full moon stays in view while currentPhase goes
            // back to 1, so the next rise begins with the step to phase 2.
            Moon().SetScale(fullMoonScale);
            currentPhase = 1;
        }
    }
    while (currentPhase < newPhase) {
        const int nextPhase = currentPhase + 1;
        Node& moon = Moon();
        Tweens::Kill(moon);
        // The step to phase 2 plays moon-into/0, then rests on moon/1 at scale 1.05.
        ImageAnimation& frames =
            PlayOn(*moonAnimationImage, fmt::format("moon-into/{}", nextPhase - 2), transitionSpeed, false);
        Tweens::Scale(moon, PhaseScale(nextPhase), 0.3f).SetEase(Ease::OutBack);
        co_await frames.UntilDone();
        moonAnimationImage->SetSprite(Assets::GetSprite(fmt::format("moon/{}", nextPhase - 1)));
        co_await Wait(0.35);
        currentPhase = nextPhase;
        Log::Info("[MoonPhases] Phase advanced to {0}", currentPhase);
    }
}

void MoonPhases::ResetMoon() {
    currentPhase = 1;
    if (ImageAnimation* frames = Moon().Get<ImageAnimation>()) frames->StopAnimation();
    Tweens::Kill(Moon());
    ShowPhase(1);
}

Routine MoonPhases::BlastAnimation() {
    Image& blast =
        Picture(*moonBlastParent, "MoonBlast", {.size = {360, 360}, .sprite = "blast", .blend = Blend::Additive});
    ImageAnimation& frames = ImageAnimation::On(blast, Frames::Named("moon-blast"), false);
    frames.StartAnimation();
    co_await frames.UntilDone();
    blast.GetNode().Destroy();
}

} // namespace Platform::Games::SL_ZEXA
