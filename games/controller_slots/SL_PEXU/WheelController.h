#pragma once

#include "WheelView.h"
#include "kit/slot_controller/Cabinet.h"

namespace Platform::Games::SL_PEXU {

/// The three wheels: turning slowly beside the reels, and at full size when the server has one played.
class WheelController : public Component {
public:
    explicit WheelController(const Cabinet& cabinet);

    void PopulateWheelValues(const Bonus& bonus);
    /// Every wheel of the chain but the last stops on its level-up segment.
    Routine PlayWheel(WheelBonus bonus);

private:
    struct Level {
        std::string name;
        Ref<WheelView> screenWheel, wheel;
    };

    const Level* ResolveWheel(const std::string& name) const;
    Routine BringUp(const Level* level, const Level* previous);
    Routine ResetWheelsPanel();

    Ref<AudioController> audio;
    /// It stands where the wheel's heading comes.
    Ref<Image> gameTitle;
    std::vector<Level> levels;
    Ref<Node> panel;
    Ref<Image> InARowImage;
    Ref<ImageAnimation> centerShine;
    bool canPlayAudio = false;
};

} // namespace Platform::Games::SL_PEXU
