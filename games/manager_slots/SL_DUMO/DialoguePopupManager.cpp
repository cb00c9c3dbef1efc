/*
 * The constructor builds a hidden popup for every dialogue and a hidden player for every film,
 * both found later by their enum value. The Play methods roll a chance, choose a dialogue from the
 * spins or the win, and end in PlayDialogue, which shows the popup until its time is up or a tap
 * sets the skip flag. Films take a separate path through PlayVideoScenario, which tells the
 * interface when one starts and ends. StopAllDialogues cuts both paths short and hides what they
 * had opened.
 */
#include "DialoguePopupManager.h"

#include "UIManager.h"
#include "engine/base/Multiples.h"

namespace Platform::Games::SL_DUMO {

DialoguePopupManager::DialoguePopupManager(Node& layer, GameAudio& sound) : audio(sound) {
    Node& parent = Group(layer, "Dialogues");
    dialogueParent = parent;
    ButtonArea(parent, "Skip").onClick.Add(this, [this] { SkipDialogue(); });
    // Position in the list equals the enum value, and the sprite name uses the same number, so
    // reordering the enum changes which picture a dialogue shows.
    for (int type = 0; type < int(DialogueType::Count); ++type) {
        Node& popup = Picture(parent, fmt::format("Dialogue{}", type),
                              {.anchor = Anchor::Bottom,
                               .at = {-560, 300},
                               .size = {760, 420},
                               .sprite = fmt::format("dialogue/{}", type)})
                          .GetNode();
        popup.SetActive(false);
        dialogueList.emplace_back(popup);
    }
    parent.SetActive(false);
    Node& panel = Group(layer, "FeatureVideo");
    videoDisplayPanel = panel;
    Backdrop(panel, "Shade", {.color = Color::Black});
    for (int scenario = 0; scenario < int(VideoScenario::Count); ++scenario) {
        Node& view = panel.AddChild(fmt::format("Video{}", scenario), {.anchor = Anchor::Fill});
        VideoPlayer& player = view.Add<VideoPlayer>(Assets::FindFilm(fmt::format("video/{}", scenario)));
        view.Add<VideoImage>(player, Fit::Cover);
        player.onLoopPoint.Add(this, [this] { videoEnded = true; });
        player.onError.Add(this, [this](const std::string& reason) {
            Log::Warning("[DialoguePopupManager] Video failed: {0}", reason);
            videoEnded = true;
        });
        videoPlayers.emplace_back(player);
        view.SetActive(false);
    }
    panel.SetActive(false);
}

bool DialoguePopupManager::IsDialogueActive() const {
    return currentActiveDialogue || (dialogueParent && dialogueParent->IsActiveSelf());
}

// Only raises the flag; PlayDialogue's loop sees it and closes the popup. A tap with no dialogue
// open is ignored, so it cannot skip the next one.
void DialoguePopupManager::SkipDialogue() {
    if (IsDialogueActive()) isDialogueSkipped = true;
}

// The chance is a percentage: 90 passes about nine rolls in ten, and 0 never passes.
bool DialoguePopupManager::RollDice(float chance) const { return Random::Range(0.f, 100.f) < chance; }

void DialoguePopupManager::UpdateVolume(float volume) {
    // The voice's source stands under the effects level, which is heard already: its own share makes up the rest, so
    // that the voice and the films are heard at the volume given.
    const float effects = audio->SfxVolume();
    // With effects at 0.5 and a wanted volume of 0.4 the source is set to 0.8. At zero effects the
    // share falls back to 1, which avoids dividing by zero.
    audio->SetSourceVolume("voice", effects > 0 ? volume / effects : 1);
}

Routine DialoguePopupManager::PlayDialogue(DialogueType type) {
    const int index = int(type);
    // Turns away values outside the list, Count among them.
    if (index < 0 || index >= int(dialogueList.size())) co_return;
    Node& popup = *dialogueList[index];
    if (uiManager && uiManager->hud.autoSpinStopButton) uiManager->hud.autoSpinStopButton->SetInteractable(false);
    dialogueParent->SetActive(true);
    popup.SetActive(true);
    popup.SetScale(0.6f);
    Scale(popup, 1, 0.25f).SetEase(Ease::OutBack);
    // A dialogue with a voice lasts as long as the voice; one without it for a while of its own.
    audio->Play(fmt::format("voice{}", index % 3));
    // Three voices serve all dialogues in rotation, so dialogue 4 speaks with voice 1. The clip is
    // looked up only for its length.
    const AudioClip voice = Assets::FindClip(fmt::format("voice-{}", index % 3));
    const float shown = voice ? voice.Length() : Random::Range(minDuration, maxDuration);
    // Set before the buttons are refreshed, so that IsDialogueActive already answers true; the
    // flag reset drops a skip left from an earlier dialogue.
    currentActiveDialogue = popup;
    isDialogueSkipped = false;
    if (uiManager) uiManager->UpdateButtonsState();
    // Time is counted frame by frame instead of in one wait, so a skip takes effect by the next
    // frame.
    for (float elapsed = 0; elapsed < shown && !isDialogueSkipped;) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
    }
    // The popup reference and the parent are both cleared before the last button refresh, as
    // either alone keeps IsDialogueActive true.
    currentActiveDialogue = {};
    popup.SetActive(false);
    dialogueParent->SetActive(false);
    audio->StopSource("voice");
    if (uiManager) uiManager->UpdateButtonsState();
}

Routine DialoguePopupManager::Maybe(float chance, DialogueType type) {
    if (RollDice(chance)) co_await PlayDialogue(type);
}

// One roll decides whether anything plays, then the two share it evenly: a chance of 90 gives each
// about 45.
Routine DialoguePopupManager::OneOf(float chance, DialogueType first, DialogueType second) {
    if (RollDice(chance)) co_await PlayDialogue(Random::Value() < 0.5f ? first : second);
}

Routine DialoguePopupManager::PlayGameStartDialogue() { return Maybe(chanceGameStart, DialogueType::GameStart); }

Routine DialoguePopupManager::PlayFreeSpinHitDialogue(int freeSpins) {
    // The limits belong to the lower group: 5 spins take the first dialogue, 8 the second and 9
    // the third.
    const DialogueType type = freeSpins <= 5   ? DialogueType::FreeSpinHit_1_5
                              : freeSpins <= 8 ? DialogueType::FreeSpinHit_5_8
                                               : DialogueType::FreeSpinHit_Above_8;
    return Maybe(chanceFreeSpinHit, type);
}

Routine DialoguePopupManager::PlayMiniJackpotDialogue() {
    if (!RollDice(chanceMiniJackpot)) co_return;
    // Steps on from FreeSpinHit_1_5 by number, so the three FreeSpinHit values must stay next to
    // each other in the enum.
    co_await PlayDialogue(DialogueType(int(DialogueType::FreeSpinHit_1_5) + Random::Range(0, 3)));
}

Routine DialoguePopupManager::PlayFreeSpinEndDialogue(double win, double totalBet) {
    // No win is settled before any ratio is taken, as it has a chance and a dialogue of its own.
    if (win == 0) co_return co_await Maybe(chanceFreeSpinEndNoWin, DialogueType::FreeSpinEnd_NoWin);
    // With the default limits and a bet of 2, a win of 8 is 4 times the bet and small, 20 is 10
    // times and average, 60 is 30 times and huge. A ratio exactly on a limit goes to the higher
    // group.
    const double ratio = MultipleOf(win, totalBet);
    if (ratio < smallWinMaxMultiplier)
        co_return co_await OneOf(chanceFreeSpinEndSmallWin, DialogueType::FreeSpinEnd_SmallWin_1,
                                 DialogueType::FreeSpinEnd_SmallWin_2);
    if (ratio < averageWinMaxMultiplier)
        co_return co_await OneOf(chanceFreeSpinEndAverageWin, DialogueType::FreeSpinEnd_AverageWin_1,
                                 DialogueType::FreeSpinEnd_AverageWin_2);
    co_await Maybe(chanceFreeSpinEndHugeWin, DialogueType::FreeSpinEnd_HugeWin);
}

Routine DialoguePopupManager::PlayDiamondSlotEndDialogue(double win, double totalBet) {
    // The link bonus has no huge-win word.
    if (!RollDice(chanceDiamondSlotEnd)) co_return;
    const double ratio = MultipleOf(win, totalBet);
    if (ratio < smallWinMaxMultiplier)
        co_return co_await PlayDialogue(Random::Value() < 0.5f ? DialogueType::FreeSpinEnd_SmallWin_1
                                                               : DialogueType::FreeSpinEnd_SmallWin_2);
    co_await PlayDialogue(Random::Value() < 0.5f ? DialogueType::FreeSpinEnd_AverageWin_1
                                                 : DialogueType::FreeSpinEnd_AverageWin_2);
}

Routine DialoguePopupManager::PlayCashCollectTriggerDialogue() {
    return Maybe(chanceCashCollectTrigger, DialogueType::CashCollectTrigger);
}
Routine DialoguePopupManager::PlayNearMissDialogue() {
    return OneOf(chanceNearMiss, DialogueType::NearMiss_1, DialogueType::NearMiss_2);
}
Routine DialoguePopupManager::PlayMagnetAppearanceDialogue() {
    return Maybe(chanceMagnetAppearance, DialogueType::MagnetAppearance);
}
Routine DialoguePopupManager::PlaySpecialSymbolNoTriggerDialogue() {
    return Maybe(chanceSpecialSymbolNoTrigger, DialogueType::SpecialSymbolNoTrigger);
}
Routine DialoguePopupManager::PlayTooManySymbolsAndCashCollectDialogue() {
    return Maybe(chanceTooManySymbolsAndCashCollect, DialogueType::TooManySymbolsAndCashCollect);
}
Routine DialoguePopupManager::PlayLinkFeatureTriggerDialogue() {
    return Maybe(chanceLinkFeatureTrigger, DialogueType::LinkFeatureTrigger);
}
Routine DialoguePopupManager::PlayMegaLinkFeatureTriggerDialogue() {
    return Maybe(chanceMegaLinkFeatureTrigger, DialogueType::MegaLinkFeatureTrigger);
}

Routine DialoguePopupManager::PlayVideoScenario(VideoScenario scenario) {
    const int index = int(scenario);
    if (index < 0 || index >= int(videoPlayers.size())) co_return;
    VideoPlayer& player = *videoPlayers[index];
    // Leaves before the interface is told, so a missing film never puts it into the playback
    // state.
    if (!player.GetFilm()) {
        Log::Warning("[DialoguePopupManager] Video clip for scenario {0} is not assigned.", index);
        co_return;
    }
    if (uiManager) uiManager->SetVideoPlaybackState(true, scenario);
    // The film stands over the reels and the feature popups but under the platform's popups, which it was built
    // before: an exit question or a lost link stays in front of it.
    videoDisplayPanel->SetActive(true);
    player.GetNode().SetActive(true);
    videoEnded = false;
    player.Play();
    audio->Play(fmt::format("video{}", index));
    const double length = player.Length();
    // The routine lasts as long as the film, or two seconds when the player reports no length.
    co_await Wait(length > 0 ? length : 2);
    player.Stop();
    player.GetNode().SetActive(false);
    videoDisplayPanel->SetActive(false);
    if (uiManager) uiManager->SetVideoPlaybackState(false, scenario);
}

void DialoguePopupManager::StopAllDialogues() {
    // Stopped routines do not reach their own closing lines, so the voice, the players and the
    // popups are put away here.
    StopAllRoutines();
    audio->StopSource("voice");
    for (const Ref<VideoPlayer>& player : videoPlayers) {
        player->Stop();
        player->GetNode().SetActive(false);
    }
    videoDisplayPanel->SetActive(false);
    if (currentActiveDialogue) currentActiveDialogue->SetActive(false);
    currentActiveDialogue = {};
    dialogueParent->SetActive(false);
}

} // namespace Platform::Games::SL_DUMO
