/*
 * Keeps a text with its style and works out the rest on demand, in stages that each rest on the
 * one before: shaped glyphs, lines arranged in the node's box, and pictures for the visible
 * letters. Setters only mark the earliest stage that they make stale, and the next question or
 * drawing redoes the work from there. Measuring for a parent layout needs the shaped text alone,
 * so it can run before the box is known.
 */
#include "engine/text/Label.h"

#include "engine/content/GlyphSheet.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {
constexpr float unlimited = std::numeric_limits<float>::infinity();
/// Ink closer than this to the box's edge still counts as inside, as it does for the laid-out letters.
constexpr float inkTolerance = 0.5f;
} // namespace

// `shaped` governs everything below it: shaping anew clears the arrangement and both measures. The
// two measures are apart so that asking for the width and then the wrapped height does not make
// each displace the other.
struct Label::Cache {
    struct Measure {
        float width;
        Vec2 size;
    };

    TextLayout layout;
    bool shaped = false;
    std::optional<Rect> arrangedIn;
    std::optional<Measure> unwrapped;
    std::optional<Measure> wrapped;
    /// The visible characters whose letters have pictures, since the layout was last arranged.
    std::optional<int> placedFor;
};

Label::Label(std::string initialText, const TextStyle& initialStyle)
    : text(std::move(initialText)), cache(std::make_unique<Cache>()) {
    SetStyle(initialStyle);
}

// The copy starts with an empty cache and shapes its own text when first asked.
Label::Label(const Label& original)
    : Graphic(original), LayoutSource(original), text(original.text), style(original.style), sprites(original.sprites),
      spriteCharacters(original.spriteCharacters), visibleCharacters(original.visibleCharacters),
      cache(std::make_unique<Cache>()) {}

Label::~Label() = default;

void Label::SetText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    cache->shaped = false;
}

std::string Label::PlainText() const {
    if (!style.markup) return text;
    StyledText styled;
    styled.ReadMarkup(text, spriteCharacters);
    const std::u32string names = Unicode::Decode(spriteCharacters);
    // A sprite holds one code at its span's start, which is replaced by its name: with
    // "0123456789.,+", `<sprite=10>` reads as a full stop. A number past the names leaves the code
    // as it was.
    for (const TextSpan& span : styled.spans)
        if (span.sprite && std::size_t(*span.sprite) < names.size())
            styled.codes[span.start] = names[std::size_t(*span.sprite)];
    return Unicode::Encode(styled.codes);
}

TextStyle Label::GetStyle() const {
    TextStyle current = style;
    current.color = GetColor();
    return current;
}

void Label::SetStyle(const TextStyle& newStyle) {
    SetColor(newStyle.color);
    // Paint moves no letter, so it is taken over before the comparison.
    style.color = newStyle.color;
    style.gradient = newStyle.gradient;
    // Outline and shadow are also equal by the time the whole styles are compared, so a change in
    // them alone arranges the lines again but keeps the shaped glyphs.
    ChangeCoat(style.outline, newStyle.outline);
    ChangeCoat(style.shadow, newStyle.shadow);
    Change(style, newStyle);
}

void Label::SetOutline(TextOutline outline) { ChangeCoat(style.outline, outline); }
void Label::SetShadow(TextShadow shadow) { ChangeCoat(style.shadow, shadow); }

template <class T> void Label::ChangeCoat(T& field, const T& value) {
    if (field == value) return;
    field = value;
    cache->arrangedIn.reset();
}

template <class T> void Label::Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    cache->shaped = false;
}

void Label::SetFontSize(float size) { Change(style.size, size); }
void Label::SetAutoSize(bool on) { Change(style.autoSize, on); }
void Label::SetAlign(Align align) { Change(style.align, align); }
void Label::SetWrap(bool on) { Change(style.wrap, on); }
void Label::SetMarkup(bool on) { Change(style.markup, on); }

void Label::SetSprites(std::vector<Sprite> sheet, std::string characters) {
    Change(sprites, sheet);
    Change(spriteCharacters, characters);
    SetMarkup(true);
}

// Null clears the sprites and their names, but markup still ends up on.
void Label::SetGlyphSheet(const std::shared_ptr<const GlyphSheet>& sheet) {
    if (sheet) SetSprites(sheet->sprites, sheet->characters);
    else SetSprites({}, {});
}

const ShapedText& Label::Shaped() const {
    if (!cache->shaped) {
        cache->layout.text.Shape(text, style, sprites, spriteCharacters);
        cache->shaped = true;
        cache->arrangedIn.reset();
        cache->unwrapped.reset();
        cache->wrapped.reset();
    }
    return cache->layout.text;
}

const TextLayout& Label::Layout() const {
    Shaped();
    const Rect box = GetNode().LocalRect();
    if (cache->arrangedIn != box) {
        cache->layout.Arrange(style, box);
        // The ink can be measured only on arranged text, so the first pass finds how far it
        // reaches past the letters and the second keeps that much room free.
        if (const Vec2 margin = InkMargin(); margin.x > 0 || margin.y > 0) cache->layout.Arrange(style, box, margin);
        cache->placedFor.reset();
    }
    cache->arrangedIn = box;
    return cache->layout;
}

Vec2 Label::PreferredSize() const { return PreferredSize(unlimited); }

Vec2 Label::PreferredSize(float width) const {
    if (text.empty()) return {0, 0};
    // Written as a negation so that NaN, like zero and negative widths, means no limit.
    if (!(width > 0)) width = unlimited;
    const ShapedText& shaped = Shaped();
    std::optional<Cache::Measure>& known = width == unlimited ? cache->unwrapped : cache->wrapped;
    if (!known || known->width != width) {
        // Only the size is kept, so all labels can share these lines.
        static TextLines scratch;
        scratch.Break(shaped, style, width);
        known = {width, scratch.size};
    }
    return known->size;
}

LayoutSize Label::LayoutWidth() const { return {.preferred = PreferredSize().x}; }

LayoutSize Label::LayoutHeight() const {
    // Wrapped text is measured at the node's present width, so the width has to be settled before
    // the height is asked for.
    return {.preferred = PreferredSize(style.wrap ? GetNode().Size().x : unlimited).y};
}

float Label::FittedFontSize() const { return style.size * Layout().Fit(); }
Rect Label::TextBounds() const { return Layout().Bounds(); }
int Label::LineCount() const { return text.empty() ? 0 : int(Layout().Lines().size()); }

// Reads the cached layout directly, since it is called from within `Layout`. Dividing by the fit
// brings the reach to full size: 3 units at a fit of 0.5 give 6.
Vec2 Label::InkMargin() const {
    const TextLayout& layout = cache->layout;
    if (text.empty() || layout.Fit() <= 0) return {0, 0};
    const Rect ink = Engine::InkBounds(layout, style, sprites);
    if (ink.IsEmpty()) return {0, 0};
    const Rect letters = layout.LetterBounds();
    const Vec2 past = glm::max(letters.min - ink.min, ink.max - letters.max);
    return glm::max(past, 0.0f) / layout.Fit();
}

Rect Label::InkBounds() const {
    if (text.empty()) return {};
    return Engine::InkBounds(Layout(), GetStyle(), sprites);
}

float Label::InkOverhang() const {
    const Rect ink = InkBounds();
    if (ink.IsEmpty()) return 0;
    const Rect box = GetNode().LocalRect();
    float overhang = 0;
    // A box without width or without height sets no limit that way.
    if (box.Width() > 0) overhang = std::max({overhang, box.min.x - ink.min.x, ink.max.x - box.max.x});
    if (box.Height() > 0) overhang = std::max({overhang, box.min.y - ink.min.y, ink.max.y - box.max.y});
    return overhang;
}

bool Label::Overflows() const { return Layout().Overflows() || InkOverhang() > inkTolerance; }

int Label::CharacterCount() const { return Shaped().Count(); }

std::optional<std::string> Label::LinkAt(Vec2 world) const {
    const int index = Layout().CharacterAt(GetNode().ToLocal(world));
    // Characters not yet revealed keep their places but do not answer as links.
    if (index < 0 || index >= visibleCharacters) return {};
    const ShapedText& shaped = Shaped();
    const int link = shaped.SpanOf(shaped[index]).link;
    if (link < 0) return {};
    return shaped.Styled().links.at(std::size_t(link));
}

void Label::BeforeDraw() {
    if (text.empty()) return;
    const TextLayout& layout = Layout();
    // Arranging anew clears `placedFor`, so an unchanged label does nothing more here.
    if (cache->placedFor == visibleCharacters) return;
    PlaceLetters(layout, visibleCharacters);
    cache->placedFor = visibleCharacters;
}

void Label::Draw(MeshBuilder& mesh) {
    if (text.empty()) return;
    mesh.UseAlphaOnly();
    // `GetStyle` brings in the graphic's current colour, which `SetColor` may have changed since
    // the style was stored.
    PaintText(mesh, Layout(), GetStyle(), sprites, visibleCharacters);
}

} // namespace Engine
