#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Kit::LineSlot {

/// Where a game wants its controls. A button whose place is wider than high is a pill with a text, else a disc.
struct ControlLayout {
    Place balance, lineBet;
    /// The two bet buttons stand at its sides.
    Place totalBet;
    Place win;
    /// The stop button covers it.
    Place spin;
    /// Shared by the buttons that start and stop auto spin.
    Place autoSpin;
    Place maxBet, turbo;
    /// The board of a free-spin run.
    Place freeSpins = {};
    /// Behind each number.
    std::optional<Shape> plate = {};
    ButtonStyle spinStyle = ButtonStyle::Main();
    /// There is no button that starts auto spin, and the spin button says how it is done.
    bool holdsForAutoSpin = false;
    std::string lineBetCaption = "LINE BET";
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
    Ref<ImageAnimation> turboAnimation;
};

Controls BuildControls(Node& parent, const ControlLayout& layout);

} // namespace Kit::LineSlot
