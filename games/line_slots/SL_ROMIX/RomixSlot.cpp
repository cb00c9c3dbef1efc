#include "RomixSlot.h"

#include <charconv>

namespace Platform::Games::SL_ROMIX {
namespace {

constexpr int rows = 5;
constexpr int reelCount = 3;
constexpr float anticipationExtraSpinDuration = 1.5f;
constexpr float paylineAllTogetherDuration = 1.5f;
constexpr float paylineHoldDuration = 1.5f;
constexpr float pinballFlashDuration = 2;
constexpr float pinballFlashHalfCycle = 0.3f;
constexpr float pinballFlashMinAlpha = 0.2f;
/// The edge rows lean away from the viewer, far unless the reel's top symbol is the blank.
constexpr float edgeTilt = 50;
constexpr float blankEdgeTilt = 10;

int ReadId(const std::string& text, int symbols) {
    int id = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    Expect(error == std::errc{} && end == text.data() + text.size(), "a symbol id");
    Expect(id >= 0 && id < symbols, "a known symbol");
    return id;
}

/// Half-cycles of the trigger flash: the nearest whole number, halves to even, at least two, and even.
int FlashHalfCycles() {
    int count = int(std::nearbyint(pinballFlashDuration / pinballFlashHalfCycle));
    count = std::max(count, 2);
    return count % 2 == 0 ? count : count + 1;
}

} // namespace

RomixSlot::RomixSlot(const Cabinet& cabinet, SlotOptions options, RomixParts parts)
    : SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    awards = std::make_unique<Awards>(*this);
}

void RomixSlot::Awake() {
    SlotBehaviour::Awake();
    controls.Turbo_Button->GetNode().SetActive(false);
    controls.FSBoard_Object->SetActive(false);
    parts.LineWinPanel->SetActive(false);
    // Nothing can be pressed before the first init, which frees the group.
    controls.ToggleButtonGrp(false);
}

void RomixSlot::Bets::ReadFeatures(const Json& init) {
    slot.features = init["features"].IsNull() ? RomixFeatures{} : ReadMessage<RomixFeatures>(init["features"]);
    const Json& symbols = init["uiData"]["paylines"]["symbols"];
    slot.parts.interface->InitialiseUI(
        symbols.IsNull() ? std::vector<PaySymbol>{} : ReadMessage<std::vector<PaySymbol>>(symbols), slot.features);
}

void RomixSlot::Bets::ShowFirstTexts() {
    slot.controls.ToggleButtonGrp(true);
    // Until the first spin the reels show blanks in the second and fourth rows and anything else around them.
    SymbolGrid start;
    for (int row = 0; row < rows; ++row) {
        std::vector<int>& ids = start.emplace_back();
        for (int reel = 0; reel < reelCount; ++reel)
            ids.push_back(row % 2 == 1 ? blank : Random::Range(1, slot.reels->Shape().symbols));
    }
    slot.reels->Show(start);
    slot.displayLines.clear();
    for (const PayLine& line : slot.initialData.gameData.lines) {
        PayLine padded;
        for (const int row : line) padded.push_back(row + 1);
        slot.displayLines.push_back(std::move(padded));
    }
    slot.parts.lines->SetLines(slot.displayLines);
    // The machine's own lines carry the group that the trigger's flash fades; a line that a wider init adds has none.
    for (int line = 0; line < std::min(slot.parts.fadingLines, int(slot.displayLines.size())); ++line)
        if (Node* graphic = slot.LineGraphic(line)) graphic->GetOrAdd<CanvasGroup>();
}

Node* RomixSlot::LineGraphic(int line) const {
    return parts.lines->GetNode().Find(fmt::format("Pictures/PayoutLine{}", line + 1));
}

void RomixSlot::Bets::RefreshPays() { slot.parts.interface->SetBet(TotalBet()); }

double RomixSlot::Bets::TotalBet() const {
    const std::vector<double>& bets = slot.initialData.gameData.bets;
    if (slot.BetCounter < 0 || slot.BetCounter >= int(bets.size())) return 0;
    return bets[slot.BetCounter] * (slot.features.baseCoinValue > 0 ? slot.features.baseCoinValue : 1);
}

SpinResult RomixSlot::ReadResult(const Json& message) {
    Expect(message["payload"].IsObject(), "payload");
    spin = ReadMessage<SpinAnswer>(message["payload"]);
    const int symbols = reels->Shape().symbols;
    SpinResult read;
    Expect(spin.reels.size() == rows, "five rows");
    for (const std::vector<std::string>& row : spin.reels) {
        Expect(row.size() == reelCount, "three reels");
        std::vector<int>& ids = read.matrix.emplace_back();
        for (const std::string& text : row) ids.push_back(ReadId(text, symbols));
    }
    for (const WinningLine& line : spin.winningLines) {
        Expect(line.lineIndex >= 0 && line.lineIndex < int(initialData.gameData.lines.size()), "a known line");
        Expect(line.positions.size() <= reelCount, "a line's reels");
        read.wins.push_back({.line = line.lineIndex, .positions = line.positions});
    }
    Expect(spin.features.pinball.shotsRemaining >= 0, "the bonus's shots");
    read.winAmount = spin.totalWin;
    return read;
}

void RomixSlot::Lines::ClearWins() {
    slot.PaylineRoutine.Stop();
    slot.parts.interface->SkipWinSequences();
    slot.parts.LineWinPanel->SetActive(false);
    slot.parts.lines->DisableFrameHideLayout();
    slot.parts.lines->ResetPayoutLines();
}

void RomixSlot::ReelSteps::PlaceResult() {
    slot.reels->Show(slot.result.matrix);
    TiltEdgeRows(*slot.reels, slot.result.matrix, {.degrees = edgeTilt, .blankDegrees = blankEdgeTilt, .blank = blank});
}

// Each spin runs the ticker's next message over the reels. The reels' loop sounds until the last has landed.
Routine RomixSlot::ReelSteps::StartReels() {
    slot.parts.interface->ShowTicker();
    slot.audio->PlayWLAudio("spin");
    co_await ReelsOf::StartReels();
}

// Not before 1.5 s after the start unless stop is pressed, then five frames, or one after the stop.
Routine RomixSlot::ReelSteps::HoldReels() {
    co_await ReelsOf::HoldReels();
    // Auto spin ends with a trigger, so that the controls come back once the bonus is over.
    if (slot.spin.features.pinball.triggered) slot.runs->StopAutoSpin();
}

Routine RomixSlot::ReelSteps::StopReel(int reel) {
    if (slot.spin.features.pinball.triggered && reel == reelCount - 1) co_await Wait(anticipationExtraSpinDuration);
    slot.reels->StopReel(reel);
    slot.audio->Play("reelStop");
    const bool hasPinball = std::ranges::any_of(
        slot.result.matrix, [reel](const std::vector<int>& row) { return row.at(reel) == pinball; });
    if (hasPinball) slot.audio->Play("pinballIcon");
    co_await Wait(slot.StopSpinToggle ? 0 : slot.options.stopGap);
}

Routine RomixSlot::Tail() {
    audio->StopWLAaudio();
    for (int row = 0; row < rows; ++row)
        for (int reel = 0; reel < reelCount; ++reel) reels->At({row, reel}).StartAnimation(false);
    const bool triggered = spin.features.pinball.triggered;
    // With a trigger the lines show together only, and the flash follows.
    if (result.winAmount > 0)
        RestartRoutine(PaylineRoutine,
                       CyclePaylines(*parts.lines, *reels, result.wins,
                                     {.togetherSeconds = paylineAllTogetherDuration,
                                      .holdSeconds = paylineHoldDuration,
                                      .loopsLines = !triggered,
                                      // A line's number pointed at meanwhile shows and hides its own picture.
                                      .aloneApart = true,
                                      .onLineAlone = [this](const Win& win, bool shown) { ShowLineWin(win, shown); }}));
    Settle();
    ShowWin(0);
    parts.interface->PlaySpinWin(result.winAmount);
    if (!triggered) co_return;

    co_await PaylineRoutine;
    co_await WaitUntil([this] { return !parts.interface->IsWinSequenceActive(); });
    audio->Play("flash");
    co_await FlashPinballTrigger(FindPinballLines());
    co_await parts.pinball->Play({.shots = spin.features.pinball.shotsRemaining,
                                  .betIndex = BetCounter,
                                  .lineBet = LineBet(),
                                  .totalBet = TotalBet()},
                                 features.pinball);
    // The controls come back as the bonus's win begins to be celebrated; no round starts until it has been.
    parts.interface->PlayBonusWinSequence(parts.pinball->TotalBonusWin());
    OnBonusComplete();
}

// The line's own win, in the glyphs, level with the line's first cell; the last entry of a line counts.
void RomixSlot::ShowLineWin(const Win& win, bool shown) {
    parts.LineWinPanel->SetActive(false);
    if (!shown) return;
    const std::vector<Cell> cells = parts.lines->CellsOf(win.line, FirstReels(1));
    const auto entry = std::find_if(spin.winningLines.rbegin(), spin.winningLines.rend(),
                                    [&win](const WinningLine& line) { return line.lineIndex == win.line; });
    if (cells.empty() || entry == spin.winningLines.rend()) return;
    parts.LineWinText.SetText(FormatNumber(entry->payout, "F2"));
    Node& panel = *parts.LineWinPanel;
    panel.SetPosition({panel.Position().x, reels->CentreOf(cells.front()).y});
    panel.SetActive(true);
}

// Every line of the init, not only the winning ones, whose three cells all hold the pinball.
std::vector<int> RomixSlot::FindPinballLines() const {
    std::vector<int> found;
    for (int line = 0; line < int(displayLines.size()); ++line) {
        const PayLine& cells = displayLines[line];
        bool all = !cells.empty();
        for (int reel = 0; reel < int(cells.size()) && all; ++reel) {
            const int row = cells[reel];
            all = row >= 0 && row < rows && reel < reelCount && result.matrix[row][reel] == pinball;
        }
        if (all) found.push_back(line);
    }
    return found;
}

Routine RomixSlot::FlashPinballTrigger(std::vector<int> lines) {
    if (lines.empty()) {
        Log::Warning("[PinballBonus] Backend triggered the bonus but no active line has three id-11 symbols — "
                     "skipping flash.");
        co_return;
    }
    // A cell that two lines share fades once.
    std::vector<Ref<Node>> cells;
    std::vector<Ref<CanvasGroup>> groups;
    for (const int line : lines) {
        parts.lines->ShowLineApart(line, true);
        if (Node* graphic = LineGraphic(line)) {
            if (CanvasGroup* group = graphic->Get<CanvasGroup>()) groups.emplace_back(*group);
            else
                Log::Warning(
                    "[PinballBonus] Line graphic '{}' has no CanvasGroup: it shows without flashing until it is "
                    "given one.",
                    graphic->Name());
        }
        for (const Cell cell : parts.lines->CellsOf(line, FirstReels(reelCount))) {
            const Ref<Node> node = reels->At(cell).GetNode();
            if (std::ranges::find(cells, node) == cells.end()) cells.push_back(node);
        }
    }
    const int halves = FlashHalfCycles();
    for (const Ref<Node>& cell : cells)
        Tweens::Fade(*cell, pinballFlashMinAlpha, pinballFlashHalfCycle).SetLoops(halves, Loop::Yoyo);
    for (const Ref<CanvasGroup>& group : groups) {
        group->alpha = pinballFlashMinAlpha;
        Tweens::Fade(*group, 1, pinballFlashHalfCycle).SetLoops(halves, Loop::Yoyo);
    }
    co_await Wait(pinballFlashHalfCycle * float(halves));
    for (const Ref<Node>& cell : cells) {
        Tweens::Kill(cell.Get());
        cell->GetOrAdd<CanvasGroup>().alpha = 1;
    }
    for (const Ref<CanvasGroup>& group : groups) {
        if (!group) continue;
        Tweens::Kill(group.Get());
        group->alpha = 1;
    }
    for (const int line : lines) parts.lines->ShowLineApart(line, false);
}

// The balance of the bonus's last answer, which may leave too little for the bet; the win starts again from nothing,
// the bonus's total having had its own count.
void RomixSlot::OnBonusComplete() {
    Settle(false);
    ShowWin(0);
    bets->CompareBalance();
}

} // namespace Platform::Games::SL_ROMIX
