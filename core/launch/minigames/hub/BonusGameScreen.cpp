/*
 * Lays out the bonus hub: a modal panel with one poster card for each spin tier.
 * BonusSpinSlot::Build creates the card and stores the parts that change later, such as labels,
 * glow, lock and button, in the slot component on that same card. The view keeps the slots in its
 * list, where its other methods wire up the buttons and apply the status.
 */
#include "core/launch/minigames/hub/BonusGameView.h"
#include "core/launch/minigames/hub/Poster.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {
namespace {

// Returns the label for the number, not the box, since the countdown rewrites nothing else.
Label& ClockPart(Node& clock, std::string name, std::string unit) {
    Node& box =
        Panel(clock, std::move(name), {.size = {128, 112}, .fill = Color::Black.WithAlpha(0.45f), .radius = 18});
    Ui::Caption(box, "Unit", {.at = {0, -36}, .text = std::move(unit), .fontSize = 20});
    return Ui::Value(box, "Value", {.at = {0, 14}, .size = {112, 64}});
}

} // namespace

BonusSpinSlot& BonusSpinSlot::Build(Node& parent, std::string spinType, Color color) {
    // Shared by the poster's glow, the rays, the emblem and the lock badge, so they stay centred
    // on one another.
    constexpr Vec2 emblemAt{0, 140};
    Node& card = Poster(parent, spinType, {500, 740}, color, emblemAt);
    BonusSpinSlot& slot = card.Add<BonusSpinSlot>();
    slot.readyGlow = Glitter::Rays(card, Color::White.WithAlpha(0.5f), {.at = emblemAt, .size = {490, 490}}).GetNode();
    Text(card, "Name", {.at = {0, 312}, .text = ToUpper(spinType), .style = Glitter::Lettering(68)});
    // The spin type is part of the sprite path: "daily" loads "mini/tier/daily". The phase grows
    // by 0.3 per sibling, so a card with index 2 gets 0.6 and the emblems do not bob in step.
    Picture(card, "Emblem", {.at = emblemAt, .size = {368, 280}, .sprite = "mini/tier/" + spinType})
        .GetNode()
        .Add<Glitter::Drift>(Glitter::Drift::Motion{.bob = 6, .phase = 0.3f * float(card.SiblingIndex())});

    // Added after the emblem but before the prize, clock and button, so it dims the art while the
    // countdown stays readable on top.
    slot.disableImage =
        Panel(card, "Locked", {.anchor = Anchor::Fill, .fill = Rgb(0x07030f).WithAlpha(0.5f), .radius = 32});
    Node& badge = Ui::Box(*slot.disableImage, "Badge", Surface::Pill, {.at = emblemAt, .size = {120, 120}});
    Icon(badge, "Lock", {.size = {64, 64}, .icon = "lock"});

    slot.prizeText =
        Text(card, "Prize", {.at = {0, -24}, .size = {440, 56}, .style = Glitter::Lettering(44, Glitter::Ivory)});
    slot.stateText = Ui::Caption(card, "State", {.at = {0, -84}, .color = Lighter(color, 0.65f)});
    Node& clock = Row(card, "Clock", {.at = {0, -168}, .size = {420, 112}});
    slot.hourText = ClockPart(clock, "Hours", "HRS");
    slot.minText = ClockPart(clock, "Minutes", "MIN");
    slot.secText = ClockPart(clock, "Seconds", "SEC");
    slot.playNowButton = Ui::PrimaryButton(card, "PlayNow", {.at = {0, -296}, .size = {416, 96}, .text = "Play Now"});
    // Moved last, because the name, the title and the emblem path above still read the string.
    slot.spinType = std::move(spinType);
    return slot;
}

void BonusGameView::BuildScreen(Node& content) {
    const Ui::Modal modal = Ui::ModalPanel(content, {.title = "Bonus Spins", .icon = "gift"});
    closeButton = modal.close;
    Node& row = Row(*modal.body, "Tiers", {.anchor = Anchor::Fill, .spacing = 40});
    // These strings do more than label the cards: they pick the tier out of the status and become
    // the selected spin type on a click.
    slots = {
        BonusSpinSlot::Build(row, "hourly", Rgb(0x0ea5e9)),
        BonusSpinSlot::Build(row, "daily", Rgb(0xd946ef)),
        BonusSpinSlot::Build(row, "weekly", Rgb(0xf97316)),
    };
    Ui::Spinner(*modal.body);
}

} // namespace Platform::Core
