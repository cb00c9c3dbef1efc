#pragma once

#include "WheelSpinController.h"
#include "kit/reels/CylinderReels.h"
#include "kit/slot_client/Client.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_TIKO {

/// Where the wheels stand and how large they are, at rest and in the two phases of their entrance.
struct WheelPlaces {
    Vec2 redRest, greenRest;
    float restScale;
    Vec2 redFirst, greenFirst;
    float firstScale;
    Vec2 redFinal, greenFinal;
    float targetScale, popScale;
    float slotTargetY;
};

/// The two prize wheels of the bonus: the reels slide away, the wheels come in under a title, the player starts the
/// spin, the red and then the green wheel stops where the server says, and a popup multiplies the bet out before the
/// player takes the win.
class TwinDials : public Component {
public:
    /// `slot` holds the reels and their frame.
    TwinDials(const Slot::Client& client, CylinderReels& reels, Node& slot);

    /// The values of the init: 8 on the red wheel, 12 on the green.
    void SetupTwinDials(const TwinDialsFeature& feature);
    /// From the reels sliding away to the bonus's end; `credit` runs after the take, as the reels come back, and
    /// `largeWin` once they are back, before the bonus ends and its tune gives way to the game's own.
    Routine Play(TwinDialsBonusData bonus, double bet, std::function<void()> credit, std::function<Routine()> largeWin);
    bool IsActive() const { return isWheelBonusActive; }

    /// Under a big win's popup the wheels pulse in opposite phase.
    void StartWinTypeWheelPulse();
    void StopWinTypeWheelPulse();

    Ref<Node> rainbowPanel;

private:
    void BuildWheels(Node& layer);
    void BuildTitles(Node& layer);
    void BuildResultPopup(Node& layer);
    void OnWheelSpinClicked();
    void SetSpinButtonsInteractable(bool on);
    /// The bonus plays without the jackpot bars over it.
    void SetTopBarsVisible(bool visible);
    const WheelPlaces& Places() const;
    void PlaceAtRest();
    /// Where the reels stand away during the bonus: the place of the window's shape, or lower where the window shows
    /// more below the board than that leaves out of sight.
    float SlotAwayY() const;
    void LateUpdate() override;
    Routine PlayTitle(Node& title);
    Routine SpinWheel(WheelSpinController& wheel, int index);
    Routine ShowWheelResultPopup(const TwinDialsBonusData& bonus, double bet, bool red, bool green, bool both);

    Slot::Client client;
    Ref<CylinderReels> reels;
    Ref<Node> slotObject;
    Ref<WheelSpinController> redWheel, greenWheel;
    Ref<Node> wheelLayer, wheelBackground, redWheelTitleObject, greenWheelTitleObject, twinDialTitleObject;
    Twin<Button> wheelSpinButton;

    Ref<Node> wheelResultPopup, wheelResultAreaPanel, wheelResultRedRowObject, wheelResultGreenRowObject,
        wheelResultSecondXObject, wheelResultRedDummy, wheelResultGreenDummy;
    SpriteDigits wheelResultBetText, wheelResultRedMultiplierText, wheelResultGreenMultiplierText,
        wheelResultWinAmountText;
    Ref<Button> uwpTakeButton;

    Tween redWheelPulseTween, greenWheelPulseTween;
    bool isWheelBonusActive = false;
    bool wheelSpinTriggered = false;
    bool taken = false;
    /// The reels have slid away, and are kept out of sight whatever the window's shape until they come back.
    bool slotAway = false;
};

} // namespace Platform::Games::SL_TIKO
