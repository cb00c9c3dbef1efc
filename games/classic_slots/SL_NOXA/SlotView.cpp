#include "SlotView.h"

#include "kit/classic_slot/LineReelView.h"

namespace Platform::Games::SL_NOXA {
namespace {

constexpr int rowCount = 3;
constexpr int pictureCount = 12;
/// A cell's picture; the layout sets them closer around a symbol on the line, wider around a gap.
constexpr Vec2 cellSize{400, 390};
constexpr float windowHeight = 1090;

/// Heights and speeds in pixels, times in seconds. Three whole rows show: the line's symbol and those above and below.
CylinderOptions Options() {
    return {.reelSize = {cellSize.x, windowHeight},
            .reelGap = 34,
            .imageSize = cellSize,
            .symbolHeight = 100,
            .symbolPitch = cellSize.y - 40,
            .gapPitch = cellSize.y + 40,
            .imageCount = SlotView::ReelImageCount,
            .lineRow = 0,
            .spinSpeed = 4000,
            .stop = {.stopOvershootDistance = 50, .quickStopOvershoot = 20},
            .minSpinCyclesBeforeStop = 1,
            .fill = {.straddledBlank = 0},
            // Cells shrink away from the line, to 0.94 at the window's edge; the reels stay straight.
            .curve = {.visibleHalfHeight = windowHeight / 2,
                      .outerHalfHeight = 220,
                      .reelEdgeX = 0,
                      .reelOuterX = 0,
                      .atRestOnly = true}};
}

} // namespace

SlotView& SlotView::Build(Node& board, GameAudio& audio) {
    return CylinderReels::Build<SlotView>(board, audio, Options());
}

SlotView::SlotView(Node& area, GameAudio& sounds, const CylinderOptions& chosen) : CylinderReels(area, sounds, chosen) {
    currentDisplayMatrix = Matrix(rowCount, std::vector<int>(rowCount, 0));
}

Node& SlotView::BuildWindow(Node& area, int column, Vec2 at) {
    return Panel(area, fmt::format("Reel{}", column),
                 {.at = at, .size = options.reelSize, .fill = Gradient::Vertical(Rgb(0xfff6e4), Rgb(0xe9d6b4))});
}

void SlotView::BuildOverlays(Node& area) {
    ShadeDrums(area, Rgb(0x12060a, 0.85f), windowHeight * 0.24f);
    Node& line = Panel(area, "PayLine", {.anchor = Anchor::Across, .size = {0, 6}, .fill = Rgb(0xffd34d, 0.55f)});
    line.Add<CanvasGroup>(0.8f);

    Node& anticipationObject =
        Picture(area, "Anticipation",
                {.at = {cellSize.x + options.reelGap, 0}, .size = {cellSize.x + 24, windowHeight}, .sprite = "tease"})
            .GetNode();
    tensionFrame = anticipationObject;
    winBoxObject =
        Picture(area, "WinBox", {.size = {area.Size().x + 20, cellSize.y + 20}, .sprite = "win-box"}).GetNode();
    stars = area.AddChild("StarRain", {.anchor = Anchor::Fill}).Add<StarRain>(RainOptions{.size = 56});
    DisableAllOverlays();
}

void SlotView::Start() {
    for (int column = 0; column < rowCount; ++column) {
        for (int row = 0; row < rowCount; ++row)
            Draw(column, VisibleResultStartIndex + row, Random::Range(1, pictureCount));
    }
    for (int column = 0; column < rowCount; ++column) Strip(column).strip->SetY(case1StopY);
}

void SlotView::Draw(int column, int cell, int id) {
    // The blank is the strip's own face; an id without a picture shows the first, silently.
    Strip(column).Draw(cell, id, id == 0 ? Sprite() : SymbolPicture(id, pictureCount, true));
}

void SlotView::Fill(int column, const std::vector<int>& ids, FillTime when) {
    const int line = VisibleResultStartIndex + 1;
    // Until a result decides, the strips show symbols of every kind; the first matrix keeps them.
    if (when == FillTime::Built)
        for (int cell = 0; cell < options.imageCount; ++cell) Draw(column, cell, Random::Range(0, pictureCount));
    if (when != FillTime::Landing) return;
    const int shown = ids.empty() ? 0 : ids.front();
    if (shown == 0) {
        // Nothing rests on the line: the three cells around the gap show symbols.
        for (int row = 0; row < rowCount; ++row) Draw(column, line - 1 + row, Random::Range(1, pictureCount));
        return;
    }
    Draw(column, line, shown);
    const bool blanksAround = CurrentResultContainsZero();
    for (const int cell : {line - 1, line + 1}) Draw(column, cell, blanksAround ? 0 : Random::Range(0, pictureCount));
}

bool SlotView::CurrentResultContainsZero() const {
    return std::ranges::any_of(currentDisplayMatrix,
                               [](const std::vector<int>& reel) { return reel.empty() || reel.front() == 0; });
}

bool SlotView::ShouldPlayAnticipation() const {
    if (currentDisplayMatrix.size() < 3) return false;
    const std::vector<int>& first = currentDisplayMatrix[0];
    const std::vector<int>& second = currentDisplayMatrix[1];
    if (first.empty() || second.empty()) return false;
    return first.front() == Symbol2X && second.front() >= Symbol2X + 1 && second.front() <= Symbol2X + 3;
}

CylinderLanding SlotView::PlanLanding(int count, bool quick, bool turbo, bool) const {
    const float stagger = quick ? options.quickStopStagger : turbo ? options.reelStopStagger * 0.5f : normalStopStagger;
    const float fall = options.stop.Seconds(quick || turbo);
    CylinderLanding plan{.count = count, .stagger = stagger, .settle = fall};
    // The third reel turns faster under the tease once the first two stand, and lands as it ends.
    if (!quick && count >= 3 && ShouldPlayAnticipation())
        plan.tension = CylinderTension{.at = stagger * float(count - 2) + fall,
                                       .hold = options.tensionSpinExtraDuration,
                                       .speed = teaseSpeed,
                                       .endsAtStop = true};
    return plan;
}

Routine SlotView::Land(Matrix matrix, Landing landing) {
    const bool spinning = isSpinning;
    co_await CylinderReels::Land(std::move(matrix), landing);
    if (spinning) co_await NextFrame();
}

// Wins and taps

void SlotView::DisableAllOverlays() {
    CylinderReels::DisableAllOverlays();
    winBoxObject->SetActive(false);
    stars->StopStarRain();
}

Routine SlotView::ShowWins(std::vector<WinLine>, WinShow) {
    winBoxObject->SetActive(true);
    stars->PlayStarRain();
    audio->Play("win-box");
    co_return;
}

void SlotView::OnSymbolClicked(int column, int row) {
    if (isSpinning) return onSymbolTapped.Raise({.column = column, .row = row});
    const CylinderStrip& reel = Strip(column);
    // A result of fewer reels than the strips leaves this reel's column out.
    const bool inResult = column < int(currentDisplayMatrix.size());
    const std::vector<int> none;
    const std::vector<int>& shown = inResult ? currentDisplayMatrix[column] : none;
    const bool offsets = std::abs(reel.strip->Position().y + 160) < 30 || (shown.size() > 2 && shown[1] != 0);
    // A blank beside the line opens the card too: what the init says it pays.
    onSymbolTapped.Raise(reel.TapOf(column, row, VisibleResultStartIndex + row, offsets));
}

} // namespace Platform::Games::SL_NOXA
