#pragma once

#include "kit/andar_bahar/Table.h"

namespace Kit::AndarBahar {

class BetHistory;
class BetLimits;
class QuitPopup;
class Rules;
class SideMenu;
struct Popup;

/// The header, the menu and every popup, and the ways out of the game. A game derives its own class, and makes known
/// to the platform what its back key is to reach.
class Interface : public Component {
public:
    explicit Interface(const Table& table);

    void OpenPopup(Node& popup);
    virtual void ClosePopup(Node& popup);
    /// Asks whether to leave the game.
    void OpenQuitPopup();
    void CallOnExitFunction();
    /// The host's "1" or "0".
    void OnFocusChanged(std::string value);

    Ref<Node> QuitPopup_Object;

protected:
    /// Plays the quit popup's answer "no".
    void DeclineToQuit();

private:
    void Start() override;
    void BuildHeader();
    void WireMenu();
    void WireRules();
    void WireHistory();
    void WireBetLimits();
    void BuildWaysOut();
    void OnClick(Button& button, std::function<void()> action);
    void PopAndDisable(const Popup& popup);
    void HistorypageOpen();

    Table table;
    Ref<SideMenu> menu;
    Ref<Rules> rules;
    Ref<BetHistory> history;
    Ref<BetLimits> limits;
    Ref<QuitPopup> quit;
    Ref<Button> BetLimitBtn;
    bool isExit = false;
};

} // namespace Kit::AndarBahar
