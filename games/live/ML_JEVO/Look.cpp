/*
 * Puts together the lettering and panel values shared by the game's screens and attaches the press
 * effect to buttons built elsewhere.
 */
#include "Look.h"
#include "kit/widgets/ButtonAnimator.h"

namespace Platform::Games::ML_JEVO {

TextStyle Lettering(float size, Color color) {
    return {.font = Font::Display, .size = size, .color = color, .outline = {0.07f, Rgb(0x1b0a05)}};
}

Shape Lacquered(float radius) {
    Shape shape;
    shape.fill = Gradient::Vertical(Rgb(0x3a0d0d, 0.92f), Rgb(0x1c0606, 0.92f));
    shape.radius = radius;
    shape.border = Gradient(Gold);
    shape.borderWidth = 3;
    return shape;
}

// Returns the button it was given, so the call can wrap the button's construction. Use it once per
// button, since each call adds an animator.
Button& Pressable(Button& button) {
    button.GetNode().Add<ButtonAnimator>(PressScaling{.pressed = 0.95f,
                                                      .duration = 0,
                                                      .releasesWhenNotInteractable = true,
                                                      .pressesWhenNotInteractable = true,
                                                      .returnsOnExit = true});
    return button;
}

} // namespace Platform::Games::ML_JEVO
