#pragma once

#include "engine/scene/Anchor.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Theme.h"

namespace Engine {

struct TextInputOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    std::string placeholder = {};
    std::string text = {};
    bool password = false;
    InputContent content = InputContent::Any;
    InputLines lines = InputLines::Single;
    int characterLimit = 0;
    std::optional<float> fontSize = {};
    std::optional<Align> align = {};
    /// In place of the theme's `field`.
    std::optional<ButtonStyle> style = {};
    /// Of the caret, the selection, and the border while it has the focus.
    Color accent = Rgb(0xffc94d);
    /// Around the text, on both sides.
    Vec2 padding{22, 12};
    /// More room for an icon or a button inside the box.
    float insetLeft = 0;
    float insetRight = 0;
};

/// Adds a framed `InputField`. Build.h says what all builders share.
InputField& TextInput(Node& parent, std::string name, const TextInputOptions& options = {});

} // namespace Engine
