/*
 * Draws the reels, spins them and shows the wins. StartSpin sets the strips cycling and Update
 * moves them each frame; Land stores the answer and runs StopSequence, which stops the reels from
 * left to right. The answer is held as pending until each strip can take it out of sight, while
 * currentDisplayMatrix is what the stops and the wins read. isSpinning holds until the last reel
 * has dropped into place, and a new spin is refused until then. A player's stop only sets a flag,
 * which the waits check as they run.
 */
#include "SlotView.h"

#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_WUXA {
namespace {

constexpr int symbolPictures = 12;
// Eight fillers match one cycle of eight symbol heights, so they fill the window when the strip
// wraps. The two below cover the gap under the last row while a stopping strip stands 350 units
// high, as two symbols measure about 389.
constexpr int fillersAbove = 8, fillersBelow = 2;
constexpr Vec2 symbolSize{224, 186};

} // namespace

Color SlotView::LineColor(int lineIndex) {
    static const std::array palette{Rgb(0xffd34d), Rgb(0x5ee0ff), Rgb(0xff6b9a), Rgb(0x8dff6b), Rgb(0xc08bff),
                                    Rgb(0xff9a3c), Rgb(0x4dffc3), Rgb(0xff5252), Rgb(0x7aa2ff), Rgb(0xf2f27a)};
    if (lineIndex < 0 || lineIndex >= lineCount) return Color::White;
    return palette[std::size_t(lineIndex) % palette.size()];
}

SlotView& SlotView::Build(Node& board, GameAudio& audio, ViewOptions options) {
    Node& area = grid.AddArea(board);
    return area.Add<SlotView>(area, audio, options);
}

SlotView::SlotView(Node& reelArea, GameAudio& sounds, ViewOptions chosen)
    : LineReelView({.loopSeconds = chosen.winSymbolLoopDuration}, symbolPictures), options(chosen), audio(sounds),
      area(reelArea) {
    setup = {.reelCount = reelCount, .rowCount = rowCount};
    for (int column = 0; column < reelCount; ++column) BuildReel(reelArea, column);
    BuildTeaseFrames(reelArea, grid, 30);
    winLayer = Group(reelArea, "WinLayer");
    // Positions run row by row from the top left: position 7 is column 2, row 1. The win methods
    // split a position in the same way, so cells must be filled in this order.
    for (int position = 0; position < reelCount * rowCount; ++position) {
        const Vec2 at = grid.CellCentre(position % reelCount, position / reelCount);
        Node& cell = winLayer->AddChild(fmt::format("Cell{}", position), {.at = at, .size = symbolSize});
        Node& rig = Group(cell, "Rig");
        Image& box = Picture(cell, "WinBox", {.size = {reelWidth + 4, symbolHeight + 2}, .sprite = "win-box"});
        // The box lies over the symbol and must not catch the taps meant for it.
        box.raycastTarget = false;
        box.GetNode().SetActive(false);
        cells.push_back({box.GetNode(), rig.Add<SkeletalAnimController>(rig.Add<RigGraphic>())});
        rig.SetActive(false);
    }
    const auto style = [](UILineConnector& connector, int index) {
        connector.lineColor = LineColor(index);
        connector.thickness = 12;
        connector.useBorder = true;
        connector.borderColor = Color::Black.WithAlpha(0.6f);
        connector.borderWidth = 3;
        connector.roundCorners = true;
    };
    payLines = PayLines(reelArea,
                        {.lineCount = lineCount,
                         .style = style,
                         .amountNames = {"WinAmountTop", "WinAmountMid", "WinAmountLowerMid", "WinAmountBottom"},
                         .amountSize = {420, 96},
                         .amountFontSize = 84,
                         .amountMarkup = true},
                        [](int column, int row) { return grid.CellCentre(column, row); });
    // Matrices are indexed by column, then row. The zeros give it its full size, so a lookup
    // before the first result stays in range.
    currentDisplayMatrix = Matrix(reelCount, std::vector<int>(rowCount, 0));
}

void SlotView::BuildReel(Node& reelArea, int column) {
    Node& window = Panel(reelArea, fmt::format("Reel{}", column),
                         {.at = {grid.CellCentre(column, 0).x, 0},
                          .size = {reelWidth, rowCount * symbolHeight},
                          .fill = Gradient::Vertical(Rgb(0x1b2a2a).WithAlpha(0.85f), Rgb(0x0b1414).WithAlpha(0.9f)),
                          .clips = true});
    // This reference holds only until the next reel is added, which may move the vector's
    // elements; later code finds a reel by its column.
    Reel& reel = reels.emplace_back();
    reel.strip = window.AddChild("Strip");
    // The strip's origin is the window's centre, with the rows at 1.5, 0.5, -0.5 and -1.5 symbol
    // heights. The first filler stands at 2.5, directly above the top row, and the first one below
    // at -2.5.
    for (int index = 1; index <= fillersAbove; ++index)
        reel.fillers.emplace_back(Picture(*reel.strip, fmt::format("Filler{}", index),
                                          {.at = {0, (1.5f + float(index)) * symbolHeight}, .size = symbolSize}));
    for (int index = 0; index < fillersBelow; ++index)
        reel.fillers.emplace_back(
            Picture(*reel.strip, fmt::format("Below{}", index),
                    {.at = {0, (1.5f - float(rowCount + index)) * symbolHeight}, .size = symbolSize}));
    for (int row = 0; row < rowCount; ++row) {
        Image& image = Picture(*reel.strip, fmt::format("Cell{}", row),
                               {.at = {0, (1.5f - float(row)) * symbolHeight}, .size = symbolSize});
        reel.cells[row] = image;
        TakeTaps(image, column, row);
    }
}

void SlotView::OnDestroy() {
    // The routine and the tweens use this view, so they are ended before it goes.
    stopSequence.Stop();
    for (Reel& reel : reels) reel.drop.Kill();
    KillWinTweens();
}

void SlotView::OnConfigured() {
    // A line reaches from the frame's left edge to its right one.
    payLines.Lay(round.config().paylines, reelCount, rowCount, reelWidth / 2);
    SetInitialMatrix(RandomPayingGrid(2));
}

void SlotView::SetInitialMatrix(const Matrix& matrix) {
    // A matrix with another number of columns is ignored, and the reels keep what they show.
    if (int(matrix.size()) != reelCount) return;
    currentDisplayMatrix = matrix;
    for (int column = 0; column < reelCount; ++column) {
        SetResultSymbols(column, matrix[column]);
        for (const Ref<Image>& filler : reels[column].fillers) filler->SetSprite(SymbolSprite(Random::Range(2, 12)));
        reels[column].strip->SetY(0);
    }
}

// Turning

const SpinModeSettings& SlotView::Settings() const {
    switch (round.speed ? round.speed() : SpinSpeed::Normal) {
    case SpinSpeed::QuickSpin: return options.quick;
    case SpinSpeed::Turbo: return options.turbo;
    default: return options.normal;
    }
}

float SlotView::StopTimeScale() const {
    if (round.speed() != SpinSpeed::Turbo) return 1;
    // At the default speeds this is 2600 / 1800, about 1.44, which shortens the drop from 0.25 to
    // about 0.17 s. The inner limit prevents a division by zero; the outer one keeps turbo from
    // landing slower than normal.
    return std::max(options.turbo.movementSpeed / std::max(options.normal.movementSpeed, 1.0f), 1.0f);
}

// Turbo falls between this test and the next: it keeps its waits but gets no scatter tension.
bool SlotView::SkipsWaits() const { return manualStopRequested || round.speed() == SpinSpeed::QuickSpin; }

bool SlotView::AnticipationAllowed() const { return !manualStopRequested && round.speed() == SpinSpeed::Normal; }

void SlotView::StartSpin() {
    if (isSpinning) return;
    // What is left of the last round ends before the state is reset, so that no old routine, tween
    // or pending answer can act on the new spin.
    stopSequence.Stop();
    EndTeases(*audio);
    KillWinTweens();
    pendingResultMatrix.reset();
    manualStopRequested = false;
    isSpinning = true;
    audio->Play("spin-loop");
    for (Reel& reel : reels) {
        reel.drop.Kill();
        reel.cycles = 0;
        reel.prepared = reel.stopped = false;
        reel.cycling = true;
        reel.strip->SetY(0);
        for (const Ref<Image>& filler : reel.fillers) filler->SetSprite(SymbolSprite(Random::Range(0, 12)));
    }
}

void SlotView::Update() {
    if (!isSpinning) return;
    const float step = std::max(Settings().movementSpeed, 1.0f) * Clock::DeltaTime();
    for (int column = 0; column < reelCount; ++column) {
        Reel& reel = reels[column];
        if (!reel.cycling) continue;
        float y = reel.strip->Position().y - step;
        // At 95 % of a cycle the strip has moved 7.6 symbol heights, which puts the top result row
        // far below the window, so its symbols can change unseen.
        if (-y / cycleTravel >= 0.95f) ApplyPending(column, false);
        // A long frame may cross more than one cycle, and the remainder is kept so that the pace
        // holds: 2080 units from rest make one cycle and leave 523. The forced call lays an answer
        // that the 95 % test has not let through, before the result cells come back into view.
        while (y <= -cycleTravel) {
            y += cycleTravel;
            ApplyPending(column, true);
            ++reel.cycles;
        }
        reel.strip->SetY(y);
    }
    // A stop or a change of speed during the tension ends it in the same frame.
    if (!AnticipationAllowed()) EndTeases(*audio);
}

void SlotView::ApplyPending(int column, bool force) {
    Reel& reel = reels[column];
    // The answer is laid once in a spin: prepared stays set until StartSpin clears it.
    if (!isSpinning || reel.prepared || !pendingResultMatrix) return;
    if (column >= int(pendingResultMatrix->size()) || int((*pendingResultMatrix)[column].size()) != rowCount) return;
    if (!force && std::clamp(-reel.strip->Position().y / cycleTravel, 0.0f, 1.0f) < 0.95f) return;
    SetResultSymbols(column, (*pendingResultMatrix)[column]);
    reel.prepared = true;
}

Routine SlotView::Land(Matrix matrix, Landing landing) {
    if (ShowStanding(matrix)) co_return;
    // A second landing while the reels are stopping changes nothing, and the matrix of the first
    // one stands.
    if (stopSequence.IsRunning()) co_return;
    // Copied before the move: the stops and wins read this one, while the pending one waits for
    // the strips.
    currentDisplayMatrix = matrix;
    pendingResultMatrix = std::move(matrix);
    // A quick landing at another speed is the player's stop.
    if (landing == Landing::Quick && round.speed() != SpinSpeed::QuickSpin) Hurry();
    stopSequence = StartRoutine(StopSequence());
    // The wait keeps its own handle, so it follows this sequence even if stopSequence is replaced
    // later.
    const RoutineHandle sequence = stopSequence;
    co_await WaitWhile([sequence] { return sequence.IsRunning(); });
}

void SlotView::Hurry() {
    if (!isSpinning) return;
    manualStopRequested = true;
    EndTeases(*audio);
}

Routine SlotView::StopSequence() {
    const int scatter = round.config().scatterSymbolId;
    int landed = 0;
    for (int column = 0; column < reelCount; ++column) {
        // Only a count of exactly two brings tension. With scatters on reels 0 and 2, reel 3 is
        // teased; if it lands the third, reel 4 stops without tension.
        if (column > 0 && landed == 2 && AnticipationAllowed()) co_await PlayScatterAnticipation(column);
        co_await StopSingleReel(column);
        const std::vector<int>& ids = currentDisplayMatrix.at(column);
        landed += int(std::ranges::count(ids, scatter));
    }
    // StopSingleReel may return while its strip is still dropping, so the spin ends only when each
    // drop has reported its reel stopped.
    co_await WaitUntil([this] { return std::ranges::all_of(reels, &Reel::stopped); });
    isSpinning = false;
    audio->Stop("spin-loop");
}

Routine SlotView::StopSingleReel(int column) {
    Reel& reel = reels.at(column);
    // At normal speed the reel must cross a new cycle after this point: asked at cycle 5, it stops
    // at 6.
    const int cyclesAtRequest = reel.cycles;
    while (true) {
        // Even quick spin completes at least one cycle; only the player's stop skips that minimum.
        // In turbo the first reel still waits for a new cycle, and the later ones go without it.
        const bool enough = manualStopRequested || reel.cycles >= std::max(Settings().resetsBeforeStopping, 1);
        const bool boundary =
            SkipsWaits() || (round.speed() == SpinSpeed::Turbo && column > 0) || reel.cycles > cyclesAtRequest;
        if (enough && boundary) break;
        co_await NextFrame();
    }
    reel.cycling = false;
    // The strip is lifted above its rest to drop into place. Cycling must be off first, or Update
    // would keep moving it against the tween.
    reel.strip->SetY(dropHeight);
    ApplyPending(column, true);
    // Set again whatever ApplyPending did, so the reel lands on the answer even where the pending
    // one was not laid.
    SetResultSymbols(column, currentDisplayMatrix.at(column));
    // The callback takes its own copy, so its scatter sound depends on this landing's symbols
    // alone.
    const std::vector<int> ids = currentDisplayMatrix.at(column);
    const int scatter = round.config().scatterSymbolId;
    reel.drop = Tweens::MoveY(*reel.strip, 0, 0.25f / StopTimeScale())
                    .SetEase(Ease::OutBack)
                    .OnComplete([this, column, ids, scatter] {
                        reels[column].stopped = true;
                        audio->Play("reel-stop");
                        if (std::ranges::count(ids, scatter) > 0) audio->Play("scatter-land");
                    });
    // With waits skipped, the next reel starts its stop at once and the drops overlap.
    if (SkipsWaits()) co_return;
    const bool turbo = round.speed() == SpinSpeed::Turbo;
    // Turbo spaces its reels by half a cycle at normal speed, 0.5 * 1557 / 1800 or about 0.43 s.
    // Its last reel, with none to follow, waits about 0.14 s, and normal speed waits 0.2 s.
    const double wait = turbo && column < reelCount - 1
                            ? 0.5 * cycleTravel / std::max(options.normal.movementSpeed, 1.0f)
                            : 0.2 / StopTimeScale();
    double elapsed = 0;
    // A stop press or a switch to quick spin cuts the wait short at the next frame.
    while (elapsed < wait && !SkipsWaits()) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
    }
}

Routine SlotView::PlayScatterAnticipation(int column) {
    co_await Tease(
        *audio, column, options.scatterAnticipation.seconds, options.scatterAnticipation.fadeSeconds,
        [this] { return AnticipationAllowed(); },
        [this](Node& visual) {
            // The scale is reset so that a repeated tease does not grow from where the last one
            // stopped. The pulse loops without end, so it is listed in winTweens for KillWinTweens
            // to stop.
            visual.SetScale(1);
            winTweens.push_back(Tweens::Scale(visual, 1.04f, 0.3f).SetEase(Ease::InOutSine).SetLoops(-1, Loop::Yoyo));
        });
}

// Wins

bool SlotView::BeginWinCell(int position, int lineId) {
    const int column = position % reelCount, row = position / reelCount;
    const int id = currentDisplayMatrix.at(column).at(row);
    // An id outside the pictures gets an empty rig. If playback cannot begin, the method returns
    // before the still symbol is hidden, so the cell never goes blank.
    const Rig rig = id >= 0 && id < symbolPictures ? Assets::FindRig(fmt::format("win/{}", id)) : Rig{};
    Cell& cell = cells.at(position);
    cell.animation->SetBoneData(rig, "win");
    if (!cell.animation->BeginSynchronizedPlayback()) {
        cell.animation->EndSynchronizedPlayback();
        return false;
    }
    cell.animation->GetNode().Parent()->SetActive(true);
    // The still symbol is made transparent while the rig plays in its place; EndWinCell brings it
    // back.
    reels[column].cells[row]->SetAlpha(0);
    cell.box->SetActive(true);
    // All lines together are boxed in the first line's colour.
    cell.box->Require<Image>().SetColor(LineColor(std::max(lineId, 0)));
    return true;
}

void SlotView::SetWinCellTime(int position, double elapsed, float loopSeconds) {
    // The rig has no clock of its own here: cells given the same elapsed time and loop length play
    // in step.
    cells.at(position).animation->SetSynchronizedTime(elapsed, loopSeconds);
}

void SlotView::EndWinCell(int position) {
    // A position outside the grid is ignored.
    if (position < 0 || position >= int(cells.size())) return;
    const int column = position % reelCount, row = position / reelCount;
    Cell& cell = cells[position];
    cell.box->SetActive(false);
    cell.animation->EndSynchronizedPlayback();
    Image& image = *reels[column].cells[row];
    // Running tweens are killed before scale and alpha are restored, or they could overwrite the
    // restored values.
    Tweens::Kill(image.GetNode());
    image.GetNode().SetScale(1);
    image.SetAlpha(1);
    image.GetNode().SetActive(true);
}

void SlotView::ShowLinePresentation(const WinLine& line) {
    // The last line is hidden first, so a line without positions leaves none on show and plays no
    // sound.
    HideLinePresentation();
    if (line.positions.empty()) return;
    audio->Play("win-line");
    payLines.Show(line.lineId, WinAmountRow(line), ToSpriteText(FormatNumber(line.winAmount, "0.###"), "0123456789."));
}

void SlotView::KillWinTweens() {
    // The list is emptied before its tweens are killed, so no dead tween stays in it and the loop
    // runs over its own copy.
    for (const Tween& tween : std::exchange(winTweens, {})) tween.Kill();
    StopWinPresentation();
}

} // namespace Platform::Games::SL_WUXA
