#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"
#include "kit/widgets/AngleWheel.h"

namespace Platform::Games::SL_TIKO {

struct WheelSegmentData {
    Ref<Label> valueText;
    /// 0 until the server's values arrive.
    double assignedValue = 0;
    int serverIndex = -1;
};

/// One bonus wheel: "X" labels on its segments, a rim that flickers while it turns, a spin loop, and the overlays
/// that grey it out while the other plays or after it has stopped.
class WheelSpinController : public Component {
public:
    /// `name` names its node, and `picture` is its face.
    static WheelSpinController& Build(Node& parent, std::string name, int segmentCount, GameAudio& audio);
    WheelSpinController(Node& root, int segmentCount, GameAudio& audio);

    /// Segment i takes values[i mod count]; nothing changes without values.
    void SetupWheelWithValues(const std::vector<double>& values, int targetSegmentCount);
    /// Ends once it has stopped on the segment; ignored while it turns.
    Routine SpinToIndex(int targetIndex);
    /// The first segment whose value lies within 0.01 of `value`, else 0.
    int FindSegmentIndexForValue(double value) const;

    void SetFullDisable(bool on) { fullDisableObject->SetActive(on); }
    void SetHalfDisable(bool on);
    void SetResultShine(bool on);
    void SetCenterSpinButtonInteractable(bool on) { centerSpinButton->SetInteractable(on); }
    /// Overlays hidden, the centre button locked, the rim at rest.
    void ResetWheelEffects();

    Node& Root() const { return GetNode(); }
    Button& CenterSpinButton() const { return *centerSpinButton; }
    bool IsSpinning() const { return wheel->IsSpinning(); }
    const std::vector<WheelSegmentData>& SegmentDataList() const { return segments; }

private:
    void SetupSegmentTexts();
    Routine FlickerRim();

    Ref<GameAudio> audio;
    Ref<AngleWheel> wheel;
    std::vector<WheelSegmentData> segments;
    Ref<Node> fullDisableObject, halfDisableObject, resultShineObject;
    Ref<Image> borderImage;
    Ref<Button> centerSpinButton;
    RoutineHandle rim;
    int currentTargetIndex = -1;
};

} // namespace Platform::Games::SL_TIKO
