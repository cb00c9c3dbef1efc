/*
 * Declares the two enums that name the dialogues and films, and the component that plays them.
 * Callers await one of the Play routines; those for dialogues roll their chance inside, so a call
 * may end at once with nothing shown. The chances, durations and win limits are public and read at
 * the time of each call, so a change applies from the next dialogue.
 */
#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"

namespace Platform::Games::SL_DUMO {

class UIManager;

// The numeric values pick the popup, its sprite and its voice, so a new entry belongs just before
// Count, with a sprite of the matching number.
enum class DialogueType {
    GameStart,
    FreeSpinHit_1_5,
    FreeSpinHit_5_8,
    FreeSpinHit_Above_8,
    FreeSpinEnd_NoWin,
    FreeSpinEnd_SmallWin_1,
    FreeSpinEnd_SmallWin_2,
    FreeSpinEnd_AverageWin_1,
    FreeSpinEnd_AverageWin_2,
    FreeSpinEnd_HugeWin,
    CashCollectTrigger,
    NearMiss_1,
    NearMiss_2,
    MagnetAppearance,
    SpecialSymbolNoTrigger,
    TooManySymbolsAndCashCollect,
    LinkFeatureTrigger,
    MegaLinkFeatureTrigger,
    Count
};
// The values number the film files and the sounds played with them in the same way.
enum class VideoScenario {
    EarlyReveal,
    MagnetHit,
    FreeSpinStart,
    FreeSpinEnd,
    LinkFeatureStart,
    LinkFeatureEnd,
    Count
};

/// The host's characters: short dialogues by chance at fixed moments of play, and six full-screen films that own
/// the buttons while they play. A tap skips a dialogue; a film cannot be skipped.
class DialoguePopupManager : public Component {
public:
    DialoguePopupManager(Node& layer, GameAudio& audio);
    // Until this is called dialogues and films still play, but no buttons are refreshed or locked.
    void SetInterface(UIManager& ui) { uiManager = ui; }

    bool IsDialogueActive() const;
    void SkipDialogue();
    bool RollDice(float chance) const;
    void UpdateVolume(float volume);

    // Plays without a roll, for callers that have already decided.
    Routine PlayDialogue(DialogueType type);
    Routine PlayGameStartDialogue();
    Routine PlayFreeSpinHitDialogue(int freeSpins);
    Routine PlayMiniJackpotDialogue();
    Routine PlayFreeSpinEndDialogue(double win, double totalBet);
    Routine PlayDiamondSlotEndDialogue(double win, double totalBet);
    Routine PlayCashCollectTriggerDialogue();
    Routine PlayNearMissDialogue();
    Routine PlayMagnetAppearanceDialogue();
    Routine PlaySpecialSymbolNoTriggerDialogue();
    Routine PlayTooManySymbolsAndCashCollectDialogue();
    Routine PlayLinkFeatureTriggerDialogue();
    Routine PlayMegaLinkFeatureTriggerDialogue();
    Routine PlayVideoScenario(VideoScenario scenario);
    void StopAllDialogues();

    // Percentages from 0 to 100, compared with a fresh roll on each call.
    float chanceGameStart = 100, chanceFreeSpinHit = 90, chanceMiniJackpot = 80, chanceFreeSpinEndNoWin = 100,
          chanceFreeSpinEndSmallWin = 90, chanceFreeSpinEndAverageWin = 90, chanceFreeSpinEndHugeWin = 95,
          chanceDiamondSlotEnd = 95, chanceCashCollectTrigger = 90, chanceNearMiss = 90, chanceMagnetAppearance = 90,
          chanceSpecialSymbolNoTrigger = 80, chanceTooManySymbolsAndCashCollect = 100, chanceLinkFeatureTrigger = 90,
          chanceMegaLinkFeatureTrigger = 90;
    // Seconds on screen, used only when a dialogue's voice clip is not found.
    float minDuration = 1, maxDuration = 1.5f;
    // Multiples of the total bet, each the first value that no longer belongs to its group: 5 is
    // already average, 25 already huge.
    float smallWinMaxMultiplier = 5, averageWinMaxMultiplier = 25;
    bool isDialogueSkipped = false;

private:
    Routine Maybe(float chance, DialogueType type);
    Routine OneOf(float chance, DialogueType first, DialogueType second);

    Ref<Node> dialogueParent, videoDisplayPanel;
    std::vector<Ref<Node>> dialogueList;
    std::vector<Ref<VideoPlayer>> videoPlayers;
    // Set only while a dialogue is on screen; empty otherwise.
    Ref<Node> currentActiveDialogue;
    Ref<UIManager> uiManager;
    Ref<GameAudio> audio;
    bool videoEnded = false;
};

} // namespace Platform::Games::SL_DUMO
