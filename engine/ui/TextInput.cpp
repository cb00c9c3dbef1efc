/*
 * Builds an input field as a small tree: the frame and InputField sit on the outer node, a mask
 * inside it holds a window, and the window holds the text, the placeholder and the InputView.
 * Parts are made from the inside out because the field's constructor takes the view, placeholder
 * and frame.
 */
#include "engine/ui/TextInput.h"

#include "engine/render/Mask.h"
#include "engine/scene/Node.h"
#include "engine/ui/BuildBasics.h"
#include "engine/ui/BuildLayouts.h"
#include "engine/ui/InputView.h"

namespace Engine {
namespace {
constexpr Vec2 usualSize{520, 76};
constexpr float placeholderAlpha = 0.45f;
} // namespace

InputField& TextInput(Node& parent, std::string name, const TextInputOptions& options) {
    // Holds options by reference, so it must not be kept beyond this call.
    const auto build = [&options](Node& node) {
        node.SetPlace(PlaceOf(options, usualSize));
        const ButtonStyle look = options.style.value_or(ThemeOf(node).field);
        Image& frame = node.Add<Image>(look.shape);
        frame.raycastTarget = true;

        // The mask is a little wider than the text's room, so that it never cuts the caret or a letter's overhang.
        Node& mask = node.AddChild("Mask");
        const Vec2 padding = options.padding;
        mask.Stretch(padding.x + options.insetLeft, padding.y, padding.x + options.insetRight, padding.y);
        const bool multiLine = options.lines != InputLines::Single;
        // A single line gets its vertical padding back, so the mask reaches the frame's full
        // height. Several lines get only 2 units, which keeps scrolled lines out of the padding.
        mask.Add<RectMask>(Vec2(-3, multiLine ? -2 : -padding.y));
        Node& window = mask.AddChild("View", {Anchor::Fill});

        TextStyle style = look.text;
        style.size = options.fontSize.value_or(style.size);
        style.align = options.align.value_or(style.align);
        style.verticalAlign = multiLine ? VerticalAlign::Top : VerticalAlign::Middle;
        style.wrap = multiLine;
        style.autoSize = style.ellipsis = style.markup = false;
        style.outsideText = true;
        Label& text = window.AddChild("Text", {Anchor::TopLeft}).Add<Label>("", style);
        // Multiplied, not set, so a translucent theme colour stays in proportion: 0.8 becomes
        // 0.36.
        style.color.a *= placeholderAlpha;
        style.autoSize = true;
        Label& placeholder = window.AddChild("Placeholder", {Anchor::Fill}).Add<Label>(options.placeholder, style);

        InputView& view = window.Add<InputView>(text, options.accent);
        InputField& field = node.Add<InputField>(view, placeholder, frame, options.accent);
        field.rules = {.content = options.content, .lines = options.lines, .characterLimit = options.characterLimit};
        if (multiLine) field.SetScrollbar(EdgeScrollbar(node, "Scrollbar", Vertical));
        field.SetPassword(options.password);
        // The starting text goes in last, once the rules, scrollbar and password mode are set.
        field.SetTextWithoutNotify(options.text);
    };
    return parent.Build(std::move(name), build).Require<InputField>();
}

} // namespace Engine
