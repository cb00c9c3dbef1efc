#pragma once

#include <string>
#include <string_view>

namespace Engine::Unicode {

inline constexpr char32_t replacement = 0xfffd;

/// Takes one code point off the front of `text`, which must not be empty. A malformed byte reads as `replacement`.
char32_t Take(std::string_view& text);
std::u32string Decode(std::string_view text);
void Append(std::string& text, char32_t code);
std::string Encode(std::u32string_view text);

/// Where the character that a reader sees at `start` ends, past its accents, skin tones and joined emoji.
std::size_t CharacterEnd(std::u32string_view text, std::size_t start);
/// Whether a whole character asks for a colour picture even where a font has a plain shape for it.
bool PrefersEmoji(std::u32string_view character);
bool IsLetter(char32_t code);
/// Blank, and a place where a line may end.
bool IsSpace(char32_t code);
/// Blank of any kind, the no-break ones too, as a pasted name or password can bring them.
bool IsWhiteSpace(char32_t code);
bool HasWhiteSpace(std::string_view text);
/// Without the blanks of any kind around it.
std::string TrimWhiteSpace(std::string_view text);
/// Has no shape of its own: controls, joiners and selectors.
bool IsInvisible(char32_t code);

} // namespace Engine::Unicode
