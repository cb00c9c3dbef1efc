/*
 * Builds a panel that lists the stake limits of each betting area for one level and lets the
 * player move to another level. The constructor builds the widgets once; Initialize then stores
 * the wagers, chip values and options that the texts are computed from, and OpenPanel refuses to
 * show anything until that has happened. Two levels are tracked: the one the player is in and the
 * one picked in the panel. Picking a level only rewrites the texts, and the room switch is
 * requested on confirm. Rows are found by position, so the order in which Build adds them must
 * agree with GetTextsForBetOption.
 */
#include "BetLimitManager.h"
#include "GameManager.h"
#include "GameUtilities.h"
#include "Look.h"

namespace Platform::Games::ML_JEVO {
namespace {

// Level key and button title. Build reads this with the same index as `levels`, so the two arrays
// must keep the same length.
constexpr std::array<std::pair<const char*, const char*>, 4> LevelTitles{
    std::pair{"casual", "CASUAL"}, {"novice", "NOVICE"}, {"expert", "EXPERT"}, {"high_roller", "HIGH ROLLER"}};

// An overload beside the layout helper of the same name, which Build calls with a node; the
// argument types decide which one runs.
const BetLimitTexts* Row(const std::vector<BetLimitTexts>& rows, int index) {
    return GameUtilities::GetFromList(rows, index);
}

} // namespace

BetLimitManager::BetLimitManager(Room& parts, Node& layer) : room(parts) { Build(layer); }

// The open button is assigned from outside after construction, so it is bound here rather than in
// Build with the panel's own buttons. Without one, the panel can still be opened by calling
// OpenPanel.
void BetLimitManager::Start() {
    if (openPanelButton) openPanelButton->onClick.Add(this, [this] { OpenPanel(); });
}

void BetLimitManager::Build(Node& layer) {
    Node& panel = Group(layer, "BetLimitPanel");
    betLimitPanel = panel;
    Backdrop(panel, "Dim");
    Node& area = Panel(panel, "MainArea", {.size = {960, 1500}});
    mainArea = area;
    Title(area, "Heading", {.at = {0, 680}, .size = {700, 80}, .text = "BET LIMITS", .fontSize = 56});
    closePanelButton = RoundButton(area, "Close", {.at = {410, 680}, .size = {80, 80}, .icon = "x"});

    Node& choices = Row(area, "Levels", {.at = {0, 540}, .size = {900, 150}, .spacing = 12});
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& [level, title] = LevelTitles[i];
        LevelChoice& choice = levels[i];
        choice.level = level;
        Button& button = ButtonArea(choices, std::string("Level_") + level, {.size = {215, 150}});
        Panel(button.GetNode(), "Plate", {.anchor = Anchor::Fill});
        // A clear fill with a gold border, so that the plate and texts stay visible when
        // RefreshLevels switches this frame on.
        choice.selectionIndicator =
            Panel(button.GetNode(), "Selected",
                  {.anchor = Anchor::Fill, .fill = Gradient(Color::Clear), .border = Gradient(Gold), .borderWidth = 6});
        Text(button.GetNode(), "Name",
             {.at = {0, 40}, .size = {200, 44}, .text = title, .fontSize = 30, .font = Font::Bold});
        choice.minBetText = Text(button.GetNode(), "Min", {.at = {0, -8}, .size = {200, 36}, .fontSize = 26});
        choice.maxBetText = Text(button.GetNode(), "Max", {.at = {0, -48}, .size = {200, 36}, .fontSize = 26});
        choice.button = button;
    }

    Node& header = Group(area, "Columns", {.at = {0, 430}, .size = {880, 50}});
    Text(header, "Area", {.at = {-260, 0}, .size = {340, 50}, .text = "BET", .fontSize = 28, .font = Font::Bold});
    Text(header, "Min", {.at = {90, 0}, .size = {200, 50}, .text = "MIN", .fontSize = 28, .font = Font::Bold});
    Text(header, "Max", {.at = {320, 0}, .size = {200, 50}, .text = "MAX", .fontSize = 28, .font = Font::Bold});

    ScrollView& list = ScrollList(area, "Rows", {.at = {0, -130}, .size = {900, 960}, .spacing = 6});
    scrollRect = list;
    // The order here is the lookup order: small 0, big 1, odd 2, even 3. The loops below put face
    // 1 and sum 4 at index 0 of their own lists, so a row inserted or moved here would show
    // another area's limits.
    for (const char* name : {"Small", "Big", "Odd", "Even"}) AddRow(list.Content(), name, mainBetsTexts);
    for (int face = 1; face <= 6; ++face) AddRow(list.Content(), "Triple " + std::to_string(face), specific3Texts);
    for (int face = 1; face <= 6; ++face) AddRow(list.Content(), "Single " + std::to_string(face), singleNumberTexts);
    for (int sum = 4; sum <= 17; ++sum) AddRow(list.Content(), "Sum " + std::to_string(sum), sumBetsTexts);
    if (list.verticalScrollbar) {
        scrollbarGroup = list.verticalScrollbar->GetNode().GetOrAdd<CanvasGroup>();
        // The bar only shows the position: it takes no touches, which matters because it stays in
        // place at zero alpha while hidden.
        scrollbarGroup->blocksRaycasts = false;
        scrollbarGroup->alpha = 0;
    } else {
        Log::Warning("BetLimitManager: Vertical scrollbar not assigned!");
    }
    list.onValueChanged.Add(this, [this](Vec2 position) {
        // The exchange stores the new position and hands back the old one, so the comparison is
        // between the two and the stored value is current even on the early return.
        if (position == std::exchange(listPosition, position)) return;
        ShowScrollbar();
    });

    confirmButton =
        TextButton(area, "Confirm", {.at = {0, -680}, .size = {420, 100}, .text = "CONFIRM", .color = Rgb(0x17a04e)});
    panel.SetActive(false);

    closePanelButton->onClick.Add(this, [this] { ClosePanel(); });
    confirmButton->onClick.Add(this, [this] { OnConfirmClicked(); });
    // The level is copied into the handler, so a click does not depend on the loop's reference.
    for (const LevelChoice& choice : levels)
        choice.button->onClick.Add(this, [this, level = choice.level] { OnRoomButtonClicked(level); });
    for (Button* button : {closePanelButton.Get(), confirmButton.Get()}) Pressable(*button);
    for (const LevelChoice& choice : levels) Pressable(*choice.button);
}

void BetLimitManager::AddRow(Node& list, const std::string& name, std::vector<BetLimitTexts>& into) {
    Node& row = Panel(list, "Row_" + name, {.size = {880, 64}, .fill = Gradient(Rgb(0x000000, 0.35f)), .radius = 12});
    Text(row, "Name", {.at = {-260, 0}, .size = {340, 56}, .text = name, .fontSize = 30, .align = Align::Left});
    into.push_back({Text(row, "Min", {.at = {90, 0}, .size = {200, 56}, .fontSize = 30}),
                    Text(row, "Max", {.at = {320, 0}, .size = {200, 56}, .fontSize = 30, .color = Rgb(0xffd76a)})});
}

// The data must be stored before the loop, since GetMinBetForRoom reads `betsData`. The picked
// level is reset to the player's own, dropping a choice left over from the previous level.
void BetLimitManager::Initialize(const Wagers& wagers, const Bets& bets, const std::string& currentRoom,
                                 const std::vector<std::string>& receivedBetOptions) {
    wagersData = wagers;
    betsData = bets;
    betOptions = receivedBetOptions;
    playerCurrentRoom = currentRoom;
    currentSelectedRoom = currentRoom;
    for (const LevelChoice& choice : levels) {
        choice.minBetText->SetText("Min " + GameUtilities::FormatBetValue(GetMinBetForRoom(choice.level)));
        // One figure has to stand for the whole level on its button, and the maximum of the small
        // area is used; the rows give each area's own.
        choice.maxBetText->SetText("Max " +
                                   GameUtilities::FormatBetValue(wagers.main_bets.small.GetMaxBet(choice.level)));
    }
}

// The minimum is the level's first chip value, so chips of 10, 50 and 100 give 10. Missing data or
// an empty chip list gives 0.
double BetLimitManager::GetMinBetForRoom(std::string_view level) const {
    if (!betsData) return 0;
    const std::vector<double>& chips = betsData->Of(level);
    return chips.empty() ? 0 : chips.front();
}

// The six single faces share one wager: "single_3" and "single_6" both give `single_match_1`,
// while "single_7" gives null. The pointer leads into `wagersData`, so it must not be kept past
// the next Initialize.
const BetWager* BetLimitManager::GetWagerForBetOption(std::string_view option) const {
    if (!wagersData) return nullptr;
    if (option.starts_with("single_")) {
        const std::optional<int> face = BetOptionNumber(option, "single_");
        return face && *face >= 1 && *face <= 6 ? &wagersData->side_bets.single_match_1 : nullptr;
    }
    // The qualification picks the namespace's function; the bare name would find this method
    // instead.
    return ML_JEVO::GetWagerForBetOption(*wagersData, option);
}

// Turns the number in an option into a row index: "specific_3_4" gives row 3 of the triples,
// "sum_4" row 0 and "sum_17" row 13 of the sums. A number outside its range gives null instead of
// an index past the list.
const BetLimitTexts* BetLimitManager::GetTextsForBetOption(std::string_view option) const {
    const std::array<std::string_view, 4> main{"small", "big", "odd", "even"};
    if (const auto found = std::ranges::find(main, option); found != main.end())
        return Row(mainBetsTexts, int(found - main.begin()));
    if (const std::optional<int> face = BetOptionNumber(option, "specific_3_"))
        return *face >= 1 && *face <= 6 ? Row(specific3Texts, *face - 1) : nullptr;
    if (const std::optional<int> face = BetOptionNumber(option, "single_"))
        return *face >= 1 && *face <= 6 ? Row(singleNumberTexts, *face - 1) : nullptr;
    if (const std::optional<int> sum = BetOptionNumber(option, "sum_"))
        return *sum >= 4 && *sum <= 17 ? Row(sumBetsTexts, *sum - 4) : nullptr;
    return nullptr;
}

void BetLimitManager::RefreshLevels() {
    for (const LevelChoice& choice : levels) choice.selectionIndicator->SetActive(choice.level == currentSelectedRoom);
}

void BetLimitManager::RefreshRows() {
    const double minimum = GetMinBetForRoom(currentSelectedRoom);
    for (const std::string& option : betOptions) {
        // This option has no row in the panel, so it is passed over before the lookup below could
        // log a warning for it.
        if (option == "specific_2") continue;
        const BetWager* wager = GetWagerForBetOption(option);
        if (!wager) continue;
        const BetLimitTexts* row = GetTextsForBetOption(option);
        if (!row) {
            Log::Warning("BetLimitManager: No text mapping for: {}", option);
            continue;
        }
        row->minText->SetText(GameUtilities::FormatBetValue(minimum));
        row->maxText->SetText(GameUtilities::FormatBetValue(wager->GetMaxBet(currentSelectedRoom)));
    }
}

void BetLimitManager::OpenPanel() {
    if (!wagersData || !betsData) return Log::Warning("BetLimitManager: Data not initialized!");
    betLimitPanel->SetActive(true);
    betLimitPanel->SetAsLastSibling();
    // Each opening starts from the player's own level, so a level picked earlier but not confirmed
    // is forgotten.
    currentSelectedRoom = playerCurrentRoom;
    RefreshLevels();
    RefreshRows();
    confirmButton->SetInteractable(true);
    scrollRect->ScrollToTop();
    // Taken after the scroll to the top, so that a later change event reporting this same position
    // is not mistaken for the player scrolling. The alpha is cleared after it for the same reason:
    // the jump itself must not leave the bar showing.
    listPosition = scrollRect->NormalizedPosition();
    if (scrollbarGroup) scrollbarGroup->alpha = 0;
    RestartRoutine(animation, Animate(true));
}

void BetLimitManager::ClosePanel() {
    // The timer goes first because it is what starts the fade; with both stopped, nothing touches
    // the bar's alpha while the panel shrinks.
    scrollbarHide.Cancel();
    scrollbarFade.Kill();
    if (scrollbarGroup) scrollbarGroup->alpha = 0;
    RestartRoutine(animation, Animate(false));
}

// Scales the main area from 0 to 1, or back. The panel stays active until the closing run ends, as
// the shrinking would otherwise not be seen.
Routine BetLimitManager::Animate(bool opening) {
    for (float elapsed = 0; elapsed < popupDuration; elapsed += Clock::DeltaTime()) {
        const float t = popupCurve.Evaluate(elapsed / popupDuration);
        mainArea->SetScale(opening ? t : 1 - t);
        co_await NextFrame();
    }
    // The loop stops once the elapsed time reaches the duration and so never draws the end value
    // itself. This sets it exactly, and also covers a duration of 0, where the loop does not run.
    mainArea->SetScale(opening ? 1.f : 0.f);
    if (!opening) betLimitPanel->SetActive(false);
}

void BetLimitManager::OnRoomButtonClicked(const std::string& level) {
    if (level == currentSelectedRoom) return;
    currentSelectedRoom = level;
    RefreshLevels();
    RefreshRows();
    confirmButton->SetInteractable(true);
}

// Confirming the current level just closes the panel. For another level the panel disappears at
// once, with the animation stopped so that an opening still under way does not go on scaling it.
// `playerCurrentRoom` is left alone here; Initialize sets it on the next join.
void BetLimitManager::OnConfirmClicked() {
    if (currentSelectedRoom == playerCurrentRoom) return ClosePanel();
    animation.Stop();
    betLimitPanel->SetActive(false);
    room.gameManager->SwitchRoom(currentSelectedRoom);
}

void BetLimitManager::ShowScrollbar() {
    if (!scrollbarGroup) return;
    scrollbarFade.Kill();
    scrollbarGroup->alpha = 1;
    scrollbarHide.Cancel();
    // Each movement restarts the wait. With the default 1.5 s delay and 0.3 s fade, scrolling at 0
    // s and again at 1 s starts the fade at 2.5 s and ends it at 2.8 s.
    scrollbarHide = After(this, scrollbarFadeDelay, [this] {
        if (scrollbarFadeDuration <= 0.01f) return void(scrollbarGroup->alpha = 0);
        scrollbarFade = Tweens::Fade(*scrollbarGroup, 0, scrollbarFadeDuration).SetEase(Ease::Linear);
    });
}

} // namespace Platform::Games::ML_JEVO
