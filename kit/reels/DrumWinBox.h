#pragma once

#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/SkeletalAnimController.h"

namespace Kit {

/// Stands in for a winning cell of a drum, and plays its symbol's rig, or else its frames.
class DrumWinBox : public Component {
public:
    /// A hidden box of a cell's size.
    static DrumWinBox& Build(Node& parent, float size);
    explicit DrumWinBox(Node& box);

    void Cover(Image& cell, int symbolId, float loopDuration);
    /// After one pass: frames give way to the cell again, and a rig stands still.
    void Settle();
    void Uncover();
    bool HasRig() const { return bones->HasData(); }

private:
    Ref<ImageAnimation> frames;
    Ref<SkeletalAnimController> bones;
    Ref<Image> covered;
};

} // namespace Kit
