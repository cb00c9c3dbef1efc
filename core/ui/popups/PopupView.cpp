#include "core/ui/popups/PopupView.h"

namespace Platform::Core {

PopupView::PopupView() {
    hideOnWake = true;
    SetAnimationConfig(ViewInAnimationType::ScalePop, ViewOutAnimationType::ScalePop, {}, {}, Ease::OutBack);
}

Node& PopupView::BuildFrame(Node& content, const Ui::ModalOptions& options) {
    const Ui::Modal modal = Ui::ModalPanel(content, options);
    titleText = modal.title;
    closeButton = modal.close;
    closeButton->onClick.Add(this, &BaseCanvasView::OnBack);
    return *modal.body;
}

Label& PopupView::BuildMessage(Node& body, const std::string& icon, std::string text) {
    Node& badge = Panel(
        body, "Badge",
        {.anchor = Anchor::Top, .at = {0, -22}, .size = {136, 136}, .fill = Color::White, .radius = Shape::round});
    Tint(badge.Require<Image>(), &Look::accent, 0.16f);
    Tint(Icon(badge, "Icon", {.size = {78, 78}, .icon = icon}), &Look::accent);
    Label& message =
        Ui::Body(body, "Message", {.anchor = Anchor::Fill, .text = std::move(text), .fontSize = 44, .wrap = true});
    message.GetNode().Stretch(30, 170, 30, 140);
    // Servers word some of these messages, at any length.
    TextStyle style = message.GetStyle();
    style.outsideText = true;
    style.ellipsis = true;
    style.minSize = 26;
    message.SetStyle(style);
    return message;
}

ButtonOptions PopupView::ButtonAt(float x, std::string text, std::string icon) {
    return {.anchor = {{0.5f, 0}, {0.5f, 0}},
            .at = {x, 62},
            .size = {400, 104},
            .text = std::move(text),
            .icon = std::move(icon)};
}

} // namespace Platform::Core
