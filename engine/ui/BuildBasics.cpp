/*
 * Builds the basic pieces of a screen: canvases, groups, panels, backdrops, pictures, texts,
 * readouts and progress bars. A builder settles the place first, filling open sides with a natural
 * size, then adds a child node and attaches the components that draw it or take its input. Looks
 * come from the options where given and otherwise from the theme found through the parent. Larger
 * pieces reuse smaller ones: Icon ends in Picture, and Readout in two Texts.
 */
#include "engine/ui/BuildBasics.h"

#include "engine/content/Assets.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Canvas.h"
#include "engine/render/Mask.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Fitters.h"

namespace Engine {
namespace {

/// Covers any window, while its node keeps the size of its parent for what is built inside it.
class Shade : public Graphic {
public:
    static constexpr bool copyable = true;

    void Draw(MeshBuilder& mesh) override { mesh.AddRect({Vec2(-reach), Vec2(reach)}); }
    // True for every point, so the shade is hit wherever the pointer is, even outside its node.
    bool Contains(Vec2) const override { return true; }

private:
    static constexpr float reach = 8000;
};

// On a stretched axis a size of 0 means exactly as large as the anchor's span, so it does not
// count as left out.
bool IsOpen(const Anchor& anchor, Vec2 size, Axis axis) { return size[axis] == 0 && !IsStretched(anchor, axis); }

// A fill or sprite without a style starts from a plain shape, so the theme's border and shadow do
// not show up around it. With none of the three the theme's panel is the base. Single options then
// override either one.
Shape PanelShape(const Node& parent, const PanelOptions& options) {
    Shape shape = options.style.value_or(options.fill || options.sprite ? Shape{} : ThemeOf(parent).panel);
    shape.fill = options.fill.value_or(shape.fill);
    shape.radius = options.radius.value_or(shape.radius);
    shape.border = options.border.value_or(shape.border);
    // A border colour given without any width would be invisible, so it gets a width of 3.
    shape.borderWidth = options.borderWidth.value_or(options.border && shape.borderWidth == 0 ? 3 : shape.borderWidth);
    if (options.glow) shape.shadow = {*options.glow, 28};
    return shape;
}

Label& AddText(Node& parent, std::string name, const TextOptions& options, const TextStyle& themed) {
    TextStyle style = options.style.value_or(themed);
    style.size = options.fontSize.value_or(style.size);
    style.font = options.font.value_or(style.font);
    style.color = options.color.value_or(style.color);
    // A gradient left over from the style would compete with the colour asked for.
    if (options.color) style.gradient.reset();
    style.align = options.align.value_or(style.align);
    style.verticalAlign = options.verticalAlign.value_or(style.verticalAlign);
    // These three can be switched on by the options but not off when the style has them.
    style.wrap |= options.wrap;
    style.ellipsis |= options.ellipsis;
    style.markup |= options.markup;
    Node& node = parent.AddChild(std::move(name), PlaceOf(options));
    Label& label = node.Add<Label>(options.text, style);
    FitOpenSides(node);
    return label;
}

} // namespace

SpriteOrName::SpriteOrName(std::string_view name) : Sprite(name.empty() ? Sprite() : Assets::GetSprite(name)) {}

// Fixes the open sides once, at build time: an unstretched size of {400, 0} with a natural {280,
// 90} becomes {400, 90}. FitOpenSides instead adds a fitter for them.
Place PlaceOr(const Place& asked, Vec2 natural) {
    Place place = asked;
    for (const Axis axis : {Horizontal, Vertical})
        if (IsOpen(place.anchor, place.size, axis)) place.size[axis] = natural[axis];
    return place;
}

void FitOpenSides(Node& node) {
    // Both sides are read before the fitter is added, so its work cannot change the answer for the
    // second one.
    const bool width = IsOpen(node.GetAnchor(), node.SizeDelta(), Horizontal);
    const bool height = IsOpen(node.GetAnchor(), node.SizeDelta(), Vertical);
    if (width || height) node.Add<ContentSizeFitter>(width, height);
}

Node& ScreenCanvas(Node& parent, std::string name, const CanvasOptions& options) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<Canvas>(options.sortingOrder);
    // Without `match` the mode is Expand, and the 0.5 below merely fills the argument.
    const auto mode = options.match ? CanvasScaler::Mode::MatchWidthOrHeight : CanvasScaler::Mode::Expand;
    node.Add<CanvasScaler>(options.reference, mode, options.match.value_or(0.5f)).Apply();
    return node;
}

Node& Group(Node& parent, std::string name, const Place& place) { return parent.AddChild(std::move(name), place); }

Node& Panel(Node& parent, std::string name, const PanelOptions& options) {
    Node& node = parent.AddChild(std::move(name), PlaceOf(options, options.sprite.Size()));
    Image& image = node.Add<Image>(Sprite(options.sprite));
    // A default shape is not assigned, so a panel with just a sprite keeps the image's own.
    if (const Shape shape = PanelShape(parent, options); shape != Shape{}) image.shape = shape;
    image.raycastTarget = options.blocksInput;
    if (options.blocksInput) node.Add<PressBlocker>();
    if (options.clips) node.Add<RectMask>();
    return node;
}

Node& Backdrop(Node& parent, std::string name, const BackdropOptions& options) {
    // Built with the default place, while the shade draws far beyond the node's bounds.
    Node& node = Group(parent, std::move(name));
    Shade& shade = node.Add<Shade>();
    shade.SetColor(options.color.value_or(ThemeOf(parent).backdrop));
    shade.raycastTarget = options.blocksInput;
    if (options.blocksInput) node.Add<PressBlocker>();
    return node;
}

Image& Picture(Node& parent, std::string name, const PictureOptions& options) {
    const Sprite& sprite = options.sprite;
    Vec2 natural = sprite.Size();
    // Keeps the proportions when one side is given: a 200 by 100 sprite with width 50 gets height
    // 25. Width wins if both are given, and the test for a sprite avoids dividing by an empty
    // one's size.
    if (sprite && options.size.x > 0) natural *= options.size.x / natural.x;
    else if (sprite && options.size.y > 0) natural *= options.size.y / natural.y;
    // A bordered sprite is made to be stretched, and a rounded picture has to fill its shape for
    // the corners to show. An explicit `fit` overrides both.
    const Fit usual = sprite.Border() != SpriteBorder{} ? Fit::Stretch : options.radius > 0 ? Fit::Cover : Fit::Contain;
    Image& image =
        parent.AddChild(std::move(name), PlaceOf(options, natural)).Add<Image>(sprite, options.fit.value_or(usual));
    image.SetColor(options.color);
    image.blend = options.blend;
    if (options.radius > 0) image.shape = Shape{.radius = options.radius};
    return image;
}

Image& Icon(Node& parent, std::string name, const IconOptions& options) {
    // One given side serves for both, so {30, 0} makes a 30 by 30 icon; with neither it is 44 by
    // 44.
    const float side = std::max(options.size.x, options.size.y);
    const Place place = PlaceOf(options, Vec2(side > 0 ? side : 44));
    return Picture(parent, std::move(name),
                   {.anchor = place.anchor,
                    .at = place.at,
                    .size = place.size,
                    .sprite = "icon/" + options.icon,
                    .color = options.color});
}

Label& Text(Node& parent, std::string name, const TextOptions& options) {
    return AddText(parent, std::move(name), options, ThemeOf(parent).text);
}

Label& Title(Node& parent, std::string name, const TextOptions& options) {
    return AddText(parent, std::move(name), options, ThemeOf(parent).title);
}

// The caption and value are stacked without a gap. With a value size of 40 and a caption size of
// 20 the heights are 50 and 26. The caption's centre is at 25 and the value's at -13, so they meet
// at 12 and together fill 76, centred in the node. Without a caption its height is 0 and the value
// sits in the middle.
Label& Readout(Node& parent, std::string name, const ReadoutOptions& options) {
    const Theme& theme = ThemeOf(parent);
    const TextStyle style = options.style.value_or(theme.value);
    const float captionHeight = options.caption.empty() ? 0 : theme.caption.size * 1.3f;
    const float valueHeight = style.size * 1.25f;
    const Vec2 margins = options.plate ? Vec2(32, 16) : Vec2(0);
    Node& node = parent.AddChild(std::move(name), PlaceOf(options, Vec2(280, captionHeight + valueHeight) + margins));
    if (options.plate) node.Add<Image>(*options.plate);
    if (!options.caption.empty())
        Text(node, "Caption",
             {.anchor = Anchor::Across,
              .at = {0, valueHeight / 2},
              .size = {-margins.x, captionHeight},
              .text = options.caption,
              .color = options.captionColor,
              .align = style.align,
              .style = theme.caption});
    return Text(node, "Value",
                {.anchor = Anchor::Across,
                 .at = {0, -captionHeight / 2},
                 .size = {-margins.x, valueHeight},
                 .text = options.text,
                 .style = style});
}

// Returns the fill and not the outer node, since that is the image whose SetFillAmount moves the
// bar. It shares the track's radius so that their corners match.
Image& ProgressBar(Node& parent, std::string name, const ProgressOptions& options) {
    const Theme& theme = ThemeOf(parent);
    Node& node = parent.AddChild(std::move(name), PlaceOf(options, {400, 20}));
    node.Add<Image>(theme.track);
    Image& bar = Group(node, "Fill")
                     .Add<Image>(Shape{.radius = theme.track.radius, .fill = options.fill.value_or(theme.accent)});
    bar.SetFillAmount(options.value);
    return bar;
}

} // namespace Engine
