// The modal panel and the mascot.

#include "core/ui/look/Ui.h"
#include "core/ui/theme/ThemeAmbientFx.h"

namespace Platform::Core::Ui {
namespace {

constexpr float headerHeight = 130;
constexpr float margin = 44;
constexpr Vec2 mascotSize{420, 720};

/// A slide leaves its view opaque, so the shade fades by how far the panel is from its place.
class SlidingShade : public Component {
    void LateUpdate() override {
        const Node& content = *GetNode().Parent();
        const float away = glm::length(content.Position()) / BaseCanvasView::designSize.y;
        GetNode().Require<Graphic>().tint.a = Clamp01(1 - away);
    }
};

void AddHeader(Node& frame) {
    Node& band = Group(frame, "Band");
    band.Add<Image>();
    Themed(band, [](Node& node, const Look& look) {
        const float rim = look.panel.borderWidth;
        node.SetPlace({.anchor = Anchor::TopEdge, .at = {0, -rim}, .size = {-2 * rim, headerHeight - rim - 4}});
        const Color light = ByTheme(look.type, Rgb(0xe0303c), Rgb(0xa640f0), Color::White);
        const float strength = ByTheme(look.type, 0.42f, 0.3f, 0.16f);
        node.Require<Image>().shape =
            Shape{.radius = look.panel.radius - rim,
                  .fill = Gradient::Vertical(light.WithAlpha(strength), light.WithAlpha(strength * 0.15f)),
                  .corners = Corners::Top};
    });
    Tint(Picture(band, "Rule",
                 {.anchor = Anchor::BottomEdge, .size = {0, 3}, .sprite = "look/rule", .fit = Fit::Stretch}),
         &Look::accent);
}

Label& AddTitle(Node& frame, const ModalOptions& options) {
    Node& line = Row(frame, "Header", {.anchor = Anchor::TopEdge, .size = {-280, headerHeight}, .spacing = 22});
    if (!options.icon.empty()) Tint(Icon(line, "Icon", {.size = {62, 62}, .icon = options.icon}), &Look::accent);
    Label& title =
        Write(line, "Title", TextRole::Title, {.anchor = Anchor::Fill, .text = options.title, .ellipsis = true});
    title.GetNode().Add<LayoutElement>(LayoutSize{.min = 0});
    return title;
}

} // namespace

Modal ModalPanel(Node& content, const ModalOptions& options) {
    Node& shade = Backdrop(content, "Shade");
    Tint(shade.Require<Graphic>(), &Look::deep, 0.82f);
    shade.Add<SlidingShade>();

    const float shift = options.mascot ? mascotSize.x / 2 + 10 : 0;
    Node& frame = Box(content, "Frame", Surface::Panel, {.at = {shift, 0}, .size = options.size});
    frame.Require<Image>().raycastTarget = true;
    frame.Add<PressBlocker>();
    frame.Add<ThemeAmbientFx>();
    AddHeader(frame);

    Modal modal{.frame = frame, .body = nullptr, .title = AddTitle(frame, options), .close = nullptr};
    modal.body = Group(frame, "Body");
    modal.body->Stretch(margin, headerHeight + 16, margin, margin);
    const Anchor corner{{1, 1}, {1, 1}};
    modal.close = IconButton(frame, "Close", {.anchor = corner, .at = {-76, -67}, .size = {80, 80}, .icon = "x"});
    if (options.mascot) Mascot(frame, {.anchor = {{0, 0}, {0, 0}, {1, 0}}, .at = {-20, 0}});
    return modal;
}

Node& Mascot(Node& parent, const Place& place, std::string greeting) {
    Node& mascot = Group(parent, "Mascot", PlaceOr(place, mascotSize));
    Tint(Picture(mascot, "Halo", {.at = {0, -170}, .size = {680, 680}, .sprite = "fx/glow"}), &Look::accent, 0.35f);
    Image& figure = Picture(mascot, "Figure", {.anchor = Anchor::Bottom, .size = {420, 420}, .fit = Fit::Contain});
    Themed(figure.GetNode(), [](Node& node, const Look& look) {
        node.Require<Image>().SetSprite(fmt::format("look/mascot/{}", ThemeName(look.type)));
    });

    Node& bubble = Group(mascot, "Bubble", {.at = {0, 228}, .size = {410, 250}});
    Panel(bubble, "Tail", {.at = {-40, -122}, .size = {50, 50}, .fill = Color::White, .radius = 7}).SetRotation(45);
    Panel(bubble, "Paper", {.anchor = Anchor::Fill, .fill = Color::White, .radius = 52});
    Label& text = Text(bubble, "Dialogue",
                       {.anchor = Anchor::Fill,
                        .size = {-56, -40},
                        .text = std::move(greeting),
                        .style = TextStyle{.font = Font::Bold, .size = 36, .wrap = true, .outsideText = true}});
    Tint(text, &Look::deep);
    bubble.Add<DialogueBubble>(text);
    return mascot;
}

} // namespace Platform::Core::Ui
