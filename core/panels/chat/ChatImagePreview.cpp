/*
 * Enlarges a picture over a shade and closes at a click on the shade or the button; Open and Close
 * animate the frame's scale.
 */
#include "core/panels/chat/ChatImagePreview.h"

#include "core/ui/look/Ui.h"

namespace Platform::Core {
namespace {

constexpr float previewMargin = 24;

} // namespace

void ChatImagePreview::Build() {
    Backdrop(GetNode(), "Shade").Add<PointerEvents>().onClick.Add(this, [this] { Close(true); });
    frame = Ui::Box(GetNode(), "Frame", Surface::Panel, {});
    // Makes the frame catch clicks, which would otherwise reach the shade and close the preview.
    frame->Require<Image>().raycastTarget = true;
    image = Picture(*frame, "Picture", {.anchor = Anchor::Fill, .size = Vec2(-2 * previewMargin), .fit = Fit::Contain});
    Button& close = Ui::IconButton(*frame, "ClosePreview", {.anchor = Anchor::TopRight, .at = {32, 32}, .icon = "x"});
    Ui::SetRole(close, ButtonRole::Primary);
    close.onClick.Add(this, [this] { Close(true); });
    GetNode().SetActive(false);
}

void ChatImagePreview::Open(const Sprite& picture) {
    const float aspect = picture.Size().x / std::max(picture.Size().y, 1.0f);
    image->SetSprite(picture);
    // Aspect 3 asks for a width of 2460, is capped at 1800 and keeps the height 820; Fit::Contain
    // then keeps the picture undistorted.
    frame->SetSize(Vec2(std::min(previewFixedHeight * aspect, previewMaxWidth), previewFixedHeight) +
                   2 * previewMargin);
    // Ends a closing animation that still runs, which would pull against the opening.
    Tweens::Kill(frame);
    frame->SetScale(0);
    GetNode().SetActive(true);
    Tweens::Scale(*frame, 1, previewAnimDuration).SetEase(Ease::OutBack).SetRealTime();
}

void ChatImagePreview::Close(bool animated) {
    Tweens::Kill(frame);
    const auto hide = [this] {
        image->SetSprite(Sprite());
        GetNode().SetActive(false);
    };
    if (!animated) return hide();
    Tweens::Scale(*frame, 0, previewAnimDuration).SetEase(Ease::InBack).SetRealTime().OnComplete(hide);
}

} // namespace Platform::Core
