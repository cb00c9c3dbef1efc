#pragma once

#include "BonusManger.h"
#include "kit/slot_manager/SlotManager.h"

namespace Platform::Games::SL_ZEXA {

/// The panels of the free spins: the count of spins left, and the intro with its countdown.
struct FreeSpinPanels {
    Ref<Node> freeSpinCountPanel;
    Ref<Label> freeSpinText;
    Ref<Node> freeSpinIntroPage;
    Ref<Label> timerText;
    Ref<Button> timerSkipButton;
    /// The title and the moon of the intro, which play while it counts.
    Ref<Image> freeSpinTextAnimationObject;
    Ref<Image> freeSpinMoonAnimationObject;
    /// Shown over the reels before the first free spin's request.
    Ref<Node> freeSpinStartAnimationObject;
};

/// Five reels that start a tenth of a second apart, the request after the last. Moons land with their values and fly
/// to the meter; four of them make every later reel wait a second. Then, in order: the boost, the mysteries it
/// reveals and the blasts of every moon into the boost win, the line wins, the hold and win, and the free spins.
class SlotManager : public Managed::SlotManager {
public:
    struct Parts {
        Ref<ReelCells> cells;
        Ref<PayLineManager> payLines;
        Ref<AnimationManager> animations;
        Ref<MoonPhases> moon;
        Ref<WinPopupAnimation> popups;
        Ref<BonusManger> bonus;
        Ref<TrailObject> trails;
        Ref<Node> mainBG;
        FreeSpinPanels freeSpins;
        /// Per reel, the frame lit while it waits for its moons.
        std::vector<Ref<Node>> animationSlots;
    };
    SlotManager(const Managed::Client& client, Managed::Reels& reels, Parts parts);

    double BetValue() const;
    double ServerBalance() const { return outcome.balance.value_or(client.ui->currentBalance); }
    const Jackpots& JackpotFactors() const { return jackpots; }
    Event<> onBetShown;

    /// Brings the free-spin panel in or out, and the night over the forest with it.
    void ToggleFreeSpinUI(bool shown, int count);
    /// Plays a bonus respin: the request, and its answer.
    Task<BonusResult> Respin();

    /// Not while a spin or a free-spin series runs.
    bool WarnsOfShortBalance() const override { return !IsSpinning() && !isFreeSpin; }
    /// A win of 0 reads 0.00 too.
    bool ShowsWinCaption(double) const override { return true; }

private:
    void OnInit(const Json& message) override;
    Managed::SymbolGrid ReadGrid(const Json& message) override;
    Managed::Wins ReadPayload(const Json& message) override;
    Routine BeforeRequest() override;
    void OnResultLaid() override;
    Routine BeforeReelStop(int reel) override;
    void OnReelStopped(int reel) override;
    Routine PlayFeatures() override;
    Routine PresentWins() override { co_return; }
    Routine AfterRound() override;
    void LateUpdate() override;
    void OnRoundStart() override;

    Routine MoonSymbolAnimation(Cell cell);
    Routine BoostSequence();
    Routine MysteryRevealedAnimation();
    Routine FreeSpinStartAnimation();
    void ShowJackpots();
    BonusResult CurrentResult() const;

    Parts parts;
    Payload payload;
    std::vector<std::vector<std::string>> matrix;
    Jackpots jackpots;
    int moonCount = 0;
    int pendingTrails = 0;
    int finishedTrails = 0;
    bool isFreeSpin = false;
    bool isFirstFreeSpin = false;
    bool continuesFreeSpins = false;
    bool timerSkipped = false;
    /// The answer to the spin is a respin of the hold and win.
    bool isRespinAnswer = false;
    int shownBet = -1;
};

} // namespace Platform::Games::SL_ZEXA
