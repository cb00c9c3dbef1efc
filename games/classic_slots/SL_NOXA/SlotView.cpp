#include "SlotView.h"

#include "kit/classic_slot/LineReelView.h"

namespace Platform::Games::SL_NOXA {
namespace {

constexpr int rowCount = 3;
constexpr int payLineCell = SlotView::VisibleResultStartIndex + 1;
constexpr int pictureCount = SlotView::ReelImageCount;

} // namespace

SlotView& SlotView::Build(Node& board, GameAudio& audio, ViewOptions options) {
    const float width = float(rowCount) * (options.cellSize.x + options.reelGap) - options.reelGap;
    Node& area = board.AddChild("Reels", {.size = {width, options.windowHeight}});
    return area.Add<SlotView>(area, audio, options);
}

SlotView::SlotView(Node& area, GameAudio& sounds, ViewOptions chosen) : options(chosen), audio(sounds) {
    area.Add<RectMask>();
    for (int column = 0; column < rowCount; ++column) BuildReel(area, column);

    ShadeDrums(area, Rgb(0x12060a, 0.85f), options.windowHeight * 0.24f);
    Node& line = Panel(area, "PayLine", {.anchor = Anchor::Across, .size = {0, 6}, .fill = Rgb(0xffd34d, 0.55f)});
    line.Add<CanvasGroup>(0.8f);

    const float reelX = options.cellSize.x + options.reelGap;
    anticipationObject =
        Picture(area, "Anticipation",
                {.at = {reelX, 0}, .size = {options.cellSize.x + 24, options.windowHeight}, .sprite = "tease"})
            .GetNode();
    winBoxObject =
        Picture(area, "WinBox", {.size = {area.Size().x + 20, options.cellSize.y + 20}, .sprite = "win-box"}).GetNode();
    stars = area.AddChild("StarRain", {.anchor = Anchor::Fill}).Add<StarRain>(RainOptions{.size = 56});
    DisableAllOverlays();
    currentDisplayMatrix = Matrix(rowCount, std::vector<int>(rowCount, 0));
}

void SlotView::BuildReel(Node& area, int column) {
    const float x = (float(column) - 1) * (options.cellSize.x + options.reelGap);
    Node& window = Panel(area, fmt::format("Reel{}", column),
                         {.at = {x, 0},
                          .size = {options.cellSize.x, options.windowHeight},
                          .fill = Gradient::Vertical(Rgb(0xfff6e4), Rgb(0xe9d6b4))});
    CylinderStrip& reel = reels.emplace_back(
        CylinderStrip::Build(window, ReelImageCount, options.cellSize, options.cellSize.y + options.symbolSpacing));
    reel.TakeTaps(this, VisibleResultStartIndex, rowCount, [this, column](int row) { OnSymbolClicked(column, row); });
    // Until a result decides, the strips show symbols of every kind.
    for (int cell = 0; cell < ReelImageCount; ++cell) SetImageSymbol(reel, cell, Random::Range(0, pictureCount));
}

void SlotView::Start() {
    for (CylinderStrip& reel : reels)
        for (int cell = VisibleResultStartIndex; cell < VisibleResultStartIndex + rowCount; ++cell)
            SetImageSymbol(reel, cell, Random::Range(1, pictureCount));
    for (CylinderStrip& reel : reels) reel.strip->SetY(options.case1StopY);
}

void SlotView::SetImageSymbol(CylinderStrip& reel, int cell, int id) {
    // The blank is the strip's own face; an id without a picture shows the first, silently.
    reel.Draw(cell, id, id == 0 ? Sprite() : SymbolPicture(id, pictureCount, true));
}

void SlotView::UpdateReelSpacing(CylinderStrip& reel, bool blank) const {
    reel.Space(options.cellSize.y + (blank ? options.gapSpacing : options.symbolSpacing));
}

float SlotView::GetTargetYForResult(const std::vector<int>& ids) const {
    const bool blank = ids.empty() || ids.front() == 0;
    return blank ? options.case2StopY : options.case1StopY;
}

bool SlotView::CurrentResultContainsZero() const {
    return std::ranges::any_of(currentDisplayMatrix,
                               [](const std::vector<int>& column) { return column.empty() || column.front() == 0; });
}

void SlotView::SetReelSymbols(int column, const std::vector<int>& ids, bool isInitial) {
    if (column < 0 || column >= int(reels.size())) return;
    CylinderStrip& reel = reels[column];
    const int line = ids.empty() ? 0 : ids.front();
    UpdateReelSpacing(reel, line == 0);
    if (isInitial) {
        reel.strip->SetY(GetTargetYForResult(ids));
        return;
    }
    if (line == 0) {
        // Nothing rests on the line: the three cells around the gap show symbols.
        for (int row = 0; row < rowCount; ++row)
            SetImageSymbol(reel, VisibleResultStartIndex + row, Random::Range(1, pictureCount));
        return;
    }
    SetImageSymbol(reel, payLineCell, line);
    const bool blanksAround = CurrentResultContainsZero();
    for (const int cell : {payLineCell - 1, payLineCell + 1})
        SetImageSymbol(reel, cell, blanksAround ? 0 : Random::Range(0, pictureCount));
}

void SlotView::SetInitialMatrix(const Matrix& matrix) {
    if (matrix.empty()) return;
    if (std::ranges::any_of(matrix, [](const std::vector<int>& column) { return column.size() != rowCount; })) return;
    currentDisplayMatrix = matrix;
    for (int column = 0; column < int(matrix.size()); ++column) {
        if (column < int(reels.size())) reels[column].curve = 1;
        SetReelSymbols(column, matrix[column], true);
    }
    ApplyCylindricalScaling();
}

void SlotView::ApplyCylindricalScaling() {
    CylinderCurve curve = options.curve;
    if (options.windowHeight > 0) curve.visibleHalfHeight = options.windowHeight / 2;
    // The line is where the line's cell rests when it shows a symbol.
    for (const CylinderStrip& reel : reels) reel.Bend(curve, options.case1StopY);
}

void SlotView::KillAllTweens() {
    for (CylinderStrip& reel : reels) reel.Halt();
}

void SlotView::DisableAllOverlays() {
    anticipationObject->SetActive(false);
    winBoxObject->SetActive(false);
    stars->StopStarRain();
    audio->Stop("tension");
}

// Turning

void SlotView::StartSpin() {
    if (isSpinning) return;
    isSpinning = true;
    KillAllTweens();
    DisableAllOverlays();
    for (int column = 0; column < int(reels.size()); ++column)
        reels[column].TurnAfter(this, float(column) * options.reelStartStagger,
                                [this, column] { StartReelCycle(column); });
}

void SlotView::StartReelCycle(int column) {
    reels.at(column).Turn(float(ReelImageCount - 3) * options.symbolHeight,
                          isTurbo() ? options.fastSpinSpeed : options.spinSpeed);
}

// Landing

Routine SlotView::Land(Matrix matrix, Landing landing) {
    if (!isSpinning) {
        currentDisplayMatrix = std::move(matrix);
        for (int column = 0; column < std::min(int(currentDisplayMatrix.size()), int(reels.size())); ++column) {
            SetReelSymbols(column, currentDisplayMatrix[column], false);
            reels[column].strip->SetY(GetTargetYForResult(currentDisplayMatrix[column]));
        }
        co_return;
    }
    CancelActiveStopSequence();
    currentDisplayMatrix = std::move(matrix);
    stopSpinRoutine = StartRoutine(StopSpinSequence(landing));
    co_await WaitWhile([this] { return isSpinning; });
}

void SlotView::Hurry() {
    if (!isSpinning || !stopSpinRoutine) return;
    // Every reel lands again, also those that stand already.
    CancelActiveStopSequence();
    stopSpinRoutine = StartRoutine(StopSpinSequence(Landing::Quick));
}

void SlotView::CancelActiveStopSequence() {
    stopSpinRoutine.Stop();
    for (const CylinderStrip& reel : reels) reel.landing.Stop();
    anticipationObject->SetActive(false);
    audio->Stop("tension");
    for (CylinderStrip& reel : reels)
        if (reel.motion.IsActive()) reel.motion.SetSpeed(1);
}

bool SlotView::ShouldPlayAnticipation() const {
    if (reels.size() < 3 || currentDisplayMatrix.size() < 3) return false;
    const std::vector<int>& first = currentDisplayMatrix[0];
    const std::vector<int>& second = currentDisplayMatrix[1];
    if (first.empty() || second.empty()) return false;
    return first.front() == Symbol2X && second.front() >= Symbol2X + 1 && second.front() <= Symbol2X + 3;
}

Routine SlotView::StopSpinSequence(Landing landing) {
    const int count = std::min(int(currentDisplayMatrix.size()), int(reels.size()));
    const bool quick = landing == Landing::Quick;
    const bool turbo = landing == Landing::Turbo;
    if (!quick && !turbo)
        co_await WaitUntil([this, count] {
            return std::all_of(reels.begin(), reels.begin() + count, [this](const CylinderStrip& reel) {
                return reel.cycles >= options.minSpinCyclesBeforeStop;
            });
        });
    const float stagger = quick   ? options.quickStopStagger
                          : turbo ? options.reelStopStagger * 0.5f
                                  : options.normalReelStopStagger;
    const float fall = options.stop.Seconds(quick || turbo);
    CylinderLanding plan{.count = count, .stagger = stagger, .settle = fall};
    // The third reel turns faster under the tease once the first two stand, and lands as it ends.
    if (!quick && ShouldPlayAnticipation())
        plan.tension = CylinderTension{.at = stagger * float(count - 2) + fall,
                                       .hold = options.anticipationDuration,
                                       .speed = options.anticipationSpeedMultiplier,
                                       .endsAtStop = true};
    co_await Wait(LandInTurn(
        *this, plan, [this](int column) -> CylinderStrip& { return reels.at(column); },
        [this, quickFalls = quick || turbo](int column) { StopSingleReel(column, quickFalls); },
        [this](bool shown) {
            anticipationObject->SetActive(shown);
            if (shown) audio->Play("tension");
            else audio->Stop("tension");
        }));

    audio->Stop("tension");
    anticipationObject->SetActive(false);
    isSpinning = false;
    KillAllTweens();
    for (int column = 0; column < count; ++column)
        reels[column].strip->SetY(GetTargetYForResult(currentDisplayMatrix[column]));
    ApplyCylindricalScaling();
}

void SlotView::StopSingleReel(int column, bool quick) {
    CylinderStrip& reel = reels.at(column);
    reel.Halt();
    const std::vector<int>& ids = currentDisplayMatrix.at(column);
    const float rest = GetTargetYForResult(ids);
    SetReelSymbols(column, ids, false);
    reel.curve = 1;
    audio->Play("reel-stop");
    if (std::ranges::any_of(ids, isWild)) audio->Play("reel-stop");
    reel.Land(*this, rest, options.symbolHeight, options.stop, quick);
}

// Wins and taps

Routine SlotView::ShowWins(std::vector<WinLine>, WinShow) {
    winBoxObject->SetActive(true);
    stars->PlayStarRain();
    audio->Play("win-box");
    co_return;
}

void SlotView::OnSymbolClicked(int column, int row) {
    if (isSpinning) return onSymbolTapped.Raise({.column = column, .row = row});
    const CylinderStrip& reel = reels.at(column);
    // A result of fewer reels than the strips leaves this reel's column out.
    const bool inResult = column < int(currentDisplayMatrix.size());
    const std::vector<int> none;
    const std::vector<int>& shown = inResult ? currentDisplayMatrix[column] : none;
    const bool offsets = std::abs(reel.strip->Position().y + 160) < 30 || (shown.size() > 2 && shown[1] != 0);
    // A blank beside the line opens the card too: what the init says it pays.
    onSymbolTapped.Raise(reel.TapOf(column, row, VisibleResultStartIndex + row, offsets));
}

} // namespace Platform::Games::SL_NOXA
