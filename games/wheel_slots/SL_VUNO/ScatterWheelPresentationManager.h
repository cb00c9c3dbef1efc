#pragma once

#include "Messages.h"
#include "kit/slot_client/Client.h"
#include "kit/widgets/AngleWheel.h"

namespace Platform::Games::SL_VUNO {

/// One eight-segment wheel for each wheel spin of the server, labelled from the init's table, then the panel of their
/// total. The player only watches.
class ScatterWheelPresentationManager : public Component {
public:
    explicit ScatterWheelPresentationManager(const Slot::Client& client);

    void Configure(const CloverHoardGameConfig& config);
    /// Until the total-win panel has closed.
    Routine Play(ScatterBonus bonus);
    bool IsOpen() const { return screen->IsActiveSelf(); }

private:
    struct Wheel {
        Ref<Node> holder;
        Ref<AngleWheel> wheel;
        std::vector<Ref<Label>> labels;
        Ref<Label> prize;
    };

    Routine Spin(Wheel& wheel, const ScatterWheelSpin& spin);

    Ref<GameAudio> audio;
    Ref<Node> screen, totalPanel;
    Ref<Label> totalText;
    std::vector<Wheel> wheels;
};

} // namespace Platform::Games::SL_VUNO
