#include "RegattaSlot.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_VUXO {
namespace {

/// A big win, in total bets.
constexpr double bigWinTimes = 5;
constexpr int randomSymbols = 11;

bool IsAnimated(int id) {
    return id == RegattaSlot::ship || id == RegattaSlot::coin || id == RegattaSlot::wild || id == RegattaSlot::feature;
}

} // namespace

RegattaSlot::RegattaSlot(const Cabinet& cabinet, SlotOptions options, RegattaParts parts)
    : SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    winLines = std::make_unique<Lines>(*this);
}

void RegattaSlot::Awake() {
    SlotBehaviour::Awake();
    parts.FS_Button->onClick.Add(this, &RegattaSlot::FlipSlot);
    parts.FSPanel_Object->SetActive(false);
    HideWildReels();
}

// The init's features carry the count of lines and the awards of the paytable; its game data the base bet.
void RegattaSlot::Bets::ReadFeatures(const Json& message) {
    RegattaFeatures read = Required<RegattaFeatures>(message, "features");
    Expect(read.freeSpin.counts.size() >= read.freeSpin.mults.size(), "a count for every free-spin multiplier");
    const std::optional<double> base = message["gameData"]["baseBet"].ToDouble();
    Expect(base.has_value() && *base > 0, "a base bet");
    const int reelCount = slot.reels->Options().reels, rows = slot.reels->Options().rows;
    for (const Json& line : message["gameData"]["lines"].Items()) {
        Expect(int(line.Size()) == reelCount, "a row on every reel of each line");
        for (const Json& row : line.Items()) Expect(row.AsInt(-1) >= 0 && row.AsInt(-1) < rows, "a row of the grid");
    }
    slot.init = std::move(read);
    slot.baseBet = *base;
    slot.parts.PayCalculator->SetLineCount(slot.init.numberOfLines);
}

void RegattaSlot::Bets::ShowFirstTexts() {
    slot.y_string = slot.initialData.gameData.lines;
    slot.Shuffle(*slot.parts.normal);
    slot.Shuffle(*slot.parts.storm);
}

void RegattaSlot::Shuffle(Reels& deck) const {
    for (int reel = 0; reel < deck.Options().reels; ++reel)
        for (int row = 0; row < deck.Options().rows; ++row)
            ApplyLayout(deck, {row, reel}, Random::Range(0, randomSymbols));
}

double RegattaSlot::Bets::TotalBet() const { return BetsOf::TotalBet() * slot.baseBet; }

void RegattaSlot::Bets::RefreshPays() {
    slot.parts.Info_text->SetText(fmt::format("{} BASE BET x {} BET MULTIPLIER = {} TOTAL BET",
                                              FormatNumber(slot.baseBet), FormatNumber(slot.LineBet()),
                                              FormatNumber(TotalBet(), "F3")));
    // The awards are the init's; a bet change writes them again as they were.
    slot.parts.uiManager->PopulateSymbolsPayout(slot.initialData.symbols, slot.LineBet(), slot.init, true);
}

// The matrix comes reel by reel, each top row first; an empty text leaves its cell as it is. A result without its
// payload is one that won nothing on no line.
SpinResult RegattaSlot::ReadResult(const Json& message) {
    const Json& payload = message["payload"];
    Expect(payload.IsObject() || payload.IsNull(), "payload");
    Expect(message["player"]["balance"].ToDouble().has_value(), "a balance");
    const GridShape shape = reels->Shape();
    SymbolGrid grid(shape.reels);
    for (int reel = 0; reel < shape.reels; ++reel) {
        for (int row = 0; row < shape.rows; ++row) {
            const Json& text = message["matrix"][reel][row];
            Expect(text.IsString() || text.IsNumber(), "a symbol in every cell");
            if (text.IsString() && text.AsString().empty()) {
                grid[reel].push_back(-1);
                continue;
            }
            const std::optional<int> id = text.ToInt();
            Expect(id && *id >= 0 && *id < shape.symbols, "a known symbol in every cell");
            grid[reel].push_back(*id);
        }
    }
    std::vector<LineWin> wins =
        payload["lineWins"].IsNull() ? std::vector<LineWin>{} : Required<std::vector<LineWin>>(payload, "lineWins");
    for (const LineWin& win : wins) {
        Expect(win.lineIndex >= 0 && win.lineIndex < std::ssize(initialData.gameData.lines), "a known line");
        for (const int reel : win.positions) Expect(reel >= 0 && reel < shape.reels, "a reel");
    }
    RegattaFeatures read =
        message["features"].IsNull() ? RegattaFeatures{} : ReadMessage<RegattaFeatures>(message["features"]);
    for (const int reel : read.wildCols) Expect(reel >= 0 && reel < shape.reels, "a wild reel");

    byReel = std::move(grid);
    lineWins = std::move(wins);
    features = std::move(read);
    return {.winAmount = payload["winAmount"].AsDouble()};
}

void RegattaSlot::Lines::ClearWins() {
    slot.WinningsAnim(false);
    slot.HideWildReels();
    slot.parts.normal->StopAnimations();
    slot.parts.storm->StopAnimations();
    slot.parts.PayCalculator->ResetLines();
}

void RegattaSlot::HideWildReels() {
    for (const std::vector<WildReel>* deck : {&parts.Wildreels_Object, &parts.FSWildreels_Object})
        for (const WildReel& reel : *deck) {
            reel.wild->SetActive(false);
            reel.border->SetActive(false);
        }
}

// The stake counts down as the first reel starts, and each free spin counts itself off.
Routine RegattaSlot::ReelSteps::StartReels() {
    slot.reels = slot.playsStorm ? slot.parts.storm : slot.parts.normal;
    if (slot.playsStorm) {
        slot.parts.flip->UpdateUI(--slot.FreeSpinCounter, 0);
    } else {
        slot.SlotBehaviour::Debit();
    }
    co_await ReelsOf::StartReels();
}

void RegattaSlot::ReelSteps::PlaceResult() {
    for (int reel = 0; reel < std::ssize(slot.byReel); ++reel)
        for (int row = 0; row < std::ssize(slot.byReel[reel]); ++row)
            if (const int id = slot.byReel[reel][row]; id >= 0) slot.ApplyLayout(*slot.reels, {row, reel}, id);
}

void RegattaSlot::ApplyLayout(Reels& deck, Cell cell, int id) const {
    SymbolCell& symbol = deck.At(cell);
    symbol.SetSymbol(id);
    Node& node = symbol.GetNode();
    node["Backing"].SetActive(id == coin);
    const Vec2 size = node.Size();
    Node& picture = node["Symbol"];
    Image& image = picture.Require<Image>();
    const bool tall = id == 0 || id == wild, wide = id == feature;
    image.fit = tall ? Fit::Stretch : Fit::Contain;
    const Vec2 drawn = tall   ? Vec2{size.x * 0.98f, size.y * 1.5f}
                       : wide ? Vec2{size.x * 1.45f, size.y * 1.4f}
                              : SymbolSize(size);
    picture.SetSize(drawn);
    picture.SetPosition(WithinWindow(deck, cell, {wide ? size.x * 0.06f : 0, 0}, drawn));
    if (tall || wide) node.SetAsLastSibling();
}

// A picture larger than its cell stands over its neighbours, but a cell at the window's edge holds it inside the
// window, so that no part of it (a wild's banner, a scatter's ribbon) is cut away.
Vec2 RegattaSlot::WithinWindow(const Reels& deck, Cell cell, Vec2 offset, Vec2 drawn) {
    const Vec2 half = deck.GetNode().Size() * 0.5f, centre = deck.CentreOf(cell);
    const auto held = [](float at, float reach, float limit) {
        return std::clamp(at, std::min(0.0f, -limit + reach), std::max(0.0f, limit - reach));
    };
    const Vec2 at = centre + offset;
    return Vec2{held(at.x, drawn.x * 0.5f, half.x), held(at.y, drawn.y * 0.5f, half.y)} - centre;
}

// The winning cells are always the sunny deck's, also while the storm deck plays.
void RegattaSlot::Lines::StartGameAnimation(Cell cell) {
    SymbolCell& symbol = slot.parts.normal->At(cell);
    if (IsAnimated(symbol.Id())) symbol.StartAnimation(false);
}

Routine RegattaSlot::Tail() {
    std::vector<WildReel>& overlays = playsStorm ? parts.FSWildreels_Object : parts.Wildreels_Object;
    for (const int reel : features.wildCols) {
        overlays.at(reel).wild->SetActive(true);
        overlays.at(reel).border->SetActive(true);
    }
    co_await Wait(0.1f);
    if (result.winAmount > 0) {
        audio->PlayWLAudio("win");
        WinningsAnim(true);
    }
    winLines->CheckPayoutLineBackend();
    if (playsStorm) parts.flip->UpdateUI(FreeSpinCounter, result.winAmount);
    Settle();
    co_await CheckWinPopups();
    co_await TakeFreeSpinAward();
    co_await EndOfSpin();
}

void RegattaSlot::Lines::CheckPayoutLineBackend() {
    if (slot.lineWins.empty()) {
        Log::Info("Here");
        slot.lineShowed = true;
        return;
    }
    slot.lineShowed = false;
    const std::vector<PayLine>& lines = slot.initialData.gameData.lines;
    std::vector<Cell> cells;
    for (const LineWin& win : slot.lineWins)
        for (const int reel : win.positions)
            if (const Cell cell{lines.at(win.lineIndex).at(reel), reel};
                std::ranges::none_of(cells, [&](Cell seen) { return seen.row == cell.row && seen.reel == cell.reel; }))
                cells.push_back(cell);
    for (const LineWin& win : slot.lineWins) {
        const PayLine& line = slot.y_string.at(win.lineIndex);
        slot.parts.PayCalculator->GeneratePayoutLinesBackend(line, int(line.size()), int(win.positions.size()));
    }
    for (const Cell cell : cells) StartGameAnimation(cell);
    const auto pauses = [this] {
        return slot.playsStorm || slot.features.freeSpin.isAdded || slot.features.freeSpin.isTriggered ||
               slot.IsAutoSpin();
    };
    slot.parts.PayCalculator->StartLinesRoutine(pauses, [this] { slot.lineShowed = true; });
}

Routine RegattaSlot::CheckWinPopups() {
    if (!ReachesMultiple(result.winAmount, bigWinTimes, TotalBet())) co_return;
    audio->PlayWLAudio("megaWin");
    co_await parts.bigWin->BigWinSequence(result.winAmount);
}

Routine RegattaSlot::WaitForLines() {
    if (lineShowed) co_return;
    co_await WaitUntil([this] { return lineShowed; });
    parts.PayCalculator->ResetLines();
}

// An award while spins are left only sets the count, unless the server marks the spins as added.
Routine RegattaSlot::TakeFreeSpinAward() {
    const FreeSpin& award = features.freeSpin;
    if (!award.isTriggered && !award.isAdded) co_return;
    co_await WaitForLines();
    FreeSpinCounter = award.freeSpinCount;
    const bool wasAuto = IsAutoSpin();
    if (award.isAdded) {
        parts.flip->UpdateUI(FreeSpinCounter, 0);
        parts.flip->ExtraFSPopup(FreeSpinCounter);
    } else if (!playsStorm) {
        co_await WaitRealtime(1);
        parts.PayCalculator->ResetLines();
        playsStorm = true;
        runs->BeginFreeSpinRun();
        parts.flip->FreeSpinProcessStart(FreeSpinCounter, TotalBet());
        EnableFreespins();
        Shuffle(*parts.storm);
    }
    if (wasAuto) co_await Wait(0.1f);
}

Routine RegattaSlot::EndOfSpin() {
    if (playsStorm && FreeSpinCounter <= 0) LeaveStorm();
    // In auto spin and free spins the next spin waits until the lines have been shown once.
    if ((playsStorm || IsAutoSpin()) && !lineWins.empty()) {
        co_await WaitForLines();
    } else {
        co_await WaitRealtime(1);
    }
}

void RegattaSlot::LeaveStorm() {
    playsStorm = false;
    parts.flip->FreeSpinProcessStop();
    // Played by hand, the controls are the player's again as the last free spin ends, and reach the player with the
    // bar as the slot turns back; auto spin that ran before comes back with the run's end.
    if (runs->ResumesAutoSpin()) return;
    runs->EndFreeSpinRun();
    // Behind the disconnection popup they stay off, as everywhere.
    if (!session->IsLost()) controls.ToggleButtonGrp(true);
}

void RegattaSlot::EnableFreespins() {
    parts.FS_Text->SetText(fmt::format("{}\nfree spins awarded", features.freeSpin.freeSpinCount));
    ui->RaiseAwards();
    parts.FSPanel_Object->SetActive(true);
    FS_Tween = After(this, 1.2, [this] { FlipSlot(); }, TimeBase::Real);
}

void RegattaSlot::DisableFreeSpins() {
    parts.FSPanel_Object->SetActive(false);
    FS_Tween.Cancel();
}

void RegattaSlot::FlipSlot() {
    DisableFreeSpins();
    parts.flip->FlipMySlot([this] { StartFreeSpinRoutine(); });
}

void RegattaSlot::StartFreeSpinRoutine() { RestartRoutine(Freespintweenroutine, FreeSpinRoutine()); }

Routine RegattaSlot::FreeSpinRoutine() {
    while (FreeSpinCounter >= 1) {
        co_await WaitWhile([this] { return IsSpinning(); });
        co_await runs->SpinAndPause();
        co_await WaitRealtime(0.5);
    }
    // The last spins may have failed before their end could turn the slot back.
    if (playsStorm) LeaveStorm();
    co_await Wait(6);
    // A spin played by hand meanwhile may have won a run of its own, which this one must not end.
    if (playsStorm) co_return;
    reels = parts.normal;
    runs->EndFreeSpinRun();
}

} // namespace Platform::Games::SL_VUXO
