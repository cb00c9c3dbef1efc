/*
 * Turns UTF-8 into code points and back, and sorts code points into the kinds that text layout and
 * input checks ask about. Take is the one place where bytes are decoded: Decode calls it until the
 * text is used up, and the white space functions work on what Decode returns. Append is its
 * counterpart for Encode. Where a plain range will not do, Category asks HarfBuzz's default
 * Unicode functions.
 */
#include "engine/text/Unicode.h"

#include <hb.h>

#include <algorithm>

namespace Engine::Unicode {
namespace {

constexpr char32_t joiner = 0x200d;
constexpr char32_t textSelector = 0xfe0e;
constexpr char32_t emojiSelector = 0xfe0f;

constexpr bool Within(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }
constexpr bool IsFlagLetter(char32_t code) { return Within(code, 0x1f1e6, 0x1f1ff); }

hb_unicode_general_category_t Category(char32_t code) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
}

// Skin tones and flag tags are not marks by category, so they are named by range. The two
// selectors need no mention, as they are non-spacing marks.
bool Extends(char32_t code) {
    if (code < 0x300) return false;
    const bool skinTone = Within(code, 0x1f3fb, 0x1f3ff);
    const bool flagTag = Within(code, 0xe0020, 0xe007f);
    const auto category = Category(code);
    return code == joiner || skinTone || flagTag || category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK;
}

} // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Bytes 0x80 to 0xc1 are stray continuations or leads of overlong pairs, and leads above 0xf4
    // would pass 0x10ffff. Only this one byte is used up.
    if (lead < 0xc2 || lead > 0xf4) return replacement;

    const int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    char32_t code = lead & (0x3f >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks a sequence stays in the text and is read next as a lead: E2 41
        // gives a replacement and then 'A'.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // The smallest code that needs each length. E0 80 80 comes to 0, below 0x800, so it is an
    // overlong form and reads as one replacement for all three bytes.
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    return Within(code, least[following], 0x10ffff) && !Within(code, 0xd800, 0xdfff) ? code : replacement;
}

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += Take(text);
    return codes;
}

void Append(std::string& text, char32_t code) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr char32_t leads[] = {0, 0xc0, 0xe0, 0xf0};
    // U+20AC has two following bytes: 0xe0 | 2 gives E2, then the loop adds 82 and AC.
    text += char(leads[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += char(0x80 | (code >> 6 * i & 0x3f));
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) Append(bytes, code);
    return bytes;
}

std::size_t CharacterEnd(std::u32string_view text, std::size_t start) {
    std::size_t end = start + 1;
    if (end >= text.size()) return text.size();
    // A line break pair counts as one character; any other control ends at once and takes no
    // marks.
    if (text[start] == '\r' && text[end] == '\n') return end + 1;
    if (text[start] < ' ') return end;
    // Flag letters go in pairs, so four in a row are two flags when each call starts where the
    // last one ended.
    if (IsFlagLetter(text[start]) && IsFlagLetter(text[end])) ++end;
    // A joiner extends any character, but what follows it belongs only if it is a picture. Man,
    // joiner, woman ends at 3; a letter after a joiner starts a character of its own.
    const auto joinsPicture = [&](std::size_t at) {
        return text[at - 1] == joiner && (Within(text[at], 0x2190, 0x2bff) || text[at] >= 0x1f000);
    };
    while (end < text.size() && (Extends(text[end]) || joinsPicture(end))) ++end;
    return end;
}

bool PrefersEmoji(std::u32string_view character) {
    // The text selector wins over everything below. The character must hold at least one code
    // point.
    if (character.find(textSelector) != character.npos) return false;
    if (character.size() > 1 && std::ranges::any_of(character.substr(1), [](char32_t code) {
            return code == emojiSelector || code >= 0x1f000;
        }))
        return true;
    // The older symbols that are pictures by default and that text fonts have too.
    constexpr std::u32string_view pictures = U"☔☕♈♉♊♋♌♍♎♏♐♑♒♓♿⚓⚡⚪⚫⬛⬜";
    const char32_t first = character.front();
    return first >= 0x1f000 || (first >= 0x2600 && pictures.find(first) != pictures.npos);
}

bool IsLetter(char32_t code) {
    // Setting bit 0x20 folds capitals onto small letters, while '@' and '[' land just outside the
    // range.
    if (code < 0x80) return Within(code | 0x20, 'a', 'z');
    const auto category = Category(code);
    // HarfBuzz lists the five letter categories side by side, from lowercase to uppercase.
    return category >= HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER &&
           category <= HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER;
}

bool IsSpace(char32_t code) {
    // 0x2007 is left out of the run, as 0xa0 and 0x202f are, because they forbid a break.
    return code == ' ' || Within(code, '\t', '\r') || Within(code, 0x2000, 0x2006) || Within(code, 0x2008, 0x200a) ||
           code == 0x3000;
}

bool IsWhiteSpace(char32_t code) {
    constexpr std::u32string_view whiteSpace = U" \t\n\v\f\r\x85\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                               U"\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000";
    return whiteSpace.find(code) != std::u32string_view::npos;
}

bool HasWhiteSpace(std::string_view text) { return std::ranges::any_of(Decode(text), IsWhiteSpace); }

std::string TrimWhiteSpace(std::string_view text) {
    const std::u32string characters = Decode(text);
    const auto first = std::ranges::find_if_not(characters, IsWhiteSpace);
    const auto last = std::find_if_not(characters.rbegin(), characters.rend(), IsWhiteSpace).base();
    // In blank or empty text the two ends meet or cross, which gives an empty string.
    return first < last ? Encode(std::u32string_view(first, last)) : std::string();
}

bool IsInvisible(char32_t code) {
    if (code < 0xa0) return code < ' ' || code >= 0x7f;
    // Variation selectors are marks and 0x2028 and 0x2029 are separators, so the format category
    // would miss them.
    return Within(code, 0xfe00, 0xfe0f) || Within(code, 0x2028, 0x2029) ||
           Category(code) == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

} // namespace Engine::Unicode
