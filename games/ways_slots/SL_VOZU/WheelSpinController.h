#pragma once

#include "Messages.h"
#include "kit/slot_client/Client.h"
#include "kit/widgets/AngleWheel.h"
#include "kit/widgets/Pulse.h"
#include "kit/widgets/StarFountain.h"

namespace Platform::Games::SL_VOZU {

/// The screen of the prize wheel. The server labels the slices and chooses among them; the player only starts it.
class WheelSpinController : public Component {
public:
    explicit WheelSpinController(const Slot::Client& client);

    /// Relabels slices; their number is that of the picture.
    void OverrideSegmentsWithData(const std::vector<USpinSegment>& serverSegments);

    void Open();
    /// Waits for the player's press, however long, and ends when the wheel has stopped.
    Routine SpinToIndex(int sliceIndex);
    void Close();
    bool IsOpen() const { return wheelScreen->IsActiveSelf(); }

private:
    void BuildWheel(Node& stand);
    void BuildButtons(const Slot::Client& client, Node& stand);
    void OnWheelSpinClicked();

    Ref<GameAudio> audio;
    Ref<Node> wheelScreen, pointer;
    Ref<AngleWheel> mainWheel;
    std::vector<Ref<Label>> valueTexts;
    /// One in the spin button's place, and one on the hub.
    Twin<Button> wheelSpinButton;
    Ref<Button> wheelSpinButton2;
    Ref<StarFountain> wheelCoinFountain;
    Ref<Pulse> wheelTitle;
    bool wheelSpinTriggered = false;
};

} // namespace Platform::Games::SL_VOZU
