/*
 * Builds the kit's dialog card and supplies the scale tweens that bring such cards in and out.
 * `BuildDialog` lays the card out once and returns it hidden, with handles to its parts; the
 * caller shows it and binds the buttons. `PopIn` and `PopOut` first kill the node's running
 * tweens, while `SettleIn` leaves a move under way alone. `OvershootWithinWindow` finds a peak
 * that can be put in `Settle::overshoot`.
 */
#include "kit/popups/Dialog.h"

namespace Kit {

Dialog BuildDialog(Node& parent, std::string name, const DialogOptions& options) {
    const Theme& theme = ThemeOf(parent);
    const bool hasButtons = !options.confirm.empty();
    // The card is 150 shorter without buttons, since the row at the bottom is then not built.
    Node& card = Panel(parent, std::move(name), {.size = {900, hasButtons ? 520 : 370}, .blocksInput = true});
    card.SetActive(false);

    Shape disc = ButtonStyle::Main(theme.accent.to).shape;
    disc.borderWidth = 6;
    Node& medallion =
        Panel(card, "Medallion", {.anchor = Anchor::Top, .at = {0, 66}, .size = {140, 140}, .style = disc});

    Dialog dialog{.node = card};
    dialog.icon = Icon(medallion, "Icon", {.size = {76, 76}, .icon = options.icon.empty() ? "info" : options.icon});
    dialog.title =
        Title(card, "Title", {.anchor = Anchor::Top, .at = {0, -92}, .size = {800, 84}, .text = options.title});
    TextStyle body = theme.text;
    body.size = 38;
    body.minSize = 24;
    body.wrap = body.ellipsis = body.outsideText = true;
    dialog.message =
        Text(card, "Message",
             {.anchor = Anchor::Top, .at = {0, -184}, .size = {790, 150}, .text = options.message, .style = body});
    // `confirm` and `cancel` stay null here, so a cancel text without a confirm text shows no
    // button.
    if (!hasButtons) return dialog;

    const bool asks = !options.cancel.empty();
    Node& buttons = Row(card, "Buttons", {.anchor = Anchor::Bottom, .at = {0, 52}, .size = {800, 104}, .spacing = 40});
    if (asks)
        dialog.cancel = TextButton(
            buttons, "No", {.size = {320, 104}, .text = options.cancel, .style = ButtonStyle::Glass(), .fontSize = 40});
    dialog.confirm = TextButton(buttons, asks ? "Yes" : "Ok",
                                {.size = {asks ? 320 : 400, 104}, .text = options.confirm, .fontSize = 40});
    return dialog;
}

void Spinner::Update() {
    // `fmod` keeps the angle within one turn, so it doesn't grow without end and lose float
    // precision.
    GetNode().SetRotation(std::fmod(GetNode().Rotation() - degreesPerSecond * Clock::DeltaTime(time), 360.0f));
}

Tween PopIn(Node& node, Vec2 scale, float seconds) {
    Tweens::Kill(node);
    node.SetScale(0);
    return Tweens::Scale(node, scale, seconds).SetEase(Ease::OutBack);
}

Tween PopIn(Node& node, float scale, float seconds) { return PopIn(node, Vec2(scale), seconds); }

Tween PopOut(Node& node, float peak, float seconds, float swellSeconds) {
    Tweens::Kill(node);
    if (peak <= 0) return Tweens::Scale(node, 0.0f, seconds).SetEase(Ease::InBack);
    return Tweens::Sequence(node)
        .Append(Tweens::Scale(node, peak, swellSeconds))
        .Append(Tweens::Scale(node, 0.0f, seconds).SetEase(Ease::InBack));
}

Tween SettleIn(Node& node, Vec2 scale, const Settle& settle) {
    node.SetScale(0);
    return Tweens::Sequence(node)
        .Append(Tweens::Scale(node, settle.overshoot * scale, settle.growSeconds).SetEase(Ease::OutCubic))
        .Append(Tweens::Scale(node, scale, settle.settleSeconds).SetEase(settle.settleEase));
}

Tween SettleIn(Node& node, float scale, const Settle& settle) { return SettleIn(node, Vec2(scale), settle); }

float OvershootWithinWindow(Node& card, float scale, float overshoot) {
    const Node* window = &card;
    while (window->Parent()) window = window->Parent();
    const Rect room = window->WorldBounds();
    const Vec2 was = card.Scale();
    // Measured at the rest scale, so that each reach is the child's at rest; the old scale is put
    // back below.
    card.SetScale(scale);
    const Vec2 centre = card.WorldPosition();
    float peak = overshoot;
    // How far a side may grow: the room from the centre to the window's edge over the reach from the centre at rest.
    const auto limit = [&peak](float space, float reach) {
        // With 500 to the edge and a reach of 480 the peak is at most 1.04. A side at or behind
        // the centre is skipped, which also avoids dividing by zero.
        if (reach > 0.5f) peak = std::min(peak, space / reach);
    };
    for (const Ref<Node>& part : card.Children()) {
        if (!part->IsActive()) continue;
        const Rect at = part->WorldBounds();
        limit(room.max.x - centre.x, at.max.x - centre.x);
        limit(centre.x - room.min.x, centre.x - at.min.x);
        limit(room.max.y - centre.y, at.max.y - centre.y);
        limit(centre.y - room.min.y, centre.y - at.min.y);
    }
    card.SetScale(was);
    // A child already past the edge at rest would give less than 1, such as 500 / 520 = 0.96; the
    // card then just grows to its rest.
    return std::max(peak, 1.0f);
}

} // namespace Kit
