/*
 * Turns tagged text into bare code points, a list of style spans and a list of link targets.
 * ReadMarkup resets the result and hands it to MarkupReader, which walks the text from the front:
 * at a "<" it tries to take a tag, and whatever is no tag goes out one code point at a time. Tags
 * change counters, stacks and a pending span, which is stored only when the next code point
 * arrives, so tags in a row leave no empty spans between them. EscapeMarkup works the other way
 * and wraps raw text so that the reader shows it unchanged.
 */
#include "engine/text/Markup.h"

#include "engine/text/StyledText.h"
#include "engine/text/Unicode.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

constexpr float largestTagSize = 2000;
constexpr std::string_view endOfNoParse = "</noparse>";

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
}

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// The number must fill the whole text: "30x" and an empty text both give nullopt. from_chars takes
// a leading minus but no plus, which is why OpenSize strips the plus itself.
template <class T, class... Base> std::optional<T> ParseWhole(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

/// `name`, `name=value` or `name="value"`.
struct Attribute {
    std::string_view name;
    std::string_view value;

    bool Is(std::string_view lowerCase) const { return EqualsIgnoringCase(name, lowerCase); }
};

// Cuts one attribute off the front of `rest` and leaves `rest` trimmed at the next: `index=10
// tint=1` yields index with 10 and leaves `tint=1`. Quotes let a value hold spaces. A name without
// "=" gets an empty value.
Attribute TakeAttribute(std::string_view& rest) {
    const auto takeUntil = [&rest](std::string_view stops) {
        const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
        rest.remove_prefix(taken.size());
        return taken;
    };
    Attribute attribute{takeUntil(" ="), {}};
    rest = Trimmed(rest);
    if (!rest.starts_with('=')) return attribute;
    rest = Trimmed(rest.substr(1));
    const bool quoted = rest.starts_with('"');
    if (quoted) rest.remove_prefix(1);
    attribute.value = takeUntil(quoted ? "\"" : " ");
    // Drops the closing quote or the space that ended the value. A quote that is never closed has
    // already run to the end.
    if (!rest.empty()) rest = Trimmed(rest.substr(1));
    return attribute;
}

class MarkupReader {
public:
    MarkupReader(StyledText& result, std::string_view spriteNames) : result(result), spriteNames(spriteNames) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            if (text.front() == '<' && TakeTag(text)) continue;
            Emit(Unicode::Take(text));
        }
    }

private:
    struct Size {
        float factor;
        float offset;
    };

    void Emit(char32_t code) {
        if (changed) {
            current.start = result.codes.size();
            // The last span has no code points yet, so the new one takes its place.
            if (result.spans.back().start == current.start) result.spans.pop_back();
            result.spans.push_back(current);
            changed = false;
        }
        result.codes += code;
    }

    bool TakeTag(std::string_view& text) {
        // Inside noparse only its own closing tag counts, in either case of letters.
        if (current.escaped && !EqualsIgnoringCase(text.substr(0, endOfNoParse.size()), endOfNoParse)) return false;
        // Stopping at the next "<" keeps a text full of them from being scanned over and over.
        const std::size_t end = text.find_first_of("<>", 1);
        if (end == text.npos || text[end] != '>') return false;
        const std::string_view tag = text.substr(1, end - 1);
        // Open and Close change nothing when they refuse a tag, so the caller can show it as text
        // and carry on.
        if (!(tag.starts_with('/') ? Close({Trimmed(tag.substr(1)), {}}) : Open(tag))) return false;
        text.remove_prefix(end + 1);
        ApplyOpenTags();
        return true;
    }

    bool Open(std::string_view rest) {
        const Attribute tag = TakeAttribute(rest);
        if (tag.Is("sprite")) return EmitSprite(tag.value, rest);
        if (tag.Is("br") || tag.Is("br/")) {
            Emit('\n');
            return true;
        }
        // Only sprite and br, dealt with above, may have more after the first attribute.
        if (!rest.empty()) return false;
        if (tag.Is("size")) return OpenSize(tag.value);
        if (tag.Is("color")) return OpenColor(tag.value);
        if (tag.Is("alpha")) return SetAlpha(tag.value);
        if (tag.Is("link")) {
            current.link = int(result.links.size());
            result.links.emplace_back(tag.value);
            return true;
        }
        if (!tag.value.empty()) return false;
        if (int* depth = DepthOf(tag)) ++*depth;
        else if (tag.Is("noparse")) current.escaped = true;
        else return false;
        return true;
    }

    bool Close(const Attribute& tag) {
        // Stopping at zero lets a stray closing tag vanish without cancelling the next opening
        // one.
        if (int* depth = DepthOf(tag)) *depth = std::max(*depth - 1, 0);
        else if (tag.Is("size")) Pop(sizes);
        else if (tag.Is("color")) Pop(colors);
        else if (tag.Is("alpha")) current.alpha = 1;
        else if (tag.Is("link")) current.link = -1;
        else if (tag.Is("noparse")) current.escaped = false;
        else return false;
        return true;
    }

    int* DepthOf(const Attribute& tag) {
        if (tag.Is("b")) return &boldDepth;
        if (tag.Is("i")) return &italicDepth;
        return tag.Is("u") ? &underlineDepth : nullptr;
    }

    static void Pop(auto& stack) {
        if (!stack.empty()) stack.pop_back();
    }

    // Rebuilds the nesting styles from the depths and the innermost size and color. Alpha, link
    // and escaped do not nest, so Open and Close write them to `current` directly. Setting
    // `changed` also ends a sprite's span, so that the text after it does not join the picture.
    void ApplyOpenTags() {
        current.bold = boldDepth > 0;
        current.italic = italicDepth > 0;
        current.underlined = underlineDepth > 0;
        current.color = colors.empty() ? std::nullopt : std::optional(colors.back());
        current.sizeFactor = sizes.empty() ? 1 : sizes.back().factor;
        current.sizeOffset = sizes.empty() ? 0 : sizes.back().offset;
        changed = true;
    }

    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const bool relative = value.starts_with('+') || value.starts_with('-');
        if (percent) value.remove_suffix(1);
        if (value.starts_with('+')) value.remove_prefix(1);
        const std::optional<float> number = ParseWhole<float>(value);
        // The negated comparison also refuses NaN, which from_chars can parse and which compares
        // false with everything.
        if (!number || !(std::abs(*number) <= largestTagSize)) return false;
        // On a label of size 40, `30` is stored as {0, 30} and gives 30, `65%` as {0.65, 0} and
        // gives 26, `+4` as {1, 4} and gives 44, `-10%` as {0.9, 0} and gives 36.
        const float base = relative ? 1 : 0;
        sizes.push_back(percent ? Size{base + *number / 100, 0} : Size{base, *number});
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::Parse(value);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool SetAlpha(std::string_view value) {
        if (value.size() != 3 || value.front() != '#') return false;
        const std::optional<unsigned> level = ParseWhole<unsigned>(value.substr(1), 16);
        if (level) current.alpha = float(*level) / 255;
        return level.has_value();
    }

    int SpriteNamed(std::string_view name) const {
        const std::u32string codes = Unicode::Decode(name);
        // Searches code points, not bytes: in "0×x" the x is number 2, though its byte offset is
        // 3. A name that is not found turns npos into -1, which still makes a sprite, but one for
        // which FindInlineSprite returns null.
        return codes.size() == 1 ? int(Unicode::Decode(spriteNames).find(codes)) : -1;
    }

    bool EmitSprite(std::string_view value, std::string_view rest) {
        std::optional<int> index = ParseWhole<int>(value);
        bool tint = false;
        while (!rest.empty()) {
            const Attribute attribute = TakeAttribute(rest);
            if (attribute.Is("index")) index = ParseWhole<int>(attribute.value);
            else if (attribute.Is("name")) index = SpriteNamed(attribute.value);
            else if (attribute.Is("tint")) tint = attribute.value == "1";
        }
        if (!index) return false;
        current.sprite = index;
        current.tintsSprite = tint;
        changed = true;
        Emit(StyledText::spriteCode);
        current.sprite.reset();
        return true;
    }

    StyledText& result;
    std::string_view spriteNames;
    TextSpan current;
    bool changed = false;
    int boldDepth = 0;
    int italicDepth = 0;
    int underlineDepth = 0;
    std::vector<Size> sizes;
    std::vector<Color> colors;
};

} // namespace

// Clamped because an offset of -50 on a label of size 40 would otherwise give -10.
float TextSpan::Size(float labelSize) const { return std::max(labelSize * sizeFactor + sizeOffset, 0.0f); }

void StyledText::ReadLiteral(std::string_view text) {
    codes.clear();
    links.clear();
    spans.assign(1, {});
    while (!text.empty()) codes += Unicode::Take(text);
}

void StyledText::ReadMarkup(std::string_view text, std::string_view spriteNames) {
    // Clears the last result and leaves the one default span that MarkupReader::Emit relies on
    // when it calls `back()`.
    ReadLiteral({});
    MarkupReader(*this, spriteNames).Read(text);
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped = "<noparse>";
    for (const char byte : text) {
        escaped += byte;
        // Breaks up whatever the "<" begins, which may be the very tag that ends the escape.
        if (byte == '<') escaped += "</noparse><noparse>";
    }
    return escaped += endOfNoParse;
}

} // namespace Engine
