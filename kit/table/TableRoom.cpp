/*
 * Sets up what a table game is built on: session and sound, a stage with three layers for the
 * game, and above them a menu and the system popups. The host's focus messages arrive at the
 * popups object, which hands them to the room, and the room forwards them to sound and session.
 * The order in which the constructor adds its nodes decides what lies over what.
 */
#include "kit/table/TableRoom.h"

#include "kit/orientation/TurningOrientation.h"
#include "kit/session/HostFocus.h"
#include "kit/table/TableWidgets.h"

namespace Kit {

namespace {

/// The system popups, where the host finds the game's view manager by its name to tell it of the focus.
class TablePopups : public PlainPopups {
public:
    TablePopups(Node& holder, TableRoom& room) : PlainPopups(holder, {}), room(room) {}

    void OnFocusChanged(std::string value) { room->OnFocusChanged(std::move(value)); }

private:
    Ref<TableRoom> room;
};

// The host looks the object up by this name and calls the method by its own, so neither string can
// change alone.
const auto popupsInfo =
    Reflect<TablePopups, PlainPopups>("Kit", "UIManager").Method("OnFocusChanged", &TablePopups::OnFocusChanged);

} // namespace

SessionLog TableLog() {
    // In each line {0} stands for the text that is filled in. A field that is not listed keeps the
    // default of SessionLog.
    return {.balanceSync = "",
            .received = "{0}",
            .init = "",
            .result = "",
            .socketNamespace = "Namespace used :{0}",
            .closed = "Socket Closed",
            .socketStateTrue = "Socket State: True",
            .socketStateFalse = "Socket State: False",
            .internalError = "Socket Error!: {0}",
            .alert = "Socket Alert!: {0}"};
}

TableRoom& TableRoom::Build(Node& root, const TableOptions& options) { return root.Add<TableRoom>(root, options); }

TableRoom::TableRoom(Node& root, const TableOptions& options)
    : session(root.Add<Session>(options.session)), audio(root.Add<GameAudio>(options.audio)) {
    Node& stage = BuildStage<TurningOrientation>(root, options.orientation).Stage();
    Theme theme(Assets::GetColor("secondary"), Assets::GetColor("dark"));
    theme.caption.color = TableGold;
    SetTheme(stage, theme);
    Picture(stage, "Cloth", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Stretch});
    table = Group(stage, "Table", {.size = {1920, 1080}});
    hud = Group(stage, "Hud");
    overlay = Group(stage, "Overlay");
    // Added after the game's three layers and before the way out, so that it covers the table
    // while the menu and the popups stay above it.
    session->RaycastBlocker = InputBlocker(stage);
    doubt = session->Doubt();

    Node& wayOut = Group(stage, "WayOut");
    menu = Row(wayOut, "Menu", {.anchor = Anchor::TopLeft, .at = {44, -28}, .size = {400, 76}, .align = Anchor::Left});
    Node& holder = Group(wayOut, "Popups");
    popups = holder.Add<TablePopups>(holder, *this);
    popups->Follow(*session, false);
    // Once the player is leaving, neither the menu nor a popup takes another tap.
    popups->onLeave.Add(this, [&wayOut] { wayOut.GetOrAdd<CanvasGroup>().blocksRaycasts = false; });
    AddMenuButton("Home", "house").onClick.Add(this, [this] { popups->OpenPopup(*popups->QuitPopup_Object); });
    // With the session lost there is no game to return to, so the quit popup can no longer be
    // declined. The button is found by its name "No".
    session->onLost.Add(this, [this] { (*popups->QuitPopup_Object)["No"].Require<Button>().SetInteractable(false); });
}

Button& TableRoom::AddMenuButton(std::string name, std::string icon) {
    return RoundButton(*menu, std::move(name), {.icon = std::move(icon)});
}

Node& TableRoom::AddMenuPopup(const std::string& name, std::string icon, std::string title, Vec2 size) {
    const Sheet sheet = BuildSheet(popups->Holder(), name + "Popup", title, {.size = size}, TableSheet);
    // The sheet is captured by value, because the local one is gone by the time of a tap. The name
    // "Rules" would give a button "Rules" and a popup "RulesPopup".
    AddMenuButton(name, std::move(icon)).onClick.Add(this, [this, sheet] { popups->OpenPopup(*sheet.node); });
    sheet.close->onClick.Add(this, [this, sheet] { popups->ClosePopup(*sheet.node); });
    return *sheet.node;
}

void TableRoom::OnFocusChanged(std::string value) { ForwardFocus(value, *audio, &*session, "Focus changed: {} ({})"); }

} // namespace Kit
