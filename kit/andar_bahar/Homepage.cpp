/*
 * Builds the level page in code under one node and keeps hold of the labels and pictures that
 * change. The setters fill these later: SetInitHomedata with limits and first counts,
 * UpdateHomeScreenPlayerCount with each lobby broadcast, setPlayerData with the player's own row.
 * The cards, the titles, the colors and the server's level list are all matched by index, so they
 * have to keep one order. A click on a card raises OnClickARoom with the server's key for that
 * level.
 */
#include "kit/andar_bahar/Homepage.h"

#include "kit/andar_bahar/FormatHelper.h"
#include "kit/live_room/Widgets.h"

namespace Kit::AndarBahar {
namespace {

// Titles and colors are read with at(), so a fifth entry in Live::Levels without one here would
// throw while the page is built.
constexpr std::array levelTitles{"CASUAL", "NOVICE", "EXPERT", "HIGH ROLLER"};
constexpr std::array levelColors{Rgb(0x14935a), Rgb(0x1d6fe0), Rgb(0x8b3fd9), Rgb(0xc9791a)};
constexpr const char* HotGameRedSprite = "count/red";
constexpr const char* NormalGameGreenSprite = "count/green";

void BuildTicker(Node& page) {
    Node& band =
        Panel(page, "Ticker", {.anchor = Anchor::BottomEdge, .size = {0, 56}, .fill = Rgb(0, 0.6f), .clips = true});
    const char* news = "Pick a table, back Andar or Bahar, and watch for the card that matches the middle one. "
                       "A bonus marker doubles the winnings of its tile.";
    Text(band, "Text", {.text = news, .fontSize = 28, .color = Gold}).GetNode().Add<Live::TextTicker>();
}

} // namespace

Homepage::Homepage(Node& page) {
    Picture(page, "Logo", {.at = {0, 430}, .sprite = "title"}).GetNode().SetScale(1.15f);
    BuildPlayer(page);
    for (int index = 0; index < int(Live::Levels.size()); ++index) cards.push_back(BuildLevel(page, index));
    BuildComingSoon(page);
    BuildTicker(page);
}

void Homepage::BuildPlayer(Node& page) {
    Node& bar = Panel(page, "Profile", {.at = {0, 270}, .size = {980, 116}, .style = Plate(58)});
    PlayerImage = Picture(bar, "Avatar", {.at = {-432, 0}, .size = {100, 100}, .sprite = "player-icon/0"});
    Playername =
        Line(bar, "Name", {.at = {-200, 24}, .size = {330, 36}, .fontSize = 28, .color = Gold, .align = Align::Left});
    PlayerBalance = Line(bar, "Balance", {.at = {-200, -18}, .size = {330, 50}, .fontSize = 42, .align = Align::Left});
    Line(bar, "Caption", {.at = {90, 24}, .size = {230, 30}, .text = "PLAYERS ONLINE", .fontSize = 21, .color = Gold});
    TotalPlayerCount = Line(bar, "TotalPlayerCount", {.at = {90, -18}, .size = {230, 50}, .fontSize = 42});
    HomePageHistoryBtn = TextButton(
        bar, "History",
        {.at = {356, 0}, .size = {230, 80}, .text = "History", .icon = "history", .style = ButtonStyle::Glass()});
}

Homepage::LevelCard Homepage::BuildLevel(Node& page, int index) {
    const std::string level(Live::Levels.at(index));
    ButtonStyle style{.shape = Lit(levelColors.at(index), 36)};
    style.shape.borderWidth = 5;
    style.shape.border = Gradient::Vertical(Rgb(0xfff3b0), Rgb(0xc47a14));
    style.shape.shadow = {Rgb(0, 0.6f), 30, {0, -10}};
    // The offset of 1.5 centers four cards: their middles lie at -660, -220, 220 and 660, which
    // leaves gaps of 40 between cards 400 wide.
    Button& button = TextButton(page, level, {.at = {(index - 1.5f) * 440, -70}, .size = {400, 480}, .style = style});
    // The handler keeps the index and looks the key up on the click, as the keys arrive only with
    // SetInitHomedata. Until then a click does nothing.
    button.onClick.Add(this, [this, index] {
        if (index < int(levels.size())) OnClickARoom.Raise(levels[index]);
    });
    Node& card = button.GetNode();
    Picture(card, "Emblem", {.at = {0, 72}, .size = {300, 300}, .sprite = "level/" + level});
    Title(card, "Title", {.at = {0, -84}, .size = {350, 70}, .text = levelTitles.at(index), .fontSize = 54});
    Node& limits = Panel(card, "Limits", {.at = {0, -172}, .size = {350, 92}, .style = Plate()});
    // Adds a caption with an empty value below it and returns the value's label, which
    // SetInitHomedata fills.
    const auto limit = [&](const char* name, const char* caption, float x) -> Label& {
        Line(limits, "Caption", {.at = {x, 24}, .size = {160, 26}, .text = caption, .fontSize = 19, .color = Gold});
        return Line(limits, name, {.at = {x, -14}, .size = {160, 46}, .fontSize = 36});
    };

    Image& badge = Picture(card, "Count", {.at = {112, 198}, .size = {136, 48}, .sprite = NormalGameGreenSprite});
    Icon(badge.GetNode(), "Icon", {.at = {-38, 0}, .size = {28, 28}, .icon = "users"});
    Label& count = Line(badge.GetNode(), "Value", {.at = {18, 0}, .size = {76, 40}, .fontSize = 28});
    Image& hot = Picture(card, "Hot", {.at = {-136, 190}, .size = {120, 120}, .sprite = "hot"});
    // Both stay hidden until counts are known: the badge needs at least one player, the hot mark a
    // single busiest level.
    Show(badge, false);
    Show(hot, false);
    // The order has to match the fields of LevelCard.
    return {limit("MinBet", "MIN BET", -85), limit("MaxBet", "MAX BET", 85), count, badge, hot.GetNode()};
}

void Homepage::BuildComingSoon(Node& page) {
    Node& row = Row(page, "MoreTables", {.at = {0, -396}, .size = {900, 84}, .spacing = 32});
    for (const auto& [text, icon] : {std::pair{"Speed Table", "zap"}, {"Private Table", "lock"}}) {
        Button& button = TextButton(row, "CommingSoonBtn",
                                    {.size = {360, 84}, .text = text, .icon = icon, .style = ButtonStyle::Glass()});
        // Capturing by reference works past the loop because it names the button in the page, not
        // a local copy.
        button.onClick.Add(this, [this, &button] { FloatComingSoon(button.GetNode()); });
    }
    // One picture serves both buttons; FloatComingSoon moves it to the one clicked.
    ComingSoonImage = Picture(page, "ComingSoon", {.sprite = "coming-soon"}).GetNode();
    ComingSoonImage->Add<CanvasGroup>(0.0f);
}

void Homepage::FloatComingSoon(const Node& button) {
    constexpr float moveY = 60, duration = 0.6f;
    Node& image = *ComingSoonImage;
    // A second click within 0.6 seconds would otherwise leave the earlier move and fade running on
    // the same picture. They are stopped before position and alpha are set back, or they would go
    // on changing both.
    Tweens::Kill(image);
    image.SetWorldPosition(button.WorldPosition());
    image.Require<CanvasGroup>().alpha = 1;
    Tweens::MoveBy(image, {0, moveY}, duration);
    Tweens::Fade(image, 0, duration);
}

// Marks no level as hot; that waits for the first lobby broadcast.
void Homepage::SetInitHomedata(const GameData& data) {
    levels = data.levels;
    std::int64_t total = 0;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const Live::BetLimit limit = data.levelBetLimit.Of(Live::Levels[index]);
        cards[index].minBet->SetText(FormatAmount(limit.min_bet_limit));
        cards[index].maxBet->SetText(FormatAmount(limit.max_bet_limit));
        // The total is added up from the levels here, whereas a broadcast brings its own.
        total += data.lobby.Of(Live::Levels[index]);
    }
    ShowCounts(data.lobby, int(total));
}

void Homepage::setPlayerData(const Player& player, const Sprite& avatar) {
    // The balance is written with two decimals, unlike the limits on the cards, which FormatAmount
    // shortens from 10000 on.
    PlayerBalance->SetText(FormatNumber(player.balance, "F2"));
    Playername->SetText(player.username);
    PlayerImage->SetSprite(avatar);
}

void Homepage::ShowCounts(const Lobby& lobby, int totalCount) {
    TotalPlayerCount->SetText(std::to_string(totalCount));
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const int count = lobby.Of(Live::Levels[index]);
        cards[index].playerCount->SetText(std::to_string(count));
        // An empty level shows no badge rather than a 0.
        Show(*cards[index].countBadge, count > 0);
    }
}

void Homepage::UpdateHomeScreenPlayerCount(const Lobby& lobby, int totalCount) {
    ShowCounts(lobby, totalCount);
    // Listed in the order of the cards, since the loop below uses one index for both.
    const std::array counts{lobby.casual, lobby.novice, lobby.expert, lobby.high_roller};
    const int most = std::ranges::max(counts);
    // A tie has no busiest level. Counts of 12, 30, 7 and 5 mark the second card; 12, 30, 30 and 5
    // mark none, and neither does an empty lobby.
    const bool hasBusiest = most > 0 && std::ranges::count(counts, most) == 1;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const bool hot = hasBusiest && counts[index] == most;
        // Set for every card on each broadcast, so the level that was busiest before loses its
        // mark and its red badge.
        cards[index].hotGame->SetActive(hot);
        cards[index].countBadge->SetSprite(hot ? HotGameRedSprite : NormalGameGreenSprite);
    }
}

} // namespace Kit::AndarBahar
