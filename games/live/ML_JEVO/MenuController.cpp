/*
 * Builds the menu popup with its history and rules sections and runs its opening and closing.
 * Showing a section hides both panels, marks its tab and activates its own panel, while the popup
 * itself is scaled by a single routine that each show or hide replaces. The open-with methods
 * start the popup and then choose the section. The bonus demo plays the first time the rules are
 * shown after an opening, and closing the menu arms it again.
 */
#include "MenuController.h"
#include "AudioManager.h"
#include "kit/widgets/ButtonAnimator.h"

namespace Platform::Games::ML_JEVO {

namespace {
constexpr Vec2 menuSize{1000, 1460};

struct RulesPage {
    const char* heading;
    const char* text;
};
// One page is built per entry, while paging is limited by TOTAL_INFO_PAGES, so the two counts have
// to agree. The bonus page must stay first, because the constructor puts the demo on index 0.
constexpr std::array<RulesPage, 3> rulesPages{{
    {"BONUS MULTIPLIERS",
     "When betting closes, some areas may receive bonus multipliers, shown on a brown badge. If the area wins, the "
     "badge turns green and the area's payout is multiplied."},
    {"HOW TO BET",
     "Pick a chip and tap an area. SMALL wins on a total of 4 to 10 and BIG on 11 to 17, except with three of a kind. "
     "ODD and EVEN follow the total. A total area wins when the three dice add up to it. A face wins for every die "
     "that shows it, and a triple when all three show that face. Each area shows what it pays."},
    {"THE ROUND",
     "Bets are open while the timer runs, and each area has a maximum for your room. Then the dome is shaken, lifted "
     "and the dice are read. Winning bets are paid at once and the next round starts after a short break. UNDO, "
     "CANCEL, DOUBLE and REPEAT work on your bets of the round."},
}};
} // namespace

Button& MenuController::MenuButton(Node& parent, std::string name, const ButtonOptions& options, float pressScale,
                                   std::function<void()> action, bool arrow) {
    // An icon without text gives a round button, as for the "x"; text, with or without an icon,
    // gives a text button, as for the tabs.
    Button& button = options.icon.empty() || !options.text.empty() ? TextButton(parent, std::move(name), options)
                                                                   : RoundButton(parent, std::move(name), options);
    button.GetNode().Add<ButtonAnimator>(PressScaling{.pressed = pressScale,
                                                      .duration = 0,
                                                      .releasesWhenNotInteractable = true,
                                                      .pressesWhenNotInteractable = true,
                                                      .returnsOnExit = true});
    button.onClick.Add(this, [arrow, action = std::move(action)] {
        // The sound is skipped when there is no audio manager, but the action below still runs.
        if (AudioManager* audio = AudioManager::Instance()) arrow ? audio->PlayArrowButton() : audio->PlayButtonClick();
        action();
    });
    return button;
}

MenuController::MenuController(Node& layer) {
    menuScreen = Group(layer, "GameMenu");
    Backdrop(*menuScreen, "Shade");
    mainArea = Panel(*menuScreen, "MainArea",
                     {.size = menuSize,
                      .fill = Gradient::Vertical(Rgb(0x3a1218), Rgb(0x1e0b0e)),
                      .radius = 36,
                      .border = Assets::GetColor("accent"),
                      .borderWidth = 4,
                      .blocksInput = true});
    Node& area = *mainArea;
    historyNavButton =
        MenuButton(area, "HistoryTab", {.at = {-170, 650}, .size = {300, 90}, .text = "HISTORY", .icon = "history"},
                   0.95f, [this] { ShowHistoryPanel(); });
    infoNavButton = MenuButton(area, "InfoTab", {.at = {170, 650}, .size = {300, 90}, .text = "RULES", .icon = "info"},
                               0.95f, [this] { ShowInfoPanel(); });
    mainCloseButton =
        MenuButton(area, "Close", {.at = {430, 650}, .size = {90, 90}, .icon = "x"}, 0.95f, [this] { HideMenu(); });

    historyPanel = Group(area, "HistoryPanel", {.at = {0, -40}, .size = {960, 1300}});
    // The controller receives the panel, so the panel has to exist first.
    historyController = layer.Add<HistoryController>(*historyPanel);

    infoPanel = Group(area, "InfoPanel", {.at = {0, -40}, .size = {960, 1300}});
    for (std::size_t index = 0; index < rulesPages.size(); ++index) {
        Node& page = Group(*infoPanel, fmt::format("InfoPage{}", index + 1));
        Title(page, "Heading",
              {.at = {0, 520},
               .size = {860, 70},
               .text = rulesPages[index].heading,
               .fontSize = 54,
               .color = Assets::GetColor("accent")});
        // On the first page the text moves down from 120 to -120 to make room for the demo at
        // height 250.
        const float textTop = index == 0 ? -120 : 120;
        Text(page, "Text",
             {.at = {0, textTop},
              .size = {840, 560},
              .text = rulesPages[index].text,
              .fontSize = 34,
              .align = Align::Center,
              .wrap = true});
        if (index == 0) {
            Node& demo = Group(page, "BonusDemo", {.at = {0, 250}, .size = {500, 300}});
            bonusInfoDemo = demo.Add<BonusInfoDemoController>(demo);
        }
        infoPages.emplace_back(page);
    }
    backwardButton = MenuButton(
        *infoPanel, "InfoLeft", {.at = {-120, -520}, .size = {96, 96}, .icon = "chevron-left"}, 1.2f,
        [this] { PreviousInfoPage(); }, true);
    forwardButton = MenuButton(
        *infoPanel, "InfoRight", {.at = {120, -520}, .size = {96, 96}, .icon = "chevron-right"}, 1.2f,
        [this] { NextInfoPage(); }, true);
    // Neither section is visible until one is chosen, so ShowMenu alone on a fresh menu shows the
    // tabs over an empty area.
    HideAllPanels();
    menuScreen->SetActive(false);
}

void MenuController::ShowMenu() {
    if (!menuScreen) return;
    menuScreen->SetActive(true);
    // Stops a closing animation that is still running; otherwise its end would deactivate the
    // screen that was just reopened.
    popupRoutine.Stop();
    popupRoutine = StartRoutine(PopupAnimation(true));
}

void MenuController::HideMenu() {
    popupRoutine.Stop();
    popupRoutine = StartRoutine(PopupAnimation(false));
    // Lets the bonus demo play again the next time the rules are opened.
    hasPlayedBonusDemoThisSession = false;
}

// Opening scales the area from 0 to 1 along popupCurve. Closing first swells it briefly and then
// runs the same curve from 1 to 0.
Routine MenuController::PopupAnimation(bool opening) {
    if (!mainArea) co_return;
    const float from = opening ? 0 : 1, to = opening ? 1 : 0;
    mainArea->SetScale(from);
    if (!opening) {
        constexpr float bounce = 0.15f;
        for (float t = 0; t < bounce; t += Clock::DeltaTime()) {
            // Half a sine wave: scale 1 at the start, 1.1 after 0.075 seconds and back to 1 at
            // 0.15.
            mainArea->SetScale(1 + (1.1f - 1) * Clamp01(std::sin(std::numbers::pi_v<float> * t / bounce)));
            co_await NextFrame();
        }
        // The last frame of the swell rarely falls exactly on its end, so the scale is set to 1
        // before shrinking begins.
        mainArea->SetScale(1);
    }
    for (float elapsed = 0; elapsed < popupDuration;) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        mainArea->SetScale(from + (to - from) * Clamp01(popupCurve.Evaluate(elapsed / popupDuration)));
    }
    // Sets the exact end value, whatever the curve gives at its end.
    mainArea->SetScale(to);
    if (!opening) {
        // The screen goes off and the sections are reset after the shrinking, so the content stays
        // visible while the menu closes.
        menuScreen->SetActive(false);
        historyController->HideHistoryPanel();
        if (bonusInfoDemo) bonusInfoDemo->ResetForNextOpen();
    }
}

void MenuController::HideAllPanels() const {
    historyPanel->SetActive(false);
    infoPanel->SetActive(false);
}

// Both tabs are restyled on each call, so the previously chosen one loses its mark.
void MenuController::MarkSection(bool history) const {
    const ButtonStyle chosen = ThemeOf(*mainArea).button, other = ButtonStyle::Glass();
    Restyle(*historyNavButton, history ? chosen : other);
    Restyle(*infoNavButton, history ? other : chosen);
}

void MenuController::ShowHistoryPanel() {
    HideAllPanels();
    MarkSection(true);
    historyPanel->SetActive(true);
    historyController->ShowHistoryPanel();
}

void MenuController::ShowInfoPanel() {
    HideAllPanels();
    MarkSection(false);
    infoPanel->SetActive(true);
    // The demo sits on the first page, so that page is made active before the demo is started
    // below.
    ShowInfoPage(0);
    if (hasPlayedBonusDemoThisSession) return;
    // Switching to the history and back within one opening does not replay the demo, because
    // HideMenu is what clears this flag.
    hasPlayedBonusDemoThisSession = true;
    if (bonusInfoDemo) bonusInfoDemo->PlayDemoOnce();
}

void MenuController::OpenMenuWithHistory() {
    ShowMenu();
    ShowHistoryPanel();
}

void MenuController::OpenMenuWithInfo() {
    ShowMenu();
    ShowInfoPanel();
    ShowInfoPage(0);
}

// Out-of-range pages are pulled to the nearest valid one: -1 shows the first page. The arrow that
// would lead past either end is disabled.
void MenuController::ShowInfoPage(int page) {
    if (infoPages.empty()) return;
    currentInfoPage = std::clamp(page, 0, TOTAL_INFO_PAGES - 1);
    for (std::size_t index = 0; index < infoPages.size(); ++index)
        infoPages[index]->SetActive(int(index) == currentInfoPage);
    forwardButton->SetInteractable(currentInfoPage < TOTAL_INFO_PAGES - 1);
    backwardButton->SetInteractable(currentInfoPage > 0);
}

// Does nothing on the last page; there is no wrap to the first.
void MenuController::NextInfoPage() {
    if (currentInfoPage < TOTAL_INFO_PAGES - 1) ShowInfoPage(currentInfoPage + 1);
}

void MenuController::PreviousInfoPage() {
    if (currentInfoPage > 0) ShowInfoPage(currentInfoPage - 1);
}

} // namespace Platform::Games::ML_JEVO
