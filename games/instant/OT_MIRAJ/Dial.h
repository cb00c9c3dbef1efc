#pragma once

#include "Messages.h"

namespace Platform::Games::OT_MIRAJ {

/// The ring from 0 to 100, clockwise from the top, with its two sides, the gap between them and the pointer.
class Dial : public Component {
public:
    static constexpr float stopEaseDuration = 5;
    static Dial& Build(Node& parent, Vec2 at);

    /// From the slider, 0 to 1.
    void ShowSplit(float share);
    /// Spins until it is stopped, showing the number under the pointer.
    void StartRotation();
    /// Ends the running turn, and then slows down onto the number.
    void StopRotation(double number);
    /// Stops with no number, for a round without a result.
    void Abandon();
    void ShowPlaying(bool playing) { playAnimation->SetActive(playing); }

private:
    static constexpr float rotationDuration = 1;

    Tween Turn(double from, double to, float seconds);
    void AnimateFinalText();

    Ref<Image> blueCircle;
    Ref<Node> deadzone, gap, pointer, playAnimation, pressBetHint;
    Ref<Label> number;
    /// Clockwise.
    double angle = 0;
    Tween motion;
};

} // namespace Platform::Games::OT_MIRAJ
