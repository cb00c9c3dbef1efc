/*
 * Builds the rule pages as children of one group and shows one at a time by its child index, so
 * the order of the AddPage calls is the order of the pages. The payout labels start empty and are
 * filled by SetPayouts once the wagers are known. Turning a page goes through GoToPage, which also
 * updates the number and the two arrows and raises onTurned.
 */
#include "RulesPages.h"

namespace Platform::Games::ML_PIRO {

// Numbers after the second are ignored. An option that the server does not list has an empty wager
// and so gives an empty text too.
std::string FormatPayout(const Wager& wager) {
    return wager.payout.size() < 2 ? "" : FormatNumber(wager.payout[0]) + ":" + FormatNumber(wager.payout[1]);
}

RulesPages::RulesPages(Node& sheet) {
    InfoPages_Objects = Group(sheet, "Pages");
    Node& play =
        AddPage("HOW TO PLAY", "Choose a chip and tap any spots before the timer runs out. The outer wheel then picks "
                               "a rank and the inner wheel a suit: together they name the winning card.");
    Picture(play, "Wheel", {.at = {-160, -130}, .size = {280, 280}, .sprite = "wheel/outer"});
    Picture(play, "Wheel", {.at = {160, -130}, .size = {280, 280}, .sprite = "wheel/inner"});
    Node& paytable = AddPage(
        "PAYTABLE",
        "Every card wins three spots: its own, its suit and its rank. A winning stake comes back with its winnings.");
    float x = -280;
    // Each option is used three times: in the sprite's name, as the label's name and as the key
    // for Wagers::Of, which ignores case. The three stand for a card, its suit and its rank, at
    // -280, 0 and 280.
    for (const std::string option : {"J_clubs", "specific_Clubs", "J"}) {
        Picture(paytable, "Spot", {.at = {x, -80}, .size = {240, 160}, .sprite = "spot/" + option});
        payouts[option] = Cell(paytable, option, {x, -210}, {240, 70}, "", Gold);
        x += 280;
    }
    Node& controls = AddPage("YOUR BETS", "Each tap stakes the chosen chip on a spot. While the bets are open:");
    // The four lines sit at -20, -90, -160 and -230.
    float y = -20;
    for (const auto& [icon, text] : {std::pair{"undo-2", "Undo takes back your last bet."},
                                     {"x", "Cancel takes back all of your chips."},
                                     {"chevrons-up", "Double doubles each of your stakes."},
                                     {"repeat", "Repeat places the last round's bets again."}}) {
        Icon(controls, "Icon", {.at = {-380, y}, .size = {48, 48}, .icon = icon, .color = Gold});
        Text(controls, "Line", {.at = {60, y}, .size = {800, 60}, .text = text, .fontSize = 32, .align = Align::Left});
        y -= 70;
    }
    Node& bonus = AddPage("BONUS MULTIPLIERS", "When the bets close, multipliers may land on some spots. If such a "
                                               "spot wins, the winnings on it are multiplied.");
    Picture(bonus, "Badge", {.at = {0, -120}, .size = {260, 260}, .sprite = "badge"});
    // A fixed sample placed on the centre of the badge; it does not come from the server.
    Title(bonus, "Multiplier", {.at = {0, -120}, .text = "5x", .fontSize = 96});

    pageInfoText = Cell(sheet, "PageNumber", {0, -345}, {100, 52});
    InfoLeft_button = RoundButton(sheet, "InfoLeft", {.at = {-120, -345}, .size = {80, 80}, .icon = "chevron-left"});
    InfoRight_button = RoundButton(sheet, "InfoRight", {.at = {120, -345}, .size = {80, 80}, .icon = "chevron-right"});
    // The current page is read at the time of the click, not when the handler is added.
    InfoLeft_button->onClick.Add(this, [this] { GoToPage(currentInfoPage - 1); });
    InfoRight_button->onClick.Add(this, [this] { GoToPage(currentInfoPage + 1); });
    // Has to come last, as it counts the finished pages and uses the label and both arrows. The
    // onTurned raised here comes before anyone outside can have subscribed.
    GoToPage(0);
}

Node& RulesPages::AddPage(const std::string& heading, const std::string& text) {
    Node& page = Group(*InfoPages_Objects, "Page");
    Cell(page, "Topic", {0, 255}, {800, 54}, heading, Gold);
    Text(page, "Text", {.at = {0, 125}, .size = {860, 190}, .text = text, .fontSize = 34, .wrap = true});
    return page;
}

void RulesPages::SetPayouts(const Wagers& wagers) {
    for (const auto& [option, label] : payouts) label->SetText(FormatPayout(wagers.Of(option)));
}

// The range is not checked here; the arrows keep to it by being disabled at the ends. With four
// pages, page 0 reads "1" and disables the left arrow, and page 3 reads "4" and disables the right
// one.
void RulesPages::GoToPage(int page) {
    const int count = InfoPages_Objects->ChildCount();
    currentInfoPage = page;
    for (int index = 0; index < count; ++index) InfoPages_Objects->Child(index).SetActive(index == page);
    pageInfoText->SetText(std::to_string(page + 1));
    InfoLeft_button->SetInteractable(page > 0);
    InfoRight_button->SetInteractable(page < count - 1);
    onTurned.Raise();
}

} // namespace Platform::Games::ML_PIRO
