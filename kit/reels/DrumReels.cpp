/*
 * Runs a row of drums as one machine: it starts them together, lands them one after another and
 * marks the wins. StartSpin sets the free reels turning, and Land then gives each its own stop
 * routine, waits for them and finally puts each on its column. `currentDisplayMatrix` links the
 * steps: Land fills it before any reel stops, StopSingleReel reads its symbols there, and ShowWins
 * looks up there what to cover. Locked reels are left out of both starting and landing, and keep
 * their entries in it.
 */
#include "kit/reels/DrumReels.h"

#include "kit/reels/StripMotion.h"
#include "kit/widgets/Pulse.h"

namespace Kit {
namespace {

constexpr int rowCount = 3;
/// How long a reel may take to land after its stop is due.
constexpr float landingTimeout = 2.5f;

} // namespace

Node& DrumReels::BuildArea(Node& parent, const DrumOptions& options) {
    // Gaps lie only between reels, so one is taken off again: 3 * (356 + 20) - 20 = 1108.
    const float width = float(options.reelCount) * (options.reelSize.x + options.reelGap) - options.reelGap;
    return parent.AddChild("Reels", {.size = {width, options.reelSize.y}});
}

DrumReels::DrumReels(Node& area, GameAudio& audio, const DrumOptions& options) : options(options), audio(audio) {
    area.Add<RectMask>();
    for (int column = 0; column < options.reelCount; ++column) BuildReel(area, column);
    BuildPayline(area);
    Node& boxes = Group(area, "WinBoxes");
    // Boxes are stored row by row, so in three reels position 5 is column 2 of row 1.
    for (int position = 0; position < options.reelCount * rowCount; ++position)
        winBoxes.emplace_back(DrumWinBox::Build(boxes, options.symbolSize));

    ShadeDrums(area, Rgb(0x140804, 0.82f), options.reelSize.y * 0.27f);

    Matrix start(options.reelCount, std::vector<int>(rowCount));
    for (std::vector<int>& column : start)
        std::ranges::generate(
            column, [&] { return options.firstSymbolId + Random::Range(0, std::max(options.symbolCount, 1)); });
    // Comes last, since it clears the wins and so needs the boxes and the win line built. The
    // qualified name makes plain that no override in a derived class runs from this constructor.
    DrumReels::SetInitialMatrix(start);
}

void DrumReels::BuildReel(Node& area, int column) {
    // Counts from the centre, also for an even number of reels: three give -1, 0 and 1, four give
    // -1.5 to 1.5.
    const float fromMiddle = float(column) - float(options.reelCount - 1) / 2;
    Node& window = Panel(area, fmt::format("Reel{}", column),
                         {.at = {fromMiddle * (options.reelSize.x + options.reelGap), 0},
                          .size = options.reelSize,
                          .fill = Rgb(0xfff6e2),
                          .radius = 10,
                          .border = Rgb(0xd9bf94),
                          .borderWidth = 5});
    window.Add<Perspective>();
    const float side = column == 0 ? -1 : column == options.reelCount - 1 ? 1 : 0;
    Drum& drum = window.Add<Drum>(window, column, side, options);
    drum.onTouchDown.Add(this, [this] { audio->Play("reel-stop"); });
    drum.onTapped.Add(this, [this](const SymbolTap& tap) { onSymbolTapped.Raise(tap); });
    drums.emplace_back(drum);
}

void DrumReels::BuildPayline(Node& area) {
    Panel(area, "Payline", {.anchor = Anchor::Across, .size = {0, 5}, .fill = Rgb(0xd61f1f, 0.55f)});
    const Color gold = Rgb(0xffb400);
    winLineAnimation = Panel(area, "WinLine",
                             {.anchor = Anchor::Across,
                              .size = {-16, options.symbolSize + 24},
                              .fill = gold.WithAlpha(0.3f),
                              .radius = 30,
                              .border = gold,
                              .borderWidth = 8,
                              .glow = Rgb(0xff7a00)});
    Panel(*winLineAnimation, "Line", {.anchor = Anchor::Across, .size = {0, 10}, .fill = gold, .glow = Rgb(0xff7a00)});
    winLineAnimation->Add<Pulse>();
    winLineAnimation->SetActive(false);
}

bool DrumReels::IsWhole(const Matrix& matrix) const {
    return matrix.size() == drums.size() &&
           std::ranges::all_of(matrix, [](const std::vector<int>& column) { return column.size() == rowCount; });
}

void DrumReels::SetInitialMatrix(const Matrix& matrix) {
    // Nothing changes for a matrix that does not fit, whereas Land throws for one.
    if (!IsWhole(matrix)) return;
    KillWinTweens();
    currentDisplayMatrix = matrix;
    for (std::size_t column = 0; column < drums.size(); ++column) drums[column]->ShowInitial(matrix[column]);
}

// Takes effect when StartSpin or Land next lists the free reels. Land keeps the list from its
// start, so a lock set during a landing does not hold that reel back.
void DrumReels::SetLocked(int column, bool locked) {
    if (locked) lockedColumns.insert(column);
    else lockedColumns.erase(column);
}

std::vector<int> DrumReels::FreeColumns() const {
    std::vector<int> columns;
    for (int column = 0; column < int(drums.size()); ++column)
        if (!IsColumnLocked(column)) columns.push_back(column);
    return columns;
}

void DrumReels::StartSpin() {
    // A second call during a spin does nothing; it would otherwise wind the reels up again and set
    // their cycles back to 0.
    if (std::exchange(isSpinning, true)) return;
    KillWinTweens();
    audio->Play("spin-loop");
    // The delay goes by the column's place, not by its rank among the free ones: with reel 0
    // locked, reel 1 still waits 0.08 seconds.
    for (const int column : FreeColumns()) drums[column]->StartCycle(float(column) * options.reelStartStagger);
}

// The matrix is taken by value because the routine suspends and reads it again at its end.
Routine DrumReels::Land(Matrix matrix, Landing landing) {
    if (!IsWhole(matrix)) throw std::invalid_argument("the matrix does not fit the reels");
    const std::vector<int> columns = FreeColumns();
    for (const int column : columns) currentDisplayMatrix[column] = matrix[column];
    // Only a Hurry during this landing counts; one from before is dropped.
    isHurried = false;

    if (isSpinning) {
        const auto hasTurned = [&](int column) { return drums[column]->Cycles() >= options.minSpinCyclesBeforeStop; };
        const auto isLanding = [&](int column) { return reelStops[column].IsRunning(); };
        const auto allLanded = [&] { return std::ranges::none_of(columns, isLanding); };
        // Quick and turbo landings skip this wait. After a Hurry here, the flag stays set, so the
        // stops begun below are at once restarted as quick ones.
        if (landing == Landing::Normal)
            co_await WaitUntil([&] { return isHurried || std::ranges::all_of(columns, hasTurned); });
        float latest = 0;
        for (const int column : columns) {
            latest = std::max(latest, StopDelay(column, landing));
            RestartRoutine(reelStops[column], StopSingleReel(column, landing));
        }
        // The limit counts from the latest stop, not from now. Normal stops at 0, 0.25 and 0.5
        // seconds allow 3 seconds, and an override of StopDelay that holds a reel back extends it
        // likewise.
        co_await WaitUntil([&] { return isHurried || allLanded(); }, latest + landingTimeout);
        // Reels that have landed are left alone; the others begin again with the short delays and
        // the quick fall.
        for (const int column : columns)
            if (isHurried && isLanding(column))
                RestartRoutine(reelStops[column], StopSingleReel(column, Landing::Quick));
        if (isHurried) co_await WaitUntil(allLanded, landingTimeout);
        audio->Stop("spin-loop");
        isSpinning = false;
    }
    for (const int column : columns) {
        // Stopped first, so that a routine still waiting after a timeout cannot start a fall once
        // the reel is at rest. RestOn then gives the same end whether the reel landed, ran late or
        // never spun.
        reelStops[column].Stop();
        drums[column]->RestOn(matrix[column]);
    }
}

float DrumReels::StopDelay(int column, Landing landing) const {
    if (landing == Landing::Quick) return float(column) * options.quickStopStagger;
    // Reel 2 waits 0.5 seconds normally and 0.25 in turbo.
    return float(column) * options.reelStopStagger * (landing == Landing::Turbo ? 0.5f : 1);
}

Routine DrumReels::StopSingleReel(int column, Landing landing) {
    if (const float delay = StopDelay(column, landing); delay > 0) co_await Wait(delay);
    const std::vector<int> symbols = currentDisplayMatrix[column];
    if (std::ranges::count(symbols, setup.wildSymbolId) > 0) audio->Play("wild");
    co_await drums[column]->Land(symbols, landing != Landing::Normal);
}

Routine DrumReels::ShowWins(std::vector<WinLine> lines, WinShow show) {
    std::set<int> positions;
    // The set merges lines that cross, so a shared cell is covered once.
    for (const WinLine& line : lines) positions.insert(line.positions.begin(), line.positions.end());
    std::erase_if(positions, [this](int position) { return position < 0 || position >= int(winBoxes.size()); });
    // Returns before the clearing below, so a call without a usable position leaves the present
    // wins showing.
    if (positions.empty()) co_return;

    KillWinTweens();
    audio->Play("win");
    for (const int position : positions)
        CoverCell(position % options.reelCount, position / options.reelCount, !show.isUnattended);
    // Attended wins return at once and stay up until KillWinTweens, which the next StartSpin
    // calls. Unattended ones hold the routine for one loop and never light the line.
    if (!show.isUnattended) {
        winLineAnimation->SetActive(true);
        winLineAnimation->Require<Pulse>().StartPulse(1.012f, 0.4f);
        co_return;
    }
    co_await Wait(options.winSymbolLoopDuration);
    for (const Ref<DrumWinBox>& box : winBoxes) box->Settle();
    co_await Wait(0.15f);
}

void DrumReels::CoverCell(int column, int row, bool warnsWithoutRig) {
    const int id = currentDisplayMatrix[column][row];
    // Also guards the dereference below: GetSymbolImage is null for the middle row of a gap, whose
    // id is the blank and so no symbol.
    if (!drums[column]->IsSymbol(id)) return;
    DrumWinBox& box = *winBoxes[row * options.reelCount + column];
    box.Cover(*GetSymbolImage(column, row), id, options.winSymbolLoopDuration);
    // Only the lasting presentation tells of a symbol that has no rig; a single loop under autoplay plays its frames.
    if (warnsWithoutRig && !box.HasRig())
        Log::Warning("[SlotView] No Skeletal Data found for symbol ID: {0} on Col: {1}, Row: {2}", id, column, row);
}

void DrumReels::KillWinTweens() {
    for (const Ref<DrumWinBox>& box : winBoxes) box->Uncover();
    winLineAnimation->SetActive(false);
}

} // namespace Kit
