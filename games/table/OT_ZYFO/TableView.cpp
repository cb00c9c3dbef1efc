/*
 * Builds all that the player sees on the table and offers the calls by which a round changes it.
 * The constructor lays out the stakes, the hands, the buttons and the notices once; afterwards
 * nodes are shown, hidden and moved, not rebuilt. Buttons that belong to one stage share a group,
 * so a stage is switched through its group. HideResults returns the table to its state before a
 * round, and ShowBetting and ClearCards lead from one round to the next. The running tweens are
 * kept as members so that a new amount or message can replace the old one.
 */
#include "TableView.h"

#include <numeric>

namespace Platform::Games::OT_ZYFO {

namespace {

constexpr float betY = -110;
// With betting closed the stakes move down by this much, from -110 to -242.
constexpr float betDrop = 132;
constexpr Vec2 sideBetAt{230, 14};
// The centres of the two split hands, used for their cards and their bet spots alike, so that the
// two stay in line.
constexpr std::array splitX{-270.0f, 330.0f};
constexpr Color green = Rgb(0x22b455), red = Rgb(0xdc2f3c), amber = Rgb(0xe59a12), blue = Rgb(0x2f7fe0);

Button& BetArea(Node& parent, std::string name, Vec2 at, float size, std::string caption) {
    Shape ring{.radius = Shape::round, .fill = Rgb(0, 0.22f), .borderWidth = 4, .border = TableGold};
    ring.shadow = {TableGold.WithAlpha(0.35f), 22};
    Node& node = Panel(parent, std::move(name), {.at = at, .size = Vec2(size), .style = ring});
    Icon(node, "Plus", {.size = Vec2(size * 0.3f), .icon = "plus", .color = TableGold.WithAlpha(0.7f)});
    // The caption sits 26 above the edge of the ring: at 121 for a size of 190.
    Text(node, "Caption",
         {.at = {0, size / 2 + 26}, .text = caption, .fontSize = 24, .font = Font::Bold, .color = TableGold});
    return node.Add<Button>();
}

} // namespace

// The order matters. The rail must exist before BuildBets, whose spots refer to it, and
// HideResults comes last because it touches nodes from every build step.
TableView::TableView(TableRoom& room) : readouts(*room.hud), doubt(room.doubt) {
    Node& table = *room.table;
    Picture(table, "Print", {.at = {0, 205}, .size = {880, 320}, .sprite = "print"});
    Picture(table, "Logo", {.at = {690, 150}, .size = {320, 160}, .sprite = "title"});
    rail = ChipSelector::Build(*room.hud, {.chipSize = 88,
                                           .chipSizeFactor = 1.5f,
                                           .arrows = ChipRailOptions::Arrows::StepSelection,
                                           .logsSelection = false});
    dragon = Dragon::Build(table, {-690, 290}, *room.audio);
    BuildBets(table);
    BuildHands(table, *room.audio);
    BuildButtons(table, *room.hud);
    actionPopup = ActionPopup::Build(*room.overlay);
    BuildNotices(table, *room.overlay);
    HideResults();
}

void TableView::BuildBets(Node& table) {
    betAreas = Group(table, "BetAreas", {.at = {0, betY}});
    MainBet_Button = BetArea(*betAreas, "MainBet", {0, 0}, 190, "MAIN BET");
    MultiplierBet_Button = BetArea(*betAreas, "MultiplierBet", sideBetAt, 146, "MULTIPLIER");
    // The stakes have the same origin as the bet areas but a group of their own, so chips stay in
    // sight when the areas are hidden.
    ChipParent = Group(table, "Stakes", {.at = {0, betY}});
    mainSpot = BetSpot::Build(*ChipParent, "MainSpot", {0, 0}, *rail, 2.5f);
    sideSpot = BetSpot::Build(*ChipParent, "SideSpot", sideBetAt, *rail, 2);
    // These hang from the table and not from ChipParent, so they remain visible when a split hides
    // the original stakes.
    splitSpots = {BetSpot::Build(table, "FirstSpot", {splitX[0], -205}, *rail, 2.5f),
                  BetSpot::Build(table, "SecondSpot", {splitX[1], -205}, *rail, 2.5f)};
    // Centred between the split hands: halfway from -270 to 330 is 30.
    splitSideBet = Badge(table, "SplitSideBet", {std::midpoint(splitX[0], splitX[1]), -279}, {136, 40});
    Text(*splitSideBet.node, "Caption",
         {.at = {0, 42}, .text = "MULTIPLIER", .fontSize = 24, .font = Font::Bold, .color = TableGold});
}

void TableView::BuildHands(Node& table, GameAudio& audio) {
    // All four hands share this deck as well as the single place to which discarded cards go.
    Node& deck = CardScript::BuildDeck(table, "Deck", {700, 390}, 62);
    endDeck = Group(table, "EndDeck", {.at = {-420, 620}});
    endDeck->SetRotation(40);
    dealer = HandView::Build(table, "Dealer", {0, 400}, 470, deck, audio);
    player = HandView::Build(table, "Player", {0, -30}, 560, deck, audio);
    splitHands = {HandView::Build(table, "FirstHand", {splitX[0], -20}, 360, deck, audio),
                  HandView::Build(table, "SecondHand", {splitX[1], -20}, 360, deck, audio)};
}

void TableView::BuildButtons(Node& table, Node& hud) {
    constexpr Vec2 outerLeft{-740, -80}, innerLeft{-585, -160}, innerRight{585, -160}, outerRight{740, -80};
    Node& betting = *(InitialButtons_object = Group(table, "BetButtons"));
    ClearBet_Button = ActionButton(betting, "Clear", {outerLeft, "x", "CLEAR", red});
    UndoBet_Button = ActionButton(betting, "Undo", {innerLeft, "undo-2", "UNDO", blue});
    StartDoubleBet_Button = ActionButton(betting, "DoubleBet", {innerRight, "chevrons-up", "DOUBLE", amber});
    Deal_Button = ActionButton(betting, "Deal", {outerRight, "play-filled", "DEAL", green, 136});
    // HideResults leaves this group alone, so it is hidden here until ShowBetting opens it. The
    // action and rebet groups are hidden by HideResults at the end of construction.
    betting.SetActive(false);

    Node& actions = *(MiddleButtons_object = Group(table, "Actions"));
    Split_Button = ActionButton(actions, "Split", {outerLeft, "split", "SPLIT", blue});
    Stand_button = ActionButton(actions, "Stand", {innerLeft, "hand", "STAND", red, 124});
    Hit_Button = ActionButton(actions, "Hit", {innerRight, "plus", "HIT", green, 124});
    MidDouble_Button = ActionButton(actions, "Double", {outerRight, "chevrons-up", "DOUBLE", amber});

    Node& again = *(RebetButtons_object = Group(hud, "RebetButtons", {.anchor = Anchor::Bottom, .at = {0, 104}}));
    Rebet_Button = ActionButton(again, "Rebet", {{-230, 0}, "rotate-ccw", "REBET", blue, 100});
    RebetDeal_Button = ActionButton(again, "RebetDeal", {{0, 8}, "play-filled", "REBET & DEAL", green, 116});
    RebetDouble_Button = ActionButton(again, "RebetDouble", {{230, 0}, "chevrons-up", "DOUBLE & DEAL", amber, 100});
}

void TableView::BuildNotices(Node& table, Node& overlay) {
    const Shape plate{.radius = 28, .fill = Rgb(0x0b0d12), .borderWidth = 3, .border = TableGold};
    InsuranceTotal_Text =
        Readout(table, "Insurance", {.at = {420, 400}, .size = {230, 104}, .caption = "INSURANCE", .plate = plate});
    // The readout returns only its text, so its node is fetched by name. The name must match the
    // one given above.
    Insurance_Object = table["Insurance"];

    YouWin_Object =
        Panel(table, "YouWin", {.at = {0, 190}, .size = {620, 124}, .glow = Rgb(0xffc83d, 0.7f), .style = plate});
    Picture(*YouWin_Object, "Words", {.at = {-140, 0}, .size = {290, 90}, .sprite = "you-win"});
    YouWin_Text = Title(*YouWin_Object, "Value", {.at = {150, 0}, .size = {270, 90}, .fontSize = 68});

    toast = Badge(overlay, "Toast", {0, 190}, {780, 72});
    // Starts fully transparent; only ShowPopup fades it in.
    toast.node->Add<CanvasGroup>(0.0f);
}

void TableView::ShowPopup(std::string_view message) {
    toast.Show(message);
    PopupSeq.Kill();
    PopupSeq = Tweens::Sequence(this)
                   .Append(Tweens::Fade(*toast.node, 1, 0.3f))
                   .AppendInterval(1.5f)
                   .Append(Tweens::Fade(*toast.node, 0, 0.3f));
}

// Counts from the amount on screen to the new one. While the balance is in doubt the text is blank
// and `shownBalance` keeps its last value, from which the next count starts.
void TableView::UpdateBalance(double amount) {
    balTween.Kill();
    if (doubt->IsInDoubt()) return readouts.balance->SetText("");
    balTween = Tweens::Number(this, shownBalance, amount, 0.25f, [this](double value) {
        // Stored at each step, so a count that is cut short hands on the number it had reached:
        // from 1000 towards 900 and stopped at 950, the next one starts at 950.
        shownBalance = value;
        readouts.balance->SetText(Money(value));
    });
}

// Sets the amount without a count. It is stored even while in doubt, though the text stays blank.
void TableView::SetBalance(double amount) {
    balTween.Kill();
    shownBalance = amount;
    readouts.balance->SetText(doubt->IsInDoubt() ? "" : Money(amount));
}

// Starts at 0 each time, unlike the balance, since each win is counted up afresh.
void TableView::UpdateWinnings(double amount) {
    winTween.Kill();
    winTween = Tweens::Number(this, 0, amount, 0.25f, [this](double value) { readouts.win->SetText(Money(value)); });
}

// The bet areas, the chip rail and the bet buttons open and close together. The stakes stay
// visible either way and only change height.
void TableView::ShowBetting(bool open) {
    betAreas->SetActive(open);
    rail->GetNode().SetActive(open);
    InitialButtons_object->SetActive(open);
    ChipParent->SetY(open ? betY : betY - betDrop);
}

void TableView::ShowWin(double amount) {
    YouWin_Text->SetText(Money(amount));
    YouWin_Object->SetActive(true);
    PopIn(*YouWin_Object);
}

// An amount of 0 hides the badge, so a split without a side bet shows none.
void TableView::ShowSplitSideBet(double amount) {
    splitSideBet.Show(Money(amount));
    splitSideBet.SetVisible(amount > 0);
}

void TableView::HideResults() {
    for (const auto& hand : {dealer, player, splitHands[0], splitHands[1]}) hand->HideMarks();
    for (const auto& spot : {mainSpot, sideSpot, splitSpots[0], splitSpots[1]}) spot->Restore();
    // Only the split spots are cleared here. The main and side spots are restored but not cleared.
    for (const auto& spot : splitSpots) spot->Clear();
    for (const auto& node : {Insurance_Object, YouWin_Object, MiddleButtons_object, RebetButtons_object})
        node->SetActive(false);
    splitSideBet.SetVisible(false);
    // Undoes the hiding by Split and the drop by ShowBetting, so that the next round finds the
    // stakes in place.
    ChipParent->SetActive(true);
    ChipParent->SetY(betY);
}

Routine TableView::ClearCards() {
    const std::array hands{player, dealer, splitHands[0], splitHands[1]};
    // Has to be asked before the discards below, which take the cards from the hands.
    const bool isBare = std::ranges::all_of(hands, [](const Ref<HandView>& hand) { return hand->IsEmpty(); });
    for (const auto& hand : hands) hand->Discard(*endDeck);
    // The hands leave together, so one wait covers them all: 1.3 seconds if any card lay on the
    // table, 0.5 if none did.
    co_await Wait((isBare ? 0 : HandView::clearSeconds) + 0.5);
}

} // namespace Platform::Games::OT_ZYFO
