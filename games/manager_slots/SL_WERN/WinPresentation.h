#pragma once

#include "Messages.h"
#include "kit/slot_manager/CoinFountain.h"
#include "kit/slot_manager/WinLines.h"
#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::SL_WERN {

/// The reels' side of a win: the pay lines drawn over the reels, a golden frame on a winning cell, and the symbol's
/// own frames played once on it.
class ReelWins : public Managed::WinLines {
public:
    ReelWins(Node& board, Managed::Reels& reels, GameAudio& audio);

    /// The symbol's win frames, once, on the picture that the reels show in the cell; they stay on their last until
    /// `ResetAllSymbol`. The higher the speed, the shorter each frame.
    void PlaySymbolFrames(Managed::Cell cell, int symbolId, float speed) const;
    /// Before a spin: every cell's frames stopped.
    void ResetAllSymbol() const;

    /// Draws each pay line as its rows on the reels.
    void SetPayLines(const std::vector<std::vector<int>>& lines);
    void PlayWinSound(const Managed::Outcome&) override {}

    static constexpr float lineShowSeconds = 1.5f;

private:
    void PlayWinSymbolAnimation(Managed::Cell cell, int symbolId) override;
    void ResetCell(Managed::Cell cell) override;
    void CarryOver(Managed::Cell cell) override;
    /// The box of a line's amount: by the line's index, and the lowest for any line past the ninth.
    std::optional<int> LineRow(int lineIndex) const override;
    void ShowLines(std::span<const Managed::LineWin> lines) override;
    /// The box of the line's amount grows in from nothing as it fades in.
    void OnLineHighlighted(const Managed::LineWin& line, const Managed::SymbolGrid&) override;

    Ref<Node> amountLayer;
    Ref<Node> lineLayer;
    std::vector<Ref<Node>> payLines;
    std::vector<Ref<Node>> frames;
};

/// The win popup over the reels, in tiers by the win against the total bet, and the bonus award popup with its coin
/// fountain. Either closes early on a tap.
class WinPresentation : public Component {
public:
    WinPresentation(Node& layer, const Managed::Client& client);

    /// The picture of the line-win popup: none to 10 times the bet, then big, huge and mega above 10, 20 and 30.
    static std::string TierPicture(double win, double totalBet);
    /// Counts the win, grows the winning symbols, and holds 2.5 s.
    Routine ShowWinPopup(double win, const std::vector<Managed::Cell>& cells, Managed::Reels& reels);
    /// Counts the award over 4 s, and holds 6 s.
    Routine BonusWinPopup(double award);

private:
    struct Popup {
        Ref<Node> root, backdrop, background;
        Ref<Image> picture;
        Ref<Label> amount;
        bool skip = false;
    };

    Popup BuildPopup(Node& layer, std::string name, Vec2 plateSize, bool isBonus);
    Routine WaitOrSkip(float seconds, const Popup& popup);
    Tween CountInto(Popup& popup, double to, float seconds);
    void Close(Popup& popup);

    Managed::Client client;
    Popup win, bonus;
    Ref<Managed::CoinFountainPool> coinAnimation;
    Tween WinBigTextTween;
};

} // namespace Platform::Games::SL_WERN
