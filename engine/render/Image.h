#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutSource.h"

#include <optional>
#include <string_view>

namespace Engine {

/// How a sprite takes up the node's rectangle.
enum class Fit {
    /// All of it; as a nine-slice when the sprite has a border.
    Stretch,
    /// As large as fits with its aspect preserved.
    Contain,
    /// All of it with its aspect preserved, cropping what is left over.
    Cover,
    /// Repeated at its natural size from the bottom left.
    Tile,
};

/// How an image is uncovered as its fill amount grows from 0 to 1.
enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// Draws a sprite, a shape, or a sprite inside a shape (a rounded thumbnail with a border). With neither it draws a
/// plain rectangle in its colour.
class Image : public Graphic, public LayoutSource {
public:
    static constexpr bool copyable = true;

    Image() = default;
    explicit Image(Color color);
    explicit Image(const Shape& shape);
    explicit Image(Sprite sprite, Fit fit = Fit::Stretch);
    explicit Image(std::string_view spriteName, Fit fit = Fit::Stretch);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite) { sprite = std::move(newSprite); }
    /// Looks the name up in the mounted bundles.
    void SetSprite(std::string_view name);
    /// Gives the node the sprite's natural size.
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Draw(MeshBuilder& mesh) override;
    /// A rounded corner does not catch the pointer.
    bool Contains(Vec2 local) const override;

    LayoutSize LayoutWidth() const override { return {.preferred = sprite.Size().x}; }
    LayoutSize LayoutHeight() const override { return {.preferred = sprite.Size().y}; }

    std::optional<Shape> shape;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::LeftToRight;
    /// Where a radial fill begins: 90 is the top.
    float fillStartDegrees = 90;
    /// Scales a nine-slice's border, and a tile.
    float sliceScale = 1;
    bool flipX = false;
    bool flipY = false;

private:
    void DrawWhole(MeshBuilder& mesh, const Rect& box) const;

    Sprite sprite;
    float fillAmount = 1;
};

} // namespace Engine
