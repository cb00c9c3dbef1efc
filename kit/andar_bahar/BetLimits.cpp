/*
 * Shows one button per level and one row per bet option, and rewrites the rows for whichever level
 * is picked. OnOpenBetLimit keeps a copy of the game data, so later clicks on a level are answered
 * from it without a new request. The pick is only recorded in nextRoom; no move to another table
 * is made here.
 */
#include "kit/andar_bahar/BetLimits.h"

#include "kit/andar_bahar/FormatHelper.h"

#include <cmath>

namespace Kit::AndarBahar {
namespace {

// Runs parallel to the game data's betOptions: the name at an index labels the limit of the option
// at that index, so the order matters.
constexpr std::array optionNames{"Andar",         "Bahar",         "1st Card Andar", "1st Card Bahar", "First 3 Cards",
                                 "1 - 5 Cards",   "6 - 10 Cards",  "11 - 15 Cards",  "16 - 20 Cards",  "21 - 25 Cards",
                                 "26 - 30 Cards", "31 - 35 Cards", "36 - 40 Cards",  "41 or more"};

} // namespace

BetLimits::BetLimits(Node& layer) : popup(BuildPopup(layer, "BetLimitPanel", "Bet Limits", {1020, 940})) {
    Node& card = *popup.card;
    for (const std::string_view level : Live::Levels) {
        // The size is read before the button is added. Four levels give -360, -120, 120 and 360, a
        // centred row; another number of levels needs another offset than 1.5.
        const float x = (float(levelButtons.size()) - 1.5f) * 240;
        const std::string title = ToUpper(Replace(level, "_", " "));
        Line(card, "Level", {.at = {x, 326}, .size = {220, 30}, .text = title, .fontSize = 22, .color = Gold});
        levelButtons.emplace_back(
            TextButton(card, std::string(level), {.at = {x, 266}, .size = {226, 76}, .fontSize = 28}));
        // The handler holds a view, not a copy, so the text in Live::Levels must outlive the
        // button.
        levelButtons.back()->onClick.Add(this, [this, level] { OnChangeLimitClicked(level); });
    }
    for (int index = 0; index < int(optionNames.size()); ++index) {
        // Two columns of seven: index 9 goes to the right one, third from the top, at 170 - 2 * 64
        // = 42.
        const Vec2 at{index < 7 ? -240 : 240, 170 - index % 7 * 64};
        Node& row = Panel(card, "Row", {.at = at, .size = {466, 58}, .fill = Rgb(0xffffff, 0.07f), .radius = 12});
        Line(row, "Option",
             {.at = {-108, 0}, .size = {214, 44}, .text = optionNames[index], .fontSize = 26, .align = Align::Left});
        BetLimitdata.emplace_back(Line(
            row, "Limit", {.at = {110, 0}, .size = {210, 44}, .fontSize = 26, .color = Gold, .align = Align::Right}));
    }
    Disclamer = Text(card, "Disclamer",
                     {.at = {0, -290},
                      .size = {940, 50},
                      .text = "You will leave this table. Bets already placed stay in play.",
                      .fontSize = 28,
                      .color = Yellow});
    ConfirmBtn = TextButton(card, "Confirm", {.at = {0, -384}, .size = {360, 96}, .text = "Confirm", .fontSize = 38});
}

void BetLimits::OnOpenBetLimit(const GameData& data, const std::string& room) {
    initialData = data;
    currentRoom = room;
    for (std::size_t index = 0; index < levelButtons.size(); ++index) {
        const Live::BetLimit limit = data.levelBetLimit.Of(Live::Levels[index]);
        levelButtons[index]->label->SetText(FormatAmount(limit.min_bet_limit) + "-" +
                                            FormatAmount(limit.max_bet_limit));
    }
    // Must come after the copies above, which it reads. Choosing the player's own level also
    // resets nextRoom and hides the warning left from an earlier visit.
    OnChangeLimitClicked(room);
}

void BetLimits::OnChangeLimitClicked(std::string_view room) {
    nextRoom = room;
    for (std::size_t index = 0; index < levelButtons.size(); ++index) {
        const bool chosen = Live::Levels[index] == room;
        levelButtons[index]->image->shape = (chosen ? ThemeOf(*popup.card).button : ButtonStyle::Glass()).shape;
        levelButtons[index]->label->SetColor(chosen ? Yellow : Color::White);
    }
    // Beside a minimum in thousands the maxima are written out.
    const std::string minBet = FormatAmount(initialData.levelBetLimit.Of(room).min_bet_limit);
    // Tested on the formatted text, not on the number, so it follows FormatAmount's own choice of
    // when to shorten.
    const bool isPlain = ParseDouble(minBet).has_value();
    // Stops at the shorter list, so neither is read past its end.
    for (std::size_t index = 0; index < std::min(BetLimitdata.size(), initialData.betOptions.size()); ++index) {
        // A level's maximum is a whole stake; a fraction the server sends is dropped.
        const double most = std::trunc(initialData.wagers.Of(initialData.betOptions[index]).max_bet_limit.Of(room));
        // The minimum belongs to the level and is the same on each row; the maximum is looked up
        // per option.
        BetLimitdata[index]->SetText(minBet + " - " + (isPlain ? FormatAmount(most) : FormatNumber(most)));
    }
    // Staying at the same level means leaving no table, so the warning shows for other levels
    // only.
    Show(*Disclamer, room != currentRoom);
}

} // namespace Kit::AndarBahar
