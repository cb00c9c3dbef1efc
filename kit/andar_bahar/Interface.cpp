/*
 * Joins the game's menu, popups and header to the session and the game manager. The constructor
 * builds the header and the parts on the menu layer, then connects their events, and lastly adds
 * the notices and the quit popup on the system layer. Taps run through OnClick, which gives them a
 * sound and drops them once isExit is set, or go straight to OpenPopup, which makes the sound
 * itself. A confirmed quit either leaves the table or ends the session through CallOnExitFunction,
 * after which isExit stays set.
 */
#include "kit/andar_bahar/Interface.h"

#include "kit/andar_bahar/BetHistory.h"
#include "kit/andar_bahar/BetLimits.h"
#include "kit/andar_bahar/ChipSelector.h"
#include "kit/andar_bahar/FormatHelper.h"
#include "kit/andar_bahar/GameManager.h"
#include "kit/andar_bahar/Homepage.h"
#include "kit/andar_bahar/QuitPopup.h"
#include "kit/andar_bahar/Rules.h"
#include "kit/andar_bahar/SideMenu.h"
#include "kit/popups/Dialog.h"
#include "kit/session/HostFocus.h"

namespace Kit::AndarBahar {
namespace {

const auto interfaceInfo =
    Reflect<Interface>("Kit::AndarBahar", "Interface").Method("OnFocusChanged", &Interface::OnFocusChanged);

/// Returns its backdrop, which shows and hides it.
Node& BuildNotice(Node& layer, std::string name, const DialogOptions& options, Ref<Button>& close) {
    // The card is switched on once and for all, so that the backdrop's own state alone decides
    // whether the notice is seen. The caller gets the confirm button through `close`.
    Node& backdrop = Backdrop(layer, std::move(name));
    backdrop.SetActive(false);
    const Dialog dialog = BuildDialog(backdrop, "Card", options);
    dialog.node->SetActive(true);
    close = dialog.confirm;
    return backdrop;
}

} // namespace

// The Wire methods dereference the menu, rules, history and limits, so these have to exist first.
// The quit popup comes last of all: the menu's handlers reach it through the member, and only at a
// tap, when it has long been set.
Interface::Interface(const Table& parts) : table(parts) {
    Node& layer = *table.menuLayer;
    BuildHeader();
    menu = layer.Add<SideMenu>(layer, *table.audioManager);
    rules = layer.Add<Rules>(layer);
    history = layer.Add<BetHistory>(layer);
    limits = layer.Add<BetLimits>(layer);
    WireMenu();
    WireRules();
    WireHistory();
    WireBetLimits();
    BuildWaysOut();
}

void Interface::Start() {
    // The chip selector is folded in before the intro may open. OpenPopup also plays the button
    // sound for the intro, though nobody tapped.
    table.selector->RetractCoins(true);
    if (Rules::ShowsIntro()) OpenPopup(*rules->Intropage.node);
}

void Interface::BuildHeader() {
    Button& exit = RoundButton(*table.menuLayer, "GameExit_Button",
                               {.anchor = Anchor::TopRight, .at = {-22, -16}, .icon = "log-out"});
    exit.onClick.Add(this, &Interface::OpenQuitPopup);

    Node& page = *table.GamePage;
    Node& ids =
        Panel(page, "Ids", {.anchor = Anchor::TopLeft, .at = {114, -16}, .size = {300, 76}, .style = Plate(38)});
    Label& Username = Line(ids, "Username", {.at = {0, 15}, .size = {240, 30}, .fontSize = 24, .align = Align::Left});
    Label& Rayid =
        Line(ids, "Rayid", {.at = {0, -15}, .size = {240, 30}, .fontSize = 22, .color = Gold, .align = Align::Left});
    BetLimitBtn =
        TextButton(page, "BetLimitBtn",
                   {.anchor = Anchor::TopRight, .at = {-114, -16}, .size = {320, 76}, .style = {{Plate(38)}}});
    Node& face = BetLimitBtn->GetNode();
    Icon(face, "Icon", {.at = {124, 0}, .size = {34, 34}, .icon = "chevron-down"});
    // Adds a gold caption with its value line below, and returns the value line for later updates.
    // The two columns stand 120 apart with boxes 110 wide, which leaves 10 between them.
    const auto limit = [&](const char* name, const char* caption, float x) -> Label& {
        Line(face, "Caption", {.at = {x, 18}, .size = {110, 22}, .text = caption, .fontSize = 17, .color = Gold});
        return Line(face, name, {.at = {x, -12}, .size = {110, 36}, .fontSize = 30});
    };
    Label& minBet_text = limit("MinBet", "MIN BET", -80);
    Label& maxBet_text = limit("MaxBet", "MAX BET", 40);

    // The captured names are references to labels on the page, not locals that end with this
    // method. Level and limits are read afresh at every entry, so a change of room brings its own
    // range into the header.
    table.gameManager->onRoomEntered.Add(this, [&, this](const std::string& roomId) {
        const SocketIOManager& session = *table.socketManager;
        const Live::BetLimit range = session.initialData.levelBetLimit.Of(table.gameManager->CurrentRoom());
        Username.SetText("ID: " + session.playerdata.username);
        Rayid.SetText("R.ID: " + roomId);
        minBet_text.SetText(FormatAmount(range.min_bet_limit));
        maxBet_text.SetText(FormatAmount(range.max_bet_limit));
    });
}

// Ties a tap to its action, with the exit check first, so that after leaving neither the sound nor
// the action follows. Don't use it for an action that calls OpenPopup, or the sound plays twice.
void Interface::OnClick(Button& button, std::function<void()> action) {
    button.onClick.Add(this, [this, action = std::move(action)] {
        if (isExit) return;
        table.audioManager->PlayButtonAudio();
        action();
    });
}

void Interface::WireMenu() {
    table.gameManager->onPageShown.Add(menu.Get(), &SideMenu::ResetMenuPanel);
    // The rules follow the entry's bounce and take the menu's place; the paytable and the settings open at the tap,
    // over the menu, which stands open again once they close.
    AfterBounce(*menu->Info_button, this, [this] {
        OpenPopup(*rules->info.node);
        menu->Hide();
    });
    menu->Paytable_Button->onClick.Add(this, [this] { OpenPopup(*rules->paytable.node); });
    menu->Settings_Button->onClick.Add(this, [this] { OpenPopup(*menu->settings.node); });
    OnClick(*menu->settings.close, [this] { ClosePopup(*menu->settings.node); });
    // The flag tells the two quits apart: true is for going home from the table, false for leaving
    // the game. It decides the branch taken in the onConfirmed handler.
    OnClick(*menu->Home_button, [this] { quit->Open(true); });
    OnClick(*menu->Exit_Button, [this] { quit->Open(false); });
}

void Interface::WireRules() {
    // The paytable depends on what the server sends, so the panel is filled again with every set
    // of initial data, not when the rules are built.
    table.socketManager->onInitialData.Add(
        this, [this] { rules->SetgameRulePanel(table.socketManager->initialData.wagers); });
    OnClick(*rules->InfoLeft_button, [this] { rules->TurnPage(-1); });
    OnClick(*rules->InfoRight_button, [this] { rules->TurnPage(1); });
    OnClick(*rules->info.close, [this] { PopAndDisable(rules->info); });
    OnClick(*rules->paytable.close, [this] { ClosePopup(*rules->paytable.node); });
    OnClick(*rules->DontShowBtn, [this] { rules->ToggleIntro(); });
    OnClick(*rules->Intropage.close, [this] { PopAndDisable(rules->Intropage); });
    // The intro vanishes at once instead of shrinking, so the rules take its place without half a
    // second of both cards on screen.
    rules->ReadmoreBtn->onClick.Add(this, [this] {
        ClosePopup(*rules->Intropage.node);
        OpenPopup(*rules->info.node);
    });
}

void Interface::WireHistory() {
    table.homepage->HomePageHistoryBtn->onClick.Add(this, &Interface::HistorypageOpen);
    // The menu's own entry takes the menu's place; the level page's button leaves the menu as it stands.
    AfterBounce(*menu->History_button, this, [this] {
        HistorypageOpen();
        menu->Hide();
    });
    history->onPageWanted.Add(table.socketManager.Get(), &SocketIOManager::SendHistory);
    // The wait of the loading page is ended first, then the rows are filled in.
    table.socketManager->OnHistory.Add(this, [this](const Root& answer) {
        table.loadingScreenManager->HideLoading();
        history->SetHistoryPage(answer.payload);
    });
    // Resetting the flag on closing lets the next LoadingHistory request show the loading page
    // again. While the popup stays open, further pages load without it.
    OnClick(*history->popup.close, [this] {
        PopAndDisable(history->popup);
        table.loadingScreenManager->ResetHistoryLoadingFlag();
    });
}

void Interface::HistorypageOpen() {
    OpenPopup(*history->popup.node);
    table.socketManager->SendHistory(1);
}

void Interface::WireBetLimits() {
    BetLimitBtn->onClick.Add(this, [this] {
        // The limits are filled in for the current room before the popup is shown, so it never
        // opens with those of an earlier room.
        limits->OnOpenBetLimit(table.socketManager->initialData, table.gameManager->CurrentRoom());
        OpenPopup(*limits->popup.node);
    });
    limits->popup.close->onClick.Add(this, [this] { ClosePopup(*limits->popup.node); });
    // nextRoom is read at the tap, so it is the room chosen last that is entered.
    limits->ConfirmBtn->onClick.Add(this, [this] {
        table.gameManager->OnClickNextroom(limits->nextRoom);
        ClosePopup(*limits->popup.node);
    });
}

void Interface::BuildWaysOut() {
    Node& layer = *table.systemLayer;
    SocketIOManager& session = *table.socketManager;
    Ref<Button> CloseDisconnect_Button, CloseAD_Button;
    Node& DisconnectPopup_Object =
        BuildNotice(layer, "DisconnectPopup",
                    {.icon = "wifi-off",
                     .title = "Disconnected",
                     .message = "The connection to the table was lost. Bets already placed stay in play.",
                     .confirm = "Back to lobby"},
                    CloseDisconnect_Button);
    Node& ADPopup_Object = BuildNotice(layer, "ADPopup",
                                       {.icon = "smartphone",
                                        .title = "Signed in elsewhere",
                                        .message = "Your account was opened on another device.",
                                        .confirm = "Back to lobby"},
                                       CloseAD_Button);
    // A connection that comes back takes the notice away by itself. The notice for another device
    // has no such handler.
    session.onLost.Add(this, [&, this] { OpenPopup(DisconnectPopup_Object); });
    session.onConnected.Add(this, [&, this] { ClosePopup(DisconnectPopup_Object); });
    session.onAnotherDevice.Add(this, [&, this] { OpenPopup(ADPopup_Object); });
    // The order matters: taps are blocked and the socket closed first, then the host is told, and
    // only then is the notice hidden, so the table isn't uncovered while leaving is under way.
    const auto leaveBehindCover = [&, this] {
        CallOnExitFunction();
        session.ReactNativeCallOnFailedToConnect();
        ClosePopup(DisconnectPopup_Object);
    };
    // Connected without OnClick, since CallOnExitFunction plays the sound and the button must
    // still answer when isExit is already set.
    CloseDisconnect_Button->onClick.Add(this, leaveBehindCover);
    CloseAD_Button->onClick.Add(this, &Interface::CallOnExitFunction);

    quit = layer.Add<QuitPopup>(layer);
    // ClosePopup recognises the quit popup by this node. Without it, closing would bypass
    // QuitPopup's own Hide.
    QuitPopup_Object = quit->node;
    OnClick(*quit->YesQuit_Button, [this] { quit->OnCliqQuitBtn(true); });
    OnClick(*quit->NoQuit_Button, [this] { DeclineToQuit(); });
    OnClick(*quit->CrossQuit_Button, [this] { ClosePopup(*QuitPopup_Object); });
    // leaveBehindCover is captured by value because the local ends with this method, while the
    // handler lives on.
    quit->onConfirmed.Add(this, [this, leaveBehindCover](bool homepopup) {
        menu->Hide();
        if (homepopup) table.gameManager->LeaveTable();
        else leaveBehindCover();
    });
}

void Interface::OpenPopup(Node& popup) {
    table.audioManager->PlayButtonAudio();
    popup.SetActive(true);
}

// The quit popup closes through its own Hide; the others disappear at once, without the shrinking
// of PopAndDisable.
void Interface::ClosePopup(Node& popup) {
    if (&popup == QuitPopup_Object.Get()) quit->Hide();
    else popup.SetActive(false);
}

void Interface::PopAndDisable(const Popup& popup) {
    constexpr float duration = 0.5f;
    // A tween still running on the card, such as its pop-in, is stopped first, or both would set
    // the scale. The node stays active until the shrinking ends, so the backdrop covers the game
    // for that half second. The popup is captured by value to outlast the caller's reference.
    Tweens::Kill(*popup.card);
    Tweens::Scale(*popup.card, 0.0f, duration).SetEase(Ease::InBack).OnComplete([popup] {
        popup.node->SetActive(false);
    });
}

void Interface::OpenQuitPopup() {
    if (isExit) return;
    table.audioManager->PlayButtonAudio();
    quit->Open(false);
}

// Checks isExit itself because a derived class may call it without going through OnClick. The
// sound is left to the caller.
void Interface::DeclineToQuit() {
    if (!isExit) quit->OnCliqQuitBtn(false);
}

void Interface::CallOnExitFunction() {
    // Set before the socket closes, so that handlers running from there on already see the game as
    // left. Nothing sets it back.
    isExit = true;
    table.socketManager->CloseSocket();
    table.audioManager->PlayButtonAudio();
}

void Interface::OnFocusChanged(std::string value) {
    ForwardFocus(value, *table.audioManager, &*table.socketManager, "[FOCUS] Host reports {} (focused: {})");
}

} // namespace Kit::AndarBahar
