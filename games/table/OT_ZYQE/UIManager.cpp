/*
 * Builds the table's screen and offers the calls by which a round changes it. The constructor lays
 * out the hands, bet boxes, history, chip rail, buttons and menu, and keeps references to the
 * parts that BetManager and GameManager fill or listen to; the betting buttons get their actions
 * there, not here. During play those two call in to set the balance, switch the button groups and
 * add to the history. currentBalance is shared state: stakes are checked against it, and the deal
 * subtracts from it.
 */
#include "UIManager.h"

#include "kit/widgets/SoundToggles.h"

namespace Platform::Games::OT_ZYQE {

namespace {

constexpr Color green = Rgb(0x22b455), red = Rgb(0xdc2f3c), amber = Rgb(0xe59a12), blue = Rgb(0x2f7fe0);
constexpr float handX = 290;

// Returns the box's button, the group for its chips and the label for its limit. The notes are
// placed from the edges, so boxes of different widths keep the same margins: at a width of 370 the
// payout is centred at 100 - 185 = -85 and, being 160 wide, starts at -165, 20 inside the left
// edge.
UIManager::Area BuildArea(Node& table, const std::string& name, float x, float width, Color color, std::string pays) {
    Shape plate{.radius = 30,
                .fill = Gradient::Vertical(Darker(color, 0.15f), Darker(color, 0.6f)),
                .borderWidth = 4,
                .border = TableGold};
    plate.shadow = {Rgb(0, 0.45f), 20};
    Node& area = Panel(table, name + "Bet", {.at = {x, -75}, .size = {width, 250}, .style = plate});
    Title(area, "Name", {.at = {0, 84}, .size = {width - 40, 60}, .text = ToUpper(name), .fontSize = 52});
    Panel(area, "Ring", {.at = {0, -12}, .size = {116, 116}, .fill = Rgb(0, 0.25f), .radius = Shape::round});
    Icon(area, "Plus", {.at = {0, -12}, .size = {40, 40}, .icon = "plus", .color = TableGold.WithAlpha(0.6f)});
    const auto note = [&](std::string noteName, float noteX, float noteWidth, std::string text, Align align) -> Label& {
        return Text(area, std::move(noteName),
                    {.at = {noteX, -95},
                     .size = {noteWidth, 32},
                     .text = std::move(text),
                     .fontSize = 22,
                     .font = Font::Bold,
                     .align = align});
    };
    note("Pays", 100 - width / 2, 160, std::move(pays), Align::Left);
    note("MaxCaption", width / 2 - 112, 56, "MAX", Align::Right);
    // The chips' group is a sibling of the box, not its child, so its height repeats that of the
    // ring: -75 - 12 = -87. The limit stays blank until BetManager writes it.
    return {area.Add<Button>(), Group(table, name + "Stack", {.at = {x, -87}}),
            note("Maximum", width / 2 - 46, 64, "", Align::Left)};
}

// `side` is -1 or 1 and mirrors the hand about the middle. With centres at -290 and 290 and plates
// 520 wide, a gap of 60 is left between the two.
UIManager::HandPlace BuildHand(Node& table, const std::string& name, float side, Color color) {
    Node& place = Panel(table, name + "Hand",
                        {.at = {side * handX, 285},
                         .size = {520, 250},
                         .fill = Rgb(0, 0.16f),
                         .radius = 24,
                         .border = TableGold.WithAlpha(0.45f),
                         .borderWidth = 2});
    Node& title =
        Text(place, "Name",
             {.text = ToUpper(name), .fontSize = 64, .font = Font::Display, .color = TableGold.WithAlpha(0.22f)})
            .GetNode();
    // The plate ends 125 below its centre and the badge begins at 165 - 31 = 134, so the total
    // hangs just under the plate.
    const Badge value(place, "Total", {0, -165}, {120, 62});
    value.SetFill(color);
    // The cards get a group of their own at the plate's position, not inside it: GameManager
    // empties the player's group with DestroyChildren, which must not reach the title.
    return {Group(table, name + "Cards", {.at = place.Position()}), value, title};
}

void AddMarker(Node& entry, std::string name, float y, int value, std::optional<Color> winning) {
    Node& marker =
        Panel(entry, std::move(name), {.at = {0, y}, .size = {44, 44}, .fill = Color::White, .radius = Shape::round});
    marker.Require<Image>().SetColor(winning.value_or(Color::White));
    // The green part decides the figure's colour. The blue and red of a winner have little of it
    // and take white figures; the full green of a tie and the white of a loser take dark ones.
    const bool isDark = winning && winning->g < 0.5f;
    Text(marker, "Value",
         {.size = {38, 38},
          .text = std::to_string(value),
          .fontSize = 28,
          .font = Font::Bold,
          .color = isDark ? Color::White : Rgb(0x14161c)});
}

} // namespace

UIManager::UIManager(TableRoom& built) : room(built), readouts(*built.hud) {
    Node& table = *room->table;
    Picture(table, "Logo", {.at = {0, 470}, .size = {620, 100}, .sprite = "title"});
    deck = CardScript::BuildDeck(table, "Deck", {740, 400}, 62);
    discards = Group(table, "Discards", {.at = {-760, 760}});
    playerHand = BuildHand(table, "Player", -1, blue);
    bankerHand = BuildHand(table, "Banker", 1, red);
    // The bet boxes, their chips and the round's buttons. In a window taller than the design they come down by a third
    // of the height beyond it, which evens out the bands between the hands, the boxes and the chip rail.
    Node& betRow = Group(table, "BetRow");
    betRow.Add<FollowsChipRail>(*room->hud, 1.0f / 3);
    // In the order of BetType, by which BetManager and GameManager index them.
    areas = {BuildArea(betRow, "Player", -355, 370, blue, "PAYS 1 : 1"),
             BuildArea(betRow, "Banker", 355, 370, red, "PAYS 0.95 : 1"),
             BuildArea(betRow, "Tie", 0, 300, green, "PAYS 8 : 1")};
    winningChipArea = Group(betRow, "Winnings", {.at = {-60, -285}});
    WinningAreaText = Badge(betRow, "WinningsText", {90, -280}, {170, 58});

    Node& board = Panel(table, "History",
                        {.at = {-745, 290},
                         .size = {330, 170},
                         .fill = Rgb(0x0b0d12, 0.7f),
                         .radius = 22,
                         .border = TableGold.WithAlpha(0.6f)});
    const auto caption = [&](Vec2 at, std::string text) {
        Text(board, "Caption",
             {.at = at, .text = std::move(text), .fontSize = 24, .font = Font::Bold, .color = TableGold});
    };
    caption({0, 60}, "LAST ROUNDS");
    caption({-138, 10}, "P");
    caption({-138, -42}, "B");
    // Entries are 44 wide with 8 between them, so five rounds take 5 x 44 + 4 x 8 = 252 of the
    // strip's 264.
    history = ScrollList(board, "Strip", {.at = {20, -20}, .size = {264, 112}, .direction = Horizontal, .spacing = 8});

    chipSelector = ChipSelector::Build(*room->hud, {.pitch = 124, .chipSize = 68});
    BuildControls(betRow);
    BuildMenu();
}

// The two groups share places: Rebet lies where Double does, and Rebet & Deal where Deal does.
// They must not show together, which ShowControls sees to.
void UIManager::BuildControls(Node& table) {
    constexpr Vec2 upperLeft{-780, 50}, lowerLeft{-680, -110}, lowerRight{680, -110}, upperRight{780, 60};
    Node& first = *(initialBetButtons = Group(table, "BetButtons"));
    ClearBetsButton = ActionButton(first, "Clear", {upperLeft, "x", "CLEAR", red});
    UndoBetButton = ActionButton(first, "Undo", {lowerLeft, "undo-2", "UNDO", blue});
    DoubleBetButton = ActionButton(first, "Double", {lowerRight, "chevrons-up", "DOUBLE", amber});
    DealButton = ActionButton(first, "Deal", {upperRight, "play-filled", "DEAL", green, 136});
    Node& again = *(ReBetButtons = Group(table, "RebetButtons"));
    RebetButton = ActionButton(again, "Rebet", {lowerRight, "rotate-ccw", "REBET", blue});
    RebeDealButton = ActionButton(again, "RebetDeal", {upperRight, "play-filled", "REBET & DEAL", green, 136});
    // Both groups start hidden, as there is neither a stake to deal nor a round to repeat; the
    // first chip brings up the betting buttons.
    ShowControls(Controls::None);
}

void UIManager::BuildMenu() {
    // The payouts are fixed text here and on the bet boxes, so a change to one has to be made in
    // the other as well.
    FillSheet(
        room->AddMenuPopup("Info", "info", "How to Play", {1400, 860}),
        {{"The aim", "Bet on the hand that will come closer to 9: the player's or the banker's. Or bet on a tie."},
         {"Counting", "An ace counts 1, tens and court cards 0. Only the last digit of a hand's total counts."},
         {"A natural", "An 8 or 9 on the first two cards ends the round at once."},
         {"Third cards", "The player draws on 0 to 5. The banker then draws by its total and the player's card."},
         {"Payouts", "Player pays 1 to 1, banker 0.95 to 1 and a tie 8 to 1."},
         {"On a tie", "Stakes on the player and the banker come back."}});
    Node& sheet = room->AddMenuPopup("Settings", "settings", "Settings", {720, 380});
    SoundToggles toggles;
    toggles.music.Add(Switch(sheet, "Music", {.at = {0, 10}, .size = {560, 72}, .text = "Music", .on = true}));
    toggles.effects.Add(Switch(sheet, "Sound", {.at = {0, -90}, .size = {560, 72}, .text = "Sound", .on = true}));
    // The handlers hold their own Ref to the audio and do not go through this object.
    BindSoundToggles(toggles, {.onMusic = [audio = room->audio](bool on) { audio->SetMusicEnabled(on); },
                               .onEffects =
                                   [audio = room->audio](bool on) {
                                       Log::Info("button pressed!");
                                       audio->SetSfxEnabled(on);
                                   }});
    // Every close takes the backdrop away, also from under a popup still up, except while the link is lost.
    PlainPopups& popups = *room->popups;
    // Several popups show at once: a link given up leaves the reconnection popup up under the disconnection popup.
    popups.lostClosesReconnection = false;
    // Whether the link is lost is read from the disconnection popup itself: while that is active,
    // closing another popup leaves the backdrop up.
    popups.onClosed.Add(this, [&popups](const Ref<Node>&) {
        if (!popups.DisconnectPopup_Object->IsActiveSelf()) popups.Holder()["Backdrop"].SetActive(false);
    });
}

// The number is kept even while the label is blank, since CanCover and the deal's subtraction read
// it and not the text. For a new figure to show, the doubt has to end before this call, as
// GameManager's init handler does.
void UIManager::UpdateBalanceText(double balance) {
    currentBalance = balance;
    readouts.balance->SetText(room->doubt->IsInDoubt() ? "" : Money(balance));
}

// At most one group is up, and None hides both. The chip rail is not touched; GameManager switches
// it separately.
void UIManager::ShowControls(Controls shown) {
    initialBetButtons->SetActive(shown == Controls::FirstBet);
    ReBetButtons->SetActive(shown == Controls::Repeat);
}

void UIManager::AddToHistory(int playerValue, int bankerValue) {
    Node& entry = Group(history->Content(), "Round", {.size = {44, 104}});
    // Puts the newest round ahead of the older ones.
    entry.SetAsFirstSibling();
    // The colour of one hand's marker, or none for the lower hand: 7 against 4 gives the player
    // blue and leaves the banker white, while 6 against 6 turns both green.
    const auto colorOf = [](int own, int other, Color winning) {
        return own == other ? std::optional(Rgb(0x00ff00)) : own > other ? std::optional(winning) : std::nullopt;
    };
    // The centres are 52 apart and the markers 44 high, which leaves 8 between them and fills 96
    // of the entry's 104.
    AddMarker(entry, "PlayerMarker", 26, playerValue, colorOf(playerValue, bankerValue, Rgb(0x0000ff)));
    AddMarker(entry, "BankerMarker", -26, bankerValue, colorOf(bankerValue, playerValue, red));
}

} // namespace Platform::Games::OT_ZYQE
