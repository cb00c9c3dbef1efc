/*
 * Builds a prize card with one button and runs its life: Activate, FadeIn, UntilPressed, FadeOut.
 * The button's interactable flag doubles as the record of the press: Activate sets it, a click
 * clears it, and UntilPressed waits for that. The group's own flag is separate and keeps input out
 * until the fade-in is done.
 */
#include "kit/slot_controller/PrizePanel.h"

#include "kit/slot_controller/Hud.h"
#include "kit/widgets/WithinWindow.h"

namespace Kit::Controller {

ImageAnimation& TurningRays(Node& parent, float size, Color color) {
    // The image itself does not rotate; the turning comes from the frames.
    Image& image =
        CelebrationRays(parent, {.size = size, .color = color, .degreesPerSecond = 0, .blend = Blend::Additive});
    return ImageAnimation::On(image, Frames::Named("rays"), true, true);
}

PrizePanel PrizePanel::Build(Node& parent, std::string name, std::string_view titleSprite, std::string buttonText) {
    Node& node = Group(parent, std::move(name));
    node.SetActive(false);
    PrizePanel panel{.node = node, .group = node.Add<CanvasGroup>()};
    Backdrop(node, "Shade");
    panel.card = node.AddChild("Card");
    TurningRays(*panel.card, 1600, Rgb(0xffd76a, 0.55f));
    Panel(*panel.card, "Plate", {.at = {0, -50}, .size = {1060, 560}, .style = PlateShape(48)});
    panel.title = Picture(node, "Title", {.at = {0, 230}, .size = {800, 400}, .sprite = titleSprite}).GetNode();
    panel.prize = node.AddChild("Prize", {.at = {0, -95}});
    panel.button = TextButton(node, "Ok",
                              {.at = {0, -326},
                               .size = {380, 116},
                               .text = std::move(buttonText),
                               .style = ButtonStyle::Main(),
                               .fontSize = 50});
    // Captures the button's reference, not the panel, which is a local that is returned.
    panel.button->onClick.Add(node, [button = panel.button] { button->SetInteractable(false); });
    return panel;
}

void PrizePanel::Activate() const {
    button->SetInteractable(true);
    // Cleared before the node becomes active, so that the panel does not flash up at its former
    // opacity.
    group->alpha = 0;
    group->interactable = false;
    node->SetActive(true);
}

WaitUntil PrizePanel::UntilPressed() const {
    // Holds its own reference to the button. If the press came before the wait, the wait ends at
    // once.
    return WaitWhile([button = button] { return button->IsInteractable(); });
}

Routine PrizePanel::FadeIn(float seconds) const {
    co_await Tweens::Fade(*group, 1, seconds);
    group->interactable = true;
}

Routine PrizePanel::FadeOut(float seconds) const {
    co_await Tweens::Fade(*group, 0, seconds);
    node->SetActive(false);
}

} // namespace Kit::Controller
