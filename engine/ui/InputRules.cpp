/*
 * Added text is admitted one user-perceived character at a time into a working copy of the whole
 * text, so each check also sees what was let in before it. Content that does not fit is skipped,
 * while reaching past the character limit ends the loop.
 */
#include "engine/ui/InputRules.h"

#include "engine/text/Unicode.h"

#include <algorithm>

namespace Engine {
namespace {

bool Allows(InputContent content, std::u32string_view text, std::size_t place, char32_t code) {
    const bool digit = code >= '0' && code <= '9';
    const bool alphanumeric = digit || (code < 0x80 && Unicode::IsLetter(code));
    const auto isFirst = [&](char32_t only) { return code == only && text.find(only) == text.npos; };
    // Nothing may go in front of a leading minus: "3" before "-1" is refused.
    const bool beforeSign = place == 0 && text.starts_with('-');
    const bool integral = digit || (place == 0 && isFirst('-'));
    switch (content) {
    case InputContent::Any: return true;
    case InputContent::Digits: return digit;
    case InputContent::Integer: return !beforeSign && integral;
    case InputContent::Decimal: return !beforeSign && (integral || isFirst('.'));
    case InputContent::Alphanumeric: return alphanumeric;
    case InputContent::Email:
        return alphanumeric || isFirst('@') || std::u32string_view(U".!#$%&'*+-/=?^_`{|}~").find(code) != text.npos;
    }
    return false;
}

} // namespace

int Utf16Length(std::u32string_view text) {
    // Code points above 0xffff take two UTF-16 units, so "a😀" counts 3.
    return int(text.size()) + int(std::ranges::count_if(text, [](char32_t code) { return code > 0xffff; }));
}

InputRules::Admitted InputRules::Admit(std::u32string_view before, std::u32string_view added,
                                       std::u32string_view after) const {
    // A line copied with its end is still one line.
    while (lines == InputLines::Single && (added.ends_with('\n') || added.ends_with('\r'))) added.remove_suffix(1);

    std::u32string text = std::u32string(before).append(after);
    std::size_t place = before.size();
    int length = Utf16Length(text);
    bool hitLimit = false;
    // Steps by whole characters, so a joined emoji gets in complete or not at all.
    for (std::size_t at = 0, end = 0; at < added.size() && !hitLimit; at = end) {
        end = Unicode::CharacterEnd(added, at);
        std::u32string_view character = added.substr(at, end - at);
        const char32_t first = character.front();
        // A "\r\n" pair is one character here and becomes a single space or line break.
        if (first == '\r' || first == '\n') character = lines == InputLines::Single ? U" " : U"\n";
        else if (first == '\t') character = U" ";
        else if (first < 0xa0 && Unicode::IsInvisible(first)) continue;

        const auto passes = [&](char32_t code) {
            return Allows(content, text, place, code) && (!validator || validator(text, place, code));
        };
        // One refused code point refuses its whole character, but the ones after it are still
        // tried.
        if (!std::ranges::all_of(character, passes)) continue;
        length += Utf16Length(character);
        // A limit of 0 or less means none. Landing exactly on the limit is allowed.
        hitLimit = characterLimit > 0 && length > characterLimit;
        if (hitLimit) continue;
        text.insert(place, character);
        place += character.size();
    }
    // `place` has moved past what was inserted, so this cuts out just the admitted part.
    return {text.substr(before.size(), place - before.size()), hitLimit};
}

} // namespace Engine
