#pragma once

#include "GameEvents.h"
#include "kit/popups/ScalingPopup.h"

namespace Platform::Games::KN_MUVO {

inline constexpr Color chosenYellow = Rgb(0xffeb04);
inline constexpr Color hitGreen = Rgb(0x00ff00);
inline constexpr Color lapis = Rgb(0x1d4ed8);

/// Jolts a node's scale, whatever it was doing.
void Punch(Node& node, float strength = 0.1f, float seconds = 0.15f, int vibrato = 1, float elasticity = 0.5f);

/// A plate among others, of which one is chosen; `ShowChosen` lights its rim and its text.
Button& ChoiceButton(Node& parent, std::string name, ButtonOptions options);
void ShowChosen(Button& button, bool chosen);

/// A row of the three speed buttons. It follows the speed wherever that is chosen.
Node& SpeedButtons(Node& parent, const Game& game, Vec2 at);

/// A dimmed window with a box that grows in and shrinks away, both unaffected by the game's time scale; a show or a
/// close finishes the box's growth or shrinking first.
struct Popup : ScalingPopup {
    /// The box is still to be given.
    static Popup Blank(Node& parent, std::string name);
    /// With a titled card as its box, whose corner button closes it.
    static Popup Card(Node& parent, const Game& game, std::string name, const std::string& title, Vec2 size);

    Ref<Button> closeButton;
};

} // namespace Platform::Games::KN_MUVO
