/*
 * Builds the game's sheets, corner buttons, side menu and system dialogs, and ties their clicks to
 * the audio, the preferences and the session. A popup is the direct child of a layer of its own,
 * and OpenPopup and ClosePopup rely on this when they switch the parent along with the popup.
 * Sheets are built before the buttons that open them. Payouts and the user's name stay blank until
 * SetInitialGameData fills them in.
 */
#include "UIManager.h"
#include "BetManager.h"
#include "HistoryController.h"
#include "SocketIOManager.h"
#include "kit/live_room/Widgets.h"
#include "kit/popups/Dialog.h"
#include "kit/widgets/SoundToggles.h"

namespace Platform::Games::ML_PIRO {

constexpr const char *PREF_MUSIC = "isMusicOn", *PREF_SOUND = "isSoundOn", *PREF_STARTUP = "showStartupPage";

// Members are registered under string names for lookup at run time. A C++ rename does not change
// the string, so whoever looks a member up by name depends on these staying as they are.
const auto uiInfo = Reflect<UIManager>("Platform.Games.ML_PIRO", "UIManager")
                        .Field("QuitPopup_Object", &UIManager::QuitPopup_Object)
                        .Field("GameExit_Button", &UIManager::GameExit_Button)
                        .Method("OpenQuitPopup", &UIManager::OpenQuitPopup)
                        .Method("CloseQuitPopup", &UIManager::CloseQuitPopup)
                        .Method("ClosePopup", &UIManager::ClosePopup)
                        .Method("CallOnExitFunction", &UIManager::CallOnExitFunction)
                        .Method("OnFocusChanged", &UIManager::OnFocusChanged);

// A key that was never stored counts as on, so a first start has sound and music and shows the
// startup panel.
static bool IsStoredOn(const std::string& key) { return Preferences::GetInt(key, 1) == 1; }

static void Store(const std::string& key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
    Preferences::Save();
}

/// A hidden layer with a dimmed backdrop, for one popup: each shows and hides its own.
static Node& PopupLayer(Node& parent) {
    Node& layer = Group(parent, "MainPopup");
    Backdrop(layer, "Backdrop");
    layer.SetActive(false);
    return layer;
}

// The order matters: BuildMenu copies references to the paytable and settings popups and puts
// switch rows into the settings sheet, so BuildSheets has to come first. The table's bet manager,
// audio manager and session must be set by now, as the building steps use them.
UIManager::UIManager(Node& buttons, Node& menus, Node& system, Table& parts) : table(parts) {
    BuildSheets(menus);
    BuildMenu(buttons, menus);
    BuildSystemPopups(system);
}

// Lays out one row for each spot and keeps its empty pays cell under the bet option, so that
// SetInitialGameData can write the payout later.
void UIManager::BuildPaytable(Node& sheet) {
    Cell(sheet, "Column", {-230, 300}, {380, 40}, "BET", Gold);
    Cell(sheet, "Column", {250, 300}, {240, 40}, "PAYS", Gold);
    ScrollView& list = ScrollList(sheet, "Table", {.at = {0, -70}, .size = {900, 680}, .spacing = 6});
    for (const BetButton* spot : table.betManager->SpotsByGroup()) {
        Node& row =
            Panel(list.Content(), spot->betOption, {.size = {860, 56}, .fill = Rgb(0xffffff, 0.07f), .radius = 10});
        Cell(row, "Name", {-230, 0}, {380, 40}, OptionName(spot->betOption));
        paytable[spot->betOption] = Cell(row, "Pays", {250, 0}, {240, 40});
    }
}

void UIManager::Start() {
    if (IsStoredOn(PREF_STARTUP)) OpenPopup(*StartupPanel);
}

void UIManager::BuildMenu(Node& buttons, Node& menus) {
    GameExit_Button = RoundButton(buttons, "GameExit", {.at = {-895, -110}, .size = {76, 76}, .icon = "x"});
    GameExit_Button->onClick.Add(this, [this] {
        Log::Info("Quit event: pressed Big_X button");
        OpenQuitPopup();
    });
    // Takes the popup by value, so it must have been built before this is called.
    const auto opener = [&](const char* name, const char* icon, Vec2 at, Ref<Node> popup) {
        Button& button = RoundButton(buttons, name, {.at = at, .size = {76, 76}, .icon = icon});
        button.onClick.Add(this, [this, popup] { OpenPopup(*popup); });
    };
    opener("Paytable", "receipt", {-775, 470}, PaytablePopup_Object);
    opener("Settings", "settings", {-785, -115}, SettingsPopup_Object);
    const Vec2 menuAt{-890, 470};
    Node& place = buttons.AddChild("SideMenu", {.at = menuAt});
    menu = place.Add<SideMenu>(place, menus.AddChild("SideMenuFan", {.at = menuAt}));
    menu->MenueButtonGP->onClick.Add(this, [this] { table.audioManager->Play("UiButton"); });
    // Holds a reference to the member itself and reads it at the click. This lets the Home item be
    // tied to GameQuitPopup, which BuildSystemPopups sets only later. Pass members here, not
    // temporaries, which would be gone by the time of the click.
    const auto opens = [this](Button& item, const Ref<Node>& popup) -> Button& {
        item.onClick.Add(this, [this, &popup] {
            OpenPopup(*popup);
            menu->RetractMenuGP();
        });
        return item;
    };
    opens(menu->AddItem("Rules", "info"), InfoPopup_Object);
    // The sheet opens at once, and the request for the first page is a second handler on the same
    // click. Its answer reaches the history controller later.
    opens(menu->AddItem("History", "history"), HistoryPopup_Object).onClick.Add(this, [this] {
        table.socketManager->SendHistory(1);
    });
    AddSwitch("Sound", PREF_SOUND, "volume-2", "volume-x", &GameAudio::SetSfxEnabled);
    AddSwitch("Music", PREF_MUSIC, "music", "headphone-off", &GameAudio::SetMusicEnabled);
    // Full-screen controls belong to a browser or the editor: on the phone, which this client is, the side menu has
    // no expand item, and the platform's later reports are only logged; the window's state is taken as it stands.
    fullscreen.Follow(this, {}, false);
    opens(menu->AddItem("Home", "house"), GameQuitPopup);
}

// Makes two controls for one setting, a row in the settings sheet and an item in the side menu.
// Whichever is pressed updates the look of the other, then stores and applies the value once
// through keep.
void UIManager::AddSwitch(const std::string& name, const std::string& key, const std::string& onIcon,
                          const std::string& offIcon, void (GameAudio::*apply)(bool)) {
    Button& item = menu->AddItem(name, onIcon);
    Toggle& row = Switch(*SettingsPopup_Object, name + "_Button",
                         {.at = {0, switchRowY}, .size = {640, 80}, .text = ToUpper(name), .on = IsStoredOn(key)});
    switchRowY -= 110;
    const auto keep = [this, key, apply](bool on) {
        Store(key, on);
        (table.audioManager.Get()->*apply)(on);
    };
    // The side menu's item is the same switch, pressed without a click.
    const SwitchLook look{
        item, [&item, onIcon, offIcon](bool on) { item.icon->SetSprite("icon/" + (on ? onIcon : offIcon)); }};
    // The row is set without notifying, or it would call tell, which would store and apply the
    // same value again.
    SoundSwitch& itemSwitch = SoundSwitch::Build(look, {.on = IsStoredOn(key), .tell = [keep, &row](bool on) {
                                                            row.SetOnWithoutNotify(on);
                                                            keep(on);
                                                        }});
    (table.audioManager.Get()->*apply)(itemSwitch.IsOn());
    const auto tell = [keep, &itemSwitch](bool on) {
        itemSwitch.Show(on);
        keep(on);
    };
    SoundToggles rows;
    (apply == &GameAudio::SetMusicEnabled ? rows.music : rows.effects).Add(row);
    // The same tell is given for music and effects, but rows holds this one row in just one of the
    // two groups, so only that handler has a control behind it.
    BindSoundToggles(rows,
                     {.click = [this] { table.audioManager->Play("UiButton"); }, .onMusic = tell, .onEffects = tell});
}

// Each sheet gets a layer of its own from PopupLayer, and its close button is found by the name
// "Close", which the sheet must therefore contain.
Node& UIManager::AddSheet(Node& menus, const std::string& name, const std::string& heading, Vec2 size) {
    Node& sheet = Sheet(PopupLayer(menus), name, heading, size);
    sheet["Close"].Require<Button>().onClick.Add(this, [this, &sheet] { ClosePopup(sheet); });
    return sheet;
}

void UIManager::BuildSheets(Node& menus) {
    InfoPopup_Object = AddSheet(menus, "InfoPopup", "GAME RULES", {1000, 840});
    rules = InfoPopup_Object->Add<RulesPages>(*InfoPopup_Object);
    rules->onTurned.Add(this, [this] { table.audioManager->Play("UiButton"); });
    PaytablePopup_Object = AddSheet(menus, "PaytablePopup", "PAYTABLE", {1000, 900});
    BuildPaytable(*PaytablePopup_Object);
    SettingsPopup_Object = AddSheet(menus, "SettingsPopup", "SETTINGS", {800, 500});
    Node& player = Panel(*SettingsPopup_Object, "Player",
                         {.at = {0, -120}, .size = {680, 84}, .fill = Rgb(0xffffff, 0.07f), .radius = 14});
    Text(player, "Caption",
         {.at = {-150, 0}, .size = {300, 44}, .text = "PLAYER ID", .color = Gold, .align = Align::Left});
    UserId_Text = Text(player, "UserId", {.at = {150, 0}, .size = {300, 44}, .align = Align::Right, .ellipsis = true});
    HistoryPopup_Object = AddSheet(menus, "HistoryPopup", "BET HISTORY", {1040, 920});
    // The controller is entered in the shared table here, because SocketIOManager hands it the
    // history answers through that table.
    table.historyController = HistoryPopup_Object->Add<HistoryController>(*HistoryPopup_Object, table);

    StartupPanel = AddSheet(menus, "StartupPanel", "WELCOME TO", {940, 720});
    Picture(*StartupPanel, "Logo", {.at = {0, 170}, .size = {760, 140}, .sprite = "title"});
    Text(*StartupPanel, "Text",
         {.at = {0, 10},
          .size = {780, 150},
          .text = "Two wheels, one royal card. Back a rank, a suit or the very card, and watch for bonus multipliers.",
          .fontSize = 36,
          .wrap = true});
    TextButton(*StartupPanel, "ReadMore", {.at = {0, -150}, .size = {360, 96}, .text = "READ MORE", .color = Green})
        .onClick.Add(this, [this] {
            // Panel and layer are hidden directly, the state in which ClosePopup would leave them.
            // The rules thus open without a shrinking panel beside them, and the click sounds
            // once, from OpenPopup.
            StartupPanel->SetActive(false);
            StartupPanel->Parent()->SetActive(false);
            OpenPopup(*InfoPopup_Object);
        });
    // The box says the opposite of what is stored, so the value is negated both on reading and on
    // writing. Ticking it stores 0, and the next Start leaves the panel closed.
    Checkbox(*StartupPanel, "DontShowAgain",
             {.at = {0, -275}, .size = {400, 56}, .text = "Do not show again", .on = !IsStoredOn(PREF_STARTUP)})
        .onValueChanged.Add(this, [](bool on) { Store(PREF_STARTUP, !on); });
}

void UIManager::BuildSystemPopups(Node& system) {
    // Wires the buttons alike for each dialog: confirm leaves the game, cancel closes the popup. A
    // dialog may lack either button, hence the two checks.
    const auto dialog = [&](const char* name, const DialogOptions& options) {
        const Dialog built = BuildDialog(PopupLayer(system), name, options);
        if (built.confirm) built.confirm->onClick.Add(this, [this] { CallOnExitFunction(); });
        if (built.cancel) {
            built.cancel->onClick.Add(this, [this, popup = built.node] {
                // Once the exit has begun, a late press on cancel does nothing.
                if (!isExit) ClosePopup(*popup);
            });
        }
        return built;
    };
    QuitPopup_Object =
        dialog("QuitPopup", {"log-out", "Leave the game?", "Bets that you have placed stay in play.", "YES", "NO"})
            .node;
    const Dialog home =
        dialog("HomePopup", {"house", "Back to the lobby?", "Bets that you have placed stay in play.", "YES", "NO"});
    GameQuitPopup = home.node;
    // Home's yes puts its popup away on the way back to the lobby. Only hiding the game screen would leave the player
    // in the room with nothing to press.
    home.confirm->onClick.Add(this, [this] { ClosePopup(*GameQuitPopup); });
    ReconnectPopup_Object =
        dialog("ReconnectPopup", {"wifi", "Reconnecting", "Please wait while we try to reach the server."}).node;
    DisconnectPopup_Object =
        dialog("DisconnectPopup", {"wifi-off", "Disconnected", "The connection to the game was lost.", "OK"}).node;
    ADPopup_Object =
        dialog("ADPopup", {"log-out", "Another device", "Your account has been signed in on another device.", "OK"})
            .node;

    SocketIOManager& session = *table.socketManager;
    session.onUnsteady.Add(this, [this] { OpenPopup(*ReconnectPopup_Object); });
    session.onSteady.Add(this, [this] { ClosePopup(*ReconnectPopup_Object); });
    session.onAnotherDevice.Add(this, [this] { OpenPopup(*ADPopup_Object); });
    // The connection may be lost without an unsteady phase before it. ClosePopup returns early for
    // a popup that is not showing, so the call needs no check here.
    session.onLost.Add(this, [this] {
        ClosePopup(*ReconnectPopup_Object);
        OpenPopup(*DisconnectPopup_Object);
    });
}

// The name comes from the session's playerdata and not from the argument, so that must be filled
// first; ManageInitData does so before it hands the data to the game manager. Payouts are written
// twice, to the paytable and to the spots on the board.
void UIManager::SetInitialGameData(const GameData& data) {
    UserId_Text->SetText(table.socketManager->playerdata.username);
    rules->SetPayouts(data.wagers);
    for (const auto& [option, label] : paytable) label->SetText(FormatPayout(data.wagers.Of(option)));
    for (const BetButton& spot : table.betManager->spots)
        spot.odds->SetText(FormatPayout(data.wagers.Of(spot.betOption)));
}

void UIManager::OpenPopup(Node& popup) {
    table.audioManager->Play("UiButton");
    // The layer is raised above its siblings, so the popup opened last lies over the others of the
    // same parent.
    popup.Parent()->SetActive(true);
    popup.Parent()->SetAsLastSibling();
    popup.SetActive(true);
    // A close may still be running. If it were left to finish, its end would hide the popup that
    // has just been opened.
    Tweens::Kill(&popup);
    PopIn(popup, 1, 0.4f);
}

// The popup stays active during the 0.3 s of shrinking, and its layer with the backdrop goes with
// it only at the end. A second call in that time passes the check, kills the first tween and
// starts a new one, so the hiding still happens once.
void UIManager::ClosePopup(Node& popup) {
    if (!popup.IsActive()) return;
    table.audioManager->Play("UiButton");
    Tweens::Kill(&popup);
    Tweens::Scale(popup, 0.f, 0.3f).SetEase(Ease::InBack).OnComplete([&popup] {
        popup.SetActive(false);
        popup.Parent()->SetActive(false);
    });
}

void UIManager::CallOnExitFunction() {
    // Set before the socket closes, so that the cancel buttons are already without effect whatever
    // the closing sets off.
    isExit = true;
    table.socketManager->CloseSocket();
    table.audioManager->Play("UiButton");
}

// Only the exact text "1" means focused; anything else, even "true", mutes the game and reports
// lost focus. The stored sound switches are not touched by this. Both parts are checked, so a
// report that comes before they are set is merely logged.
void UIManager::OnFocusChanged(std::string value) {
    const bool focused = value == "1";
    Log::Info("[UIManager] Focus changed: {} (focused: {})", value, focused);
    if (table.audioManager) table.audioManager->SetMuteAll(!focused);
    if (table.socketManager) table.socketManager->HandleFocusChange(focused);
}

} // namespace Platform::Games::ML_PIRO
