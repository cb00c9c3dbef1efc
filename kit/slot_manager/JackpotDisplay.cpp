/*
 * Writes the session's jackpot amounts into the HUD's labels and floats the plates of the portrait
 * layout. The constructor collects those plates with their resting heights, then subscribes to
 * jackpot syncs and orientation changes. From then on each event drives one update method, and the
 * two share nothing but the HUD and the options.
 */
#include "kit/slot_manager/JackpotDisplay.h"

#include "kit/slot_client/JackpotPlates.h"

namespace Kit::Managed {

JackpotDisplay::JackpotDisplay(const Slot::Hud& hud, Session& session, OrientationChange* orientation,
                               LevitationOptions options)
    : hud(hud), options(options) {
    Slot::OpenJackpotsOnPress(hud.jackpotButtons, session);
    for (const Ref<Button>& button : hud.jackpotButtons) {
        Node& plate = button->GetNode();
        // The height is read before a float from here moves the plate, as every orientation change
        // returns to it.
        if (hud.portrait && plate.IsInside(*hud.portrait)) portraitPlates.push_back({plate, plate.Position().y});
    }
    session.onJackpotSync.Add(this, &JackpotDisplay::UpdateJackpotDisplay);
    if (orientation)
        orientation->OnOrientationChanged.Add(
            this, [this](OrientationMode mode, int, int) { UpdateJackpotPortraitLevitation(mode); });
}

void JackpotDisplay::UpdateJackpotDisplay(const JackpotValues& values) {
    for (const auto& [text, value] :
         {std::pair{&hud.grandJackpotText, &values.grandJackpot},
          std::pair{&hud.majorJackpotText, &values.majorJackpot},
          std::pair{&hud.minorJackpotText, &values.minorJackpot}, std::pair{&hud.miniJackpotText, &values.miniJackpot}})
        text->SetText(showsDollars ? FormatJackpotValue(*value) : *value);
}

void JackpotDisplay::DrawInGlyphs(std::string_view sheetName) const {
    const auto sheet = Assets::GetGlyphSheet(sheetName);
    for (const Twin<Label>* text :
         {&hud.grandJackpotText, &hud.majorJackpotText, &hud.minorJackpotText, &hud.miniJackpotText})
        for (const Ref<Label>& label : *text) label->SetGlyphSheet(sheet);
}

void JackpotDisplay::UpdateJackpotPortraitLevitation(OrientationMode mode) {
    const bool floats = options.enableJackpotPortraitLevitation && mode != OrientationMode::Landscape;
    float delay = 0;
    for (const Plate& plate : portraitPlates) {
        // The old float ends before the height is reset, or it would go on moving the plate.
        // Landscape stops after this reset, with the plates at rest.
        Tweens::Kill(plate.node);
        plate.node->SetY(plate.restY);
        if (!floats) continue;
        Slot::FloatPlate(*plate.node, plate.restY, delay,
                         {options.jackpotLevitateHeight, options.jackpotLevitateDuration});
        // By default the plates start at 0, 0.15 and 0.3 seconds and so on, as a wave.
        delay += options.jackpotStaggerDelay;
    }
}

} // namespace Kit::Managed
