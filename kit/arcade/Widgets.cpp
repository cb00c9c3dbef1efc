/*
 * Builds the small controls that arcade screens share, mostly styled from the theme of the node
 * they are given. `BuildStepper` sets a readout and two round buttons on a `Well` and hands back
 * references to them, through which `OnStep` and `SetInteractable` work later. `MarkChosen`
 * restyles buttons that already exist, and `BuildSparks` leaves the playing to its caller.
 */
#include "kit/arcade/Widgets.h"

namespace Kit::Arcade {

Shape Well(const Node& inside, float radius) {
    return {.radius = radius,
            .fill = Gradient::Vertical(Color::Black.WithAlpha(0.62f), Color::Black.WithAlpha(0.42f)),
            .borderWidth = 2,
            .border = ThemeOf(inside).accent.from.WithAlpha(0.4f)};
}

void Stepper::SetInteractable(bool on) const {
    minus->SetInteractable(on);
    plus->SetInteractable(on);
}

// Each button's handler holds its own copy of the listener, so the caller's may go once this
// returns.
void Stepper::OnStep(const Owner& owner, const std::function<void(bool)>& listener) const {
    minus->onClick.Add(owner, [listener] { listener(false); });
    plus->onClick.Add(owner, [listener] { listener(true); });
}

Stepper BuildStepper(Node& parent, std::string name, const Place& place, const std::string& caption) {
    constexpr float button = 72;
    Node& node = Panel(parent, std::move(name),
                       {.anchor = place.anchor, .at = place.at, .size = place.size, .style = Well(parent)});
    // The buttons with their insets take 2 * (72 + 16) = 176 of the width and the readout leaves
    // 184 free, so a stepper 500 wide has a readout of 316.
    return {Readout(node, "Readout", {.size = {place.size.x - 2 * button - 40, 0}, .caption = caption}),
            RoundButton(node, "Minus", {.anchor = Anchor::Left, .at = {16, 0}, .size = Vec2(button), .icon = "minus"}),
            RoundButton(node, "Plus", {.anchor = Anchor::Right, .at = {-16, 0}, .size = Vec2(button), .icon = "plus"})};
}

Label& Heading(Node& parent, const std::string& text, const Place& place) {
    return Text(parent, "Heading",
                {.anchor = place.anchor,
                 .at = place.at,
                 .size = {place.size.x, 30},
                 .text = text,
                 .fontSize = 22,
                 .align = Align::Left,
                 .style = ThemeOf(parent).caption});
}

void MarkChosen(std::span<const Ref<Button>> group, int chosen) {
    for (int index = 0; const Ref<Button>& button : group) {
        // Counting starts at 0, so -1, or a number past the end, matches no button and the whole
        // group turns to glass.
        ButtonStyle style = index++ == chosen ? ThemeOf(button->GetNode()).button : ButtonStyle::Glass();
        // The button keeps its own corner radius, whichever style it takes. Its image must already
        // have a shape to read that from.
        style.shape.radius = button->image->shape->radius;
        Restyle(*button, style);
    }
}

Particles& BuildSparks(Node& parent, Vec2 at, Vec2 area) {
    return parent.AddChild("Sparks", {.at = at})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/star"), Assets::GetSprite("fx/spark")},
                                        .burst = 44,
                                        .life = {0.7f, 1.4f},
                                        .area = area,
                                        .speed = {200, 720},
                                        .gravity = {0, -500},
                                        .drag = 1.2f,
                                        .size = {28, 64},
                                        .endScale = 0.3f,
                                        .spin = {-200, 200},
                                        .colors = {Rgb(0xffe27a), Rgb(0xffb52e), Color::White},
                                        .playOnEnable = false});
}

} // namespace Kit::Arcade
