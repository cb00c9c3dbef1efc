#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/LayoutSource.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct GlyphSheet;
class ShapedText;
class TextLayout;

/// UTF-8 text in its node's rectangle. It is laid out when first asked or drawn after a change, so setting the same
/// text or style again costs nothing.
class Label : public Graphic, public LayoutSource {
public:
    static constexpr bool copyable = true;
    static constexpr int allCharacters = std::numeric_limits<int>::max();

    explicit Label(std::string text = {}, const TextStyle& style = {});
    Label(const Label& original);
    ~Label() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);
    /// What a player reads: no tags, and each inline sprite as the `characters` of `SetSprites` name it.
    std::string PlainText() const;

    /// Its `color` is the graphic's own, as `SetColor` and fades leave it.
    TextStyle GetStyle() const;
    void SetStyle(const TextStyle& newStyle);
    float FontSize() const { return style.size; }
    void SetFontSize(float size);
    void SetAutoSize(bool on);
    void SetAlign(Align align);
    void SetWrap(bool on);
    void SetMarkup(bool on);
    void SetGradient(std::optional<TextGradient> gradient) { style.gradient = gradient; }
    void SetOutline(TextOutline outline);
    void SetShadow(TextShadow shadow);

    /// The pictures of `<sprite=N>`; this switches markup on. `characters` says what each one reads as.
    void SetSprites(std::vector<Sprite> sheet, std::string characters = "0123456789.,+");
    /// A sheet from `Assets::GetGlyphSheet`; null leaves the label without pictures.
    void SetGlyphSheet(const std::shared_ptr<const GlyphSheet>& sheet);

    /// The size that the text takes at its full font size: unwrapped, or wrapped to `width`.
    Vec2 PreferredSize() const;
    Vec2 PreferredSize(float width) const;
    /// The font size after `autoSize`.
    float FittedFontSize() const;
    /// The box around the lines as they are drawn, in the node's units.
    Rect TextBounds() const;
    int LineCount() const;
    /// The box around what is drawn of the whole text: the glyphs' own ink, the pictures, the outline and the shadow.
    Rect InkBounds() const;
    /// How far that ink reaches past the box, or 0.
    float InkOverhang() const;
    /// Whether the text, after shrinking and cutting, still exceeds its box, or its ink reaches past it.
    bool Overflows() const;

    /// Characters as a reader counts them: spaces and line breaks too, tags not, a joined emoji as one.
    int CharacterCount() const;
    int VisibleCharacters() const { return visibleCharacters; }
    /// Draws only the first `count`, in the places that they have in the whole text.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }

    /// The id of the `<link="id">` under a point of the world.
    std::optional<std::string> LinkAt(Vec2 world) const;

    /// The glyphs and lines, valid until the label or its box changes.
    const TextLayout& Layout() const;

    void Draw(MeshBuilder& mesh) override;
    /// Shapes the text, so that the new letters of all labels are made together.
    void BeforeDraw() override;
    LayoutSize LayoutWidth() const override;
    LayoutSize LayoutHeight() const override;

private:
    struct Cache;

    template <class T> void Change(T& field, const T& value);
    /// Paint that reaches past the letters takes room of the box.
    template <class T> void ChangeCoat(T& field, const T& value);
    /// How far the ink of the arranged text reaches past its letters on each side, at the full font size.
    Vec2 InkMargin() const;
    const ShapedText& Shaped() const;

    std::string text;
    TextStyle style;
    std::vector<Sprite> sprites;
    std::string spriteCharacters;
    int visibleCharacters = allCharacters;
    std::unique_ptr<Cache> cache;
};

} // namespace Engine
