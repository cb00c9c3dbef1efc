#pragma once

#include "Messages.h"
#include "kit/slot_controller/SlotCell.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_KOZU {

/// One cell of the reels: its symbol, the coin's label, and the win frame on which its win animation plays (on the
/// symbol itself for the special symbols).
class SlotIconView : public SlotCell {
public:
    static SlotIconView& Build(Node& node, Vec2 size);
    using SlotCell::SlotCell;

    /// Any symbol but the coin hides the coin's label.
    void SetIcon(int symbolId) override;
    void Reset() override;
    /// "5X".
    void SetCoin(double value);
    void ClearCoin();
    bool ShowsCoin() const { return text->GetNode().IsActiveSelf(); }

    /// The frames of its symbol, on the frame or on the symbol.
    void StartAnim(const Frames& frames);
    void StopAnim();
    /// Lifted over the reels, framed unless it is special.
    void SetParent(Node& layer);
    void ResetParent();
    void DeActivateIconBorder() { iconBorderImage->GetNode().SetActive(false); }
    /// Special symbols lie over the reel window once their reel has landed.
    void Ignoremask(Node& overlay);
    void RespectMask();

private:
    Ref<Image> iconBorderImage;
    Ref<ImageAnimation> activeanimation;
    Ref<Label> text;
    bool overWindow = false;
};

} // namespace Platform::Games::SL_KOZU
