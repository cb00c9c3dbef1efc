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
    for (int row = 0; row < rowCount; ++row) tournament.rows.push_back(BuildRow(panel, float(122 - row * 113)));
    panel.SetActive(false);
    return tournament;
}

TournamentController::TournamentRow TournamentController::BuildRow(Node& panel, float y) {
    Node& node = Panel(panel, "Row", {.at = {0, y}, .size = {420, 104}, .fill = Rgb(0xffffff, 0.08f), .radius = 20});
    TournamentRow row{.node = node};
    row.redOverlay = Panel(
        node, "Overlay", {.anchor = Anchor::Fill, .fill = Rgb(0xff2d3d, 0.14f), .radius = 20, .border = Rgb(0xff4d5a)});
    row.rankText = Text(node, "Rank", {.at = {-152, 0}, .size = {96, 56}, .fontSize = 42, .font = Font::Display});
    row.avatar = Picture(node, "Avatar", {.at = {-54, 0}, .size = {84, 84}});
    row.youIndicator = Panel(node, "You", {.at = {-54, -34}, .size = {72, 28}, .fill = Rgb(0xe11d48), .radius = 14});
    Text(*row.youIndicator, "Text", {.text = "YOU", .fontSize = 20, .font = Font::Bold});
    const TextStyle& caption = ThemeOf(node).caption;
    row.nameText = Text(node, "Name", {.at = {104, 30}, .size = {190, 28}, .fontSize = 22, .style = caption});
    row.winValueText = Text(node, "Amount", {.at = {104, -2}, .size = {180, 44}, .fontSize = 34, .font = Font::Bold});
    row.pointsLabel =
        Text(node, "Points", {.at = {104, -34}, .text = "POINTS", .fontSize = 16, .style = caption}).GetNode();
    row.winToRankLabel =
        Title(node, "WinToRank", {.at = {104, 0}, .size = {190, 60}, .text = "WIN TO RANK", .fontSize = 30}).GetNode();
    return row;
}

void TournamentController::Show(const Json& message) {
    const Json* given = message.Find("tournament");
    if (!given || given->IsNull()) return;
    tournament = ReadMessage<Tournament>(*given);
    receivedAt = Clock::Now();
    GetNode().SetActive(true);
    RefreshRows();
    Update();
}

std::int64_t TournamentController::ServerNow() const {
    const std::int64_t sentAt = tournament.serverTime ? tournament.serverTime : tournament.currentTime;
    const std::int64_t since = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Now() - receivedAt).count();
    return sentAt ? sentAt + since : Clock::Now().time_since_epoch().count();
}

void TournamentController::Update() {
    const std::int64_t now = ServerNow();
    if (!tournament.isActive || now >= tournament.endTime) {
        timerText->SetText("TIMES UP");
        winText->SetText(TextFormatter::FormatMoneyFixed2(tournament.targetPool));
        return;
    }
    const std::int64_t left = (tournament.endTime - now + 999) / 1000;
    timerText->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    const double elapsed = double(now - tournament.startTime) / 1000;
    const double part = tournament.durationSeconds < 1 ? 1 : std::clamp(elapsed / tournament.durationSeconds, 0.0, 1.0);
    winText->SetText(
        TextFormatter::FormatMoneyFixed2(tournament.startPool + (tournament.targetPool - tournament.startPool) * part));
}

void TournamentController::RefreshRows() {
    const int rank = tournament.playerRank;
    // A player among the first rows stands in the row of that rank, and one further down in the last row, under the
    // leaders.
    const int playerRow = rank >= 1 && rank <= rowCount ? rank - 1 : rowCount - 1;
    const TopPlayer player{.score = tournament.playerWinAmount};
    for (int index = 0; index < rowCount; ++index) {
        const TournamentRow& row = rows[index];
        if (index == playerRow) {
            FillRow(row, rank >= 1 ? fmt::format("#{}", rank) : "#-", player, true);
            continue;
        }
        const bool listed = std::size_t(index) < tournament.topPlayers.size();
        row.node->SetActive(listed);
        if (listed) FillRow(row, fmt::format("#{}", index + 1), tournament.topPlayers[index], false);
    }
}

void TournamentController::FillRow(const TournamentRow& row, std::string rank, const TopPlayer& player, bool isPlayer) {
    row.node->SetActive(true);
    row.rankText->SetText(std::move(rank));
    row.rankText->SetColor(isPlayer ? Rgb(0xff5a64) : Color::White);
    row.youIndicator->SetActive(isPlayer);
    row.redOverlay->SetActive(isPlayer);
    row.nameText->SetText(isPlayer ? "" : player.name);
    // A face for each player that stays with them from message to message.
    const std::vector<Sprite> avatars = Assets::GetSprites("avatar");
    std::size_t face = 0;
    for (const char letter : isPlayer ? std::string() : player.id) face = face * 31 + std::uint8_t(letter);
    if (!avatars.empty()) row.avatar->SetSprite(avatars[face % avatars.size()]);
    const bool waitsForWin = isPlayer && tournament.isActive && player.score <= 0;
    row.winValueText->SetText(TextFormatter::FormatMoney(std::max(0.0, player.score)));
    row.winValueText->GetNode().SetActive(!waitsForWin);
    row.pointsLabel->SetActive(!waitsForWin);
    row.winToRankLabel->SetActive(waitsForWin);
}

} // namespace Platform::Games::SL_GAVO
