#pragma once

#include "SlotView.h"
#include "kit/classic_slot/LineRound.h"
#include "kit/widgets/StarFountain.h"

namespace Platform::Games::SL_YEBU {

/// A celebration in frames over the reels, with its amount; it ends after its second loop.
class BigWinAnimation : public Component {
public:
    static BigWinAnimation& Build(Node& layer, Interface& ui, GameAudio& audio);
    BigWinAnimation(Node& root, Interface& ui, GameAudio& audio);

    /// With its sound; ends after the second loop of its frames.
    Routine Play(double amount);
    /// Starts its frames from the first and loops them until hidden.
    void Show(double amount);
    void Hide();
    bool IsPlaying() const { return playing; }

private:
    Ref<Interface> ui;
    Ref<GameAudio> audio;
    Ref<Node> root;
    Ref<ImageAnimation> frames;
    Ref<StarFountain> stars;
    Ref<Label> amountText;
    bool playing = false;
};

/// The round on five reels of three rows and 15 lines: it turns for the least time of its speed, celebrates a win of
/// 500 stakes, and plays free games that the client counts from the award.
class GameManager final : public LineRound {
public:
    GameManager(const RoundParts& parts, SlotView& view, Slot::SymbolInfoCard& card, FreeGamesPanels& panels,
                BigWinAnimation& bigWin);

private:
    Setup ReadInit(const Json& message) override;
    Outcome ReadResult(const Json& message) override;
    Routine PresentResult() override;

    /// The running win starts from the win of the spin that awarded the games.
    double RunningWin() const override { return freeGamesTriggerWin + totalFreeSpinWin; }
    Routine StartFreeSpins() override;
    Routine ContinueFreeSpinsAfterRetrigger(int spins) override;
    void WriteRules(Node& page) const override;

    static constexpr double bigWinMultiplierThreshold = 500;

    Ref<BigWinAnimation> bigWin;
};

} // namespace Platform::Games::SL_YEBU
