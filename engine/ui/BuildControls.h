#pragma once

#include "engine/ui/BuildBasics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

// What a player presses, flips, drags and picks. Build.h says what all builders share.

namespace Engine {

struct ButtonOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    std::string text = {};
    /// "menu" is the sprite "icon/menu".
    std::string icon = {};
    /// Short for `.style = ButtonStyle::Solid(color)`.
    std::optional<Color> color = {};
    std::optional<ButtonStyle> style = {};
    /// A picture as its face, in place of the style's shape.
    SpriteOrName sprite = {};
    std::optional<float> fontSize = {};
    std::optional<float> radius = {};
};
/// A pill with a text, and an icon before it.
Button& TextButton(Node& parent, std::string name, const ButtonOptions& options = {});
/// A disc with an icon, a short text, or the text under the icon.
Button& RoundButton(Node& parent, std::string name, const ButtonOptions& options = {});
/// A button without a look, to build one into. Without a place it fills its parent.
Button& ButtonArea(Node& parent, std::string name, const Place& place = {.anchor = Anchor::Fill});
/// Gives a button that was built here another look, as for a selected tab.
void Restyle(Button& button, const ButtonStyle& style);

struct ToggleOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    std::string text = {};
    bool on = false;
};
/// With a text, a settings row: the text at the left and the switch at the right.
Toggle& Switch(Node& parent, std::string name, const ToggleOptions& options = {});
/// A box, then its text. It is round under a `ToggleGroup`.
Toggle& Checkbox(Node& parent, std::string name, const ToggleOptions& options = {});

struct SliderOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Axis direction = Horizontal;
};
Slider& SliderBar(Node& parent, std::string name, const SliderOptions& options = {});

struct DropdownOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    std::vector<std::string> options = {};
    int value = 0;
    std::optional<ButtonStyle> style = {};
};
Dropdown& DropdownBox(Node& parent, std::string name, const DropdownOptions& options = {});

} // namespace Engine
