/*
 * Lays a wheel over each scatter symbol that the server's result names, spins it to the given
 * slice and shows the prize. The constructor builds one hidden wheel per cell; a presentation then
 * borrows those it needs and notes their resting pose in activeWheels. Each wheel runs its own
 * chain of intro, spin and moving text, joined by callbacks that raise three counters, and the
 * main routine waits for these. Each start or cancel changes the generation number, so callbacks
 * from an earlier presentation fall away. Finished wheels keep standing, their prize blinking,
 * until CancelPresentation restores them.
 */
#include "ScatterWheelPresentationManager.h"

#include "SlotView.h"

#include <numeric>

namespace Platform::Games::SL_VUNO {
namespace {

// Brings an angle into one turn: -90 becomes 270 and 450 becomes 90. A tiny negative angle can
// round up to 360 itself, so the upper end is possible; the clamp holds the result inside the
// range.
float Wrap(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return std::clamp(wrapped, 0.0f, 360.0f);
}

// Null for a row without a name; RowLabel then writes the number, such as "Row 3".
const char* RowName(int row) {
    switch (row) {
    case 0: return "Top";
    case 1: return "Middle";
    case 2: return "Bottom";
    default: return nullptr;
    }
}

std::string RowLabel(int row) { return RowName(row) ? RowName(row) : fmt::format("Row {0}", row); }

// Shared by the building of the faces and the reckoning of their label angles, so that both use
// the same slices.
const WheelOptions cellSlices{.sliceCount = ScatterWheelPresentationManager::SegmentCount};

} // namespace

ScatterWheelPresentationManager::ScatterWheelPresentationManager(Node& layer, SlotView& view,
                                                                 SlotSymbolAnimationManager& animations,
                                                                 GameAudio& sounds)
    : slotView(view), symbolAnimationManager(animations), audio(sounds) {
    const Vec2 cell = view.CellSize();
    // The shorter side of the cell decides, so the wheel stays inside a cell that is not square:
    // 200 by 180 gives a diameter of 172.8.
    const float diameter = std::min(cell.x, cell.y) * 0.96f;
    FaceOptions look{.picture = "scatter-wheel",
                     .diameter = diameter,
                     .labelRadius = diameter * 0.33f,
                     .labelSize = {diameter * 0.24f, diameter * 0.15f},
                     .pointerSize = {0, 0}};
    look.style = {.font = Font::Display, .size = diameter * 0.1f, .outline = {0.14f, Rgb(0x0b2a12)}};
    for (int column = 0; column < ColumnCount; ++column)
        for (int row = 0; row < RowCount; ++row) {
            Position& position = positions[column][row];
            Node& holder = layer.AddChild(fmt::format("ScatterWheel{}_{}", column, row),
                                          {.at = view.PositionOf(column, row), .size = cell});
            position.holder = holder;
            position.backgroundFxImage =
                Picture(holder, "BackgroundFx", {.size = Vec2(diameter * 1.7f), .blend = Blend::Additive});
            position.winIndicator =
                Picture(holder, "Win",
                        {.size = Vec2(diameter * 1.3f), .sprite = "scatter-win", .blend = Blend::Additive})
                    .GetNode();
            const WheelFace face = BuildWheelFace(holder, {}, cellSlices, look);
            face.pointer->SetActive(false);
            face.wheel->SetName("CanRotate");
            position.wheel = face.wheel;
            position.labels = face.labels;
            // The angles run parallel to the labels, index for index. ApplyWheelTexts sorts by
            // them to find which label takes the first server value.
            for (int slice = 0; slice < int(face.labels.size()); ++slice)
                // Clockwise from the top, where the prize reads.
                position.labelAngles.push_back(Wrap(90 - cellSlices.AngleOf(slice)));
            position.rim =
                Picture(holder, "WheelRim", {.size = Vec2(diameter * 1.08f), .sprite = "scatter-rim"}).GetNode();
            position.leaf =
                Picture(holder, "Leaf",
                        {.at = {0, -diameter * 0.5f}, .size = {diameter * 0.92f, diameter * 0.36f}, .sprite = "leaf"})
                    .GetNode();
            position.outputLabel = Title(holder, "OutputText",
                                         {.size = {diameter * 0.7f, diameter * 0.26f},
                                          .text = "",
                                          .fontSize = diameter * 0.2f,
                                          .color = Rgb(0xfff3b0)});
            position.outputText = position.outputLabel->GetNode();
            position.animationImage = Picture(holder, "Intro", {.size = cell});
            holder.SetActive(false);
        }
    HideAllWheels();
}

// Null outside the grid. Cells that come from the server have to be checked; those of an active
// wheel were checked when it was added, so later code dereferences the result directly.
ScatterWheelPresentationManager::Position* ScatterWheelPresentationManager::At(int column, int row) {
    if (column < 0 || column >= ColumnCount || row < 0 || row >= RowCount) return nullptr;
    return &positions[column][row];
}

// Finds the one entry of a cell, or null. Callbacks use it to reach their wheel by cell, and
// Presentation uses it to turn away a second spin for the same cell.
ScatterWheelPresentationManager::ActiveScatterWheel* ScatterWheelPresentationManager::Active(int column, int row) {
    for (ActiveScatterWheel& wheel : activeWheels)
        if (wheel.column == column && wheel.row == row) return &wheel;
    return nullptr;
}

// Switches off each part as well as the holder, so that turning the holder on again shows nothing
// until the intro or the handoff brings its parts in.
void ScatterWheelPresentationManager::HideWheel(int column, int row) {
    Position* position = At(column, row);
    if (!position) return;
    for (const Ref<Node>& part :
         {position->wheel, position->rim, position->leaf, position->winIndicator, position->outputText})
        part->SetActive(false);
    position->backgroundFxImage->GetNode().SetActive(false);
    position->animationImage->GetNode().SetActive(false);
    position->holder->SetActive(false);
}

void ScatterWheelPresentationManager::HideColumn(int column) {
    for (int row = 0; row < RowCount; ++row) HideWheel(column, row);
}

void ScatterWheelPresentationManager::HideAllWheels() {
    for (int column = 0; column < ColumnCount; ++column) HideColumn(column);
}

// On false nothing was started, the callback is not called and a presentation already running goes
// on. On true the callback follows at the end, unless the presentation is cancelled first.
bool ScatterWheelPresentationManager::ShowScatterWheelFeature(const ScatterBonus& bonus,
                                                              std::function<void()> onComplete) {
    if (bonus.wheelSpins.empty()) {
        Log::Warning("[ScatterWheel] The feature was triggered without any wheelSpins results.");
        return false;
    }
    if (!slotView || !symbolAnimationManager) {
        Log::Error("[ScatterWheel] SlotView and SlotSymbolAnimationManager must both be assigned.");
        return false;
    }
    // Has to come before the new callback is stored, because it clears the stored one. The
    // callback of an interrupted presentation is dropped without being called.
    CancelPresentation();
    presentationCompleted = std::move(onComplete);
    presenting = true;
    presentationRoutine = StartRoutine(Presentation(bonus, ++generation));
    return true;
}

// Lets a caller await the feature. A refused start ends the routine at once, as its callback would
// not come.
Routine ScatterWheelPresentationManager::Play(ScatterBonus bonus) {
    const Future<bool> done;
    if (!ShowScatterWheelFeature(bonus, [done] { done.Set(true); })) co_return;
    co_await done;
}

// The bonus is taken by value because the routine outlives the call that started it, and reads the
// spins after its first wait.
Routine ScatterWheelPresentationManager::Presentation(ScatterBonus bonus, int presentation) {
    // With this wait, even a presentation in which no wheel can start calls back only after
    // ShowScatterWheelFeature has returned and stored its routine.
    co_await NextFrame();
    audio->Play("scatter-wheel");
    const float introDuration = symbolAnimationManager->GetScatterWheelIntroDuration();
    // At least one, since the acceleration time below divides by it.
    const int introFrames = std::max(symbolAnimationManager->GetScatterWheelMainFrameCount(), 1);
    // Frames over duration is the intro's frame rate, which turns degrees per frame into degrees
    // per second: 30 frames in 1.5 s make 20 frames a second, so the peak is 20 times the authored
    // step. The acceleration frames become seconds by the same rate.
    matchedPeakSpeed = float(introFrames) * AuthoredPeakDegreesPerFrame / introDuration;
    matchedAccelerationDuration = introDuration * float(AuthoredAccelerationFrameCount) / float(introFrames);
    introsCompleted = spinsCompleted = textsCompleted = 0;

    // An entry that fails a check is logged and passed over, and the others still play.
    for (std::size_t entry = 0; entry < bonus.wheelSpins.size(); ++entry) {
        const ScatterWheelSpin& spin = bonus.wheelSpins[entry];
        // Both this check and the one on the number of values stand before the prize is read from
        // the values by this index.
        if (spin.stopIndex < 0 || spin.stopIndex >= SegmentCount) {
            Log::Error("[ScatterWheel] Row {0}, column {1} requires a server stopIndex from 0 to {2}.", spin.row,
                       spin.col, SegmentCount - 1);
            continue;
        }
        Image* symbol = slotView->TryGetScatterWheelSymbolImage(spin.col, spin.row);
        if (!symbol) {
            Log::Error("[ScatterWheel] No Scatter symbol is displayed at row {0}, column {1}.", spin.row, spin.col);
            continue;
        }
        Position* position = At(spin.col, spin.row);
        // Two cases share this branch: a cell outside the grid, and a cell that already has a
        // wheel in this presentation.
        if (!position || Active(spin.col, spin.row)) {
            Log::Error("[ScatterWheel] Assign Column {0}, {1} CanRotate and Text Parent in the Inspector.",
                       spin.col + 1, RowLabel(spin.row));
            continue;
        }
        if (int(spin.values.size()) != ServerValueCount) {
            Log::Error("[ScatterWheel] Wheel {0} did not receive its validated {1}-value server table.",
                       spin.wheelIndex, ServerValueCount);
            continue;
        }
        // The resting pose and colour are noted before anything animates; ResetWheel can restore
        // only what is kept here.
        ActiveScatterWheel& wheel =
            activeWheels.emplace_back(ActiveScatterWheel{.column = spin.col,
                                                         .row = spin.row,
                                                         .symbolImage = *symbol,
                                                         .serverValues = spin.values,
                                                         .winningAwardText = spin.values[spin.stopIndex],
                                                         .stopIndex = spin.stopIndex,
                                                         .restingAngle = position->wheel->Rotation(),
                                                         .restingWheelScale = position->wheel->Scale(),
                                                         .restingWheelRimScale = position->rim->Scale(),
                                                         .restingLeafScale = position->leaf->Scale(),
                                                         .restingOutputTextPosition = position->outputText->Position(),
                                                         .outputOriginalColor = position->outputLabel->GetColor()});
        HideWheel(spin.col, spin.row);
        position->holder->SetActive(true);
        position->wheel->SetRotation(wheel.restingAngle);
        symbol->GetNode().SetActive(true);
        // The callback takes the cell and the generation by value and looks the wheel up when it
        // comes, since the entry may be gone by then.
        const int column = spin.col, row = spin.row;
        if (symbolAnimationManager->PlayScatterWheelIntro(
                *symbol, *position->animationImage, position->backgroundFxImage.Get(),
                [this, column, row, presentation] { OnIntroComplete(column, row, presentation); }))
            position->winIndicator->SetActive(true);
        else {
            // The entry just added is the last one, so taking it off the back removes the right
            // wheel, and the waits below do not count an intro that never began.
            ResetWheel(wheel);
            activeWheels.pop_back();
        }
    }
    const auto count = int(activeWheels.size());
    // The wheels do not wait for one another; these waits end once the slowest has passed each
    // stage. With no wheel started, the feature completes straight away.
    if (count > 0) {
        co_await WaitUntil([this, count] { return introsCompleted >= count; });
        co_await WaitUntil([this, count] { return spinsCompleted >= count; });
        co_await WaitUntil([this, count] { return textsCompleted >= count; });
    }
    Complete();
}

// The state is cleared and the callback taken out before it is called, so the callback may start
// the next feature without having its state overwritten here.
void ScatterWheelPresentationManager::Complete() {
    presenting = false;
    presentationRoutine = {};
    if (auto completed = std::exchange(presentationCompleted, nullptr)) completed();
}

void ScatterWheelPresentationManager::OnIntroComplete(int column, int row, int presentation) {
    ActiveScatterWheel* wheel = presentation == generation ? Active(column, row) : nullptr;
    if (!wheel) return;
    ++introsCompleted;
    // The handle is kept in the entry so that ResetWheel can stop the spin halfway.
    wheel->spin = StartRoutine(ContinuedWheelSpin(*wheel, presentation));
}

// Holds a reference to its entry across the waits, so the entry must neither move nor go while
// this runs; CancelPresentation stops the routine before it clears the list. The speed rises,
// stays level and falls again without a jump between the parts.
Routine ScatterWheelPresentationManager::ContinuedWheelSpin(ActiveScatterWheel& active, int presentation) {
    Position& position = *At(active.column, active.row);
    Node& wheel = *position.wheel;
    const float start = Wrap(active.restingAngle + FinalFrameAlignmentDegrees);
    wheel.SetRotation(start);
    ApplyWheelTexts(position, active.serverValues);
    symbolAnimationManager->PlayScatterWheelHandoff(
        wheel, position.rim.Get(), position.leaf.Get(),
        {active.restingWheelScale, active.restingWheelRimScale, active.restingLeafScale});
    // The round wheel does not cover the corners of its square symbol, which would peek out from behind it.
    if (active.symbolImage) active.symbolImage->SetColor(active.symbolImage->GetColor().WithAlpha(0));

    // Each slice is 45 degrees: index 3 on a wheel resting at 0 ends at 135, and index 7 on one
    // resting at 90 ends at 405, which is 45.
    const float final = Wrap(float(active.stopIndex) * 45 + active.restingAngle);
    // The limits here and on the peak keep the divisions below away from zero.
    const float accelerationTime = std::max(matchedAccelerationDuration, 0.05f);
    const float peak = std::max(matchedPeakSpeed, 1.0f);
    // The speed rises along a sine, which covers 2/pi of what full speed would in the same time: a
    // peak of 360 degrees a second reached in 0.5 s covers about 114.6 degrees instead of 180.
    const float accelerationDistance = peak * accelerationTime * 2 / float(M_PI);
    const float constantTime = 360.0f * ConstantSpeedCompleteRotations / peak;
    // What is left from the end of the level part to the final angle, going clockwise, plus the
    // extra turns. From 0 to 135 with 114.6 spent on acceleration, Wrap gives 110.4, and 114.6 +
    // 110.4 = 225 degrees down from 0 is 135. MinimumDecelerationRotations must be whole, or the
    // wheel would jump at its end.
    const float decelerationDistance =
        Wrap(start - accelerationDistance - 360.0f * ConstantSpeedCompleteRotations - final) +
        360.0f * MinimumDecelerationRotations;
    // Follows from the distance, so that the slowdown begins at exactly the peak speed: 720
    // degrees from 360 a second take about 3.14 s.
    const float decelerationTime = decelerationDistance * float(M_PI) / (2 * peak);
    const float total = accelerationTime + constantTime + decelerationTime;

    // Degrees covered after t seconds. Neighbouring parts meet at the same distance and speed;
    // halfway through the acceleration about 29 percent of its distance is done.
    const auto travelled = [=](float t) {
        if (t < accelerationTime) return accelerationDistance * (1 - std::cos(t / accelerationTime * float(M_PI) / 2));
        if (t < accelerationTime + constantTime) return accelerationDistance + (t - accelerationTime) * peak;
        const float u =
            std::clamp((t - accelerationTime - constantTime) / std::max(decelerationTime, 0.01f), 0.0f, 1.0f);
        return accelerationDistance + 360.0f * ConstantSpeedCompleteRotations +
               decelerationDistance * std::sin(u * float(M_PI) / 2);
    };
    // The angle falls, so the wheel turns clockwise.
    co_await Tweens::Number(wheel, 0, total, total, [&wheel, travelled, start](double t) {
        // The number runs linearly from 0 to the total in that many seconds, so it is the elapsed
        // time itself, and the easing lies wholly in the function above.
        wheel.SetRotation(start - travelled(float(t)));
    }).SetEase(Ease::Linear);
    // The running angle has fallen through whole turns and carries rounding; this puts the wheel
    // on the exact angle within one turn.
    wheel.SetRotation(final);
    // A spin from an earlier presentation must not raise the counter that the present one waits
    // on.
    if (presentation != generation) co_return;
    ++spinsCompleted;
    ShowAndMoveOutputText(active, presentation);
}

void ScatterWheelPresentationManager::ApplyWheelTexts(Position& position, const std::vector<std::string>& values) {
    std::vector<std::size_t> order(position.labels.size());
    std::iota(order.begin(), order.end(), 0);
    // Puts labels in order of angle: angles of 270, 0 and 90 give the order 1, 2, 0, so the first
    // value goes to label 1. Equal angles fall back on the index, which keeps the result the same
    // on each run.
    std::ranges::sort(order, [&position](std::size_t a, std::size_t b) {
        return std::tie(position.labelAngles[a], a) < std::tie(position.labelAngles[b], b);
    });
    // All labels are cleared first, so that with too few values no prize of an earlier spin stays
    // readable.
    for (const Ref<Label>& label : position.labels) {
        label->GetNode().SetActive(true);
        label->SetColor(label->GetColor().WithAlpha(1));
        label->SetText("");
    }
    // Limited by the shortest of the three counts, so a mismatch leaves labels empty and is logged
    // below, but does not read past an end.
    const std::size_t written = std::min({order.size(), values.size(), std::size_t(ServerValueCount)});
    for (std::size_t at = 0; at < written; ++at) position.labels[order[at]]->SetText(values[at]);
    if (order.size() != ServerValueCount || values.size() != ServerValueCount)
        Log::Warning(
            "[ScatterWheel] Expected {0} STYLED labels and server values, but found {1} labels and {2} values.",
            ServerValueCount, order.size(), values.size());
}

void ScatterWheelPresentationManager::ShowAndMoveOutputText(ActiveScatterWheel& active, int presentation) {
    Position& position = *At(active.column, active.row);
    Node& text = *position.outputText;
    text.SetPosition(active.restingOutputTextPosition);
    position.outputLabel->SetText(active.winningAwardText);
    text.SetActive(true);
    // Runs either when the move ends or directly when no move could start. The counter has to rise
    // both ways, or the main routine would go on waiting for this wheel.
    const auto settle = [this, column = active.column, row = active.row, presentation] {
        ActiveScatterWheel* wheel = presentation == generation ? Active(column, row) : nullptr;
        if (!wheel) return;
        // Two blinks on one label would overwrite each other's colour on every frame.
        wheel->blink.Stop();
        wheel->blink = StartRoutine(OutputTextBlink(*At(column, row)->outputLabel, wheel->outputOriginalColor));
        ++textsCompleted;
    };
    if (!position.leaf ||
        !symbolAnimationManager->PlayScatterWheelResultTextMove(&text, position.leaf->Position().y, settle))
        settle();
}

// Goes on until it is stopped or the label is gone. It fades from the original colour and not from
// the current one, so the changes do not add up.
Routine ScatterWheelPresentationManager::OutputTextBlink(Ref<Label> label, Color original) {
    const float lowest = std::clamp(outputTextBlinkMinimumAlpha, 0.0f, 1.0f);
    const float half = std::max(outputTextBlinkHalfCycleDuration, 0.05f);
    for (const double start = Clock::RealTime(); label;) {
        // Runs from 0 to 2 over a full cycle. With a lowest alpha of 0.4 and a half cycle of 0.5
        // s, an opaque label is at 0.7 after 0.25 s, at 0.4 after 0.5 s and opaque again after 1
        // s.
        const float phase = float(std::fmod(Clock::RealTime() - start, 2.0 * half)) / half;
        const float fade = 0.5f - 0.5f * std::cos(float(M_PI) * (phase < 1 ? phase : 2 - phase));
        label->SetColor(original.WithAlpha(original.a * (1 - (1 - lowest) * fade)));
        co_await NextFrame();
    }
}

// Stops everything that writes to the wheel before it restores the noted values; in the other
// order a running animation could overwrite them again.
void ScatterWheelPresentationManager::ResetWheel(ActiveScatterWheel& active) {
    active.spin.Stop();
    active.blink.Stop();
    Position& position = *At(active.column, active.row);
    // The turn that the stopped spin awaited would go on turning the wheel.
    Tweens::Kill(*position.wheel);
    symbolAnimationManager->StopScatterWheelHandoff(*position.wheel);
    position.wheel->SetRotation(active.restingAngle);
    position.wheel->SetScale(active.restingWheelScale);
    position.rim->SetScale(active.restingWheelRimScale);
    position.leaf->SetScale(active.restingLeafScale);
    // The blink may have been stopped while the text was faded.
    position.outputLabel->SetColor(active.outputOriginalColor);
    symbolAnimationManager->StopScatterWheelResultTextMove(*position.outputText);
    position.outputText->SetPosition(active.restingOutputTextPosition);
    if (active.symbolImage) {
        active.symbolImage->GetNode().SetActive(true);
        symbolAnimationManager->StopScatterWheelIntro(*active.symbolImage, *position.animationImage,
                                                      position.backgroundFxImage.Get());
    }
    HideWheel(active.column, active.row);
}

// The new generation makes late callbacks harmless even where an animation still reports its end.
// It is also fit to call when nothing is running.
void ScatterWheelPresentationManager::CancelPresentation() {
    ++generation;
    presentationRoutine.Stop();
    presentationRoutine = {};
    presentationCompleted = nullptr;
    presenting = false;
    // Each entry is reset before the list is cleared, because its routines hold references into it
    // and its resting values are needed here.
    for (ActiveScatterWheel& wheel : activeWheels) ResetWheel(wheel);
    activeWheels.clear();
}

} // namespace Platform::Games::SL_VUNO
