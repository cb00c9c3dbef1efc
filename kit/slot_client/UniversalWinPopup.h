#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/slot_client/WinPopup.h"
#include "kit/widgets/StarFountain.h"

namespace Kit::Slot {

enum class WinPopupType { RegularWin, BigWin, FreeSpinTrigger, MoneyBagCollect, FreeSpinComplete };

struct UniversalPopupOptions {
    float uwpAutoCloseDelay = 5;
    float countDuration = 1;
    Ease countEase = Ease::OutQuad;
    float bigWinCountDuration = 1.5f;
    std::string subtitle = "YOU WON";
    std::string freeSpins = "FREE GAMES";
    std::string take = "TAKE";
    /// For the amount at the end of its count.
    std::function<std::string(double)> formatAmount = [](double amount) { return FormatNumber(amount, "0.###"); };
    /// For each amount on the way; without one, with the decimals of the amount at its end.
    std::function<std::string(double)> formatCount = {};
    /// Leaves the stars to the game: the popup builds none of its own, and a game's `PlayStars` and `StopStars` play
    /// its own in `starLayer`.
    bool ownStars = false;
};

/// The one popup for a big win, a feature's prize and both ends of free spins. It closes by itself, or, except for a
/// big win, by its take button. It needs the pictures "congratulations" and
/// "big-win", and plays the cues "win-popup" and "spin-button".
class UniversalWinPopup : public WinPopup {
public:
    static UniversalWinPopup& Build(Node& parent, GameAudio& audio, UniversalPopupOptions options = {});
    UniversalWinPopup(Node& popup, GameAudio& audio, UniversalPopupOptions options);

    /// Ends when it has closed.
    Routine ShowUniversalWinPopup(WinPopupType type, double winAmount, int freeSpinCount = 0);
    Routine ShowBigWin(double win, double) override { return ShowUniversalWinPopup(WinPopupType::BigWin, win); }
    /// Until its closing has ended.
    bool IsSpecialWinActive() const { return IsShowing(); }

protected:
    /// How long it stands before it closes by itself, unless its take button closes it first: by default
    /// `uwpAutoCloseDelay`.
    virtual double StaysFor(WinPopupType) const { return options.uwpAutoCloseDelay; }
    /// Brings the card in as the popup opens: it grows from nothing past its size and settles.
    virtual void BringIn(WinPopupType type);
    /// Takes the popup away once it is done with, before it is hidden: the count stops where it stands and the card
    /// pops out.
    virtual Routine TakeAway(WinPopupType type);
    /// The stars behind the card, started as it opens: by default a stream that keeps coming until it closes.
    virtual void PlayStars(WinPopupType);
    /// The stars taken away as it begins to close.
    virtual void StopStars(WinPopupType);
    /// The count's end at once.
    void FinishCount() { count.Finish(); }
    void StopCount() { count.Stop(); }

    Ref<Node> universalWinPopupRect;
    /// Behind the card, where the stars fly.
    Ref<Node> starLayer;

private:
    void BuildCard(Node& card);
    void Arrange(WinPopupType type);
    void CountUp(double amount, float seconds);
    Routine CloseUniversalWinPopup(WinPopupType type);

    UniversalPopupOptions options;
    Ref<GameAudio> audio;
    Ref<Node> uwpArt;
    Ref<Node> uwpCongratulationsTitle, uwpYouWonSubtitle, uwpBigWinTitle, uwpFreeSpinObject;
    Ref<Label> uwpWinAmountText, uwpFreeSpinCountText;
    Ref<Button> uwpTakeButton;
    Ref<StarFountain> starFountain;
};

/// How many decimals an amount needs, up to `most`, once rounded to them with halves to the even digit.
int GetDecimalPlaces(double amount, int most = 4);

} // namespace Kit::Slot
