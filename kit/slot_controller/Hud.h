#pragma once

#include "kit/Kit.h"
#include "kit/widgets/MuteButtons.h"

namespace Kit::Controller {

struct HudOptions {
    bool showsLineBet = true;
    bool hasAutoSpinButton = true;
    /// The turbo and sound buttons that show are those of the state that a tap selects, not of the present one.
    bool buttonsNameTheirAction = false;
    /// Off: the bar has no speaker button, for a game whose sound is switched in a settings popup of its own.
    bool hasSoundButton = true;
    /// The speaker button carries a caption of what a tap does: "Mute" while the sound plays, "Unmute" while muted.
    bool labelsSoundButton = false;
};

/// The bar under the reels. It only shows; the game manager and the interface manager bind it.
struct Hud {
    static Hud Build(Node& stage, const HudOptions& options);

    void ShowTurbo(bool on) const;
    void ShowSound(bool on) const;
    /// The speaker buttons as the one shown while the sound plays and the one shown while muted; with
    /// `buttonsNameTheirAction` "SoundOff" is the first. Unset without `hasSoundButton`.
    MuteButtonPair Speaker() const;

    HudOptions options;
    /// Everything is measured from this point, the middle of the bar.
    Ref<Node> centre;
    Ref<Button> SlotStart_Button, StopSpin_Button, AutoSpin_Button, AutoSpinStop_Button;
    Ref<Button> TotalBetMinus_Button, TotalBetPlus_Button, TurboON_Button, TurboOFF_Button;
    /// The sound buttons are unset without `hasSoundButton`.
    Ref<Button> paytable_Button, GameExit_Button, SoundON_Button, SoundOFF_Button;
    /// With `labelsSoundButton`.
    Ref<Label> Mute_Text;
    Ref<Label> playerBalance, playerCurrentWinning, totalBet_text, LineBet_Text;
    /// For a game that shows the balance in a second place; set it before the game manager is made.
    Ref<Label> playerBalanceSecondary;
};

/// A dark plate in a golden rim, for what stands beside the reels.
Shape PlateShape(float radius = 28);
/// The theme's display type.
TextStyle GoldText(const Node& inside, float size);
/// A label for the texts of `TextFormatter::FormatSprite`.
Label& SpriteText(Node& parent, std::string name, const TextOptions& options, std::string_view sheet = "digits");

} // namespace Kit::Controller
