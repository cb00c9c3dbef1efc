#pragma once

#include "kit/line_slot/AudioController.h"
#include "kit/widgets/AngleWheel.h"

namespace Kit::LineSlot {

struct BonusWheelOptions {
    int slices = 8;
    /// -1 always marks a slice without a prize.
    bool zeroIsNoPrize = false;
    /// Unless the game plays by itself; otherwise it starts after a second.
    bool waitsForTap = true;
    float degreesPerSecond = 360;
    /// It turns this long before it looks for its slice.
    float leastTurn = 1.5f;
    /// The win popup names the amount.
    bool showsAmount = false;
    /// From the stop to the close, and from there to the round's next step.
    float closeSeconds = 3;
    float afterSeconds = 0;
    /// Written as the server's slice touches the pointer; none when empty.
    std::string_view stopLog = {};
};

/// A wheel screen of the game's own look, which the wheel shows and turns: its face (a spoke and a label for each
/// slice, slice 0 under the pointer at the unturned wheel's top and the others clockwise), the spin button, and the
/// outcome panel with its win and lose signs.
struct WheelScreen {
    Ref<Node> screen;
    WheelFace face;
    /// From the wheel's middle to where a slice meets the pointer.
    float reach = 0;
    Ref<Button> spin;
    Ref<Node> outcome, win, lose;
    /// On the win sign, with `showsAmount`.
    Ref<Label> amount = {};
    /// The screen's heading, which the game's logo steps aside for where it would stand behind it.
    Ref<Node> title = {};
};

/// The prize wheel that is stopped by contact: it turns evenly until the server's slice touches the pointer.
class BonusController : public Component {
public:
    BonusController(Node& parent, AudioController& audio, const BonusWheelOptions& options);
    /// On a screen of the game's own look.
    BonusController(AudioController& audio, WheelScreen screen, const BonusWheelOptions& options);

    /// The values are multiples of the line bet.
    void PopulateWheel(const std::vector<int>& values, double lineBet);
    /// Ends when the round may go on: at once for a slice that the wheel does not have.
    Routine StartBonus(int stop, double amount, bool isUnattended);
    /// The game's logo: hidden while the wheel shows when it would show, dimmed, around and through the screen's
    /// title, and back as the wheel closes.
    void SetLogo(Node& gameLogo) { logo = gameLogo; }

private:
    void BuildColliders(float reach);
    Routine TurnTo(int slice);
    /// Only the slice that the wheel is to stop on meets the pointer.
    void TurnCollider(int slice);
    void ResetColliders();
    void ShowOutcome(bool isWin, double amount);
    /// Whether the logo steps aside, which it then does.
    bool HideLogoUnderTitle();

    BonusWheelOptions options;
    Ref<AudioController> audio;
    Ref<Node> Bonus_Object, PopupPanel, Win_Transform, Loose_Transform;
    Ref<Label> amountText;
    Ref<Button> Spin_Button;
    Ref<Node> title, logo;
    WheelFace face;
    std::vector<Ref<Collider>> point_colliders;
    bool tapped = false;
    bool isCollision = false;
};

} // namespace Kit::LineSlot
