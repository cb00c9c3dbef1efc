#pragma once

#include "RulesPages.h"
#include "SideMenu.h"
#include "Table.h"
#include "kit/live_room/Widgets.h"

namespace Platform::Games::ML_PIRO {

/// The menu, the popups, the stored switches and the way out. The platform's back key finds it by this name.
class UIManager : public Component {
public:
    /// `buttons` lies among the game screen's panels, `menus` over them, and `system` over the loading screen and the
    /// input blocker, so that a player can always leave.
    UIManager(Node& buttons, Node& menus, Node& system, Table& table);

    void SetInitialGameData(const GameData& data);
    void OpenPopup(Node& popup);
    void ClosePopup(Node& popup);
    void OpenQuitPopup() { OpenPopup(*QuitPopup_Object); }
    void CloseQuitPopup() { ClosePopup(*QuitPopup_Object); }
    void CallOnExitFunction();
    /// The host's focus message, "1" for focus and any other text for its loss, and each of the window's focus and
    /// pause reports by its own value: logged, the sound silenced or given back, and the session told.
    void OnFocusChanged(std::string value);

    Ref<Node> QuitPopup_Object;
    Ref<Button> GameExit_Button;

private:
    void Start() override;
    void OnApplicationFocus(bool focused) override { OnFocusChanged(focused ? "1" : "0"); }
    void OnApplicationPause(bool paused) override { OnFocusChanged(paused ? "0" : "1"); }
    void BuildSheets(Node& menus);
    void BuildSystemPopups(Node& system);
    void BuildMenu(Node& buttons, Node& menus);
    void AddSwitch(const std::string& name, const std::string& key, const std::string& onIcon,
                   const std::string& offIcon, void (GameAudio::*apply)(bool));
    Node& AddSheet(Node& menus, const std::string& name, const std::string& heading, Vec2 size);
    void BuildPaytable(Node& sheet);

    Table& table;
    Ref<SideMenu> menu;
    Ref<RulesPages> rules;
    Ref<Node> InfoPopup_Object, HistoryPopup_Object, StartupPanel, GameQuitPopup;
    Ref<Node> DisconnectPopup_Object, ReconnectPopup_Object, ADPopup_Object;
    Ref<Node> PaytablePopup_Object, SettingsPopup_Object;
    Ref<Label> UserId_Text;
    std::map<std::string, Ref<Label>> paytable;
    float switchRowY = 100;
    bool isExit = false;
    /// The platform's full-screen state, as it reports it.
    Live::LoggedFullscreen fullscreen;
};

} // namespace Platform::Games::ML_PIRO
