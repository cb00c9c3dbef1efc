#pragma once

#include "Pockets.h"
#include "kit/audio/GameAudio.h"

namespace Platform::Games::OT_SOVIK {

/// The wheel, and the ball that it brings to the server's pocket.
class SpinManager : public Object {
public:
    SpinManager(Node& parent, Vec2 at, GameAudio& audio);

    /// Ends when the ball has settled in `pocket`.
    Routine StartSpinning(int pocket);
    /// While the ball rolls, this waits for it to settle.
    void ShowBall(bool shown);

private:
    Routine Revolve();
    Routine RunToStopper();
    Routine Settle();
    /// Moves wheel and ball on by one frame, and gives the degrees that they passed each other by.
    float Turn();
    Vec2 StopPoint() const;

    Ref<GameAudio> audio;
    Ref<Node> Roulette_OuterCircle, Ball_Transform;
    /// On its track, which has turned by `trackAngle`.
    Vec2 ballPosition{};
    float trackAngle = 0, trackSpeed = 0, wheelSpeed = 0;
    int numberAnnounced = 0;
    bool ballStopped = true, wantsBall = true;
};

} // namespace Platform::Games::OT_SOVIK
