#pragma once

#include "Messages.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_FOXI {

inline constexpr int fewestDiamonds = 2;
inline constexpr int mostDiamonds = 9;

/// Beside the reels: what each number of diamonds pays at the present bet.
class DiamondTable {
public:
    explicit DiamondTable(Node& board);

    void RefreshDiamondPayoutTexts(const Features& features, double totalBet) const;
    void PlayDiamondPayoutShineOverlay() const;
    void PlayDiamondPayoutRowWin(int diamondCount) const;
    void StopDiamondPayoutRowWin() const { PlayDiamondPayoutRowWin(0); }

private:
    struct PayoutRow {
        Ref<Node> background, highlight;
        Ref<Label> text;
    };

    std::map<int, PayoutRow> rows;
    Ref<ImageAnimation> shine;
};

} // namespace Platform::Games::SL_FOXI
