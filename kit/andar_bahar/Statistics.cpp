/*
 * Shows the recent rounds as a strip and a grid, together with the share of wins for each side.
 * All of it is drawn from one list, rounds, kept oldest first and cut to the size of the grid.
 * InitializeStatsFromServer replaces the list and UpdateStats adds to it, and both redraw the
 * rows. The two percentage methods are separate and have to be called after such a change for the
 * shares to follow.
 */
#include "kit/andar_bahar/Statistics.h"

#include "kit/andar_bahar/FormatHelper.h"

namespace Kit::AndarBahar {
namespace {

constexpr int stripLength = 10;
// The grid has two lines of this many, so 26 rounds are kept, and the shares are worked out over
// no more than that.
constexpr int gridColumns = 13;
constexpr Color andarInk = Rgb(0x0db3ee);
constexpr Color baharInk = Rgb(0xff0000);

// Bahar gets what is left of 100, so the two always add up: 33 for Andar gives 67 for Bahar. With
// no rounds both show 0%, and the division is never tried.
void ShowShares(Label& andarText, Label& baharText, int andarWins, int rounds) {
    const int andar = rounds > 0 ? Share(andarWins, rounds) : 0;
    andarText.SetText(fmt::format("{}%", andar));
    baharText.SetText(fmt::format("{}%", rounds > 0 ? 100 - andar : 0));
}

} // namespace

Statistics::Statistics(Node& panel) {
    panel.Add<Image>(Plate());
    panel.SetSize({740, 196});
    panel.SetPosition({-220, -432});
    Node& strip = panel.AddChild("LineStats");
    Line(strip, "Caption", {.at = {-316, 74}, .size = {84, 26}, .text = "LATEST", .fontSize = 18, .color = Gold});
    for (int index = 0; index < stripLength; ++index)
        LineStats.push_back(BuildRow(strip, {-248 + index * 47, 74}, {43, 32}, false));
    Node& grid = panel.AddChild("GridStats");
    // The index runs along the upper line first: 12 is its last place, at x -338 + 12 * 43 = 178,
    // and 13 starts the lower line at -338 again.
    for (int index = 0; index < gridColumns * 2; ++index) {
        const Vec2 at{-338 + index % gridColumns * 43, index < gridColumns ? 28 : -26};
        // The slot is a plate of its own behind the row, so an empty place stays visible while its
        // row is hidden.
        Panel(grid, "Slot", {.at = at, .size = {40, 50}, .fill = Rgb(0xffffff, 0.07f), .radius = 7});
        gridStats.push_back(BuildRow(grid, at, {40, 50}, true));
    }
    BuildShares(panel);
    CalculateAndShowPercentage();
    // A dash matches no rank, so this card's shares start at 0% each.
    CalculateStringProbability("-");
}

// Makes one hidden cell for either display. With counts the rank moves up by 9 to make room below
// it; without, countNumber stays unset and must not be used.
Statistics::StatsRow Statistics::BuildRow(Node& parent, Vec2 at, Vec2 size, bool counts) {
    StatsRow row{.node = Panel(parent, "Row", {.at = at, .size = size, .fill = Rgb(0, 0.6f), .radius = 7})};
    row.cardnumber = Line(*row.node, "Rank", {.at = {0, counts ? 9 : 0}, .size = {38, 28}, .fontSize = 23});
    if (counts) row.countNumber = Line(*row.node, "Count", {.at = {0, -14}, .size = {38, 20}, .fontSize = 16});
    row.HighBg =
        Panel(*row.node, "HighBg", {.anchor = Anchor::Fill, .fill = Color::Clear, .radius = 7, .border = Yellow});
    row.node->SetActive(false);
    return row;
}

void Statistics::BuildShares(Node& panel) {
    Node& bar = Panel(panel, "Shares", {.at = {-80, -74}, .size = {556, 28}, .fill = BaharColor, .radius = 14});
    // The bar itself has Bahar's colour and this fill lies over it, so one fill amount draws both
    // shares.
    FillAb = Panel(bar, "FillAb", {.anchor = Anchor::Fill, .fill = AndarColor, .radius = 14}).Require<Image>();
    AndarPercentage = Line(bar, "Andar", {.at = {-236, 0}, .size = {70, 28}, .fontSize = 21});
    BaharPercentage = Line(bar, "Bahar", {.at = {236, 0}, .size = {70, 28}, .fontSize = 21});

    Node& rank = panel.AddChild("RankShare", {.at = {285, 0}});
    Line(rank, "Caption", {.at = {0, 74}, .size = {150, 26}, .text = "THIS CARD", .fontSize = 18, .color = Gold});
    cardProb = Line(rank, "Rank", {.at = {0, 30}, .size = {140, 56}, .fontSize = 48});
    const auto share = [&](const char* side, Color color, float y) -> Label& {
        Node& pill = Panel(rank, side, {.at = {0, y}, .size = {148, 36}, .fill = color, .radius = 18});
        Line(pill, "Caption", {.at = {-34, 0}, .size = {64, 30}, .text = side, .fontSize = 19});
        return Line(pill, "Value", {.at = {36, 0}, .size = {64, 30}, .fontSize = 22});
    };
    AndarProb = share("Andar", AndarColor, -28);
    BaharProbab = share("Bahar", BaharColor, -70);
}

// Takes the server's list in place of the old one. Records that cannot be read or lack a middle
// card are skipped, and the last one is treated as the newest round.
void Statistics::InitializeStatsFromServer(const std::vector<std::string>& stats) {
    rounds.clear();
    for (const std::string& text : stats) {
        const Result<StatData> stat = ParseRecord<StatData>(text);
        if (!stat || !stat->middleCard) continue;
        // Any side other than "andar" counts as a win for Bahar.
        rounds.push_back({stat->middleCard->rank, stat->matchSide == "andar", stat->cardsDealt});
    }
    ShowRows();
}

void Statistics::UpdateStats(const std::string& rank, bool isAndar, int cardsDealt) {
    rounds.push_back({rank, isAndar, cardsDealt});
    ShowRows();
}

// Cuts the list to the grid's size from its oldest end, then redraws every cell. Cells beyond the
// list are hidden and skipped before rounds is indexed.
void Statistics::ShowRows() {
    while (rounds.size() > gridStats.size()) rounds.pop_front();
    for (std::size_t index = 0; index < gridStats.size(); ++index) {
        const StatsRow& row = gridStats[index];
        row.node->SetActive(index < rounds.size());
        if (index >= rounds.size()) continue;
        row.node->Require<Image>().shape->fill = rounds[index].isAndar ? AndarColor : BaharColor;
        row.cardnumber->SetText(rounds[index].rank);
        row.countNumber->SetText(std::to_string(rounds[index].cardsDealt));
        // The newest round is the last in the grid, so the frame moves along until the grid is
        // full and then stays on the last cell.
        row.HighBg->SetActive(index + 1 == rounds.size());
    }
    for (std::size_t index = 0; index < LineStats.size(); ++index) {
        const StatsRow& row = LineStats[index];
        row.node->SetActive(index < rounds.size());
        if (index >= rounds.size()) continue;
        // The strip runs the other way, newest first: with 12 rounds, cell 0 shows rounds[11] and
        // cell 9 shows rounds[2].
        const PastRound& round = rounds[rounds.size() - 1 - index];
        row.cardnumber->SetText(round.rank);
        row.cardnumber->SetColor(round.isAndar ? andarInk : baharInk);
        row.HighBg->SetActive(index == 0);
    }
}

void Statistics::CalculateAndShowPercentage() {
    const int andarWins = int(std::ranges::count(rounds, true, &PastRound::isAndar));
    ShowShares(*AndarPercentage, *BaharPercentage, andarWins, int(rounds.size()));
    // With no rounds the bar is split in half, although both labels say 0%. The share becomes a
    // float before it is divided, since whole numbers would give 0 for everything below 100.
    FillAb->SetFillAmount(rounds.empty() ? 0.5f : float(Share(andarWins, int(rounds.size()))) / 100);
}

// Looks only at rounds whose middle card had this rank: if there were four and Andar won three, it
// shows 75% and 25%. A rank not seen in the kept rounds gives 0% for both.
void Statistics::CalculateStringProbability(const std::string& rank) {
    cardProb->SetText(rank);
    const auto isAndarWin = [&](const PastRound& round) { return round.rank == rank && round.isAndar; };
    ShowShares(*AndarProb, *BaharProbab, int(std::ranges::count_if(rounds, isAndarWin)),
               int(std::ranges::count(rounds, rank, &PastRound::rank)));
}

} // namespace Kit::AndarBahar
