#pragma once

#include "Messages.h"
#include "kit/line_slot/SpinWinCountUp.h"

namespace Platform::Games::SL_MIRU {

/// "super" from 10 times the bet, "mega" from 6, "big" from 2; none below, or for a bet of 0 or less.
std::optional<std::string_view> GetBonusWinTier(double win, double bet);

/// The jackpots' values beside the reels, each its multiplier times the bet.
class JackpotBoard : public Component {
public:
    static JackpotBoard& Build(Node& parent, const Place& place);
    explicit JackpotBoard(Node& node);

    void SetMultipliers(const std::array<double, 5>& multipliers) { this->multipliers = multipliers; }
    double ValueOf(int tier, double bet) const { return bet * multipliers.at(tier); }
    void UpdateBetDisplay(double bet);
    /// The same values on another board, such as the wheel's.
    void Mirror(std::array<Ref<Label>, 5> texts) { mirrors.push_back(texts); }

private:
    std::array<double, 5> multipliers{};
    std::array<Ref<Label>, 5> values;
    std::vector<std::array<Ref<Label>, 5>> mirrors;
};

/// The spin win that counts up over the reels, and the two celebrations over everything but the system popups: a
/// jackpot's, with a sound for each tier, and the big, mega and super win of a feature or a spin.
class WinShows : public Component {
public:
    /// `winField` is the bar's win, which counts with the spin win.
    static WinShows& Build(Node& awards, Label& winField, GameAudio& audio);
    WinShows(Node& awards, Label& winField, GameAudio& audio);

    /// Counts the win field and the popup up over 1 s over a splash of coins, then holds 0.5 s; nothing for 0.
    Routine ShowSpinWin(double win);
    void HideSpinWin() { spinWin->Skip(); }
    /// 3.9 s, or nothing below twice the bet.
    Routine ShowBonusWinSequence(double win, double bet);
    /// 3.5 s and a frame.
    Routine ShowJackpotWinSequence(std::string tier, double amount);
    /// What the jackpot's celebration takes away as it ends, such as the pick's token.
    void HideAtJackpotEnd(Node& node) { hiddenAtJackpotEnd.emplace_back(node); }
    /// As a celebration opens, so that it lies over the paytable and the settings.
    Event<> onOpening;

private:
    Ref<GameAudio> audio;
    Ref<SpinWinCountUp> spinWin;
    Ref<Node> bonusWin, jackpotWin;
    Ref<Label> bonusWinText, jackpotWinText;
    Ref<Image> bonusTier, jackpotTier;
    std::vector<Ref<Node>> hiddenAtJackpotEnd;
};

} // namespace Platform::Games::SL_MIRU
