#pragma once

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Theme.h"

// Canvases, panels, pictures and texts. Build.h says what all builders share.

namespace Engine {

/// A sprite, or the name of one in the mounted bundles.
struct SpriteOrName : Sprite {
    SpriteOrName() = default;
    SpriteOrName(Sprite sprite) : Sprite(std::move(sprite)) {}
    SpriteOrName(std::string_view name);
    SpriteOrName(const std::string& name) : SpriteOrName(std::string_view(name)) {}
    SpriteOrName(const char* name) : SpriteOrName(std::string_view(name)) {}
};

struct CanvasOptions {
    Vec2 reference{1920, 1080};
    int sortingOrder = 0;
    /// Blends from matching the width (0) to the height (1). Without it all of `reference` stays visible.
    std::optional<float> match = {};
};
/// A node that covers the window, in design units, with a `Canvas` and a `CanvasScaler`.
Node& ScreenCanvas(Node& parent, std::string name, const CanvasOptions& options = {});

/// A node that draws nothing. Without a place it fills its parent.
Node& Group(Node& parent, std::string name, const Place& place = {.anchor = Anchor::Fill});

struct PanelOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    /// A colour or a gradient. With a fill or a sprite the panel starts bare; with neither, as the theme's card.
    std::optional<Gradient> fill = {};
    SpriteOrName sprite = {};
    std::optional<float> radius = {};
    std::optional<Gradient> border = {};
    /// 3 when only `border` is given.
    std::optional<float> borderWidth = {};
    std::optional<Color> glow = {};
    /// The shape to start from instead.
    std::optional<Shape> style = {};
    /// Keeps pointers from what lies behind it, and presses from its ancestors.
    bool blocksInput = false;
    /// Clips its children to its rectangle.
    bool clips = false;
};
Node& Panel(Node& parent, std::string name, const PanelOptions& options = {});

struct BackdropOptions {
    std::optional<Color> color = {};
    /// Without it the window is only dimmed, and presses go through to what lies under it.
    bool blocksInput = true;
};
/// Dims and blocks the whole window, however its parent is placed or turned. Build the popup after it, or inside it
/// with `blocksInput`. To close on a tap: `backdrop.Add<PointerEvents>().onClick`.
Node& Backdrop(Node& parent, std::string name, const BackdropOptions& options = {});

struct PictureOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    SpriteOrName sprite = {};
    Color color = Color::White;
    /// By default it keeps its aspect, unless it is a nine-slice.
    std::optional<Fit> fit = {};
    /// Rounds its corners.
    float radius = 0;
    Blend blend = Blend::Normal;
};
Image& Picture(Node& parent, std::string name, const PictureOptions& options = {});

struct IconOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    /// "menu" is the sprite "icon/menu".
    std::string icon = {};
    Color color = Color::White;
};
Image& Icon(Node& parent, std::string name, const IconOptions& options);

struct TextOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    std::string text = {};
    std::optional<float> fontSize = {};
    std::optional<Font> font = {};
    /// Replaces the style's gradient too.
    std::optional<Color> color = {};
    std::optional<Align> align = {};
    std::optional<VerticalAlign> verticalAlign = {};
    bool wrap = false;
    bool ellipsis = false;
    bool markup = false;
    /// The style to start from instead of the theme's.
    std::optional<TextStyle> style = {};
};
/// With a size the text shrinks to fit it; a side without one follows the text as it changes.
Label& Text(Node& parent, std::string name, const TextOptions& options = {});
/// The same in the theme's display type.
Label& Title(Node& parent, std::string name, const TextOptions& options = {});

struct ReadoutOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    std::string caption = {};
    std::string text = {};
    std::optional<Color> captionColor = {};
    /// Of the number.
    std::optional<TextStyle> style = {};
    /// A plate behind both.
    std::optional<Shape> plate = {};
};
/// A small "Caption" over a large "Value", which is returned.
Label& Readout(Node& parent, std::string name, const ReadoutOptions& options = {});

struct ProgressOptions {
    Anchor anchor = {};
    Vec2 at = {};
    Vec2 size = {};
    float value = 0;
    std::optional<Gradient> fill = {};
};
/// Returns the bar in its groove, for `SetFillAmount`.
Image& ProgressBar(Node& parent, std::string name, const ProgressOptions& options = {});

/// For writing builders: the place that `options` ask for, with `natural` for the sides that they leave open.
Place PlaceOr(const Place& asked, Vec2 natural);
template <class Options> Place PlaceOf(const Options& options, Vec2 natural = {}) {
    return PlaceOr({options.anchor, options.at, options.size}, natural);
}
/// For writing builders: makes the sides that a new node's place left open follow its content.
void FitOpenSides(Node& node);

} // namespace Engine
