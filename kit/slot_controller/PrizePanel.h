#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Kit::Controller {

/// What opens and closes free spins: a card before the bundle's turning "rays", with a lettered title, room for a prize
/// and one button. It covers the window and starts hidden.
struct PrizePanel {
    static PrizePanel Build(Node& parent, std::string name, std::string_view titleSprite, std::string buttonText);

    /// Active and clear, and deaf until its group is made interactable.
    void Activate() const;
    /// Until the button is pressed, which it then is no more. A press from the call of `Activate` on counts.
    WaitUntil UntilPressed() const;
    /// After `Activate`: it fades in over `seconds`, and then hears its button. Awaited while the panel lasts.
    Routine FadeIn(float seconds) const;
    /// It fades out over `seconds`, and is hidden. Awaited while the panel lasts.
    Routine FadeOut(float seconds) const;

    Ref<Node> node, card, title, prize;
    Ref<CanvasGroup> group;
    Ref<Button> button;
};

/// The bundle's "rays" sequence, playing whenever it is shown, ending before the window's edges.
ImageAnimation& TurningRays(Node& parent, float size, Color color);

} // namespace Kit::Controller
