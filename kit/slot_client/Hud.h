#pragma once

#include "kit/orientation/OCController.h"
#include "kit/slot_client/InterfaceOptions.h"
#include "kit/widgets/Twin.h"

namespace Kit::Slot {

/// The readouts and buttons around the reels, each in a landscape and a portrait copy, in that order.
struct Hud {
    /// The two layouts' roots, which fill the stage: a game adds controls of its own here.
    Ref<Node> landscape, portrait;

    Twin<Label> balanceText, pingText, autoSpinRemainingText;
    Ref<Label> betAmountText, betAmountTextPortrait, winAmountText, winAmountTextPortrait;
    Ref<Label> totalLineCountText, totalLineCountTextPortrait;
    Twin<Node> winTextObject, goodLuckObject;
    Twin<Label> grandJackpotText, majorJackpotText, minorJackpotText, miniJackpotText;
    /// Each is named for its tier.
    Twin<Button> jackpotButtons;
    /// The rows that hold the jackpot plates, each once, landscape before portrait: for a feature that hides or fades
    /// them in both layouts, so that a turn of the window brings none back.
    std::vector<Ref<Node>> JackpotRows() const;

    Twin<Button> betPlusButton, betMinusButton;
    Twin<Button> spinButton, stopButton, autoSpinStopButton;
    /// Only with `autoPlayToggle`.
    Twin<Button> autoPlayButton;
    Twin<Button> normalSpeedButton, turboSpeedButton, quickSpeedButton;
    Twin<Button> expandButton, shrinkButton;

    Twin<Node> settingsPanel;
    Twin<Button> settingsOpenButton, settingsCloseButton, settingsBgCloseButton;
    Twin<Button> gameRulesOpenButton, guideOpenButton, soundPanelOpenButton, gameQuitButton;

    /// Each slides up to y = 0.
    Twin<Node> autoPlayPanel;
    Twin<Button> autoPlayCloseButton;
    /// By their number of rounds.
    std::map<int, Twin<Button>> autoPlayButtons;

    /// A press on the open autoplay panel, or on the bet and speed buttons beside it, leaves the panel open.
    bool SparesAutoPlayPanel(const Node* hit) const {
        return autoPlayPanel.Contains(hit) || betPlusButton.Contains(hit) || betMinusButton.Contains(hit) ||
               normalSpeedButton.Contains(hit) || turboSpeedButton.Contains(hit) || quickSpeedButton.Contains(hit);
    }
};

Hud BuildHud(Node& stage, OCController& layout, const InterfaceOptions& options);

} // namespace Kit::Slot
