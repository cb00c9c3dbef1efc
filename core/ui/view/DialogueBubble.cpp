/*
 * Runs a typewriter loop over the lines of one script. Each start, stop, enabling or first arrival
 * of the scripts goes through Restart, which ends the old loop and shake before it decides whether
 * to begin anew. Stopping is a restart with an empty key.
 */
#include "core/ui/view/DialogueBubble.h"

#include "core/ui/view/ComicScripts.h"

namespace Platform::Core {

void DialogueBubble::Awake() {
    // The pose is read once, and each killed shake returns the node to it.
    restPosition = GetNode().Position();
    restRotation = GetNode().Rotation();
    ComicScripts::OnComicScriptsLoaded().Add(this, [this] {
        if (!loop) Restart();
    });
}

void DialogueBubble::StartGirlDialogueLoop(std::string key) {
    scriptKey = std::move(key);
    Restart();
}

void DialogueBubble::StopGirlDialogueLoop() { StartGirlDialogueLoop({}); }

void DialogueBubble::Restart() {
    loop.Stop();
    KillGirlDialogueWiggle();
    if (!IsActiveAndEnabled() || IsBlank(scriptKey)) return;
    std::vector<std::string> lines = ComicScripts::GetComicScripts(scriptKey);
    if (lines.empty()) girlDialogueText->SetVisibleCharacters(Label::allCharacters);
    else RestartRoutine(loop, Speak(std::move(lines)));
}

Routine DialogueBubble::Speak(std::vector<std::string> lines) {
    for (std::size_t index = 0;; index = (index + 1) % lines.size()) {
        if (!lines[index].empty()) co_await Type(lines[index]);
        co_await WaitRealtime(std::max(postTypeWaitSeconds, 0.0f));
        // A single line is typed again after the pause, without a shake.
        if (lines.size() < 2) continue;
        PlayGirlDialogueWiggle();
        co_await WaitRealtime(std::max(wiggleDuration, 0.05f));
    }
}

Routine DialogueBubble::Type(std::string line) {
    girlDialogueText->SetText(line);
    const int count = girlDialogueText->CharacterCount();
    const double interval = std::max(typingCharInterval, 0.01f);
    // Counted from the clock, so that the pace does not depend on the frame rate.
    const double start = Clock::RealTime();
    // At 0.035 seconds a character, 0.1 seconds after the start gives typed = 2, so three
    // characters show. A slow frame reveals several at once.
    for (int typed = 0; typed < count; typed = int((Clock::RealTime() - start) / interval)) {
        girlDialogueText->SetVisibleCharacters(typed + 1);
        co_await NextFrame();
    }
    girlDialogueText->SetVisibleCharacters(Label::allCharacters);
}

void DialogueBubble::PlayGirlDialogueWiggle() {
    KillGirlDialogueWiggle();
    wiggle = Tweens::Sequence(this).SetRealTime();
    wiggle.Append(Tweens::ShakePosition(GetNode(), Vec2(wiggleStrength), wiggleDuration, {.vibrato = 14}));
    if (wiggleRotationAngle > 0)
        wiggle.Join(Tweens::ShakeRotation(GetNode(), wiggleRotationAngle, wiggleDuration, {.vibrato = 12}));
}

void DialogueBubble::KillGirlDialogueWiggle() {
    if (!wiggle) return;
    wiggle.Kill();
    // A shake cut short leaves the node off its place.
    GetNode().SetPosition(restPosition);
    GetNode().SetRotation(restRotation);
}

} // namespace Platform::Core
