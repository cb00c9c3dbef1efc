#pragma once

#include "Messages.h"
#include "kit/slot_controller/SlotCell.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_FOXI {

/// A symbol with a border, an amount, and a layer on which sequences play in its place.
class SlotIconView : public WinCell {
public:
    /// `overlay` is where it is lifted to while it plays.
    static SlotIconView& Build(Node& node, Node& overlay);
    SlotIconView(Image& icon, Node& overlay) : WinCell(icon), overlay(overlay) {}

    void SetIcon(int symbolId) override;
    void Reset() override;
    void ResetLineAnim() override;
    Routine PlayWinIteration(std::optional<double> winAmount, bool isSyncedPass) override;

    /// Once, wherever the cell is.
    Routine PlayOverlaySequence(Frames frames);
    /// Once, over the board.
    Routine PlayLifted(Frames frames, float sizeBump = 0);
    /// Over the board, until it is reset.
    void LoopLifted(const Frames& frames, float sizeBump);

private:
    void Quieten();
    void StartLayer(const Frames& frames, bool loop, float sizeBump);
    void StopLayer();

    Ref<Node> overlay, amountBox;
    Ref<ImageAnimation> borderAnimation, AnimLayerIA;
    Ref<Label> WinAmountText;
};

} // namespace Platform::Games::SL_FOXI
