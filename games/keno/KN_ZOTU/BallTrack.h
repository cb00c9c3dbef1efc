#pragma once

#include "kit/Kit.h"

namespace Platform::Games::KN_ZOTU {
using namespace Kit;

/// The winding tube along which the drawn balls spin to their slots, and the large ball that announces each of them.
class BallTrack : public Component {
public:
    explicit BallTrack(Node& machine);

    /// Writes the number on the large ball.
    void Announce(int number);
    /// The large ball bounces in, and then shakes; it ends when the shake begins.
    Routine PopUp();
    /// Sends a ball on its way. One beyond the last slot does not fly.
    void BallAnimation(int index, int number);
    void Reset();

private:
    Routine Fly(int index, Ref<Node> ball);

    Ref<Node> Ball_Transform;
    Ref<Label> Balls_Text;
    std::vector<Ref<Label>> ballTexts;
};

} // namespace Platform::Games::KN_ZOTU
