#pragma once

#include "Messages.h"
#include "kit/popups/WinCelebration.h"
#include "kit/widgets/StarFountain.h"

namespace Platform::Games::SL_VUXO {

/// A win of five total bets or more: a flash, a banner that drops in, the amount counting up for 2 s under a burst of
/// stars and showing 2 s more, while the slot behind it shrinks back. A tap ends it at once.
class BigWin : public WinCelebration {
public:
    explicit BigWin(Node& popup) : WinCelebration(popup) {}
    /// The popup in `awards`; `shrinking` steps back while it shows.
    static BigWin& Build(Node& awards, std::vector<Ref<Node>> shrinking);

    /// Ends when the popup has closed, by its time or by a tap.
    Routine BigWinSequence(double amount);
    void SkipWin();

private:
    void Close();

    Ref<Node> BigWin_Transform;
    Ref<Label> BigWin_Text;
    Ref<Image> BigWinFlash_Image;
    Ref<StarFountain> Star_Object;
    std::vector<Ref<Node>> shrinking;
    Tween dropTween;
    Timer ClosePopupTween;
};

} // namespace Platform::Games::SL_VUXO
