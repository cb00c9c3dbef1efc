#pragma once

#include "Messages.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_PEXU {

/// One wheel under its pointer. Its first segment is at the top, and the others follow clockwise.
class WheelView : public Component {
public:
    /// `kinds` are the segments' prize types; "levelUp" leads to the next wheel.
    static WheelView& Build(Node& parent, std::string name, std::string_view sprite,
                            const std::vector<std::string>& kinds);

    /// Each entry goes to the first segment of its type that has no value yet.
    void PopulateValues(const std::vector<FeatureValue>& values);
    /// Both log an error and give -1 when there is no such segment.
    int FindLevelUpIndex() const;
    int FindTargetIndex(const WheelBonus& bonus) const;

    void SpinTheWheel(float degreesPerSecond = spinStartSpeed);
    /// Slows down from the speed of its spin, and rests on that segment.
    Routine StopWheel(int targetIndex);
    /// Ends with the segment's shine; its border plays on.
    Routine PlayWinHighlight(int targetIndex);
    void ResetRotation();

    /// Each time another segment comes under the pointer.
    Event<> onTick;

    static constexpr float diameter = 800;
    static constexpr float spinStartSpeed = 360;

private:
    struct WheelItem {
        std::string type;
        int value = 0;
        Ref<Label> label;
    };

    void LateUpdate() override;
    float Pitch() const { return 360.0f / float(wheelItems.size()); }
    bool Has(int index) const { return index >= 0 && index < std::ssize(wheelItems); }

    std::vector<WheelItem> wheelItems;
    Ref<Node> disc, pointer, winningHighlightRoot;
    Ref<ImageAnimation> winningTriangleShine;
    Tween rotationTween;
    int underPointer = 0;
};

} // namespace Platform::Games::SL_PEXU
