/*
 * Builds the intro page, the paged rules and the paytable, then fills in their payouts once the
 * wagers are known. The constructor lays out everything with empty payout labels, and
 * SetgameRulePanel writes the numbers later. The payout list is built twice, in the rules and in
 * the paytable, and both copies share the PayoutText slots. Names, labels and numbers are tied
 * together by index alone, so their order has to agree.
 */
#include "kit/andar_bahar/Rules.h"

#include "kit/andar_bahar/FormatHelper.h"

namespace Kit::AndarBahar {
namespace {

// Holds 0 while the intro should be shown and 1 once the player has opted out, so the stored
// number means the reverse of what the key suggests.
constexpr const char* introKey = "CanShow";

// The first entry of a first-card payout is what the Andar tile pays after a black middle card, and what the Bahar
// tile pays after a red one; the second is what each pays after the other colour. Rows 3 to 6 show all four, each
// under the side and the colour it pays for.
constexpr std::array payoutNames{
    "First 3: flush",      "First 3: straight",     "First 3: straight flush", "1st Andar, black card",
    "1st Bahar, red card", "1st Bahar, black card", "1st Andar, red card",     "1 - 5 Cards",
    "6 - 10 Cards",        "11 - 15 Cards",         "16 - 20 Cards",           "21 - 25 Cards",
    "26 - 30 Cards",       "31 - 35 Cards",         "36 - 40 Cards",           "41 or more"};

// A wrapped, left-aligned block of text; markup is on because the callers pass bold and colour
// tags.
void Paragraphs(Node& page, float y, float height, std::string text) {
    Text(page, "Text",
         {.at = {0, y},
          .size = {900, height},
          .text = std::move(text),
          .fontSize = 31,
          .align = Align::Left,
          .wrap = true,
          .markup = true});
}

/// A middle card and its match on the Bahar side.
void BuildExample(Node& page, float y) {
    struct Spot {
        const char *caption, *card;
        float x;
        Color color;
    };
    // The sample round ends on Bahar because the 7 of hearts has the rank of the middle 7 of
    // spades, while Andar's king does not match.
    for (const Spot& spot : {Spot{"ANDAR", "card/KC", -220, AndarColor}, Spot{"MIDDLE", "card/7S", 0, Rgb(0x6b5a2a)},
                             Spot{"BAHAR WINS", "card/7H", 220, BaharColor}}) {
        Node& plate = Panel(page, "Spot", {.at = {spot.x, y}, .size = {190, 250}, .style = Lit(spot.color, 18)});
        Picture(plate, "Card", {.at = {0, 20}, .size = {130, 182}, .sprite = spot.card});
        Line(plate, "Caption", {.at = {0, -98}, .size = {176, 34}, .text = spot.caption, .fontSize = 24});
    }
}

} // namespace

// The popups are made in the initializer list because the build steps put their children on the
// cards. BuildPages adds the first set of payout rows, and the last line adds the second set to
// the paytable, set 44 lower.
Rules::Rules(Node& layer)
    : Intropage(BuildPopup(layer, "Intropage", "Andar or Bahar?", {1000, 800})),
      info(BuildPopup(layer, "InfoPopup", "Game Rules", {1020, 920})),
      paytable(BuildPopup(layer, "PaytablePopup", "Paytable", {1020, 780})) {
    BuildIntro();
    BuildPages();
    BuildPayouts(paytable.card->AddChild("Payouts", {.at = {0, -44}}));
}

void Rules::BuildIntro() {
    Node& card = *Intropage.card;
    BuildExample(card, 140);
    Paragraphs(card, -110, 200,
               "One card is laid in the middle. Cards are then dealt to <b>Andar</b> and <b>Bahar</b> in turn until "
               "one has the same rank. Bet on the side that gets it, or on how many cards it takes.");
    ReadmoreBtn = TextButton(card, "Readmore", {.at = {270, -306}, .size = {340, 92}, .text = "Read more"});
    // The tap area spans both the box and its label, so a tap on the words counts as well.
    DontShowBtn = ButtonArea(card, "DontShow", {.at = {-230, -306}, .size = {440, 80}});
    Node& box = Panel(DontShowBtn->GetNode(), "Box", {.at = {-190, 0}, .size = {52, 52}, .style = Plate(10)});
    tick = Icon(box, "Tick", {.size = {40, 40}, .icon = "check", .color = Gold});
    // Starts without a tick; ToggleIntro changes it from then on.
    Show(*tick, false);
    Text(DontShowBtn->GetNode(), "Label",
         {.at = {36, 0}, .size = {360, 50}, .text = "Don't show again", .align = Align::Left});
}

void Rules::BuildPages() {
    Node& card = *info.card;
    // One pass makes a page and its dot, which keeps both lists the same length and lets TurnPage
    // use one index for both. The code below fills pages 0 to 2, so it needs these three
    // positions.
    for (const float x : {-40.0f, 0.0f, 40.0f}) {
        InfoPages_Objects.emplace_back(card.AddChild("Page"));
        InfoActive_Objects.emplace_back(
            Picture(card, "Dot", {.at = {x, -390}, .size = {22, 22}, .sprite = "fx/circle"}));
    }
    BuildExample(*InfoPages_Objects[0], 200);
    Paragraphs(*InfoPages_Objects[0], -130, 370,
               "Each round uses one deck. The dealer lays the middle card, and bets are open while the clock runs.\n\n"
               "After a black middle card the first card goes to Andar, after a red one to Bahar. The side that first "
               "gets a card of the middle card's rank wins. The side that starts pays a little less.");
    Paragraphs(*InfoPages_Objects[1], 0, 640,
               "<color=#fcd27a><b>1st Card</b></color> wins when that side's very first card is the match.\n\n"
               "<color=#fcd27a><b>First 3 Cards</b></color> wins when the middle card and the first card of each side "
               "make a flush, a straight or a straight flush.\n\n"
               "<color=#fcd27a><b>Card counts</b></color> win when the number of cards dealt, the match included, is "
               "in their range.\n\n"
               "<color=#fcd27a><b>Bonus</b></color> lands on one tile after bets close, and doubles its winnings.\n\n"
               "While bets are open you can undo the last bet, cancel or double them all, or repeat your last round.");
    BuildPayouts(*InfoPages_Objects[2]);
    InfoLeft_button = RoundButton(card, "InfoLeft", {.at = {-150, -390}, .icon = "chevron-left"});
    InfoRight_button = RoundButton(card, "InfoRight", {.at = {150, -390}, .icon = "chevron-right"});
    // A turn by zero stays on the first page but still hides the other two and colours the dots.
    TurnPage(0);
}

// Called once for each place that shows the payouts. Every call adds one more label to each
// PayoutText slot, so one SetText later reaches both places.
void Rules::BuildPayouts(Node& parent) {
    Line(parent, "Heading",
         {.at = {0, 300}, .size = {900, 34}, .text = "WINNINGS FOR A STAKE OF 1", .fontSize = 22, .color = Gold});
    for (int index = 0; index < int(PayoutText.size()); ++index) {
        // Seven rows go left and nine right, 64 apart. Index 6 lands at y 240 - 6 * 64 = -144 on
        // the left, index 7 starts again at 240 on the right, and index 15 ends at -272.
        const Vec2 at{index < 7 ? -240 : 240, 240 - (index < 7 ? index : index - 7) * 64};
        Node& row = Panel(parent, "Row", {.at = at, .size = {466, 58}, .fill = Rgb(0xffffff, 0.07f), .radius = 12});
        Line(row, "Option",
             {.at = {-56, 0}, .size = {320, 44}, .text = payoutNames[index], .fontSize = 26, .align = Align::Left});
        PayoutText[index].Add(Line(
            row, "Payout", {.at = {162, 0}, .size = {104, 44}, .fontSize = 28, .color = Gold, .align = Align::Right}));
    }
}

// Collects the payouts in the order of payoutNames and writes them as formatted amounts. A new
// option needs its place in both lists and in the size of PayoutText.
void Rules::SetgameRulePanel(const Wagers& wagers) {
    const Json hands = wagers.Of("first_3").payout;
    const Json andar = wagers.Of("first_1_andar").payout;
    const Json bahar = wagers.Of("first_1_bahar").payout;
    // These seven fill the left column. The first-card entries cross over: Bahar's red payout is
    // its entry 0 and its black one entry 1, while for Andar entry 0 is black and entry 1 red.
    std::vector<Json> payouts{hands["flush"], hands["straight"], hands["straight_flush"], andar[0], bahar[0],
                              bahar[1],       andar[1]};
    // Nine bands follow the seven entries above, which makes the sixteen that PayoutText holds.
    for (const char* band :
         {"s_1_5", "s_6_10", "s_11_15", "s_16_20", "s_21_25", "s_26_30", "s_31_35", "s_36_40", "s_41_53"})
        payouts.push_back(wagers.Of(band).payout);
    // The checked access throws if the list ever gets shorter than the labels, instead of reading
    // past its end.
    for (std::size_t index = 0; index < PayoutText.size(); ++index)
        PayoutText[index].SetText(FormatAmount(payouts.at(index).AsDouble()));
}

// Moves by a signed number of pages and then sets every page and dot anew, so no earlier state has
// to be known. With three pages, a step of -1 from page 0 leads to page 2.
void Rules::TurnPage(int by) {
    currentInfoPage = Wrap(currentInfoPage + by, int(InfoPages_Objects.size()));
    for (int index = 0; index < int(InfoPages_Objects.size()); ++index) {
        InfoPages_Objects[index]->SetActive(index == currentInfoPage);
        InfoActive_Objects[index]->SetColor(index == currentInfoPage ? Gold : Rgb(0xffffff, 0.25f));
    }
}

bool Rules::ShowsIntro() { return Preferences::GetInt(introKey) == 0; }

// Flips the stored choice and saves it at once.
void Rules::ToggleIntro() {
    // The tick is set before the preference changes: if the intro is still due, this tap opts out,
    // so the tick appears and 1 is stored. Swapping the two lines would turn the tick around.
    Show(*tick, ShowsIntro());
    Preferences::SetInt(introKey, ShowsIntro() ? 1 : 0);
    Preferences::Save();
}

} // namespace Kit::AndarBahar
