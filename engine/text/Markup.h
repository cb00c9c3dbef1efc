#pragma once

#include <string>
#include <string_view>

// The tags that a label reads when its style has `markup`:
//
//   <b> <i> <u>                        bold, italic, underlined
//   <size=30> <size=65%> <size=+4>     absolute, or from the label's size
//   <color=yellow> <color=#FFC700>     replaces the label's colour and gradient
//   <alpha=#80>                        holds until the next alpha tag
//   <link="id">                        see `Label::LinkAt`
//   <sprite=3> <sprite index=3>        see `Label::SetSprites`; with " tint=1" it takes the text's colour
//   <sprite name="x">                  the picture that reads as that character
//   <br> <noparse>
//
// A tag holds until its closing tag or the end. Whatever is no well-formed tag is shown as it stands.

namespace Engine {

/// Makes text from outside (names, chat) show literally when it is put into markup.
std::string EscapeMarkup(std::string_view text);

} // namespace Engine
