#pragma once

#include "SlotController.h"

namespace Platform::Games::SL_PEXU {

/// "3 IN A ROW" and its like, over the middle of a golden streak.
class InARowBanner : public Component {
public:
    static InARowBanner& Build(Node& parent, SlotController& reels, AudioController& audio);

    Routine TriggerFeature(GoldenSymbols streak);
    void FadeOut();

private:
    Ref<SlotController> reels;
    Ref<AudioController> audio;
    Ref<ImageAnimation> banner;
    /// Of the banner's picture.
    Tween fade;
};

} // namespace Platform::Games::SL_PEXU
