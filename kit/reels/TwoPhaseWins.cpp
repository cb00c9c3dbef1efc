#include "kit/reels/TwoPhaseWins.h"

namespace Kit {

TwoPhaseWins::TwoPhaseWins(Node& layer, ReelView& reels, GameAudio& audio, StripWinOptions options)
    : options(std::move(options)), reels(reels), audio(audio), total(layer.AddChild("Phase1TotalWin")) {
    Picture(*total, "Shade",
            {.size = {760, 340}, .sprite = "fx/glow", .color = Color::Black.WithAlpha(0.9f), .fit = Fit::Stretch});
    phase1TotalWinText = Title(*total, "Amount", {.size = {900, 200}, .fontSize = 170});
    total->SetActive(false);
}

int TwoPhaseWins::SymbolAt(int position) const {
    const Matrix& matrix = reels->DisplayMatrix();
    return matrix.at(position % matrix.size()).at(position / matrix.size());
}

std::vector<int> TwoPhaseWins::PositionsOf(int symbolId) const {
    std::vector<int> positions;
    for (int position = 0; position < int(cells.size()); ++position)
        if (SymbolAt(position) == symbolId) positions.push_back(position);
    return positions;
}

std::set<int> TwoPhaseWins::PositionsOf(const std::vector<WinLine>& lines) const {
    std::set<int> positions;
    for (const WinLine& line : lines) positions.insert(line.positions.begin(), line.positions.end());
    std::erase_if(positions, [this](int position) { return !IsOnGrid(position); });
    return positions;
}

Routine TwoPhaseWins::ShowWinLineAnimation(std::vector<WinLine> lines, WinShow show) {
    if (lines.empty()) co_return;
    KillWinTweens();
    presentation = StartRoutine(ShowTogether(std::move(lines), show));
    co_await RoutineHandle(presentation);
}

Routine TwoPhaseWins::ShowTogether(std::vector<WinLine> lines, WinShow show) {
    Log::Info("[PlayTwoPhaseWinLines] Phase 1: Showing all {0} winning icons at once for {1} win lines",
              PositionsOf(lines).size(), lines.size());
    double sum = 0;
    for (const WinLine& line : lines) sum += line.winAmount;
    phase1TotalWinText->SetText(options.formatAmount(sum > 0 ? sum : show.spinWin));
    AnimateTextScaleAppear(*total);
    audio->Play("win");
    co_await AnimateWinPositions(lines, show.isUnattended ? 1 : options.winSymbolLoopCount);
    Clear();
    if (!show.isUnattended && !show.featureFollows) presentation = StartRoutine(ShowInTurn(std::move(lines)));
}

Routine TwoPhaseWins::ShowInTurn(std::vector<WinLine> lines) {
    const bool showsAmounts = lines.size() >= 2;
    std::erase_if(lines, [](const WinLine& line) { return line.positions.empty(); });
    if (lines.empty()) co_return;
    for (std::size_t turn = 0;; ++turn) {
        const WinLine& line = lines[turn % lines.size()];
        Clear();
        if (const int first = line.positions.front(); showsAmounts && IsOnGrid(first))
            cells[first]->ShowWinLineText(options.formatAmount(line.winAmount));
        co_await AnimateWinPositions({line}, options.winSymbolLoopCount);
    }
}

Routine TwoPhaseWins::AnimateWinPositions(std::vector<WinLine> lines, int loops) {
    for (const Ref<StripCell>& cell : cells) cell->Dim(options.bystanders);
    bool hasFrames = false;
    for (const int position : PositionsOf(lines)) {
        StripCell& cell = *cells[position];
        cell.EnableWinBox();
        if (cell.Cover(SymbolAt(position))) hasFrames = true;
        else cell.Swell();
    }
    onLinesShown.Raise(lines);
    if (options.winLineBoxToAnimationDelay > 0) co_await Wait(options.winLineBoxToAnimationDelay);
    if (hasFrames) co_await PlayCovered(loops);
    else co_await Wait(options.winSymbolLoopDuration);
}

Routine TwoPhaseWins::PlayCovered(int loops) {
    const auto isCovered = [](const Ref<StripCell>& cell) { return cell->IsCovered(); };
    for (const Ref<StripCell>& cell : cells)
        if (isCovered(cell)) cell->PlayLoops(loops);
    co_await WaitUntil([&] { return std::ranges::none_of(cells, isCovered); });
}

void TwoPhaseWins::AnimateSymbolSingleLoop(int position, int loopCount) {
    StripCell& cell = CellAt(position);
    if (cell.Cover(SymbolAt(position))) cell.PlayFor(options.winSymbolLoopDuration * float(loopCount));
}

void TwoPhaseWins::AnimateAll(int symbolId, int loopCount) {
    KillWinTweens();
    for (const int position : PositionsOf(symbolId)) AnimateSymbolSingleLoop(position, loopCount);
}

void TwoPhaseWins::BoxAll(int symbolId) {
    KillWinTweens();
    audio->Play("win");
    for (const int position : PositionsOf(symbolId)) cells[position]->EnableWinBox();
}

Routine TwoPhaseWins::BoxAndAnimateAll(int symbolId, int loops) {
    BoxAll(symbolId);
    for (const int position : PositionsOf(symbolId)) cells[position]->Cover(symbolId);
    co_await PlayCovered(loops);
}

void TwoPhaseWins::KillWinTweens() {
    presentation.Stop();
    Clear();
}

void TwoPhaseWins::Clear() {
    for (const Ref<StripCell>& cell : cells) cell->Clear();
    total->SetActive(false);
    onCleared.Raise();
}

} // namespace Kit
