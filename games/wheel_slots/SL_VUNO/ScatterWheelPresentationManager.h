#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"
#include "kit/orientation/OCController.h"
#include "kit/widgets/AngleWheel.h"

namespace Platform::Games::SL_VUNO {

/// One eight-segment wheel for each wheel spin of the server, labelled from the init's table. The player only watches;
/// the panel of their total is the popup manager's.
class ScatterWheelPresentationManager : public Component {
public:
    ScatterWheelPresentationManager(Node& layer, Kit::OCController& layout, GameAudio& audio);

    void Configure(const CloverHoardGameConfig& config);
    /// Until every wheel has stopped and shown its prize.
    Routine Play(ScatterBonus bonus);
    bool IsOpen() const { return screen->IsActiveSelf(); }
    void Hide() {
        StopAllRoutines();
        screen->SetActive(false);
    }

private:
    struct Wheel {
        Ref<Node> holder;
        Ref<AngleWheel> wheel;
        std::vector<Ref<Label>> labels;
        Ref<Label> prize;
    };

    Routine Spin(Wheel& wheel, ScatterWheelSpin spin);

    Ref<GameAudio> audio;
    Ref<Node> screen;
    std::vector<Wheel> wheels;
    int wheelsStopped = 0;
};

} // namespace Platform::Games::SL_VUNO
