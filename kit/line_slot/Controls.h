#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Kit::LineSlot {

/// Where a game wants its controls. A button whose place is wider than high is a pill with a text, else a disc. The
/// defaults are the usual bar: balance and win at the top corners, the bets, spin and its buttons along the bottom.
struct ControlLayout {
    /// A place on the bottom row, `x` from the centre.
    static Place Below(float x, Vec2 size) { return Place{Anchor::Center, {x, -452}, size}; }

    Place balance = {Anchor::Center, {-560, 456}, {320, 108}};
    Place lineBet = Below(-690, {180, 108});
    /// The two bet buttons stand at its sides.
    Place totalBet = Below(-400, {200, 108});
    Place win = {Anchor::Center, {560, 456}, {320, 108}};
    /// The stop button covers it.
    Place spin = {Anchor::Center, {0, -418}, {184, 184}};
    /// Shared by the buttons that start and stop auto spin.
    Place autoSpin = Below(290, {210, 92});
    Place maxBet = Below(-164, {84, 84});
    Place turbo = Below(540, {250, 92});
    /// The board of a free-spin run.
    Place freeSpins = {};
    /// Behind each number.
    std::optional<Shape> plate = {};
    ButtonStyle spinStyle = ButtonStyle::Main();
    /// There is no button that starts auto spin, and the spin button says how it is done.
    bool holdsForAutoSpin = false;
    /// The button that stops auto spin stands in the spin button's place, which hides while auto spin runs; `autoSpin`
    /// then places nothing.
    bool autoStopTakesSpin = false;
    /// The lock of a round hides the spin and auto-spin buttons, where it would only grey them; a stop of auto spin
    /// brings its button back with the rest of the group.
    bool hidesLocked = false;
    /// Turbo greys its button's picture while off and whitens it while on; without, the picture alone tells.
    bool tintsTurbo = true;
    std::string lineBetCaption = "LINE BET";
    /// The line bet's readout shows; without it the total bet is all there is to read.
    bool showsLineBet = true;
    /// The number of pay lines, with a picture at its left for the game to fill; none without a size.
    Place lines = {};
    std::string linesCaption = "LINES";
    std::string freeSpinsCaption = "FREE SPINS";
};

/// The buttons and numbers of the spin area. The scene owns them; `SlotBehaviour` works them.
struct Controls {
    /// The group that a round locks: spin, auto spin and the bet buttons.
    void ToggleButtonGrp(bool toggle) const;
    void ShowAutoSpin(bool running) const;
    void ShowTurbo(bool on) const;

    Ref<Button> SlotStart_Button, StopSpin_Button, AutoSpinStop_Button;
    /// Empty in a game that holds for auto spin.
    Ref<Button> AutoSpin_Button;
    Ref<Button> MaxBet_Button, TBetPlus_Button, TBetMinus_Button, Turbo_Button;
    Ref<Label> Balance_text, LineBet_text, TotalBet_text, TotalWin_text, FSnum_text;
    Ref<Node> FSBoard_Object;
    /// Only with `ControlLayout::lines`.
    Ref<Label> Lines_text;
    Ref<Image> Lines_Image;
    Ref<ImageAnimation> turboAnimation;
    /// Buttons of the game's own that the round locks with the group.
    std::vector<Ref<Button>> lockedWithGroup = {};
    /// With `ControlLayout::autoStopTakesSpin`.
    bool autoStopTakesSpin = false;
    /// With `ControlLayout::hidesLocked`.
    bool hidesLocked = false;
    /// With `ControlLayout::tintsTurbo`.
    bool tintsTurbo = true;
};

Controls BuildControls(Node& parent, const ControlLayout& layout);

/// Puts the readout of a number built without a plate on one, its number and caption inset by a plated readout's side
/// margins, so that the widest amount stays clear of the plate's rim.
void PlateReadout(Label& number, const Shape& plate);

} // namespace Kit::LineSlot
