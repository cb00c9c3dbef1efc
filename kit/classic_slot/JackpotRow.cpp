// The jackpot plates of a classic slot. The portrait layout's float, one after the other.

#include "kit/classic_slot/JackpotRow.h"

#include "kit/classic_slot/Interface.h"
#include "kit/slot_client/JackpotPlates.h"

namespace Kit::Classic {

// Every call adds one label to each pool text, so that UpdateJackpotDisplay writes all layouts
// built so far. The index ties a tier to its place: places[0] is for grand, places[3] for mini.
void JackpotRow::BuildJackpots(Node& root, bool isPortrait, const std::array<Vec2, 4>& places, Vec2 size) {
    const std::array<std::tuple<const char*, Color, Twin<Label>*>, 4> tiers{{
        {"grand", Rgb(0xff5a52), &grandJackpotText},
        {"major", Rgb(0xc07bff), &majorJackpotText},
        {"minor", Rgb(0x58a6ff), &minorJackpotText},
        {"mini", Rgb(0x3ddc7a), &miniJackpotText},
    }};
    Node& holder = root.AddChild("Jackpots", {.anchor = Anchor::Top});
    jackpotHolders.emplace_back(holder);
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        const auto& [tier, color, text] = tiers[index];
        ButtonStyle plate{
            .shape = {.radius = 24, .fill = Color::Black.WithAlpha(0.6f), .borderWidth = 3, .border = color}};
        plate.shape.shadow = {color.WithAlpha(0.4f), 16};
        // A node of its own, so that the float of the portrait layout moves it and not its place.
        Node& spot = holder.AddChild(std::string(tier) + "Spot", {.at = places[index]});
        Button& button = ui.jackpotButtons.Add(TextButton(spot, tier, {.size = size, .style = plate}));
        text->Add(
            Readout(button.GetNode(), "Pool",
                    {.size = size - Vec2(28, 10), .caption = ToUpper(tier), .text = "$0.00", .captionColor = color}));
        if (isPortrait) portraitJackpots.emplace_back(button.GetNode());
    }
}

void JackpotRow::UpdateJackpotDisplay(const JackpotValues& values) {
    grandJackpotText.SetText(Kit::FormatJackpotValue(values.grandJackpot));
    majorJackpotText.SetText(Kit::FormatJackpotValue(values.majorJackpot));
    minorJackpotText.SetText(Kit::FormatJackpotValue(values.minorJackpot));
    miniJackpotText.SetText(Kit::FormatJackpotValue(values.miniJackpot));
}

// Dims through the holder, so that one group covers all plates of a layout and also stops their
// input.
void JackpotRow::DimJackpots(bool dimmed) {
    for (const Ref<Node>& holder : jackpotHolders) {
        CanvasGroup& group = holder->GetOrAdd<CanvasGroup>();
        // As bright as what a film of 45 % black leaves.
        group.alpha = dimmed ? 0.55f : 1;
        group.interactable = !dimmed;
    }
}

void JackpotRow::FollowOrientation(OrientationChange& changes) {
    // Kept for Start, as subscribing alone applies no mode.
    orientation = changes;
    changes.OnOrientationChanged.Add(&ui, [this](OrientationMode mode, int, int) { ApplyJackpotFloat(mode); });
}

void JackpotRow::ApplyJackpotFloat(OrientationMode mode) {
    switch (ui.options.jackpotFloatRule) {
    case JackpotFloatRule::WhilePortrait:
        // A running float goes on through every later size of the portrait window.
        if (const bool portrait = mode == OrientationMode::MobilePortrait; portrait != jackpotsFloating)
            LevitateJackpots(portrait);
        return;
    // The present state is not asked: two tall sizes in a row start the float over, and Landscape
    // ends it.
    case JackpotFloatRule::AnewAtEveryTallSize: return LevitateJackpots(mode != OrientationMode::Landscape);
    // Start begins this float, and no orientation changes it.
    case JackpotFloatRule::Always: return;
    }
}

void JackpotRow::LevitateJackpots(bool on) {
    jackpotsFloating = on;
    // The list is emptied before new tweens go in, so that an old and a new one do not move the
    // same plate together.
    for (const Tween& tween : std::exchange(jackpotTweens, {})) tween.Kill();
    for (std::size_t index = 0; index < portraitJackpots.size(); ++index) {
        const Ref<Node>& plate = portraitJackpots[index];
        // A skipped plate still counts in the index, so the others keep their stagger.
        if (!plate) continue;
        // Zero is the plate's place, since its Spot node carries the offset; without this a plate
        // stopped midway could stay off it.
        plate->SetY(0);
        // With a stagger of 0.2 the four plates get 0, 0.2, 0.4 and 0.6.
        if (on)
            jackpotTweens.push_back(
                Slot::FloatPlate(*plate, 0, ui.options.jackpotFloatStagger * float(index), ui.options.jackpotFloat));
    }
}

// Needs the plates built and, unless the rule is Always, FollowOrientation called before; without
// an orientation nothing starts here. Under WhilePortrait a start in landscape does nothing, as
// jackpotsFloating is already false.
void JackpotRow::Start() {
    if (ui.options.jackpotFloatRule == JackpotFloatRule::Always) LevitateJackpots(true);
    else if (orientation) ApplyJackpotFloat(orientation->CurrentMode());
}

} // namespace Kit::Classic
