#include "TournamentController.h"

#include "kit/slot_controller/Hud.h"
#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_GAVO {

constexpr int tournamentDurationSeconds = 300;
constexpr int cooldownSeconds = 30;
constexpr int cycleSeconds = tournamentDurationSeconds + cooldownSeconds;
constexpr int rankMin = 10;
constexpr int rankMax = 50;
constexpr double rankWalkInterval = 4;
constexpr int rankWalkMaxStep = 3;
constexpr int rowCount = 5;

TournamentController& TournamentController::Build(Node& board) {
    Node& panel = Panel(board, "Tournament", {.at = {-680, 30}, .size = {460, 810}, .style = PlateShape()});
    TournamentController& tournament = panel.Add<TournamentController>();
    Picture(panel, "Cup", {.at = {-172, 346}, .size = {72, 72}, .sprite = "trophy"});
    Title(panel, "Heading", {.at = {36, 346}, .size = {330, 60}, .text = "TOURNAMENT", .fontSize = 48});
    tournament.winText = Readout(
        panel, "Pool", {.at = {-108, 244}, .size = {200, 100}, .caption = "PRIZE POOL", .style = GoldText(panel, 52)});
    tournament.timerText = Readout(panel, "Timer", {.at = {108, 244}, .size = {200, 100}, .caption = "ENDS IN"});
    for (int row = 0; row < rowCount; ++row) tournament.rows.push_back(BuildRow(panel, float(122 - row * 113)));
    return tournament;
}

TournamentController::TournamentRow TournamentController::BuildRow(Node& panel, float y) {
    Node& node = Panel(panel, "Row", {.at = {0, y}, .size = {420, 104}, .fill = Rgb(0xffffff, 0.08f), .radius = 20});
    TournamentRow row;
    row.redOverlay = Panel(
        node, "Overlay", {.anchor = Anchor::Fill, .fill = Rgb(0xff2d3d, 0.14f), .radius = 20, .border = Rgb(0xff4d5a)});
    row.rankText = Text(node, "Rank", {.at = {-152, 0}, .size = {96, 56}, .fontSize = 42, .font = Font::Display});
    row.avatar = Picture(node, "Avatar", {.at = {-54, 0}, .size = {84, 84}});
    row.youIndicator = Panel(node, "You", {.at = {-54, -34}, .size = {72, 28}, .fill = Rgb(0xe11d48), .radius = 14});
    Text(*row.youIndicator, "Text", {.text = "YOU", .fontSize = 20, .font = Font::Bold});
    row.winValueText = Text(node, "Amount", {.at = {104, 14}, .size = {180, 50}, .fontSize = 38, .font = Font::Bold});
    const TextStyle& caption = ThemeOf(node).caption;
    row.pointsLabel =
        Text(node, "Points", {.at = {104, -26}, .text = "POINTS", .fontSize = 18, .style = caption}).GetNode();
    row.winToRankLabel =
        Title(node, "WinToRank", {.at = {104, 0}, .size = {190, 60}, .text = "WIN TO RANK", .fontSize = 30}).GetNode();
    return row;
}

Routine TournamentController::RunTournamentCycle() {
    while (true) {
        startTime = Clock::Now() - Clock::Now().time_since_epoch() % std::chrono::seconds(cycleSeconds);
        DrawRankAndPool();
        isActive = Elapsed() < tournamentDurationSeconds;
        if (isActive) accumulatedWin = 0;
        while (Elapsed() < tournamentDurationSeconds) {
            RefreshRows();
            co_await Wait(std::clamp(tournamentDurationSeconds - Elapsed(), 0.1, rankWalkInterval));
            if (Elapsed() >= tournamentDurationSeconds) break;
            currentRank =
                std::clamp(currentRank + Random::Range(-rankWalkMaxStep, rankWalkMaxStep + 1), rankMin, rankMax);
        }

        isActive = false;
        timerText->SetText("TIMES UP");
        winText->SetText(TextFormatter::FormatMoneyFixed2(targetPool));
        RefreshRows();
        while (Elapsed() < cycleSeconds) co_await Wait(0.25);
    }
}

void TournamentController::DrawRankAndPool() {
    currentRank = Random::Range(rankMin, rankMax + 1);
    startPool = Random::Range(180.0f, 320.0f);
    targetPool = startPool + Random::Range(10.0f, 20.0f);
}

void TournamentController::Update() {
    if (!isActive) return;
    const double elapsed = std::clamp(Elapsed(), 0.0, double(tournamentDurationSeconds));
    const int left = int(std::ceil(tournamentDurationSeconds - elapsed));
    timerText->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    winText->SetText(
        TextFormatter::FormatMoneyFixed2(std::lerp(startPool, targetPool, elapsed / tournamentDurationSeconds)));
}

void TournamentController::HandleSpinResult(double currentWinning) {
    if (!isActive) return;
    accumulatedWin += std::max(currentWinning, 0.0);
    RefreshRows();
}

void TournamentController::RefreshRows() {
    const bool isOnPodium = currentRank < 4;
    const int playerRow = (isOnPodium ? currentRank : rowCount) - 1;
    if (std::exchange(lastPlayerRowIndex, playerRow) != playerRow) RerollDummyData(playerRow);
    for (int index = 0; index < rowCount; ++index) {
        const TournamentRow& row = rows[index];
        const bool isPlayer = index == playerRow;
        const bool waitsForWin = isPlayer && isActive && accumulatedWin <= 0;
        row.rankText->SetText(fmt::format("#{}", isActive || isPlayer ? currentRank - playerRow + index : index + 1));
        row.rankText->SetColor(isPlayer ? Rgb(0xff5a64) : Color::White);
        row.youIndicator->SetActive(isPlayer);
        row.redOverlay->SetActive(isPlayer);
        row.winValueText->SetText(TextFormatter::FormatMoney(std::max(0.0, accumulatedWin + row.winOffset)));
        row.winValueText->GetNode().SetActive(!waitsForWin);
        row.pointsLabel->SetActive(!waitsForWin);
        row.winToRankLabel->SetActive(waitsForWin);
    }
}

void TournamentController::RerollDummyData(int playerRow) {
    std::vector<Sprite> avatarPool = Assets::GetSprites("avatar");
    for (TournamentRow& row : rows) row.avatar->SetSprite(Random::Pick(avatarPool));
    const auto step = [] { return RoundHalfAway(Random::Range(0.5f, 5.0f), 2); };
    rows[playerRow].winOffset = 0;
    for (int index = playerRow - 1; index >= 0; --index) rows[index].winOffset = rows[index + 1].winOffset + step();
    for (int index = playerRow + 1; index < rowCount; ++index)
        rows[index].winOffset = rows[index - 1].winOffset - step();
}

} // namespace Platform::Games::SL_GAVO
