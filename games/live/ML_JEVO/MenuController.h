#pragma once

// The room's pop-up menu: the player's bet history, and three pages of rules whose first shows the bonus badges at
// work.
//
// The room's interface calls `OpenMenuWithHistory` and `OpenMenuWithInfo` from the home screen's buttons and from
// the side menu; the menu's own close button closes it. It pops in and out, switches between its two sections and
// turns the rules pages.

#include "BonusIndicator.h"
#include "HistoryController.h"

namespace Platform::Games::ML_JEVO {

class MenuController : public Component {
public:
    /// Builds the menu into `layer`, closed. Put it on a node that stays active, as `layer` does.
    explicit MenuController(Node& layer);

    void OpenMenuWithHistory();
    void OpenMenuWithInfo();
    void CloseMenu() { HideMenu(); }
    void ShowMenu();
    void HideMenu();
    void ShowHistoryPanel();
    void ShowInfoPanel();
    void ShowInfoPage(int page);
    void NextInfoPage();
    void PreviousInfoPage();
    bool IsOpen() const { return menuScreen->IsActiveSelf(); }

    HistoryController& History() const { return *historyController; }

    static constexpr int TOTAL_INFO_PAGES = 3;
    float popupDuration = 0.3f;
    Curve popupCurve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};

private:
    void Start() override { HideMenu(); }
    void HideAllPanels() const;
    /// The tab of the section shown stands out.
    void MarkSection(bool history) const;
    Routine PopupAnimation(bool opening);
    Button& MenuButton(Node& parent, std::string name, const ButtonOptions& options, float pressScale,
                       std::function<void()> action, bool arrow = false);

    Ref<Node> menuScreen, mainArea, historyPanel, infoPanel;
    std::vector<Ref<Node>> infoPages;
    Ref<Button> mainCloseButton, historyNavButton, infoNavButton, forwardButton, backwardButton;
    Ref<HistoryController> historyController;
    Ref<BonusInfoDemoController> bonusInfoDemo;
    int currentInfoPage = 0;
    RoutineHandle popupRoutine;
    bool hasPlayedBonusDemoThisSession = false;
};

} // namespace Platform::Games::ML_JEVO
