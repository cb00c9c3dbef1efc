/*
 * Builds the betting screen of the table and links its controls: tool buttons, layout spots and
 * pocket lists become calls on the bet manager and the panels, while changes in the bets flow back
 * into the readouts. The tool and spin buttons share one controls group, so that a single
 * CanvasGroup can dim and lock them together for a spin. The hover text and the auto stop panel
 * lie beside that group and stay usable during the lock. Table data has to be filled in after
 * construction, since the constructor sets no chips, balance or limits.
 */
#include "UIManager.h"

namespace Platform::Games::OT_SOVIK {

namespace {

constexpr Vec2 wheelAt{-630, 100};
/// Above the layout, where the race track and the statistics open.
const Place upperStrip{.at = {310, 380}, .size = {1212, 290}};
// The hover text takes its height from this too, at 72 above the tools, so that both move
// together.
constexpr float toolsY = -292;

/// A chip that follows the pointer over the layout.
class CursorChip : public Component {
    // The pointer is converted into the parent's space because the node's position is relative to
    // its parent. The node moves even while it holds no chip, so a chip made in it appears at the
    // pointer.
    void Update() override {
        GetNode().SetPosition(GetNode().Parent()->ToLocal(Input::PointerPosition()) + Vec2(0, 10));
    }
};

} // namespace

// The bet manager is given the board's chip root and the chip selector, so both must be declared
// before it in the class: members are built in the order of their declaration, whatever order this
// list has.
UIManager::UIManager(TableRoom& room)
    : room(room), readouts(*room.hud),
      chipSelector(ChipSelector::Build(
          *room.hud, {.pitch = 118, .chipSize = 80, .arrows = ChipRailOptions::Arrows::Scroll, .shortTexts = true})),
      spinManager(*room.table, wheelAt, *room.audio), board(*room.table, {-292, 222}),
      betManager(*board.chipRoot, *chipSelector), results(*room.table, wheelAt, upperStrip),
      raceTrack(*room.table, upperStrip), panels(room) {
    Node& heading = Group(*room.table, "Heading", {.at = {-20, 380}});
    heading.SetAsFirstSibling();
    Picture(heading, "Logo", {.at = {0, 42}, .size = {420, 190}, .sprite = "title"});
    min_Text = Readout(heading, "Min", {.at = {-100, -92}, .size = {180, 72}, .caption = "MIN BET"});
    max_Text = Readout(heading, "Max", {.at = {100, -92}, .size = {180, 72}, .caption = "MAX BET"});

    // The button row with the spin button, and what opens over it.
    buttonRow = Group(*room.table, "ButtonRow");
    // In a window taller than the design the button row comes down by a quarter of the height beyond it, which shares
    // the space opened below the board evenly above and below the row.
    buttonRow->Add<FollowsChipRail>(*room.hud, 0.25f);
    // What has to stay bright and usable while the table is locked must be a child of the button
    // row and not of this group, because ToggleButtons dims and disables everything in here.
    controls = Group(*buttonRow, "Controls");
    BuildTools();
    BuildSpinButtons();
    hoverTextDisplay = Badge(*buttonRow, "HoverText", {}, {340, 44});
    BetLimitPopup_Object = BuildNotice(
        "BetLimitPopup", {"triangle-alert", "Bet Limit", "That is more than the table's maximum bet.", "OK"});
    EmptyBetPopup_Object =
        BuildNotice("EmptyBetPopup", {"coins", "No Bets", "Place a chip on the table before you spin.", "OK"});
    ConnectBets();

    chipSelector->onArrowTapped.Add(this, [&room] { room.audio->Play("navigation"); });
    // The table has one backdrop, which any popup that closes takes away, while the disconnection popup keeps it.
    room.popups->closingHidesBackdrop = true;
    // A lost link opens the disconnection popup over the reconnection popup, which stays under it.
    room.popups->lostClosesReconnection = false;
    room.popups->onOpened.Add(this, [&room] { room.audio->Play("uiButton"); });
    room.popups->onClosed.Add(this, [&room] { room.audio->Play("uiButton"); });
    room.popups->onLeave.Add(this, [&room] { room.audio->Play("uiButton"); });
}

Node& UIManager::BuildNotice(std::string name, const DialogOptions& options) {
    const Dialog dialog = BuildDialog(room.popups->Holder(), std::move(name), options);
    // The click handler keeps its own copy of the dialog, since this local one is gone by the time
    // the player presses the button.
    dialog.confirm->onClick.Add(this, [this, dialog] { room.popups->ClosePopup(*dialog.node); });
    return *dialog.node;
}

void UIManager::ConnectBets() {
    // A list of five pockets becomes five separate calls of PlaceBet, one on the straight-up bet
    // of each pocket. An empty list places nothing.
    const auto placeOnEach = [this](const std::vector<int>& pockets) {
        for (const int pocket : pockets) betManager.PlaceBet(board.StraightUp(pocket));
    };
    raceTrack.onPressed.Add(this, placeOnEach);
    panels.onFavourite.Add(this, placeOnEach);
    board.onSpotTapped.Add(this, [this](const BetDefinition* bet) { betManager.PlaceBet(*bet); });
    betManager.onChipPlaced.Add(this, [this] { room.audio->Play("chipSound"); });
    betManager.onOverLimit.Add(this, [this] { BetLimitPopup(); });
    // The total is read from the bet manager at every change instead of being counted along here,
    // so undo, clear and double need no handling of their own.
    betManager.onChanged.Add(this, [this] { readouts.totalBet->SetText(FormatNumber(betManager.Total())); });
    // The handler above writes only when the bets change, so the readout needs a first text.
    readouts.totalBet->SetText("0");

    Node& cursor = Group(*board.spots->Parent(), "CursorChip", {});
    cursor.Add<CursorChip>();
    PointerEvents& pointer = board.spots->Add<PointerEvents>();
    // The chip is made afresh from the current selection at each entry. With no chip selected, or
    // with the controls locked for a spin, the pointer stays bare. GetOrAdd is needed because the
    // CanvasGroup may not exist before the first ToggleButtons.
    pointer.onEnter.Add(this, [this, &cursor] {
        const double value = chipSelector->GetSelectedChipValue();
        if (value > 0 && controls->GetOrAdd<CanvasGroup>().interactable) chipSelector->MakeChip(cursor, value, 40);
    });
    // Only the chip goes; the node that follows the pointer stays for the next entry.
    pointer.onExit.Add(this, [&cursor] { cursor.DestroyChildren(); });
}

void UIManager::BuildTools() {
    const auto tool = [this](std::string name, float x, std::string icon, std::string caption) -> Button& {
        return ActionButton(*controls, std::move(name),
                            {.at = {x, toolsY}, .icon = icon, .caption = caption, .size = 84});
    };
    // The text is worked out each time it is shown, so it reads "Open statistics" or "Close
    // statistics" by the popup's state at that moment. The toggle is added before AddHoverText
    // adds its own click handler, which relies on handlers running in the order they were added:
    // the text then describes the state after the click.
    const auto opens = [this](Button& button, Node& popup, const std::string& what) {
        button.onClick.Add(this, [this, &popup] { panels.TogglePopup(popup); });
        AddHoverText(button, [&popup, what] { return (popup.IsActiveSelf() ? "Close " : "Open ") + what; });
    };
    Button& statistics = tool("Statistics", -715, "chart-column", "STATS");
    Button& track = tool("RaceTrack", -365, "ferris-wheel", "RACETRACK");
    // Statistics and race track occupy the same strip, so pressing either tool first hides the
    // other's node.
    statistics.onClick.Add(this, [this] { raceTrack.node->SetActive(false); });
    track.onClick.Add(this, [this] { results.StatisticsPopup_Object->SetActive(false); });
    opens(tool("Paytable", -865, "scroll-text", "PAYTABLE"), *panels.PaytablePopup_Object, "paytable");
    opens(statistics, *results.StatisticsPopup_Object, "statistics");
    // The favourites have no hover text: the table's hover texts are those of its own tools.
    tool("Favourites", -550, "star", "FAVOURITES").onClick.Add(this, [this] {
        panels.TogglePopup(*panels.FavouriteBetPopup_Object);
    });
    opens(track, *raceTrack.node, "racetrack");

    // The edit is passed as a pointer to a member function, which lets one helper serve the four
    // tools that differ only in the BetManager method they call.
    const auto edits = [this](Button& button, void (BetManager::*edit)(), std::string hint) {
        button.onClick.Add(this, [this, edit] {
            room.audio->Play("uiButton");
            (betManager.*edit)();
        });
        AddHoverText(button, [hint] { return hint; });
    };
    edits(tool("Undo", -20, "undo-2", "UNDO"), &BetManager::UndoLastBet, "Undo last bet");
    edits(tool("Clear", 120, "x", "CLEAR"), &BetManager::ClearAllBets, "Clear all bets");
    edits(tool("Double", 260, "chevrons-up", "DOUBLE"), &BetManager::DoubleBet, "Double all bets");
    edits(tool("Rebet", 400, "rotate-ccw", "REBET"), &BetManager::Rebet, "Rebet from previous round");
    tool("Auto", 660, "repeat", "AUTO").onClick.Add(this, [this] { panels.TogglePopup(*panels.AutoSpinPopup_Object); });
}

void UIManager::AddHoverText(Button& button, std::function<std::string()> text) {
    const auto show = [this, &button, text] {
        // The lower bound shifts the text inwards for the leftmost tool: the paytable button at
        // -865 gets its text at -780, while the statistics button at -715 keeps its own x.
        hoverTextDisplay.node->SetPosition({std::max(button.GetNode().Position().x, -780.0f), toolsY + 72});
        hoverTextDisplay.Show(text());
    };
    // The pointer is still over the button after a click and no new enter event comes, so the text
    // has to be refreshed here for a popup that has just opened or closed.
    button.onClick.Add(this, [show] {
        Log::Info("Refreshing Hover Text");
        show();
    });
    PointerEvents& pointer = button.GetNode().Add<PointerEvents>();
    pointer.onEnter.Add(this, show);
    pointer.onExit.Add(this, [this] { hoverTextDisplay.SetVisible(false); });
}

// Two buttons lie on the same place and exactly one of them is active. Quick spin swaps them,
// records the mode in `turboSpin` and hides the ball; turning it off reverses all three.
void UIManager::BuildSpinButtons() {
    constexpr Vec2 at{836, -304}, size{156, 156};
    SpinButton = RoundButton(
        *controls, "Spin", {.at = at, .size = size, .text = "SPIN", .icon = "rotate-cw", .style = ButtonStyle::Main()});
    TurboButton = RoundButton(
        *controls, "Turbo",
        {.at = at, .size = size, .text = "SPIN", .icon = "zap-filled", .style = ButtonStyle::Main(Rgb(0xe59a12))});
    TurboButton->GetNode().SetActive(false);
    panels.onQuickSpin.Add(this, [this](bool on) {
        turboSpin = on;
        SpinButton->GetNode().SetActive(!on);
        TurboButton->GetNode().SetActive(on);
        spinManager.ShowBall(!on);
    });

    // The panel hangs on the button row, so its stop button still works while ToggleButtons has
    // locked the controls. It lies over the spin buttons and blocks input to what is beneath.
    Node& stop = *(AutoStopPopup_Object = Panel(*buttonRow, "AutoStopPopup",
                                                {.at = {755, at.y}, .size = {340, 172}, .blocksInput = true}));
    AutoSpintCountText = Readout(stop, "Left", {.at = {-76, 0}, .size = {160, 100}, .caption = "SPINS LEFT"});
    AutoSpinStopButton = RoundButton(
        stop, "Stop",
        {.at = {84, 0}, .size = {132, 132}, .text = "STOP", .icon = "square-filled", .color = Rgb(0xdc2f3c)});
    stop.SetActive(false);
    // The panels are built before this node exists, so they get their reference to it only now.
    panels.AutoStopPopup_Object = AutoStopPopup_Object;
}

void UIManager::InitializeUIData(const GameData& data) {
    // The second argument is the index of the chip that starts selected, so 2 picks the third
    // value.
    chipSelector->SetChips(data.bets.available, 2);
    UpdateBalanceDisplay(room.session->ServerBalance());
    min_Text->SetText(FormatNumber(data.bets.limits.min));
    max_Text->SetText(FormatNumber(data.bets.limits.max));
    results.UpdateHotColdNumbers(data.hot_numbers, data.cold_numbers);
}

// Unlocking restores the controls, the chip rail, the board and the favourites, and ends there.
// Locking also closes whatever is open, so that no popup covers the wheel or takes a bet during
// the spin.
void UIManager::ToggleButtons(bool status) {
    CanvasGroup& group = controls->GetOrAdd<CanvasGroup>();
    group.interactable = status;
    group.alpha = status ? 1 : 0.4f;
    chipSelector->SetInteractable(status);
    board.SetLocked(!status);
    panels.LockFavourites(!status);
    if (status) return;
    raceTrack.node->SetActive(false);
    results.StatisticsPopup_Object->SetActive(false);
    panels.Closepopups();
}

} // namespace Platform::Games::OT_SOVIK
