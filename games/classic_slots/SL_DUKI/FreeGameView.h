#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/buffer_reels/BigWinPopup.h"
#include "kit/classic_slot/Interface.h"
#include "kit/widgets/Pulse.h"
#include "kit/widgets/TransitionFilm.h"

namespace Platform::Games::SL_DUKI {

using namespace Kit;
using namespace Kit::Classic;

/// Free games around the reels: a frame opens with the award, the player picks one of the prize boxes, whose front
/// shows the games won (every box holds the same), and a counter and a multiplier stand by the reels while they run.
/// At the end the frame sums them up, and the spin button takes the total.
class FreeGameView : public Component {
public:
    /// The prize fronts on offer, by the number of games that each announces.
    static constexpr std::array<int, 4> frontSpins{5, 8, 10, 15};

    /// `slotObject` and `reelBackground` take their free-games pictures while the games run.
    /// The frame and the counters go in `layer`, under the controls, whose spin button takes the total; the fade to
    /// black goes over everything on `stage`.
    static FreeGameView& Build(Node& layer, Node& stage, OCController& layout, Interface& ui, GameAudio& audio,
                               Image& slotObject);
    FreeGameView(Node& layer, Node& stage, OCController& layout, Interface& ui, GameAudio& audio, Image& slotObject);

    void PlayIntroSequence(std::string boxId, int awardedSpins, std::function<void()> onComplete);
    void ShowMultiplierPanel();
    void UpdateCounters(int spinsUsed, int totalSpins, std::optional<double> multiplier);
    void PlayOutroSequence(double totalRoundWin, std::function<void()> onComplete);
    void ResetToDefault();
    /// An intro or an outro is under way.
    bool IsPlaying() const { return activeSequence.IsRunning(); }

private:
    struct Box {
        Ref<Node> back, front;
    };

    Routine IntroRoutine(std::string boxId, int awardedSpins, std::function<void()> onComplete);
    Routine OutroRoutine(double totalRoundWin, std::function<void()> onComplete);
    void SpawnBoxes(const std::string& boxId, int awardedSpins);
    void DestroyBoxes();
    Routine CrossfadePickedBox();
    Routine FadeGroup(Ref<Node> group, float alpha, float seconds);
    void SetGroupAlpha(Node& group, float alpha, bool shown);
    void SwapBackgrounds(bool freeGames);
    void StartMultiplierPulse();
    void StopMultiplierPulse();
    void StopActiveSequence();
    /// The prize frame over its film, with the jackpot plates dimmed to match.
    void ShowFrame(bool shown);

    Ref<Interface> ui;
    Ref<GameAudio> audio;
    Ref<Image> slotObjectImage;
    Ref<Node> frameRoot, frameRect, awardedTextGroup, chooseTextGroup, summaryTextGroup, boxRow;
    Ref<Label> awardedCount, remainingFreeSpinsText, multiplierValueText;
    Ref<Node> multiplierPanelRoot, freeSpinCountContainer;
    Ref<TransitionFilm> fadeToBlackGroup;
    std::vector<Box> boxes;
    RoutineHandle activeSequence;
    Ref<Pulse> multiplierPulse;
    /// The summary's total, which counts up before it may be taken.
    Ref<WinCard> totalWinText;
    bool boxPicked = false;
    int pickedSlotIndex = -1;
};

} // namespace Platform::Games::SL_DUKI
