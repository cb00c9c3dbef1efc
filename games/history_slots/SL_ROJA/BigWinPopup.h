#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/slot_client/WinPopup.h"

namespace Platform::Games::SL_ROJA {

using namespace Kit;

/// Two decimals, without groups: 1234.50.
std::string FormatMoney(double amount);

/// A tier of big wins, by the win over the stake.
struct WinTier {
    double ratio = 0;
    /// The picture of its title.
    std::string title;
    float seconds = 0;
};

/// The win line of the display panel under the reels, which shows a rule at rest, and the big-win popup in five
/// tiers. It needs the pictures of the tiers' titles and "burst", and plays "win-normal", "win-jingle" and
/// "win-popup-loop".
class BigWinPopup : public Slot::WinPopup {
public:
    /// The panel is the display panel's place; the popup is built in `layer`.
    BigWinPopup(Node& layer, Node& panel, GameAudio& audio);

    /// Shows "WIN" and the amount for a moment.
    void ShowWinLine(double amount);
    /// Ends a moment after the popup has gone, with the win line that stays. In skip mode it shows nothing: the
    /// landing has shown the win line.
    Routine ShowBigWin(double win, double ratio) override;
    /// Also ends a win line that shows.
    void OnSpinStarted();
    /// The ring round the reels that tells of a big win, from its landing until its popup has gone.
    void ShowRing() { winRing->SetActive(!IsSkipMode()); }

    std::function<bool()> IsSkipMode = [] { return false; };
    /// For the bottom bar, as the popup counts.
    std::function<void(double)> onCount;
    /// Where the bottom bar's count of a big win runs: from 0 to the win, or in free spins from the series' total shown
    /// so far to the server's. The popup's own amount counts from 0 to the win alongside it.
    std::function<std::pair<double, double>(double win)> barCount = [](double win) { return std::pair{0.0, win}; };
    /// The balance counts along with the popup's amount, over so many seconds.
    std::function<void(float)> onBalanceCount;

    static const std::vector<WinTier>& Tiers();

private:
    Routine ShowWinLineFor(float seconds);
    void SetWinFace(double amount);

    Ref<GameAudio> audio;
    Ref<Node> winPopupPanel, winPopupImageRect, winRing;
    Ref<Image> tierTitle;
    Ref<Label> winPopupText;
    Ref<Node> gameRuleObject, winDisplayObject;
    Ref<Label> winDisplayText;
    RoutineHandle winLine;
    /// The bottom bar's count, which the popup's own amount follows.
    Tween barTween;
};

} // namespace Platform::Games::SL_ROJA
