/*
 * Spins and lands the reels, draws the pay lines and shows the wins line by line. A stopping reel
 * classifies the blanks of its column, spreads its images to suit, and only then takes its final
 * symbols and lands. The scenario stays stored per column, because the win display needs it to
 * find the image that stands for a cell. Wins run in a routine of their own, which reports back
 * through a flag and is stopped by the next spin. Pay lines have to be drawn before a win can
 * light one.
 */
#include "SlotView.h"

#include <map>

namespace Platform::Games::SL_QOVI {
namespace {

// The blank handling indexes rows 0, 1 and 2 directly, so this value cannot change alone.
constexpr int rows = 3;
// Fully transparent: an unlit pay line exists in the scene but does not show.
constexpr Color normalColor = Color::White.WithAlpha(0);
constexpr Color activeColor = Rgb(0xff3b30);
/// Units of motion: a row is this high.
constexpr float rowUnits = 160;
/// The spacing of a plain reel, against which the others' gaps are measured.
constexpr float blankSpacingValue = -100;

} // namespace

// Classifies a column by the count of its blanks first and their place second. A column of any
// other length counts as having none, which also keeps the fixed indexes below in range.
BlankScenario DetectBlankScenario(const std::vector<int>& column) {
    using enum BlankScenario;
    if (column.size() != rows) return NoBlanks;
    const bool top = column[0] == blankId, middle = column[1] == blankId, bottom = column[2] == blankId;
    switch (int(top) + int(middle) + int(bottom)) {
    case 0: return NoBlanks;
    case 3: return AllBlank;
    // With two blanks, the one row that is not blank decides: {8, 8, 3} gives TwoBlankTop, {3, 8,
    // 8} TwoBlankBottom and {8, 3, 8} TwoBlankTopBottom.
    case 2: return !bottom ? TwoBlankTop : !top ? TwoBlankBottom : TwoBlankTopBottom;
    default: return top ? OneBlankTop : bottom ? OneBlankBottom : OneBlankMiddle;
    }
}

// Callers subtract blankSpacingValue, so the strip receives the extra gap over a plain reel: 0 by
// default, 100 for AllBlank, 120 for TwoBlankTopBottom and 160 for OneBlankMiddle. A blank at one
// end, or two next to each other, needs no special gap and takes the default.
BlankLayout LayoutFor(BlankScenario scenario) {
    switch (scenario) {
    case BlankScenario::AllBlank: return {.spacing = 0};
    case BlankScenario::TwoBlankTopBottom: return {.spacing = 20};
    case BlankScenario::OneBlankMiddle: return {.spacing = 60, .restHeight = -160};
    default: return {.spacing = blankSpacingValue};
    }
}

SlotView::SlotView(Node& area, GameAudio& audio, const StripOptions& options)
    : StripReels(area, audio, options), area(area), currentBlankScenarios(options.reelCount) {}

// The two buffer rows on either side are the ones SetReelSymbols fills by number, -2, -1, 3 and 4,
// so both places must change together. The filler count includes the blank, which is why
// RandomFiller has to reject it.
StripOptions SlotView::Options() {
    return {.reelCount = 3,
            .rowCount = rows,
            .size = {780, 600},
            .symbolShare = 0.88f,
            .buffersAbove = 2,
            .buffersBelow = 2,
            .fillerCount = symbolCount,
            .symbolHeight = rowUnits,
            // 20 symbols a second.
            .spinSpeed = rowUnits * 20,
            .reelStartStagger = 0.08f,
            .anticipationUpDistance = 30,
            .anticipationUpDuration = 0.15f,
            .reelStopStagger = 0.12f,
            .stopOvershootDistance = 50,
            .stopOvershootDuration = 0.15f,
            .stopSettleDuration = 0.25f,
            .stopSettleEase = Ease::OutQuad,
            .quickStopStagger = 0.06f,
            .quickStopOvershoot = 20,
            .quickStopDuration = 0.2f,
            .wins = {.winSymbolLoopDuration = 1.5f}};
}

void SlotView::Awake() {
    StripReels::Awake();
    paylineLayer = Group(*area, "Paylines");
    Node& layer = Group(*area, "WinSymbols");
    for (int position = 0; position < setup.reelCount * setup.rowCount; ++position) {
        // Cells run row by row, so position 5 is column 2, row 1. The controllers are appended in
        // the same order, which lets ControllerAt take a flat position.
        Node& cell = layer.AddChild(
            fmt::format("Cell{}", position),
            {.at = PositionOf(position % setup.reelCount, position / setup.reelCount), .size = CellSize()});
        Node& rig = Group(cell, "Rig");
        controllers.emplace_back(rig.Add<SkeletalAnimController>(rig.Add<RigGraphic>(), 0.5f, StopLeaves::EndPose));
        rig.SetActive(false);
    }
}

// Replaces all earlier drawings. The first pass over the lines counts how many end on each row at
// each side; the second places them, since a marker's height depends on that total.
void SlotView::DrawPaylines(const std::vector<std::vector<int>>& paylines) {
    paylineLayer->DestroyChildren();
    paylineDrawings.clear();
    paylineMarkers.clear();
    const float edge = options.size.x / 2 + 46;
    // Lines that end on the same row at one side stand their markers one above the other about the row's centre,
    // so that every line's number shows.
    constexpr float markerPitch = 70;
    // Side 0 is the left end and side 1 the right. The row is clamped, so a value outside the grid
    // still gets a marker at its nearest row.
    const auto endRow = [&](const std::vector<int>& line, int side) {
        return std::clamp(side == 0 ? line.front() : line.back(), 0, rows - 1);
    };
    std::array<std::map<int, int>, 2> endingAt, placedAt;
    for (const std::vector<int>& line : paylines)
        if (!line.empty())
            for (int side = 0; side < 2; ++side) ++endingAt[side][endRow(line, side)];
    // Each call takes the next free slot on its row, so it must run exactly once per line and
    // side; the results are kept for both the anchor and the marker. Three lines ending on one row
    // get offsets of 70, 0 and -70 from its centre, two get 35 and -35.
    const auto markerY = [&](const std::vector<int>& line, int side) {
        const int row = endRow(line, side);
        const int slot = placedAt[side][row]++;
        return PositionOf(0, row).y + (float(endingAt[side][row] - 1) / 2 - float(slot)) * markerPitch;
    };
    for (std::size_t id = 0; id < paylines.size(); ++id) {
        const std::vector<int>& line = paylines[id];
        if (line.empty()) continue;
        Node& drawing = Group(*paylineLayer, fmt::format("Payline{}", id));
        LineConnector& connector = drawing.Add<LineConnector>();
        connector.thickness = 10;
        connector.lineColor = normalColor;
        const auto anchor = [&](Vec2 at) {
            connector.customPoints.emplace_back(drawing.AddChild("Anchor", {.at = at}));
        };
        const float firstY = markerY(line, 0);
        const float lastY = markerY(line, 1);
        anchor({-edge, firstY});
        for (int column = 0; column < int(line.size()) && column < setup.reelCount; ++column)
            anchor(PositionOf(column, std::clamp(line[column], 0, rows - 1)));
        anchor({edge, lastY});
        std::array<Ref<Image>, 2> markers;
        for (int side = 0; side < 2; ++side) {
            Image& marker = Picture(*paylineLayer, fmt::format("Marker{}", id),
                                    {.at = {side == 0 ? -edge : edge, side == 0 ? firstY : lastY},
                                     .size = {64, 64},
                                     .sprite = "line-marker"});
            Title(marker.GetNode(), "Number", {.size = {56, 48}, .text = std::to_string(id + 1), .fontSize = 34});
            markers[side] = marker;
        }
        // Drawings and markers are appended in step, because ShowLine and KillWinTweens use one
        // index for both.
        paylineDrawings.emplace_back(connector);
        paylineMarkers.push_back(markers);
    }
}

int SlotView::RandomFiller() const {
    // Ten draws at most, then the first symbol.
    for (int draw = 0; draw <= 10; ++draw)
        if (const int id = Random::Range(0, options.fillerCount); id != blankId) return id;
    return 0;
}

int SlotView::GetVisualRow(int column, int row) const {
    // Only row 2 is ever redirected. In a reel of {3, 8, 5} the 5 is drawn by the middle image, so
    // row 2 answers 1.
    return row == 2 && currentBlankScenarios.at(column) == BlankScenario::OneBlankMiddle ? 1 : row;
}

/// The buffers repeat the symbol next to them, or anything but a blank next to a blank.
void SlotView::SetReelSymbols(int column) {
    // The base call comes first so that the buffer symbols set below are the ones that stay. For
    // {8, 3, 5} both upper buffers get one random filler and both lower ones get 5.
    StripReels::SetReelSymbols(column);
    const std::vector<int>& reel = currentDisplayMatrix.at(column);
    Strip& strip = StripAt(column);
    const int top = reel.front() == blankId ? RandomFiller() : reel.front();
    const int bottom = reel.back() == blankId ? RandomFiller() : reel.back();
    for (const int row : {-2, -1}) strip.SetSymbol(row, top);
    for (const int row : {rows, rows + 1}) strip.SetSymbol(row, bottom);
}

// Must follow SetReelSymbols, since it overwrites some of the rows set there. Only the strip's
// images change; currentDisplayMatrix keeps the real ids, from which ShowLine picks the win
// animation.
void SlotView::ApplyBlankScenario(int column, BlankScenario scenario) {
    currentBlankScenarios.at(column) = scenario;
    const BlankLayout layout = LayoutFor(scenario);
    Strip& strip = StripAt(column);
    strip.SetLayout(layout.spacing - blankSpacingValue, layout.restHeight);
    const std::vector<int>& reel = currentDisplayMatrix.at(column);
    if (scenario == BlankScenario::TwoBlankTopBottom) {
        // What shows of the outer rows beyond the gaps is filler.
        strip.SetSymbol(0, RandomFiller());
        strip.SetSymbol(2, RandomFiller());
    } else if (scenario == BlankScenario::OneBlankMiddle) {
        // The gap stands for the blank, so the middle image is free to carry the bottom symbol;
        // GetVisualRow relies on this.
        strip.SetSymbol(1, reel.at(2));
    }
}

void SlotView::SetInitialMatrix(const Matrix& matrix) {
    StripReels::SetInitialMatrix(matrix);
    for (int column = 0; column < setup.reelCount; ++column) {
        // The opening grid stands in the plain layout even where it holds blanks, so the scenario
        // is reset too and GetVisualRow returns each row unchanged.
        currentBlankScenarios.at(column) = BlankScenario::NoBlanks;
        StripAt(column).SetLayout(0, 0);
        StripAt(column).Rest();
    }
}

void SlotView::StartSpin() {
    if (IsSpinning()) return;
    // Stops the win routine before the reels turn; otherwise it would go on hiding images and
    // playing rigs over the moving strips. It also makes the images hidden under the rigs visible
    // again.
    KillWinTweens(true);
    StripReels::StartSpin();
}

/// The reel takes its blank layout at once and keeps turning around it; the stop comes at the end of the step under
/// way.
Routine SlotView::StopSingleReel(int column, Landing landing) {
    if (const float delay = StopDelay(column, landing); delay > 0) co_await Wait(delay);
    Strip& strip = StripAt(column);
    // The column must already hold the result of the spin here, as the layout is chosen from it.
    const BlankScenario scenario = DetectBlankScenario(currentDisplayMatrix.at(column));
    const BlankLayout layout = LayoutFor(scenario);
    strip.SetLayout(layout.spacing - blankSpacingValue, layout.restHeight);
    // Counted after the new layout is set, so the wait below ends with the first step completed
    // from now on, and the symbols change between steps instead of in the middle of one.
    const int steps = strip.Cycles();
    co_await WaitUntil([&] { return strip.Cycles() > steps; });
    SetReelSymbols(column);
    ApplyBlankScenario(column, scenario);
    OnReelStopping(column);
    co_await strip.Land(landing != Landing::Normal);
}

// Each reel sounds its stop once, wild or not; the last one's stop ends the reels' loop as it lands.
void SlotView::OnReelStopping(int column) {
    if (column + 1 == setup.reelCount) StopSpinSound();
    audio->Play("reel-stop");
}

// The first position whose animation has a length sets the time for the whole line. If none has,
// the 1.5 seconds from the options apply.
float SlotView::GetWinLineSkeletalDuration(const WinLine& line) {
    for (const int position : line.positions) {
        if (position < 0 || position >= int(controllers.size())) continue;
        SkeletalAnimController& controller = ControllerAt(position);
        const int id = currentDisplayMatrix.at(position % setup.reelCount).at(position / setup.reelCount);
        if (const Rig rig = Assets::FindRig(fmt::format("win/{}", id))) controller.SetBoneData(rig, "win");
        if (const float duration = controller.GetAnimationDuration(); duration > 0) return duration;
    }
    return options.wins.winSymbolLoopDuration;
}

Routine SlotView::ShowWins(std::vector<WinLine> lines, WinShow show) {
    KillWinTweens(true);
    std::erase_if(lines, [](const WinLine& line) { return line.positions.empty(); });
    if (lines.empty()) co_return;
    // Cleared before the routine starts: a flag left over from the last round would end the wait
    // below at once.
    winsReported = false;
    winAnimationRoutine = StartRoutine(PlayWinLinesSequentially(std::move(lines), show.isUnattended));
    // The second condition frees the caller when a new spin stops the routine before it has
    // reported.
    co_await WaitUntil([this] { return winsReported || !winAnimationRoutine; });
}

void SlotView::ShowLine(const WinLine& line) {
    audio->Play("win-line");
    for (std::size_t id = 0; id < paylineDrawings.size(); ++id) {
        const bool isActive = int(id) == line.lineId;
        paylineDrawings[id]->SetColor(isActive ? activeColor : normalColor);
        for (const Ref<Image>& marker : paylineMarkers[id])
            marker->SetSprite(Assets::GetSprite(isActive ? "line-marker-lit" : "line-marker"));
    }
    for (const int position : line.positions) {
        const int column = position % setup.reelCount, row = position / setup.reelCount;
        // Catches positions off the grid: -1 gives column -1, -3 gives row -1, and 9 gives row 3.
        if (column < 0 || row < 0 || row >= setup.rowCount) continue;
        Wins().CellAt(position).EnableWinBox();
        const int id = currentDisplayMatrix.at(column).at(row);
        SkeletalAnimController& controller = ControllerAt(position);
        const Rig rig = Assets::FindRig(fmt::format("win/{}", id));
        // A symbol without a rig keeps its still image and shows only the win box.
        if (!rig) continue;
        controller.SetBoneData(rig, "win");
        // The sevens are drawn a little off their centre.
        controller.GetNode().SetPosition({id >= 3 && id <= 5 ? 10.0f : 0.0f, 0});
        controller.Play(true);
        // The still image is hidden so that it does not show behind the rig. In a reel with a
        // blank middle that is the middle image, hence the mapped row.
        StripAt(column).ImageAt(GetVisualRow(column, row)).SetAlpha(0);
    }
}

// Returns lines, markers, rigs and images to their resting look. The win routine itself passes
// false between lines, because true would stop the very routine that is calling.
void SlotView::KillWinTweens(bool stopRoutine) {
    if (stopRoutine) winAnimationRoutine.Stop();
    for (std::size_t id = 0; id < paylineDrawings.size(); ++id) {
        paylineDrawings[id]->SetColor(normalColor);
        for (const Ref<Image>& marker : paylineMarkers[id]) marker->SetSprite(Assets::GetSprite("line-marker"));
    }
    for (const Ref<SkeletalAnimController>& controller : controllers) {
        controller->Stop();
        controller->GetNode().SetActive(false);
    }
    Wins().KillWinTweens();
    for (int column = 0; column < setup.reelCount; ++column)
        for (int row = 0; row < setup.rowCount; ++row) StripAt(column).ImageAt(row).SetAlpha(1);
}

Routine SlotView::PlayWinLinesSequentially(std::vector<WinLine> lines, bool isUnattended) {
    if (isUnattended) {
        // Unattended wins are reported only after every line has had its turn and the board is
        // cleared: two lines of 1.5 seconds hold the caller for 3.
        for (const WinLine& line : lines) {
            KillWinTweens(false);
            ShowLine(line);
            co_await Wait(GetWinLineSkeletalDuration(line));
        }
        KillWinTweens(false);
        winsReported = true;
        co_return;
    }
    if (lines.size() == 1) {
        winsReported = true;
        ShowLine(lines.front());
        // Never completes: the single line stays lit, and the endless loop below is not reached,
        // until KillWinTweens(true) stops the routine.
        co_await WaitUntil([] { return false; });
    }
    for (bool isFirstPass = true;; isFirstPass = false) {
        for (const WinLine& line : lines) {
            KillWinTweens(false);
            ShowLine(line);
            // Each line stays for three lengths of its animation, so two lines of 1.5 seconds are
            // reported after 9. Later passes run on without holding the caller.
            co_await Wait(3 * GetWinLineSkeletalDuration(line));
        }
        if (isFirstPass) winsReported = true;
    }
}

} // namespace Platform::Games::SL_QOVI
