#pragma once

#include <list>

#include "Messages.h"
#include "SlotSymbolAnimationManager.h"
#include "kit/audio/GameAudio.h"
#include "kit/widgets/AngleWheel.h"

namespace Platform::Games::SL_VUNO {

class SlotView;

/// Turns each scatter symbol that the server names into a wheel of eight prizes, on its own cell: the symbol plays its
/// intro, the wheel takes over where the intro's last picture left it, turns once at the intro's peak speed, slows
/// over at least three more turns onto the server's stop, and its prize moves down onto the leaf and blinks there. The
/// server's texts are shown as they come; nothing is computed here.
class ScatterWheelPresentationManager : public Component {
public:
    static constexpr int ColumnCount = 5;
    static constexpr int RowCount = 3;
    static constexpr int ServerValueCount = 8;
    static constexpr int SegmentCount = 8;
    static constexpr int ConstantSpeedCompleteRotations = 1;
    static constexpr int MinimumDecelerationRotations = 3;
    /// The intro's pictures over which the drawn wheel speeds up, and its speed then, in degrees a picture.
    static constexpr int AuthoredAccelerationFrameCount = 24;
    static constexpr float AuthoredPeakDegreesPerFrame = 47;
    /// How far past its resting angle the intro's last picture shows the wheel.
    static constexpr float FinalFrameAlignmentDegrees = 14;

    /// The fifteen wheels go into `layer`, which lies over the reels with its centre on theirs.
    ScatterWheelPresentationManager(Node& layer, SlotView& view, SlotSymbolAnimationManager& animations,
                                    GameAudio& audio);

    /// True when it started; `onComplete` then comes once at the end, also when no wheel could be shown, and never
    /// after `CancelPresentation`. After false it never comes.
    bool ShowScatterWheelFeature(const ScatterBonus& bonus, std::function<void()> onComplete);
    /// Until every wheel has stopped and shown its prize; at once when the presentation cannot start.
    Routine Play(ScatterBonus bonus);
    /// Forgets the callback and puts every wheel back at rest, hidden.
    void CancelPresentation();
    bool IsPresenting() const { return presenting; }

    void HideWheel(int column, int row);
    void HideColumn(int column);
    void HideAllWheels();

    float outputTextBlinkMinimumAlpha = 0.15f;
    float outputTextBlinkHalfCycleDuration = 0.35f;

private:
    struct Position {
        Ref<Node> holder;
        Ref<Image> animationImage, backgroundFxImage;
        Ref<Node> wheel, rim, leaf, winIndicator, outputText;
        Ref<Label> outputLabel;
        /// The eight segment labels, turning with the wheel.
        std::vector<Ref<Label>> labels;
        std::vector<float> labelAngles;
    };
    struct ActiveScatterWheel {
        int column = 0, row = 0;
        Ref<Image> symbolImage;
        std::vector<std::string> serverValues;
        std::string winningAwardText;
        int stopIndex = 0;
        float restingAngle = 0;
        Vec2 restingWheelScale{1}, restingWheelRimScale{1}, restingLeafScale{1};
        Vec2 restingOutputTextPosition{0, 0};
        Color outputOriginalColor = Color::White;
        RoutineHandle spin, blink;
    };

    void OnDisable() override { CancelPresentation(); }
    Position* At(int column, int row);
    Routine Presentation(ScatterBonus bonus, int generation);
    void OnIntroComplete(int column, int row, int generation);
    Routine ContinuedWheelSpin(ActiveScatterWheel& wheel, int generation);
    void ApplyWheelTexts(Position& position, const std::vector<std::string>& values);
    void ShowAndMoveOutputText(ActiveScatterWheel& wheel, int generation);
    Routine OutputTextBlink(Ref<Label> label, Color original);
    void ResetWheel(ActiveScatterWheel& wheel);
    ActiveScatterWheel* Active(int column, int row);
    void Complete();

    Ref<SlotView> slotView;
    Ref<SlotSymbolAnimationManager> symbolAnimationManager;
    Ref<GameAudio> audio;
    std::array<std::array<Position, RowCount>, ColumnCount> positions;
    /// In the order of the server's entries; a list keeps each in place while its routines run.
    std::list<ActiveScatterWheel> activeWheels;
    RoutineHandle presentationRoutine;
    std::function<void()> presentationCompleted;
    bool presenting = false;
    /// A callback of an earlier presentation finds a newer number and does nothing.
    int generation = 0;
    int introsCompleted = 0, spinsCompleted = 0, textsCompleted = 0;
    float matchedPeakSpeed = 1, matchedAccelerationDuration = 0.05f;
};

} // namespace Platform::Games::SL_VUNO
