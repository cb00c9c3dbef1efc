#pragma once

#include "Messages.h"
#include "kit/slot_controller/SlotCell.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_JOQE {

/// One cell of a reel: the symbol, and a ring and a square that the win animations of the plain symbols play on.
class SlotIconView : public SlotCell {
public:
    static SlotIconView& Build(Node& node);
    using SlotCell::SlotCell;

    /// Plays the frames on the picture of the table of wins by symbol; without frames it only logs.
    void StartAnim(const std::vector<Sprite>& frames, Image& target);
    void StopAnim();
    void Reset() override { StopAnim(); }
    /// Shows a picture without taking its id, as a row that comes into sight does.
    void ShowSprite(int symbolId) const { iconImage->SetSprite(fmt::format("symbol/{}", symbolId)); }

    int pos = 0;
    Ref<Image> circleImage, borderImage;
    Ref<ImageAnimation> activeanimation;
    Image& IconImage() const { return *iconImage; }

private:
    Ref<Image> shown;
};

} // namespace Platform::Games::SL_JOQE
