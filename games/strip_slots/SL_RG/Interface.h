#pragma once

#include "InitDataConverter.h"
#include "TotalWinPopup.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_client/FreeSpins.h"

namespace Platform::Games::SL_RG {

/// An amount as the digit pictures write it: up to three decimals, no separators.
std::string FormatWinText(double value);
/// The same as markup for a label without a glyph sheet of its own.
std::string FormatWinDigits(double value);

/// The column beside the reels (in portrait, the place of the logo): two banners that take turns, the line-win popup
/// while the lines are shown one by one, and the count of free spins. It also puts up the free-spin backdrop.
class SidePanel : public Component {
public:
    SidePanel(const Slot::Client& client, Node& column, Node& portraitSpot);

    void ShowLineWinPopup(const WinLine& line);
    void CloseLineWinPopup();
    /// `displayVisible`: the count has taken the banners' place.
    void SetRoyalGarnetFreeSpinPresentation(bool active, bool displayVisible);
    void UpdateRoyalGarnetFreeSpinCount(int spinsRemaining);

private:
    void UpdateDynamicImagesVisibility();

    Slot::Client client;
    Ref<Node> dynamicImages, lineWinPopup, freeSpinCountContainer, portraitCountContainer, freeSpinBackground;
    Ref<Image> lineWinSymbolImage;
    SpriteDigits lineWinNumberText, lineWinAmountText, remainingFreeSpinsText, portraitRemainingText;
    bool lineWinPopupVisible = false;
    bool royalGarnetFreeSpinsActive = false;
    bool royalGarnetFreeSpinDisplayVisible = false;
};

/// The Inferno tiers: what 12 down to 5 Inferno symbols pay at the stake, and the highlight of a tier that is won.
class JackpotBoard : public Component {
public:
    static constexpr int TopJackpotScatterCount = 12;
    static constexpr int rowCount = 8;

    JackpotBoard(Node& landscape, Node& portrait);

    void UpdateJackpotPayoutTable(double totalPay, const std::vector<SlotJackpotTier>& tiers);
    /// The tier's row and the board glow for `jackpotHighlightDuration`.
    Routine PlayRoyalGarnetJackpotOverlays(const JackpotBonusData& jackpot, const std::vector<SlotJackpotTier>& tiers);
    void StopRoyalGarnetJackpotOverlays();

    float jackpotHighlightDuration = 3;

private:
    struct Row {
        SpriteDigits payout;
        Ref<ImageAnimation> highlight;
    };

    void BuildBoard(Node& parent, bool isPortrait);

    /// Row i is for 12 - i symbols; landscape first, then portrait.
    std::vector<Row> rows;
    std::vector<Ref<ImageAnimation>> panelHighlights;
};

/// What the round shows with: the readouts' holds and count-up, and the feature screens.
class Interface : public Component {
public:
    Interface(const Slot::Client& client, SidePanel& side, JackpotBoard& jackpots, TotalWinPopup& totalWin);

    /// Either keeps the balance shown until it ends.
    void HoldRoyalGarnetFreeSpinBalance(bool hold);
    void HoldRoyalGarnetJackpotBalance(bool hold);
    /// What the balance readout keeps while a hold is in force.
    std::optional<double> HeldBalance() const { return heldBalance; }
    /// Writes the start and gives the writer of the way to the target, by progress from 0 to 1; its sound ends at 1.
    std::function<void(float)> BeginWinDisplayCountUp(double start, double target);
    float WinDisplayCountUpDuration() const { return std::max(0.0f, winDisplayCountUpDuration); }
    void StopRGWinAudio();

    float winDisplayCountUpDuration = 1.25f;
    /// The line win of the spin that started the free spins, which every free-spin total adds.
    double rgFreeSpinTriggerLineWin = 0;

    const Slot::Client client;
    const Ref<SidePanel> side;
    const Ref<JackpotBoard> jackpots;
    const Ref<TotalWinPopup> totalWin;
    /// The balance shown as a hold begins.
    std::function<double()> shownBalance;
    /// The last hold has ended: the balance is to be shown again.
    Event<> onBalanceReleased;

private:
    void ApplyHolds();

    bool holdRoyalGarnetFreeSpinBalance = false;
    bool holdRoyalGarnetJackpotBalance = false;
    std::optional<double> heldBalance;
};

/// The way into free spins: the trigger popup with the lit diamonds and the spins won, then the start button in the
/// spin button's place; and the way out, through the total.
class FreeSpinScreens : public Slot::FreeSpinPresenter {
public:
    /// `fadeOutlines` ends the reels' diamond outlines as the announcement opens.
    FreeSpinScreens(Interface& interface, Node& popupLayer, std::function<void()> fadeOutlines);

    /// What the next announcement tells.
    void OnRoyalGarnetFreeSpinsStarted(int spinsRemaining, int bonusDiamondCount, double roundWin,
                                       double triggerLineWin);
    Routine Announce(int spins) override;
    void ShowCount(int played, int total) override;
    Routine Conclude(double totalWin, int spinsUsed) override;
    /// The announcement, or its start button, is up.
    bool IsAnnouncing() const { return isAnnouncing; }
    void HideRoyalGarnetFreeSpinStart();

    float freeSpinTriggerPopupDuration = 5;

private:
    Routine PlayRoyalGarnetFreeSpinTriggerPopup();
    void OnFreeSpinStartButtonClicked();

    Ref<Interface> interface;
    std::function<void()> fadeOutlines;
    Ref<Node> freeSpinTriggerPopup, freeSpinTriggerPanel;
    std::vector<Ref<Node>> bonusDiamondDimmers;
    SpriteDigits freeSpinAwaredText;
    Twin<Button> sharedStartButton;
    int spinsRemaining = 0, bonusDiamondCount = 0;
    double roundWin = 0;
    bool isAnnouncing = false;
    bool royalGarnetFreeSpinStartVisible = false;
    bool isStarted = false;
};

} // namespace Platform::Games::SL_RG
