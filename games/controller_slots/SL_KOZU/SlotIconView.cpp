/*
 * Draws one cell of the reels and keeps its label, win frame and layer in step with its symbol.
 * SetIcon has to come first, because the symbol's id decides which image StartAnim plays on,
 * whether the frame shows and whether Ignoremask lifts the cell. SetParent and Ignoremask both
 * lift the cell onto another layer, and ResetParent brings it back from either.
 */
#include "SlotIconView.h"

#include "kit/slot_controller/Hud.h"

namespace Platform::Games::SL_KOZU {

SlotIconView& SlotIconView::Build(Node& node, Vec2 size) {
    Image& icon = Picture(node, "Icon", {.size = {size.y - 12, size.y - 12}});
    SlotIconView& view = node.Add<SlotIconView>(icon);
    view.iconBorderImage =
        Picture(node, "Border", {.size = size - Vec2(4, 4), .sprite = "win-frame", .fit = Fit::Stretch});
    view.activeanimation = ImageAnimation::On(*view.iconBorderImage);
    view.text = Title(node, "Coin", {.at = {0, -size.y * 0.3f}, .size = {size.x - 40, 56}, .fontSize = 44});
    // The label's active flag is the only record of a shown coin, which ShowsCoin reads, so it has
    // to start off.
    view.text->GetNode().SetActive(false);
    view.DeActivateIconBorder();
    return view;
}

void SlotIconView::SetIcon(int symbolId) {
    SlotCell::SetIcon(symbolId);
    iconImage->GetNode().SetScale(IsSpecial(symbolId) ? 1.14f : 1.0f);
    if (symbolId != CoinId) ClearCoin();
    // Stopped before the renderer is switched, while the animation still holds the image it was
    // playing on.
    activeanimation->StopAnimation();
    activeanimation->rendererDelegate = IsSpecial(symbolId) ? iconImage : iconBorderImage;
    activeanimation->restPicture = activeanimation->rendererDelegate->GetSprite();
    DeActivateIconBorder();
}

void SlotIconView::Reset() {
    StopAnim();
    ResetParent();
}

void SlotIconView::SetCoin(double value) {
    text->SetText(FormatNumber(value) + "X");
    text->GetNode().SetActive(true);
}

void SlotIconView::ClearCoin() {
    if (!ShowsCoin()) return;
    text->GetNode().SetActive(false);
    text->SetText("");
}

void SlotIconView::StartAnim(const Frames& frames) {
    if (frames.IsEmpty()) {
        Log::Warning("ID {} animation sprites EMPTY!", id);
        DeActivateIconBorder();
        return;
    }
    activeanimation->StopAnimation();
    activeanimation->textureArray = frames.textureArray;
    // The speed grows with the number of frames: 9 frames give 5, 19 give 10.
    activeanimation->AnimationSpeed = float(frames.textureArray.size()) * 0.5f + 0.5f;
    if (!IsSpecial(id)) iconBorderImage->GetNode().SetActive(true);
    activeanimation->StartAnimation();
}

void SlotIconView::StopAnim() { activeanimation->StopAnimation(); }

void SlotIconView::SetParent(Node& layer) {
    if (!IsSpecial(id)) iconBorderImage->GetNode().SetActive(true);
    Drop();
    Lift(layer);
}

void SlotIconView::ResetParent() {
    DeActivateIconBorder();
    Drop();
    // Cleared along with the drop, or the next Ignoremask would return early and leave a special
    // symbol under the mask.
    overWindow = false;
}

void SlotIconView::Ignoremask(Node& overlay) {
    if (!IsSpecial(id) || overWindow) return;
    Lift(overlay);
    overWindow = true;
}

void SlotIconView::RespectMask() {
    if (!std::exchange(overWindow, false)) return;
    Drop();
}

} // namespace Platform::Games::SL_KOZU
