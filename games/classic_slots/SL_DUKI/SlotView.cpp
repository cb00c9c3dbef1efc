/*
 * Shows the three reels, lands results on them and presents their wins. SlotStrips moves the
 * symbols and hands its landing hooks to SlotView, which adds sounds, tease frames and symbol
 * animations. Both work from currentDisplayMatrix, which holds five rows for each reel, so shown
 * rows are shifted by ActiveRowStart before they index it or the strips. A spin runs from
 * StartSpin to the end of LandSpin, with isSpinning set throughout. KillWinTweens brings every win
 * effect back to rest and runs before each new spin.
 */
#include "SlotView.h"

namespace Platform::Games::SL_DUKI {
namespace {

// Ids 0 to 7, of which the last is the blank's: it has no win frames and is kept out of the
// passing symbols.
constexpr int symbolPictures = 8;

/// A symbol's frames, at the rate that they were drawn for; none for the blank.
Frames WinFrames(int id) {
    return id >= 0 && id < symbolPictures - 1 ? Frames::Named(fmt::format("win/{}", id)) : Frames{};
}

/// The rows of the way with that index, one for each reel: 0 to 26 count through them as a three-digit number.
std::vector<int> WayRows(int index) { return {index / 9 % 3, index / 3 % 3, index % 3}; }

/// The reels about the middle of the area, a column's width apart.
LineGrid GridOf(const ViewOptions& options) {
    // The gap between reels is what the column width leaves over: 376 - 350 = 26 pixels.
    return {3, 3, options.reelWidth, options.strips.columnWidth - options.reelWidth, options.strips.symbolHeight};
}

} // namespace

// The five rows must agree with the config's totalResponseRowCount, or FitsStrips turns down every
// matrix. The strips present no wins themselves, as SlotView does that.
BufferReelOptions StripOptions() {
    return {.reelCount = 3,
            .rowCount = 5,
            .shownRows = 3,
            .symbolHeight = 275,
            .columnWidth = 376,
            .anticipatesAsLandingBegins = true,
            // A stop ends when the last reel should have settled.
            .countsLandings = false,
            .glowSprite = "",
            .spinCue = "spin-start",
            .symbols = {.symbolCount = symbolPictures, .normalSymbolSize = {335, 275}},
            .presentsWins = false};
}

// Symbols on the strips are drawn by the view's own method, which also draws the copies for wins,
// so both look the same.
void SlotStrips::ApplySymbol(Image& image, int id) const { view.ApplySymbol(image, id); }

// The strips expect a set, but the view holds back one reel at most; -1 becomes the empty set.
std::set<int> SlotStrips::ComputeAnticipatedReels(const Matrix& result) const {
    const int reel = view.ComputeAnticipationReel(result);
    return reel < 0 ? std::set<int>{} : std::set<int>{reel};
}

void SlotStrips::OnReelStopping(int column) { view.OnReelStopping(column); }

void SlotStrips::OnReelLanded(int column) { view.OnReelLanded(column); }

SlotView& SlotView::Build(Node& board, GameAudio& audio, ViewOptions options) {
    Node& area = GridOf(options).AddArea(board);
    return area.Add<SlotView>(area, audio, options);
}

// Expects the area that Build made from the same options, since the grid is computed from them
// again here.
SlotView::SlotView(Node& area, GameAudio& sounds, ViewOptions chosen)
    : LineReelView({.loopSeconds = chosen.winFramesLoopDuration,
                    .phaseOneLoops = chosen.winSymbolLoopCount,
                    .triggerLoops = chosen.winSymbolLoopCount,
                    .lineLoops = chosen.winSymbolLoopCount,
                    .lastStageAllCells = false,
                    .linesCycleEndlessly = true,
                    .unattendedLoops = 1,
                    .runStartDelay = chosen.winLineBoxToAnimationDelay},
                   symbolPictures),
      options(chosen), grid(GridOf(chosen)), audio(sounds) {
    firstShownRow = options.strips.FirstShownRow();
    // The faces stand behind the strips and are what a blank, drawn fully transparent, lets
    // through.
    for (int column = 0; column < 3; ++column)
        Panel(area, fmt::format("Face{}", column),
              {.at = {grid.CellCentre(column, 1).x, 0},
               .size = {options.reelWidth, grid.Size().y},
               .fill = Gradient::Vertical(Rgb(0x2a0f3d), Rgb(0x14081f))});
    strips = area.Add<SlotStrips>(area, sounds, options.strips, *this);
    // Every picture but the blank passes by.
    strips->SetFillerRules({.excluded = {symbolPictures - 1}});
    // Every strip cell gets an animation, buffer rows included, so that stripFrames takes the same
    // column and row as DisplayImage.
    for (int column = 0; column < 3; ++column) {
        std::vector<Ref<ImageAnimation>>& frames = stripFrames.emplace_back();
        for (int row = 0; row < options.strips.rowCount; ++row)
            frames.emplace_back(strips->DisplayImage(column, row).GetNode().Add<ImageAnimation>());
    }
    // Taps arrive with the strip's row, while TapCell takes the shown row: with one buffer row
    // above, strip row 1 becomes 0.
    strips->onSymbolTapped.Add(this, [this](const SymbolTap& tap) { TapCell(tap.column, tap.row - ActiveRowStart()); });
    // Hidden until a landing teases their reel.
    BuildTeaseFrames(area, grid, 40);

    // Added after the strips and before the win cells, as it has to dim the reels but not the
    // winning copies.
    winDimOverlay = Panel(area, "WinDim", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.55f)});
    winCells = WinCells(area, grid, options.strips.symbols.normalSymbolSize);
    BuildWays(area);
    phase1TotalWinText = Text(area, "Phase1Total", {.size = {900, 170}, .text = "", .fontSize = 140});
    SpriteDigits(*phase1TotalWinText, "digits");
    // Zeros in the full size keep indexed reads within range until a real matrix comes.
    currentDisplayMatrix = Matrix(3, std::vector<int>(5, 0));
}

void SlotView::BuildWays(Node& area) {
    const Color gold = Rgb(0xffd34d);
    const auto style = [gold](UILineConnector& drawing, int) {
        drawing.lineColor = gold;
        drawing.glow = gold;
        drawing.roundCorners = drawing.roundEdges = true;
    };
    // By the way's row on the middle reel, on a plate of its own, as it may lie over the drawing.
    const auto plate = [this, gold](Node& parent, const std::string& name, int row) -> LineAmount {
        // The plate sits 0.36 of a symbol's height off the cell's centre, which is 99 pixels at
        // 275.
        Node& plate = Panel(parent, name,
                            {.at = grid.CellCentre(1, row) + Vec2(0, -options.strips.symbolHeight * 0.36f),
                             .size = {220, 70},
                             .fill = Color::Black.WithAlpha(0.75f),
                             .radius = 35,
                             .border = gold,
                             .borderWidth = 3});
        Label& amount = Text(plate, "Amount",
                             {.size = {200, 60}, .text = "0.00", .fontSize = 52, .font = Font::Bold, .color = gold});
        return {plate, amount};
    };
    ways = PayLines(area,
                    {.lineCount = wayCount,
                     .style = style,
                     .amountNames = {"WayAmountTop", "WayAmountMid", "WayAmountBottom"},
                     .buildAmount = plate},
                    [this](int column, int row) { return grid.CellCentre(column, row); });
    std::vector<std::vector<int>> rows;
    // Way 14 is 1 * 9 + 1 * 3 + 2, so it runs through rows 1, 1 and 2. The order must match the
    // server's line ids, which pick the way to show.
    for (int index = 0; index < wayCount; ++index) rows.push_back(WayRows(index));
    ways.Lay(rows, 3, 3);
}

void SlotView::Start() { KillWinTweens(); }

void SlotView::OnDestroy() { KillWinTweens(); }

// Columns are checked against both the config and the strips, as each has a row count of its own.
// An empty matrix does not fit either.
bool SlotView::FitsStrips(const Matrix& matrix, bool logs) const {
    if (int(matrix.size()) != strips->ReelCount()) {
        if (logs)
            Log::Error("SetReelSymbols: Invalid column index {}, max is {}", int(matrix.size()) - 1,
                       strips->ReelCount() - 1);
        return false;
    }
    for (const std::vector<int>& column : matrix)
        if (int(column.size()) != Config().totalResponseRowCount || int(column.size()) != strips->RowCount()) {
            if (logs)
                Log::Error("SetReelSymbols: Invalid visibleSymbolIds count {}, expected {}", column.size(),
                           Config().totalResponseRowCount);
            return false;
        }
    return true;
}

// Images are used again for other symbols, so sprite, size and alpha are all set each time;
// otherwise a symbol that follows a blank would stay invisible.
void SlotView::ApplySymbol(Image& image, int id) const {
    image.SetSprite(SymbolSprite(id));
    image.GetNode().SetSize(id == BonusId() ? options.bonusSymbolSize : options.strips.symbols.normalSymbolSize);
    image.SetAlpha(id == BlankId() ? 0 : 1);
}

void SlotView::SetInitialMatrix(const Matrix& matrix) {
    // A matrix that does not fit is dropped without a log, and the reels keep what they show.
    if (!FitsStrips(matrix)) return;
    currentDisplayMatrix = matrix;
    strips->SetInitialMatrix(matrix);
}

// Turning

void SlotView::StartSpin() {
    // A second call during a spin does nothing; the flag falls when LandSpin ends.
    if (isSpinning) return;
    isSpinning = true;
    KillWinTweens();
    // The first reel is left out because it is never held back: its own symbols are part of what
    // decides the tease.
    for (int column = 1; column < setup.reelCount; ++column) TeaseFrame(column).SetActive(false);
    strips->StartSpin();
}

// Counts bonus symbols in the shown rows of the first two reels. Two on the first and one on the
// second hold reel 1; two and none, or one and one, hold reel 2; one and none hold nothing. A
// negative bonus id counts as no bonus at all.
int SlotView::ComputeAnticipationReel(const Matrix& result) const {
    if (result.size() < 2) return -1;
    const auto bonuses = [&](int column) {
        return BonusId() < 0 ? 0 : int(ShownRowsOf(result[column], BonusId()).size());
    };
    const int first = bonuses(0), second = bonuses(1);
    const int count = int(result.size());
    if (first >= 2 && second >= 1) return 1;
    if (first >= 2) return count >= 3 ? 2 : -1;
    if (first + second >= 2 && count >= 3) return 2;
    return -1;
}

Routine SlotView::Land(Matrix matrix, Landing landing) {
    // A result that does not fit lands the reels on what they showed.
    if (!FitsStrips(matrix, true)) matrix = strips->DisplayMatrix();
    // Set before the strips land, because OnReelStopping and the stop animations read the new
    // symbols from here.
    currentDisplayMatrix = matrix;
    const bool quick = landing == Landing::Quick;
    if (!isSpinning) {
        co_await strips->Land(std::move(matrix), landing);
        if (quick)
            for (int column = 0; column < strips->ReelCount(); ++column) PlayStopAnimationsForColumn(column);
        co_return;
    }
    // The landing is the view's own, so that the spin ends with it also when the round stops waiting for it.
    RestartRoutine(landingRun, LandSpin(std::move(matrix), landing));
    co_await landingRun;
}

Routine SlotView::LandSpin(Matrix matrix, Landing landing) {
    co_await strips->Land(std::move(matrix), landing);
    // Cleared after the strips have finished, so StartSpin cannot begin a new spin over a running
    // landing.
    isSpinning = false;
}

void SlotView::OnReelStopping(int column) {
    const std::vector<int>& ids = currentDisplayMatrix.at(column);
    audio->Play("reel-stop");
    if (!ShownRowsOf(ids, WildId()).empty()) audio->Play("wild-land");
    if (!ShownRowsOf(ids, BonusId()).empty()) audio->Play("bonus-land");
    // The frame goes up on the next reel as this one stops, and OnReelLanded takes it down when
    // that reel has landed.
    if (strips->AnticipatedReels().contains(column + 1)) TeaseFrame(column + 1).SetActive(true);
}

void SlotView::OnReelLanded(int column) {
    if (column > 0) TeaseFrame(column).SetActive(false);
    PlayStopAnimationsForColumn(column);
}

void SlotView::PlayStopAnimationsForColumn(int column) {
    if (column >= int(currentDisplayMatrix.size())) return;
    for (const int row : ShownRowsOf(currentDisplayMatrix[column], WildId())) AnimateCell(column, row, 1);
}

// Takes a shown row and plays the symbol on its own reel. With loops above 0 a delay stops it, so
// 3 loops of 1.5 seconds last 4.5; with 0 it runs until KillWinTweens.
void SlotView::AnimateCell(int column, int row, int loops) {
    const int index = ActiveRowStart() + row;
    if (column >= strips->ReelCount() || index >= strips->RowCount()) return;
    const int id = currentDisplayMatrix.at(column).at(index);
    const Frames frames = WinFrames(id);
    // Leaving before the alpha is set keeps a blank invisible.
    if (frames.IsEmpty()) return;
    Image& image = strips->DisplayImage(column, index);
    const Ref<ImageAnimation> animation = stripFrames[column][index];
    Tweens::Kill(image.GetNode());
    image.SetAlpha(1);
    animation->textureArray = frames.textureArray;
    animation->AnimationSpeed = frames.AnimationSpeed;
    animation->StartAnimation();
    if (loops > 0)
        winTweens.push_back(Tweens::Delay(this, options.winSymbolLoopDuration * float(loops)).OnComplete([animation] {
            if (animation) animation->StopAnimation();
        }));
}

void SlotView::AnimateAllScatters(int loopCount) {
    // Clears earlier effects first, so the bonus symbols do not play along with an old win.
    KillWinTweens();
    if (BonusId() < 0) return;
    for (int column = 0; column < int(currentDisplayMatrix.size()); ++column)
        for (const int row : ShownRowsOf(currentDisplayMatrix[column], BonusId())) AnimateCell(column, row, loopCount);
}

// Wins

void SlotView::OnPhaseOneStarted(const std::vector<WinLine>& lines) {
    double total = 0;
    for (const WinLine& line : lines) total += line.winAmount;
    // Lines of 2.50 and 1.00 show 3.50. If they add up to nothing, the result's own win is shown,
    // or 0 when there is none.
    ShowPhase1TotalWin(total > 0 ? total : resultWin().value_or(total));
    audio->Play("win-phase1");
}

void SlotView::ShowPhase1TotalWin(double total) {
    phase1TotalWinText->SetText(ToSpriteText(FormatNumber(total, "0.00"), "0123456789.,"));
    AnimateTextScaleAppear(phase1TotalWinText->GetNode());
}

void SlotView::OnPhaseOneEnded() {
    // The tween must go before the scale is reset, or it would go on changing it. KillWinTweens
    // also calls this when no phase has run.
    Tweens::Kill(phase1TotalWinText->GetNode());
    phase1TotalWinText->GetNode().SetScale(1);
    phase1TotalWinText->GetNode().SetActive(false);
    // With no idle cycle to follow the reels brighten again; a feature's presentation takes over the dimmed reels.
    if (!round.featureTriggered() && round.isUnattended()) HideWinDim();
}

void SlotView::HideWinDim() {
    winDimOverlay->SetActive(false);
    winCells.layer->SetActive(false);
}

// Positions are the flat indices that ConvertWinningLines writes: 7 is row 2, column 1. False
// means that no copy is shown, as for a bonus symbol.
bool SlotView::BeginWinCell(int position, int) {
    const int row = position / 3;
    const std::optional<int> id = ShownId(position % 3, row);
    if (row >= Config().rowCount || !winCells.Has(position) || !id || *id == BonusId()) return false;
    Image& copy = *winCells.At(position).image;
    // The copy may still carry the tween, scale and alpha of an earlier win, so all are reset
    // before its frames begin.
    Tweens::Kill(copy.GetNode());
    ApplySymbol(copy, *id);
    copy.GetNode().SetScale(1);
    copy.SetAlpha(1);
    winCells.Begin(position, WinFrames(*id).textureArray);
    winDimOverlay->SetActive(true);
    return true;
}

void SlotView::SetWinCellTime(int position, double elapsed, float loopSeconds) {
    winCells.SetTime(position, elapsed, loopSeconds);
}

void SlotView::EndWinCell(int position) {
    if (!winCells.Has(position)) return;
    Tweens::Kill(winCells.At(position).image->GetNode());
    // The reels stay dimmed from one run to the next, also through one whose cells all stand on the reels.
    winCells.End(position);
}

void SlotView::ShowLinePresentation(const WinLine& line) {
    // The former way is hidden first, so an id out of range leaves no old drawing standing.
    HideLinePresentation();
    if (line.lineId < 0 || line.lineId >= wayCount)
        return Log::Warning("[SlotView] Win line index {} is outside winLineVisuals ({} entries) — no line shown.",
                            line.lineId, wayCount);
    // The row on the middle reel picks one of the three shared amounts: way 14 has row 1 there and
    // uses WayAmountMid.
    ways.Show(line.lineId, WayRows(line.lineId)[1], FormatNumber(line.winAmount, "0.00"));
}

void SlotView::KillWinTweens() {
    // The list is emptied before the tweens are killed, so nothing that a kill sets off can change
    // the list being walked.
    for (const Tween& tween : std::exchange(winTweens, {})) tween.Kill();
    StopWinPresentation();
    OnPhaseOneEnded();
    for (int column = 0; column < strips->ReelCount(); ++column)
        for (int row = 0; row < strips->RowCount(); ++row) {
            strips->DisplayImage(column, row).GetNode().SetScale(1);
            stripFrames[column][row]->StopAnimation();
        }
    // OnPhaseOneEnded may leave the dim up, for instance when a feature was triggered, so it is
    // taken down here in any case.
    HideWinDim();
}

std::optional<SymbolTap> SlotView::TappedSymbol(int column, int row) const {
    std::optional<SymbolTap> tap = LineReelView::TappedSymbol(column, row);
    // A tap on a blank is still reported with its cell, but with -1 for its symbol.
    if (tap && tap->symbolId == BlankId()) tap->symbolId = -1;
    return tap;
}

} // namespace Platform::Games::SL_DUKI
