/*
 * Keeps two levels apart: currentLevel is the one played, SelectedButton the one marked in the
 * popup. A tap on a level card moves the mark and refills the limits table, and a confirm makes
 * the choice current and starts SwitchLevel, which leaves the room and joins another. That routine
 * is paced by isHome and the game phase, both of which are changed from outside this class. The
 * constructor builds cards and rows under fixed names, and the later methods find them again by
 * those names.
 */
#include "InGamePopupManager.h"
#include "BetManager.h"
#include "GameManager.h"
#include "SocketIOManager.h"
#include "kit/popups/Dialog.h"

namespace Platform::Games::ML_PIRO {

static void Write(Node& parent, std::string_view label, const std::string& text) {
    parent[label].Require<Label>().SetText(text);
}

InGamePopupManager::InGamePopupManager(Node& layer, Table& parts) : table(parts) {
    // The opener sits in the bet manager's corner, so table.betManager has to be set before this
    // component is built.
    Button& opener = ButtonArea(*table.betManager->corner, "LevelSelection");
    Panel(opener.GetNode(), "Plate", {.size = SpotSize, .style = Plate(16)});
    Cell(opener.GetNode(), "Caption", {0, 38}, {170, 28}, "TABLE LIMITS", Gold);
    limitsText = Cell(opener.GetNode(), "Limits", {0, 2}, {176, 42});
    Icon(opener.GetNode(), "More", {.at = {0, -38}, .size = {34, 34}, .icon = "chevron-down", .color = Gold});
    opener.onClick.Add(this, [this] { OpenLevelPopup(); });

    backdrop = Backdrop(layer, "LevelBackdrop");
    backdrop->SetActive(false);
    Node& sheet = Sheet(layer, "LevelPopup", "CHOOSE A TABLE", {1000, 960});
    LevelSelectionPopup = sheet;
    sheet["Close"].Require<Button>().onClick.Add(this, [this] { CloseLevelPopup(); });
    BuildLevelButtons();
    Cell(sheet, "Column", {-260, 160}, {300, 36}, "BET", Gold);
    Cell(sheet, "Column", {80, 160}, {160, 36}, "MIN", Gold);
    Cell(sheet, "Column", {300, 160}, {160, 36}, "MAX", Gold);
    scrollRect = ScrollList(sheet, "Table", {.at = {0, -100}, .size = {920, 470}, .spacing = 6});
    // std::exchange stores the new position and gives back the old one, so a report without
    // movement is dropped and a real scroll restarts the fade from full opacity.
    scrollRect->onValueChanged.Add(this, [this] {
        if (const Vec2 at = scrollRect->Content().Position(); at != std::exchange(scrolledTo, at)) FadeScrollbarFrom(1);
    });
    // A row is named after its bet option, and RefreshBetLimits uses that name as the key to the
    // wagers.
    for (const BetButton* spot : table.betManager->SpotsByGroup()) {
        Node& row = Panel(scrollRect->Content(), spot->betOption,
                          {.size = {880, 56}, .fill = Rgb(0xffffff, 0.07f), .radius = 10});
        Cell(row, "Name", {-260, 0}, {300, 40}, OptionName(spot->betOption));
        Cell(row, "Min", {80, 0}, {160, 40});
        Cell(row, "Max", {300, 0}, {160, 40});
    }
    TextButton(sheet, "Confirm", {.at = {0, -405}, .size = {340, 92}, .text = "CONFIRM", .color = Green})
        .onClick.Add(this, [this] { ConfirmLevelSelection(); });
}

void InGamePopupManager::BuildLevelButtons() {
    // Cards 222 wide at steps of 234 leave gaps of 12; four of them, at -351, -117, 117 and 351,
    // are centred on the sheet.
    float x = -351;
    for (const std::string_view name : Live::Levels) {
        const std::string level(name);
        Button& button = ButtonArea(*LevelSelectionPopup, level, {.at = {x, 275}, .size = {222, 150}});
        Node& card = button.GetNode();
        Panel(card, "Plate", {.size = card.Size(), .style = Plate()});
        Panel(card, "Selected", {.size = card.Size(), .fill = Green, .radius = 22, .border = Gold})
            .SetActive(level == currentLevel);
        Cell(card, "Name", {0, 42}, {200, 40}, ToUpper(Replace(level, "_", " ")));
        Cell(card, "Caption", {-54, -4}, {80, 32}, "MIN", Gold);
        Cell(card, "Min", {40, -4}, {110, 36});
        Cell(card, "Caption", {-54, -42}, {80, 32}, "MAX", Gold);
        Cell(card, "Max", {40, -42}, {110, 36});
        button.onClick.Add(this, [this, level] { LevelButtonClicked(level); });
        x += 234;
    }
}

void InGamePopupManager::SetInitialGameData(const GameData& data) {
    gamedata = data;
    RefreshBetLimits();
    for (const std::string_view level : Live::Levels) {
        const Live::BetLimit limit = data.levelBetLimit.Of(level);
        Write((*LevelSelectionPopup)[level], "Min", FormatNumber(limit.min_bet_limit));
        // The high roller maximum is shortened whatever its size, the others are written out.
        Write((*LevelSelectionPopup)[level], "Max", FormatLimit(limit.max_bet_limit, level == "high_roller"));
    }
    ShowLevel("casual");
}

void InGamePopupManager::ShowLevel(const std::string& level) {
    currentLevel = level;
    wasRefused = false;
    const auto [min, max] = gamedata.levelBetLimit.Of(level);
    // A maximum of exactly 10000 is written out here, while the rows in RefreshBetLimits shorten
    // it to 10k.
    limitsText->SetText(FormatNumber(min) + " - " + FormatLimit(max, max > 10000));
}

// The minimum belongs to the level and is the same in each row; the maximum is the option's own at
// that level.
void InGamePopupManager::RefreshBetLimits() {
    for (const Ref<Node>& row : scrollRect->Content().Children()) {
        const double max = gamedata.wagers.Of(row->Name()).max_bet_limit.Of(SelectedButton);
        Write(*row, "Min", FormatNumber(gamedata.levelBetLimit.Of(SelectedButton).min_bet_limit));
        Write(*row, "Max", FormatLimit(max, max >= 10000));
    }
}

// Sets the opacity at once, holds it for 1.5 seconds and fades it out over 0.7. The earlier fade
// is killed first, or it would go on pulling the same alpha down.
void InGamePopupManager::FadeScrollbarFrom(float alpha) {
    constexpr float fadeDelay = 1.5f, fadeDuration = 0.7f;
    CanvasGroup& scrollbarCG = scrollRect->verticalScrollbar->GetNode().GetOrAdd<CanvasGroup>();
    Tweens::Kill(&scrollbarCG);
    scrollbarCG.alpha = alpha;
    Tweens::Fade(scrollbarCG, 0, fadeDuration).SetDelay(fadeDelay).SetRealTime();
}

void InGamePopupManager::OpenLevelPopup() {
    // A choice closed without confirming keeps its mark and its limits, while the choice itself is the level played.
    backdrop->SetActive(true);
    LevelSelectionPopup->SetActive(true);
    // When the popup is reopened within 0.2 seconds of closing, the closing tween would otherwise
    // finish and hide the sheet and the backdrop again.
    Tweens::Kill(LevelSelectionPopup);
    PopIn(*LevelSelectionPopup);
    FadeScrollbarFrom(0);
}

void InGamePopupManager::CloseLevelPopup() {
    Tweens::Kill(LevelSelectionPopup);
    Tweens::Scale(*LevelSelectionPopup, 0.f, 0.2f).SetEase(Ease::InBack).OnComplete([this] {
        LevelSelectionPopup->SetActive(false);
        backdrop->SetActive(false);
    });
    // Runs at once, not at the end of the tween. After a confirmed change ShowLevel has already
    // made the two equal.
    SelectedButton = currentLevel;
}

void InGamePopupManager::LevelButtonClicked(const std::string& level) {
    table.audioManager->Play("UiButton");
    MarkLevel(level);
}

void InGamePopupManager::MarkLevel(const std::string& level) {
    for (const std::string_view each : Live::Levels) (*LevelSelectionPopup)[each]["Selected"].SetActive(each == level);
    // Has to be set before the refresh, which reads it for both columns.
    SelectedButton = level;
    RefreshBetLimits();
}

void InGamePopupManager::ConfirmLevelSelection() {
    table.audioManager->Play("UiButton");
    // Confirming the level already played just closes the popup, unless its join was refused.
    // ShowLevel comes before the routine because SwitchLevel joins whatever currentLevel holds.
    if (SelectedButton != currentLevel || wasRefused) {
        ShowLevel(SelectedButton);
        RestartRoutine(switching, SwitchLevel());
    }
    CloseLevelPopup();
}

// The refused level stays in currentLevel, so wasRefused is what lets that same level be confirmed
// again. ShowLevel clears it.
void InGamePopupManager::AbandonSwitch() {
    switching.Stop();
    wasRefused = true;
}

// Waits for isHome to turn true after the old room is left, then false once the new one has
// answered. Checking the phase before that second change could take the old room's betting phase
// for the new room's.
Routine InGamePopupManager::SwitchLevel() {
    table.LoadingScreen_Object->SetActive(true);
    co_await Wait(1);
    table.socketManager->SendHome();
    co_await WaitUntil([this] { return isHome; });
    co_await Wait(1);
    table.gameManager->SelectLevel(currentLevel);
    // The answer to the join takes the loading screen down first; a refusal ends this routine.
    co_await WaitUntil([this] { return !isHome; });
    co_await WaitUntil([this] { return table.gameManager->currentPhase == GamePhase::Betting; });
    co_await NextFrame();
    table.LoadingScreen_Object->SetActive(false);
}

} // namespace Platform::Games::ML_PIRO
