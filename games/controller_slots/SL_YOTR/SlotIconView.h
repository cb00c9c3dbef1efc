#pragma once

#include "Messages.h"
#include "kit/slot_controller/SlotCell.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_YOTR {

/// One cell of the reels, with the frame of a win, the burst that reveals it, the glow of the night's creatures, and
/// the blood and wild of a free spin's substitution.
class SlotIconView : public SlotCell {
public:
    static SlotIconView& Build(Node& node);
    using SlotCell::SlotCell;

    void SetIcon(int symbolId) override;
    /// Quiet again, and back on its reel.
    void Reset() override;

    void ShowFrame(bool shown) { frontBorder->GetNode().SetActive(shown); }
    /// The burst swells, and gives way to the frame.
    void Blast();
    void EndBlast();
    void Punch();
    Routine BloodAndWild(bool turbo);
    void Shake();
    bool Glows() const { return bgGlow->GetNode().IsActiveSelf(); }

private:
    Ref<Image> frontBorder, blastAnim, bloodSplatter, wildObject;
    Ref<ImageAnimation> bgGlow;
    Tween effect;
};

} // namespace Platform::Games::SL_YOTR
