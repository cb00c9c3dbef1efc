#pragma once

#include "kit/orientation/OCController.h"
#include "kit/slot_client/InterfaceOptions.h"
#include "kit/widgets/Twin.h"

namespace Kit {
class Session;
struct JackpotValues;
} // namespace Kit

namespace Kit::Slot {

/// The readouts and buttons around the reels, each in a landscape and a portrait copy, in that order; without a
/// portrait layout, the landscape copy alone (`portrait` and the portrait readouts are then empty).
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
    /// Only with `autoPlayOpenButton`.
    Twin<Button> autoPlayOpenButton;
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

    /// The counts of lines, the wide layout's and the upright one's.
    void ShowLineCount(const std::string& landscape, const std::string& portrait) const;
    /// The win caption over the win amount, or the wish of good luck in its place.
    void ShowWinCaption(bool shown) const;
    /// The four pools, each as `format` writes the server's value.
    void ShowJackpots(const JackpotValues& values, const std::function<std::string(const std::string&)>& format) const;
    /// The expand buttons while the window is not full screen, the shrink buttons while it is.
    void ShowFullscreen(bool expanded) const;
    /// The link's round trip on the ping readouts at each pong, and "-- ms" once the link is lost, while `owner` lives.
    void FollowLatency(Session& session, Component& owner) const;

    /// A press on the open autoplay panel, or on the bet and speed buttons beside it, leaves the panel open.
    bool SparesAutoPlayPanel(const Node* hit) const {
        return autoPlayPanel.Contains(hit) || betPlusButton.Contains(hit) || betMinusButton.Contains(hit) ||
               normalSpeedButton.Contains(hit) || turboSpeedButton.Contains(hit) || quickSpeedButton.Contains(hit);
    }
};

/// With `portrait` off, for a design whose window never takes the portrait layout, the landscape copy alone.
Hud BuildHud(Node& stage, OCController& layout, const InterfaceOptions& options, bool portrait = true);

} // namespace Kit::Slot
