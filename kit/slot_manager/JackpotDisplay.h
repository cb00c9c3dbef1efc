#pragma once

#include "kit/session/Session.h"
#include "kit/slot_client/Hud.h"

namespace Kit::Managed {

struct LevitationOptions {
    bool enableJackpotPortraitLevitation = true;
    float jackpotLevitateHeight = 10;
    /// Of one rise or fall.
    float jackpotLevitateDuration = 1.4f;
    float jackpotStaggerDelay = 0.15f;
};

/// The four jackpot plates: their amounts, their taps, and their floating in portrait.
class JackpotDisplay : public Component {
public:
    /// Without an orientation of two layouts the portrait plates, which are then never shown, stay still.
    JackpotDisplay(const Slot::Hud& hud, Session& session, OrientationChange* orientation, LevitationOptions options);

    void UpdateJackpotDisplay(const JackpotValues& values);
    /// The amounts are drawn in the pictures of the bundle's glyph sheet, for a game that writes them as its
    /// `<sprite index=N>` tags.
    void DrawInGlyphs(std::string_view sheetName) const;

    /// The amounts stand behind a "$"; without it, as they are given.
    bool showsDollars = true;

private:
    struct Plate {
        Ref<Node> node;
        float restY;
    };

    void UpdateJackpotPortraitLevitation(OrientationMode mode);

    Slot::Hud hud;
    LevitationOptions options;
    /// Grand first.
    std::vector<Plate> portraitPlates;
};

} // namespace Kit::Managed
