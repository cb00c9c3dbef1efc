/*
 * Runs rounds and pauses by the device's clock and draws the panel for them. RunTournamentCycle
 * drives the phase through BeginActive and BeginCooldown and moves the player's rank during a
 * round; Update rewrites the countdown and the pool on each frame of a round; HandleSpinResult
 * adds the player's wins. Changes to the rows go through RefreshRows, which packs the state into a
 * Tournament for PopulateRows. The invented rivals are drawn anew only when the player's row
 * changes.
 */
#include "TournamentController.h"

#include "kit/slot_controller/Hud.h"
#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_GAVO {

constexpr int rowCount = 5;

TournamentController& TournamentController::Build(Node& board) {
    Node& panel = Panel(board, "Tournament", {.at = {-680, 30}, .size = {460, 810}, .style = PlateShape()});
    TournamentController& tournament = panel.Add<TournamentController>();
    Picture(panel, "Cup", {.at = {-172, 346}, .size = {72, 72}, .sprite = "trophy"});
    Title(panel, "Heading", {.at = {36, 346}, .size = {330, 60}, .text = "TOURNAMENT", .fontSize = 48});
    tournament.winText = Readout(
        panel, "Pool", {.at = {-108, 244}, .size = {200, 100}, .caption = "PRIZE POOL", .style = GoldText(panel, 52)});
    tournament.timerText = Readout(panel, "Timer", {.at = {108, 244}, .size = {200, 100}, .caption = "ENDS IN"});
    // Rows 104 high go down in steps of 113, from 122 to -330, with 9 between them.
    for (int row = 0; row < rowCount; ++row) tournament.rows.push_back(BuildRow(panel, float(122 - row * 113)));
    tournament.avatarPool = Assets::GetSprites("avatar");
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
    // Takes the same space as the amount and the points caption. PopulateRows shows either this
    // label or those two.
    row.winToRankLabel =
        Title(node, "WinToRank", {.at = {104, 0}, .size = {190, 60}, .text = "WIN TO RANK", .fontSize = 30}).GetNode();
    return row;
}

std::int64_t TournamentController::NowMs() { return Clock::Now().time_since_epoch().count(); }

// Rounds start at multiples of the cycle from the epoch. A start inside the pause draws a rank and a pool for the
// rows to show, but keeps the wins, and waits for the next round.
Routine TournamentController::RunTournamentCycle() {
    const std::int64_t cycle = std::int64_t(tournamentDurationSeconds + cooldownSeconds) * 1000;
    const std::int64_t active = std::int64_t(tournamentDurationSeconds) * 1000;
    // With both durations at zero the remainder below would divide by zero. The routine ends
    // instead, and the phase stays at Cooldown.
    if (cycle <= 0) co_return;
    while (true) {
        const std::int64_t now = NowMs();
        // Adding the cycle before the second remainder keeps the offset from going negative. With
        // a cycle of 330000, a clock at 1000000 gives an offset of 10000, a start at 990000 and an
        // end at 1290000.
        const std::int64_t offset = (now % cycle + cycle) % cycle;
        const std::int64_t cycleStart = now - offset;
        startTimeMs = cycleStart;
        endTimeMs = cycleStart + active;
        if (offset < active) {
            BeginActive();
            while (NowMs() < endTimeMs) {
                const double left = std::max(0.0, double(endTimeMs - NowMs()) / 1000);
                // Waits for the next rank step or the end of the round, whichever is sooner: with
                // 2.5 seconds left it waits 2.5, not 4. The floor of 0.1 makes the loop give way
                // even when almost nothing is left.
                co_await Wait(std::max(0.1, std::min(double(rankWalkInterval), left)));
                // The round may have run out during the wait. The rank then stays as it was for
                // the pause.
                if (NowMs() >= endTimeMs) break;
                StepRank();
                RefreshRows();
            }
        } else {
            PickPool();
            currentRank = Random::Range(rankMin, rankMax + 1);
        }
        BeginCooldown();
        while (NowMs() < cycleStart + cycle) co_await Wait(0.25);
    }
}

// The times must be set before this call, and the phase, win, rank and pool before RefreshRows,
// which reads them all.
void TournamentController::BeginActive() {
    phase = Phase::Active;
    accumulatedWin = 0;
    hasWon = false;
    // The upper bound is excluded for whole numbers, hence the added 1: by default, ranks 10 to 50
    // can all come up.
    currentRank = Random::Range(rankMin, rankMax + 1);
    PickPool();
    RefreshRows();
}

void TournamentController::BeginCooldown() {
    phase = Phase::Cooldown;
    timerText->SetText("TIMES UP");
    // Shows the full pool at once. Update leaves both texts alone outside a round, so this one and
    // the timer's stand until the next.
    winText->SetText(TextFormatter::FormatMoneyFixed2(targetPool));
    RefreshRows();
}

void TournamentController::PickPool() {
    startPool = Random::Range(float(poolStartMin), float(poolStartMax));
    // The target is drawn as a gain over the start: 250 with a gain of 15 gives 265.
    targetPool = startPool + Random::Range(float(poolTargetMin), float(poolTargetMax));
}

void TournamentController::StepRank() {
    // Moves up to three places either way by default and stops at the limits: 49 plus 3 becomes
    // 50.
    currentRank = std::clamp(currentRank + Random::Range(-rankWalkMaxStep, rankWalkMaxStep + 1), rankMin, rankMax);
}

double TournamentController::CurrentPool(std::int64_t now) const {
    // Also keeps the division below from meeting a duration of zero.
    if (tournamentDurationSeconds < 1) return targetPool;
    const double elapsed = std::clamp(double(now - startTimeMs) / 1000, 0.0, double(tournamentDurationSeconds));
    // Grows in a straight line: from 200 to 215 over 300 seconds, it stands at 207.5 after 150.
    return startPool + (targetPool - startPool) * elapsed / tournamentDurationSeconds;
}

void TournamentController::Update() {
    if (phase != Phase::Active) return;
    const std::int64_t now = NowMs();
    ApplyTimerText(std::max(0.0, double(endTimeMs - now) / 1000));
    winText->SetText(TextFormatter::FormatMoneyFixed2(CurrentPool(now)));
}

void TournamentController::ApplyTimerText(double seconds) {
    // Rounded up, so 61.2 seconds read 01:02 and 00:00 appears only when the time is up.
    const int whole = int(std::ceil(seconds));
    timerText->SetText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

void TournamentController::HandleSpinResult(double currentWinning) {
    // Wins that come in during the pause are not counted.
    if (phase != Phase::Active) return;
    if (currentWinning > 0) {
        hasWon = true;
        accumulatedWin += currentWinning;
    }
    RefreshRows();
}

void TournamentController::RefreshRows() {
    PopulateRows({.isActive = phase == Phase::Active,
                  .startTime = startTimeMs,
                  .endTime = endTimeMs,
                  .serverTime = NowMs(),
                  .durationSeconds = tournamentDurationSeconds,
                  .startPool = startPool,
                  .targetPool = targetPool,
                  .playerRank = currentRank,
                  .playerWinAmount = accumulatedWin});
}

void TournamentController::PopulateRows(const Tournament& tournament) {
    const int count = int(rows.size());
    if (count == 0) return;
    rowRanks.resize(count);
    const int rank = tournament.playerRank < 1 ? dummyBaseRank : tournament.playerRank;
    // On the podium the player stands in the row of that rank; further down, in the last row.
    const bool isOnPodium = rank < 4;
    // With five rows, rank 2 stands in row 1 and rank 37 in row 4, counted from 0.
    const int playerRow = std::clamp((isOnPodium ? rank : count) - 1, 0, count - 1);
    for (int index = 0; index < count; ++index) {
        // In a round the ranks run on without a gap through the player's: for rank 37 the rows
        // read 33 to 37. In the pause they read 1 to 4 and then 37, or 1 to 5 when the player is
        // on the podium.
        if (tournament.isActive) rowRanks[index] = rank - playerRow + index;
        else if (index < count - 1) rowRanks[index] = index + 1;
        else rowRanks[index] = isOnPodium ? count : rank;
    }
    // The stored row starts at -1, so the first call always draws the rivals. After that they keep
    // their faces and offsets for as long as the player's row stays the same.
    if (std::exchange(lastPlayerRowIndex, playerRow) != playerRow) RerollDummyData(playerRow);

    const bool offsetsMade = int(rowWinOffsets.size()) == count;
    for (int index = 0; index < count; ++index) {
        const TournamentRow& row = rows[index];
        const bool isPlayer = index == playerRow;
        row.rankText->SetText(fmt::format("#{}", rowRanks[index]));
        row.rankText->SetColor(isPlayer ? playerRankColor : otherRankColor);
        if (!avatarPool.empty() && int(rowAvatarIndices.size()) == count)
            row.avatar->SetSprite(avatarPool[rowAvatarIndices[index]]);
        row.youIndicator->SetActive(isPlayer);
        row.redOverlay->SetActive(isPlayer);
        // A rival's amount is the player's plus a fixed offset, so it moves with the player's
        // wins: 12 with an offset of 3.5 shows 15.5. Rows below the player stop at 0.
        const double win = isPlayer
                               ? tournament.playerWinAmount
                               : std::max(0.0, tournament.playerWinAmount + (offsetsMade ? rowWinOffsets[index] : 0));
        row.winValueText->SetText(TextFormatter::FormatMoney(win));
        // Only in a round does a player without a win see the prompt; the pause shows the amount
        // even at zero.
        const bool waitsForWin = isPlayer && tournament.isActive && !hasWon;
        row.winToRankLabel->SetActive(waitsForWin);
        row.pointsLabel->SetActive(!waitsForWin);
        row.winValueText->GetNode().SetActive(!waitsForWin);
    }
}

// Rows above the player always show more than the player, and rows below less.
void TournamentController::RerollDummyData(int playerRowIndex) {
    const int count = int(rows.size());
    rowAvatarIndices.resize(count);
    rowWinOffsets.resize(count);
    if (!avatarPool.empty())
        for (int& face : rowAvatarIndices) face = Random::Range(0, int(avatarPool.size()));
    const auto step = [this] { return double(Random::Range(dummyWinStepMin, dummyWinStepMax)); };
    rowWinOffsets[playerRowIndex] = 0;
    // Worked outwards from the player's 0, each row adding to its neighbour, which keeps the
    // amounts in the order of the ranks: steps of 2 and then 3 give offsets 5, 2, 0.
    for (int index = playerRowIndex - 1; index >= 0; --index) rowWinOffsets[index] = rowWinOffsets[index + 1] + step();
    for (int index = playerRowIndex + 1; index < count; ++index)
        rowWinOffsets[index] = rowWinOffsets[index - 1] - step();
}

} // namespace Platform::Games::SL_GAVO
