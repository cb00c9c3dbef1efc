#pragma once

#include "SlotIconView.h"

namespace Platform::Games::SL_PEXU {

/// A cell of the layer over the board. It shows a golden wild, and then follows its cell on the moving strip, or it
/// stands still and plays the wild feature.
class WildIconView : public Component {
public:
    static WildIconView& Build(Node& layer, std::string name, Vec2 at, SlotIconView& target);

    void SetGoldIcon();
    void HideGoldIcon() { Tweens::Fade(*image, 0, cellFadeSeconds); }
    bool IsGold() const { return isGold; }
    void Reset();
    Routine PlayWildFeatureAnimation();
    void ResetWildFeatureAnimation();

private:
    void LateUpdate() override;
    void Show(const Place& place);

    Ref<Image> image;
    Ref<ImageAnimation> wildAnimation;
    Ref<SlotIconView> target;
    Vec2 home{0, 0};
    Timer goldEnd;
    bool isGold = false;
    bool isTracking = false;
};

} // namespace Platform::Games::SL_PEXU
