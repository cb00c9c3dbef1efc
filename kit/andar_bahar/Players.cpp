/*
 * Shows the richest players, the winners and the player's own panel, and tells where on the table
 * a given player sits. Leaderboard updates pass through SetOtherplayerData and Fill into the rows,
 * which remember their player's name. PlaceOf later searches those names, so both must use the
 * server's spelling. The amount won floats up from the own panel in playtheCoin.
 */
#include "kit/andar_bahar/Players.h"

#include "kit/andar_bahar/FormatHelper.h"

namespace Kit::AndarBahar {
namespace {

constexpr int boardRows = 4;
constexpr float nameY = 16, amountY = -20;
constexpr Vec2 startPoscoin{0, 110};

/// A column at one side of the table.
std::vector<Ref<PlayerData>> BuildBoard(Node& layer, const char* name, const char* icon, float columnX) {
    Node& board = Group(layer, name);
    Node& heading = board.AddChild("Heading", {.at = {columnX, 340}});
    Picture(heading, "Icon", {.at = {0, 24}, .size = {76, 76}, .sprite = icon});
    Title(heading, "Title", {.at = {0, -36}, .size = {160, 44}, .text = ToUpper(name), .fontSize = 34});
    std::vector<Ref<PlayerData>> rows;
    for (int index = 0; index < boardRows; ++index) {
        // The rows stand at 220, 116, 12 and -92, which leaves 16 between plates 88 high.
        Node& row = Panel(board, "Row", {.at = {columnX, 220 - index * 104}, .size = {224, 88}, .style = Plate(44)});
        // Rows stay hidden until SetData gives them a player.
        row.SetActive(false);
        rows.emplace_back(row.Add<PlayerData>(row));
    }
    return rows;
}

} // namespace

PlayerData::PlayerData(Node& row) {
    PlayerIcon = Picture(row, "Avatar", {.at = {-68, 0}, .size = {74, 74}});
    playername = Line(row, "Name", {.at = {36, nameY}, .size = {122, 30}, .fontSize = 23});
    playerBalence = Line(row, "Amount", {.at = {36, amountY}, .size = {122, 30}, .fontSize = 25, .color = Gold});
}

void PlayerData::SetData(const std::string& name, double amount, const Sprite& icon) {
    // The name is kept as the server sent it, because PlaceOf compares against it; the label shows
    // only the formatted one.
    PlayerId = name;
    PlayerIcon->SetSprite(icon);
    playername->SetText(FormatPlayerName(name));
    playerBalence->SetText(FormatAmount(amount));
    Show(*this, true);
}

void PlayerData::PlayLoopAnimation() {
    // The rows' own rise: a larger one would lift the amount into the name's place and the name off its plate.
    constexpr float moveY = 7;
    // The name rises and falls first, then the amount, each taking 1.9 seconds with its pauses, so
    // one loop lasts 3.8. Both texts are set to their home height beforehand, since an earlier
    // bounce may have left them halfway.
    bounce = Tweens::Sequence(this);
    for (const auto& [text, home] : {std::pair{playername, nameY}, {playerBalence, amountY}}) {
        text->GetNode().SetY(home);
        bounce.Append(Tweens::MoveY(text->GetNode(), home + moveY, 0.45f))
            .AppendInterval(0.8f)
            .Append(Tweens::MoveY(text->GetNode(), home, 0.45f).SetEase(Ease::InQuad))
            .AppendInterval(0.2f);
    }
    bounce.SetLoops(Tween::endless);
}

Players::Players(Node& layer)
    : UserIcons(Assets::GetSprites("player-icon")), selectedPlayerIcon(Random::Pick(UserIcons)),
      RichestPlayers(BuildBoard(layer, "Richest", "richest", -840)),
      WinnerPlayers(BuildBoard(layer, "Winners", "winners", 840)) {
    Node& count = Panel(layer, "PlayerCount", {.at = {840, -210}, .size = {150, 64}, .style = Plate(32)});
    Icon(count, "Icon", {.at = {-40, 0}, .size = {34, 34}, .icon = "users", .color = Gold});
    TotalPlayer_text = Line(count, "Value", {.at = {22, 0}, .size = {80, 44}, .fontSize = 32});
    BuildOwnPanel(layer);
}

void Players::BuildOwnPanel(Node& layer) {
    Node& panel = Panel(layer, "MainPlayer", {.at = {-776, -440}, .size = {340, 116}, .style = Plate(58)});
    ownIcon = Picture(panel, "Avatar", {.at = {-112, 0}, .size = {100, 100}, .sprite = selectedPlayerIcon});
    ownName =
        Line(panel, "Name", {.at = {50, 24}, .size = {196, 34}, .fontSize = 26, .color = Gold, .align = Align::Left});
    ownBalance = Line(panel, "Balance", {.at = {50, -18}, .size = {196, 48}, .fontSize = 40, .align = Align::Left});

    winFloat = Panel(panel, "WinFloat", {.at = startPoscoin, .size = {300, 84}, .style = Plate(42)});
    // playtheCoin needs this group to fade the plate, its coin and its amount as one.
    winFloat->Add<CanvasGroup>();
    winFloat->SetActive(false);
    Picture(*winFloat, "Coin", {.at = {-106, 0}, .size = {64, 64}, .sprite = "fx/coin"});
    coinAddText = Line(*winFloat, "Amount", {.at = {32, 0}, .size = {196, 70}, .fontSize = 54, .color = Yellow});
}

void Players::SetPlayer(const Player& player) {
    ownName->SetText(player.username);
    UpdatePlayerbalance(FormatNumber(player.balance));
}

void Players::SetOtherplayerData(const std::optional<Leaderboards>& leaderboards) {
    // An update without leaderboards changes nothing, whereas one with an empty richest list
    // clears those rows.
    if (!leaderboards) return;
    Fill(RichestPlayers, leaderboards->richest, &Live::LeaderboardEntry::balance);
    // An update without richest players leaves the winners' rows as they were, whatever winners it names.
    if (!leaderboards->richest.empty()) Fill(WinnerPlayers, leaderboards->winners, &Live::LeaderboardEntry::totalWins);
}

void Players::Fill(const Rows& rows, const std::vector<Live::LeaderboardEntry>& entries,
                   double Live::LeaderboardEntry::* amount) {
    // Each row is hidden first and shown again by SetData only if it has an entry. With two
    // entries, rows 0 and 1 are filled and rows 2 and 3 are hidden; entries beyond the last row
    // are dropped. The member pointer picks the figure, balance or totalWins. The player's own
    // rows keep the chosen picture, while others get a random one at each update.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        Show(*rows[index], false);
        if (index >= entries.size()) continue;
        const std::string& name = entries[index].username;
        rows[index]->SetData(name, entries[index].*amount, IsOwn(name) ? selectedPlayerIcon : Random::Pick(UserIcons));
    }
}

// Finds the node that stands for a player on the table. The player's own panel comes first, then
// the richest, then the winners, so someone on both boards is placed among the richest. Whoever is
// on neither is placed at the player count.
const Node& Players::PlaceOf(std::string_view username) const {
    if (IsOwn(username)) return OwnPlace();
    // A row keeps its player when a shorter update hides it, and its place stays that player's.
    for (const Rows* rows : {&RichestPlayers, &WinnerPlayers})
        for (const Ref<PlayerData>& row : *rows)
            if (!row->PlayerId.empty() && row->PlayerId == username) return row->GetNode();
    return TotalPlayer_text->GetNode();
}

void Players::playtheCoin(std::string_view winamount) {
    constexpr float moveY = 30;
    Node& node = *winFloat;
    // The running float is stopped before the plate is reset, or it would go on moving the node.
    // Position, scale and alpha all need resetting, because a finished run leaves the plate raised
    // by 30, enlarged to 1.15 and fully transparent.
    coinTween.Kill();
    coinAddText->SetText(winamount);
    node.SetPosition(startPoscoin);
    node.SetScale(1);
    node.Require<CanvasGroup>().alpha = 1;
    node.SetActive(true);
    // Rises for 1.35 seconds, then grows and fades together for 0.75, and is hidden after 2.1
    // seconds in all.
    coinTween = Tweens::Sequence(node)
                    .Append(Tweens::MoveY(node, startPoscoin.y + moveY, 1.35f).SetEase(Ease::Linear))
                    .Append(Tweens::Scale(node, 1.15f, 0.75f))
                    .Join(Tweens::Fade(node, 0, 0.75f))
                    .OnComplete([&node] { node.SetActive(false); });
}

} // namespace Kit::AndarBahar
