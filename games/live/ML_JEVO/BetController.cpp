/*
 * Runs the betting side of the table: the chip choice, the player's stacks, the totals, and the
 * undo, cancel, double and repeat actions. A click only sends a request through the game manager;
 * stacks, areaBets, betHistory and currentTotalBet change when a broadcast or an answer comes
 * back. While an action is in progress, currentBetAction decides how its broadcasts and its answer
 * are read, and OnBetActionResponse ends it. EnableBetting and DisableBetting open and close the
 * table, and closing it stores the bets that Repeat may offer later. SetupChips must supply the
 * chip values before a bet can be placed.
 */
#include "BetController.h"
#include "AudioManager.h"
#include "BonusIndicatorController.h"
#include "ChipWinAnimationController.h"
#include "GameManager.h"
#include "GameUtilities.h"
#include "OpponentChipManager.h"
#include "UIManager.h"
#include "engine/base/Format.h"

namespace Platform::Games::ML_JEVO {
namespace {

constexpr int ChipFaces = 6;
constexpr std::array<const char*, 4> LevelNames{"casual", "novice", "expert", "high_roller"};

AudioManager* Sounds() { return AudioManager::Instance(); }

// Turns an index outside the list into null, so callers can subtract an offset from a parsed
// number without checking it first.
const BaseBetArea* AtIndex(const std::vector<BaseBetArea>& areas, int index) {
    return index >= 0 && index < int(areas.size()) ? &areas[std::size_t(index)] : nullptr;
}

} // namespace

// An unknown or empty level falls back to the casual chips, so there is a list to return even
// before SetupChips has set a level.
const std::vector<std::string>& LevelChipSprites::Of(std::string_view level) const {
    if (level == "novice") return noviceChips;
    if (level == "expert") return expertChips;
    if (level == "high_roller") return highRollerChips;
    return casualChips;
}

LevelChipSprites LevelChipSprites::Named() {
    LevelChipSprites sprites;
    // The lists stand in the same order as LevelNames, because one index picks both the list and
    // the name in the sprite path: level 1, chip 2 gives "chip/novice/2".
    const std::array<std::vector<std::string>*, 4> lists{&sprites.casualChips, &sprites.noviceChips,
                                                         &sprites.expertChips, &sprites.highRollerChips};
    for (std::size_t level = 0; level < lists.size(); ++level) {
        for (int chip = 0; chip < ChipFaces; ++chip)
            lists[level]->push_back(fmt::format("chip/{}/{}", LevelNames[level], chip));
    }
    return sprites;
}

// Start-up

void BetController::Start() {
    // The order matters: InitializeExistingChips must record where the chips lie before
    // DisableBetting closes the selector, since closing moves chips to the centre.
    InitializePool();
    BindButtons();
    InitializeExistingChips();
    DisableBetting();
}

void BetController::OnDestroy() { chipAnimationSequence.Kill(); }

// The pointers lead into this object's own areas and lists, so they hold only as long as the three
// lists are not resized.
std::vector<BaseBetArea*> BetController::AllAreas() {
    std::vector<BaseBetArea*> areas{&SmallArea, &BigArea, &OddArea, &EvenArea};
    for (auto* list : {&TripleDiceAreas, &SingleDiceAreas, &SumAreas}) {
        for (BaseBetArea& area : *list) areas.push_back(&area);
    }
    return areas;
}

void BetController::InitializePool() {
    if (isPoolInitialized) return;
    for (BaseBetArea* area : AllAreas()) {
        // An area without a container gets no stack, and GetPlayerBetComponent then returns null
        // for its option; callers check for that.
        if (!area->PlayerBetContainer) continue;
        PlayerBetComponent& stack = PlayerBetComponent::Build(*area->PlayerBetContainer,
                                                              "PlayerBetComponent_" + area->betOption, area->stakeLook);
        stack.Initialize(GetChipSprites(), &currentChipValues);
        componentPool.push_back(stack);
        // The stack is kept both by option and on its area: GetPlayerBetComponent looks in the map
        // first and falls back to the area.
        activeComponents[area->betOption] = stack;
        area->playerBetComponent = stack;
    }
    isPoolInitialized = true;
    std::vector<std::pair<std::string, Ref<Node>>> own, others;
    for (const BaseBetArea* area : AllAreas()) {
        if (area->PlayerBetContainer) own.emplace_back(area->betOption, area->PlayerBetContainer);
        if (area->OpponentBetContainer) others.emplace_back(area->betOption, area->OpponentBetContainer);
    }
    if (room.bonusIndicatorController) room.bonusIndicatorController->InitializePool(own);
    if (room.opponentChipManager) room.opponentChipManager->InitializeContainers(others);
}

void BetController::BindButtons() {
    if (MainChip_Button) {
        MainChip_Button->onClick.Add(this, [this] {
            if (AudioManager* audio = Sounds()) audio->PlayChipSelectionOpen();
            ToggleChipSelector();
        });
    }
    if (ChipSelector_BlackBG)
        ChipSelector_BlackBG->GetOrAdd<Button>().onClick.Add(this, [this] { CloseChipSelector(); });
    const std::array<std::pair<Ref<Button>*, void (BetController::*)()>, 4> actions{
        std::pair{&Undo_Button, &BetController::OnUndoClicked},
        {&Cancel_Button, &BetController::OnCancelClicked},
        {&Double_Button, &BetController::OnDoubleClicked},
        {&Repeat_Button, &BetController::OnRepeatClicked}};
    for (const auto& [button, action] : actions) {
        if (!*button) continue;
        (*button)->onClick.Add(this, [this, action] {
            if (AudioManager* audio = Sounds()) audio->PlayButtonClick();
            (this->*action)();
        });
    }
    for (const BaseBetArea* area : AllAreas()) {
        // The option is captured as a copy, because the loop's area pointer is gone by the time of
        // the click.
        if (area->button)
            area->button->onClick.Add(this, [this, option = area->betOption] { OnBetAreaClicked(option); });
    }
}

// Records the resting place of up to six chips and ties each one to its index. The index is the
// chip's place in the list, and SetupChips fills the list in the same order, so pressing chip 2
// selects currentChipValues[2].
void BetController::InitializeExistingChips() {
    existingChips.clear();
    originalChipPositions.clear();
    mainChipOriginalPosition = MainChip_Button ? MainChip_Button->GetNode().Position() : Vec2{};
    if (!ChipOptions_Container) return;
    for (const Ref<Chip>& chip : ChipOptions_Container->GetAllInChildren<Chip>(Search::All)) {
        if (existingChips.size() >= std::size_t(ChipFaces)) break;
        const int index = int(existingChips.size());
        existingChips.push_back(chip);
        originalChipPositions.push_back(chip->GetNode().Position());
        if (Button* button = chip->GetNode().Get<Button>()) {
            // Old handlers are cleared first, so that running this again doesn't leave a chip with
            // two.
            button->onClick.Clear();
            button->onClick.Add(this, [this, index] {
                SelectChipAt(index);
                CloseChipSelector();
            });
        }
    }
}

// Chips of a level

void BetController::SetupChips(const std::vector<double>& chipValues, const Wagers& wagers, const std::string& level) {
    // Values, wagers and level are stored first because the calls below read them: SelectChipAt
    // the values, GetChipSprites the level, CalculateMaxBetForAllOptions the wagers and the level.
    currentChipValues = chipValues;
    wagerData = wagers;
    currentLevel = level;
    chipValueToSprite.clear();
    const std::vector<std::string>& faces = levelChipSprites.Of(level);
    // A chip needs both a value and a face. With four values and six faces, chips 0 to 3 are
    // filled and shown, and 4 and 5 are hidden below.
    const std::size_t shown = std::min(chipValues.size(), faces.size());
    for (std::size_t i = 0; i < shown; ++i) {
        chipValueToSprite[chipValues[i]] = faces[i];
        if (i < existingChips.size() && existingChips[i]) {
            existingChips[i]->SetData(faces[i], FormatChipAmount(chipValues[i]), int(i));
            existingChips[i]->SetActive(true);
        }
    }
    for (std::size_t i = shown; i < existingChips.size(); ++i) {
        if (existingChips[i]) existingChips[i]->SetActive(false);
    }
    // Comes after the loop that fills chipValueToSprite, from which the main chip takes its
    // picture.
    if (shown >= 1) SelectChipAt(0);
    if (!chipValues.empty()) {
        // The minimum shown is the first chip value, not a searched minimum, so the list is
        // expected to begin with its smallest chip.
        minBetAmount = chipValues.front();
        maxBetAmount = CalculateMaxBetForAllOptions();
    }
    for (const Ref<PlayerBetComponent>& stack : componentPool) {
        if (stack) stack->Initialize(GetChipSprites(), &currentChipValues);
    }
    SetupWinRatios();
    UpdateMinMaxDisplay();
}

// Finds the highest limit that any option has at the current level, for display only; the limit of
// a single option is asked of the game manager in OnBetLimitReached. Without wagers or a level the
// result is 0.
double BetController::CalculateMaxBetForAllOptions() const {
    if (!wagerData || currentLevel.empty()) return 0;
    const Wagers& w = *wagerData;
    double most = 0;
    for (const BetWager* wager :
         {&w.main_bets.small, &w.main_bets.big, &w.main_bets.odd, &w.main_bets.even, &w.side_bets.single_match_1,
          &w.side_bets.single_match_2, &w.side_bets.single_match_3, &w.side_bets.specific_2, &w.side_bets.specific_3})
        most = std::max(most, wager->GetMaxBet(currentLevel));
    // Three dice reach 3 and 18 only as 1-1-1 and 6-6-6, so the sums offered run from 4 to 17.
    for (int sum = 4; sum <= 17; ++sum) most = std::max(most, w.op_bets.OfSum(sum)->GetMaxBet(currentLevel));
    return most;
}

const std::vector<std::string>& BetController::GetChipSprites() const { return levelChipSprites.Of(currentLevel); }

// The lookup needs the exact value that SetupChips stored; another amount gets the first face of
// the level.
std::string BetController::GetChipSprite(double value) const {
    if (const auto found = chipValueToSprite.find(value); found != chipValueToSprite.end()) return found->second;
    const std::vector<std::string>& faces = GetChipSprites();
    return faces.empty() ? std::string() : faces.front();
}

// Amounts are compared with a tolerance of 0.01, since both are floating-point numbers. An amount
// that equals no chip, such as 30 with chips of 10, 20 and 50, gives index 0.
int BetController::ChipIndexOf(double amount) const {
    for (std::size_t i = 0; i < currentChipValues.size(); ++i) {
        if (std::abs(currentChipValues[i] - amount) <= 0.01) return int(i);
    }
    return 0;
}

// From 10000 up the amount is shown in thousands: 9500 stays "9500", 10000 becomes "10K" and 12500
// becomes "12.5K". Decimals appear only where the shown number isn't whole.
std::string BetController::FormatChipAmount(double amount) {
    const bool large = amount >= 10000;
    const double shown = large ? amount / 1000 : amount;
    const std::string number = FormatNumber(shown, shown == std::floor(shown) ? "F0" : "0.##");
    return large ? number + "K" : number;
}

std::string BetController::FormatBetOptionName(std::string_view option) {
    if (option == "small") return "Small";
    if (option == "big") return "Big";
    if (option == "odd") return "Odd";
    if (option == "even") return "Even";
    // Numbered options get a readable prefix, so "specific_3_5" becomes "Triple 5" and "sum_9"
    // becomes "Sum 9". What matches no prefix goes on to the general rule below.
    for (const auto& [prefix, name] : {std::pair{"specific_3_", "Triple "}, {"single_", "Single "}, {"sum_", "Sum "}}) {
        if (const std::optional<int> number = BetOptionNumber(option, prefix)) return name + std::to_string(*number);
    }
    std::string name(option);
    // Underscores become spaces and each word starts with a capital: "any_pair" would become "Any
    // Pair".
    bool startOfWord = true;
    for (char& letter : name) {
        if (letter == '_') letter = ' ';
        letter = startOfWord ? char(std::toupper(static_cast<unsigned char>(letter)))
                             : char(std::tolower(static_cast<unsigned char>(letter)));
        startOfWord = letter == ' ';
    }
    return name;
}

const BaseBetArea* BetController::GetBetAreaByOption(std::string_view option) const {
    if (option == "small") return &SmallArea;
    if (option == "big") return &BigArea;
    if (option == "odd") return &OddArea;
    if (option == "even") return &EvenArea;
    if (const std::optional<int> face = BetOptionNumber(option, "specific_3_"))
        return AtIndex(TripleDiceAreas, *face - 1);
    if (const std::optional<int> face = BetOptionNumber(option, "single_")) return AtIndex(SingleDiceAreas, *face - 1);
    if (const std::optional<int> sum = BetOptionNumber(option, "sum_")) return AtIndex(SumAreas, *sum - 4);
    return nullptr;
}

PlayerBetComponent* BetController::GetPlayerBetComponent(const std::string& option) const {
    if (const auto found = activeComponents.find(option); found != activeComponents.end() && found->second)
        return found->second.Get();
    const BaseBetArea* area = GetBetAreaByOption(option);
    return area && area->playerBetComponent ? area->playerBetComponent.Get() : nullptr;
}

std::vector<std::string> BetController::GetAllBetOptions() const {
    std::vector<std::string> options;
    for (const auto& [option, stack] : activeComponents) options.push_back(option);
    return options;
}

void BetController::SetupWinRatios() {
    if (!wagerData) return;
    const Wagers& w = *wagerData;
    SmallArea.SetWinRatio(w.main_bets.small.GetPayoutRatioString());
    BigArea.SetWinRatio(w.main_bets.big.GetPayoutRatioString());
    OddArea.SetWinRatio(w.main_bets.odd.GetPayoutRatioString());
    EvenArea.SetWinRatio(w.main_bets.even.GetPayoutRatioString());
    for (std::size_t i = 0; i < SumAreas.size(); ++i) {
        // Uses the same offset of 4 as GetBetAreaByOption, so the label and the bet belong to the
        // same sum.
        if (const BetWager* wager = w.op_bets.OfSum(int(i) + 4)) SumAreas[i].SetWinRatio(wager->GetPayoutRatioString());
    }
    if (SharedTripleWinRatio_Text) {
        SharedTripleWinRatio_Text->SetText(
            BetWager::GetCombinedSpecificPayoutString(&w.side_bets.specific_2, &w.side_bets.specific_3));
    }
}

void BetController::UpdateMinMaxDisplay() {
    if (MinBet_Text) MinBet_Text->SetText(FormatChipAmount(minBetAmount));
    if (TopMinBet_Text) TopMinBet_Text->SetText(FormatChipAmount(minBetAmount));
    if (MaxBet_Text) MaxBet_Text->SetText(FormatChipAmount(maxBetAmount));
}

void BetController::UpdateTotalBet() {
    if (!TotalBet_Text) return;
    TotalBet_Text->SetText(FormatNumber(currentTotalBet, currentTotalBet == std::floor(currentTotalBet) ? "F0" : "F2"));
}

// The chip selector

void BetController::SelectChipAt(int index) {
    // An index outside the values leaves the earlier choice in place. The test for a negative
    // comes first, before the index is turned into an unsigned one.
    if (index < 0 || index >= int(currentChipValues.size())) return;
    selectedChipIndex = index;
    const double value = currentChipValues[std::size_t(index)];
    if (MainChip_Image) MainChip_Image->SetSprite(GetChipSprite(value));
    if (MainChip_Text) MainChip_Text->SetText(FormatChipAmount(value));
}

void BetController::ToggleChipSelector() {
    // Only the toggle depends on open betting; CloseChipSelector doesn't, as DisableBetting calls
    // it after clearing the flag.
    if (!isBettingEnabled) return;
    if (isChipSelectorOpen) CloseChipSelector();
    else OpenChipSelector();
    if (AudioManager* audio = Sounds()) audio->PlayChipSelectionOpen();
}

void BetController::OpenChipSelector() {
    if (ChipSelector_Panel) ChipSelector_Panel->SetActive(true);
    if (ChipSelector_BlackBG) ChipSelector_BlackBG->SetActive(true);
    isChipSelectorOpen = true;
    if (MainChip_Button) MainChip_Button->SetInteractable(false);
    // The running sequence is killed first, so that an unfinished closing doesn't pull the same
    // chips the other way.
    chipAnimationSequence.Kill();
    chipAnimationSequence = Tweens::Sequence(this);
    // Each chip starts turned over at the centre and flies to its recorded place. The tweens are
    // joined, so all chips move at the same time.
    ForEachShownChip([this](std::size_t i, Node& chip) {
        chip.SetPosition({});
        chip.SetRotation(180);
        // A chip takes presses once it is in its place.
        if (Button* button = chip.Get<Button>()) button->SetInteractable(false);
        chipAnimationSequence.Join(
            Tweens::Move(chip, originalChipPositions[i], CHIP_OPEN_DURATION).SetEase(Ease::OutBack));
        chipAnimationSequence.Join(Tweens::RotateFull(chip, 0, CHIP_OPEN_DURATION).SetEase(Ease::OutQuad));
    });
    chipAnimationSequence.OnComplete([this] {
        if (MainChip_Button) MainChip_Button->SetInteractable(true);
        for (const Ref<Chip>& chip : existingChips) {
            if (Button* button = chip ? chip->GetNode().Get<Button>() : nullptr) button->SetInteractable(true);
        }
    });
    if (MainChip_Button) {
        mainChipTween.Kill();
        // The target is counted from the recorded position and not from the present one, so
        // opening in the middle of a movement doesn't push the chip higher each time.
        mainChipTween = Tweens::Move(MainChip_Button->GetNode(), mainChipOriginalPosition + Vec2{0, MAIN_CHIP_Y_OFFSET},
                                     MAIN_CHIP_ANIMATION_DURATION)
                            .SetEase(Ease::OutQuad);
    }
}

// Visits chips that have a value and are active. The index passed on also fits
// originalChipPositions, which was filled together with existingChips.
void BetController::ForEachShownChip(const std::function<void(std::size_t, Node&)>& visit) const {
    const std::size_t count = std::min(currentChipValues.size(), existingChips.size());
    for (std::size_t i = 0; i < count; ++i)
        if (existingChips[i] && existingChips[i]->IsActive()) visit(i, existingChips[i]->GetNode());
}

void BetController::CloseChipSelector() {
    // The main chip takes no presses until the animation ends. isChipSelectorOpen stays true for
    // that time, so a press halfway through would otherwise be read as another request to close.
    if (MainChip_Button) MainChip_Button->SetInteractable(false);
    chipAnimationSequence.Kill();
    chipAnimationSequence = Tweens::Sequence(this);
    ForEachShownChip([this](std::size_t, Node& chip) {
        chipAnimationSequence.Join(Tweens::Move(chip, {}, CHIP_CLOSE_DURATION).SetEase(Ease::InBack));
        chipAnimationSequence.Join(Tweens::RotateFull(chip, 180, CHIP_CLOSE_DURATION).SetEase(Ease::InQuad));
    });
    chipAnimationSequence.OnComplete([this] {
        // The panel is hidden only at the end, because the chips must stay visible while they fly
        // back.
        if (ChipSelector_Panel) ChipSelector_Panel->SetActive(false);
        if (ChipSelector_BlackBG) ChipSelector_BlackBG->SetActive(false);
        isChipSelectorOpen = false;
        if (MainChip_Button) MainChip_Button->SetInteractable(true);
    });
    if (MainChip_Button) {
        mainChipTween.Kill();
        mainChipTween = Tweens::Move(MainChip_Button->GetNode(), mainChipOriginalPosition, MAIN_CHIP_ANIMATION_DURATION)
                            .SetEase(Ease::InQuad);
    }
}

// Placing bets

void BetController::OnBetAreaClicked(const std::string& betOption) {
    // Sends the wish to bet and draws nothing: the chip appears when the server's broadcast
    // reaches OnBetPlacedBroadcast.
    if (!isBettingEnabled) {
        room.uiManager->ShowInGamePopup("This Round is already closed. Please wait for next round");
        return;
    }
    if (currentChipValues.empty()) return;
    // Remembered before the request goes out, so that OnBetLimitReached can name the option if the
    // bet is refused.
    pendingBetOption = betOption;
    room.gameManager->PlaceBet(betOption, selectedChipIndex);
    CloseChipSelector();
}

// Sorts a broadcast by its owner and by the action in progress. Another player's bet goes to the
// opponent chips, and one without a username counts as the player's own. Bets confirmed outside an
// action, and those of REPEAT and DOUBLE, are added to the state. The withdrawals of UNDO and
// CANCEL are only noted, as the answer normally settles them.
void BetController::OnBetPlacedBroadcast(const BetPlacedData& data) {
    if (!data.username.empty() && data.username != currentPlayerUsername) return HandleOpponentBet(data);
    if (!isProcessingBetAction || currentBetAction.empty()) {
        if (data.amount <= 0) return;
        AddConfirmedBet(data.betOption, data.amount);
        hasPlacedBetThisRound = true;
        pendingBetOption.clear();
        ShowBetActionsPanelAnimated();
        return;
    }
    if (currentBetAction == "REPEAT" || currentBetAction == "DOUBLE") {
        if (data.amount > 0) AddConfirmedBet(data.betOption, data.amount);
    } else if (currentBetAction == "UNDO") {
        Log::Info("[BetController] Received undo broadcast for {}, amount: {} - ignoring client-side state changes",
                  data.betOption, data.amount);
        // A withdrawal arrives negative and is noted as positive: -50 is kept as 50.
        // TakeBackWithdrawn uses the notes only if the answer fails.
        if (data.amount < 0) withdrawnInAction.emplace_back(data.betOption, -data.amount);
    } else if (currentBetAction == "CANCEL") {
        Log::Info("[BetController] Received cancel broadcast for {}, amount: {} - ignoring client-side state changes",
                  data.betOption, data.amount);
        if (data.amount < 0) withdrawnInAction.emplace_back(data.betOption, -data.amount);
    }
}

// Books one confirmed bet in all four places that must agree: the drawn stack, the area's sum, the
// total and the history. A bet of 20 on "small" after one of 10 makes the area 30 and leaves two
// history entries, so undo can remove just the newest.
void BetController::AddConfirmedBet(const std::string& betOption, double amount) {
    if (PlayerBetComponent* stack = GetPlayerBetComponent(betOption)) {
        stack->AddBetFromServer(amount);
        ApplyBadgesToContainer(stack->GetNode().Parent());
    }
    areaBets[betOption] += amount;
    currentTotalBet += amount;
    betHistory.push_back({betOption, amount, ChipIndexOf(amount), 0});
    UpdateTotalBet();
}

void BetController::HandleOpponentBet(const BetPlacedData& data) {
    // A withdrawn bet comes with a negative amount; the table keeps what it shows.
    if (data.amount <= 0 || !room.opponentChipManager) return;
    if (AudioManager* audio = Sounds()) audio->PlayChipAdd();
    room.opponentChipManager->AddOpponentBet(data.betOption, data.amount, data.username);
}

// Puts the player's own bets from the room's list back through AddConfirmedBet, as if they had
// just been confirmed. Nothing is cleared first, so they are added on top of the bets already
// held.
void BetController::RestorePlayerJoinTimeBets(const std::vector<BetInfo>& bets, const std::string& localUsername) {
    if (bets.empty() || localUsername.empty()) return;
    Log::Info("[BetController] RestorePlayerJoinTimeBets: Checking {} room bet(s) to restore local player '{}' bets.",
              bets.size(), localUsername);
    bool restored = false;
    for (const BetInfo& bet : bets) {
        if (bet.betOption.empty() || bet.amount <= 0 || bet.username != localUsername) continue;
        Log::Info("[BetController] Restoring local player bet on '{}' for amount={}.", bet.betOption, bet.amount);
        AddConfirmedBet(bet.betOption, bet.amount);
        hasPlacedBetThisRound = true;
        restored = true;
    }
    UpdateTotalBet();
    if (restored) ShowBetActionsPanelAnimated();
}

// Bet actions

void BetController::StartAction(const char* action) {
    if (AudioManager* audio = Sounds()) audio->PlayButtonClick();
    // The action is marked before the caller sends its request, because broadcasts are read by it
    // from then on. The list of withdrawals starts empty, so those of an earlier action are not
    // taken back again.
    isProcessingBetAction = true;
    currentBetAction = action;
    withdrawnInAction.clear();
}

void BetController::OnUndoClicked() {
    if (!isBettingEnabled || isProcessingBetAction) return room.uiManager->ShowInGamePopup("Please wait...");
    StartAction("UNDO");
    room.gameManager->UndoBet();
}

void BetController::OnCancelClicked() {
    if (!isBettingEnabled || isProcessingBetAction) return room.uiManager->ShowInGamePopup("Please wait...");
    StartAction("CANCEL");
    room.gameManager->CancelAllBets();
}

void BetController::OnDoubleClicked() {
    if (!isBettingEnabled || isProcessingBetAction) return room.uiManager->ShowInGamePopup("Please wait...");
    StartAction("DOUBLE");
    room.gameManager->DoubleBet();
}

void BetController::OnRepeatClicked() {
    // The stored bets only decide whether a repeat is possible. The game manager places them, and
    // they come back as broadcasts that are added under "REPEAT".
    if (!isBettingEnabled || isProcessingBetAction || previousRoundBets.empty())
        return room.uiManager->ShowInGamePopup("No previous bets to repeat");
    StartAction("REPEAT");
    HideRepeatPanel();
    room.gameManager->RepeatBet();
}

void BetController::OnBetLimitReached() {
    // Without a pending option there is no single limit to name, so the message stays general.
    if (pendingBetOption.empty()) return room.uiManager->ShowInGamePopup("Max bet limit reached");
    room.uiManager->ShowInGamePopup(
        "Max bet for " + FormatBetOptionName(pendingBetOption) + " is " +
        GameUtilities::FormatCurrency(room.gameManager->GetMaxBetForBetOption(pendingBetOption)));
}

// A successful answer corrects the state and then picks the panel by the remaining total.
// Otherwise, withdrawals already broadcast are still applied, since the server has announced them.
void BetController::OnBetActionResponse(const std::optional<BetAckResponse>& answer) {
    if (answer && answer->payload && answer->success) {
        ReconcileStateFromAck(*answer->payload);
        pendingBetOption.clear();
        if (currentTotalBet > 0) {
            ShowBetActionsPanelAnimated();
            hasPlacedBetThisRound = true;
        } else {
            HideBetActionsPanel();
            hasPlacedBetThisRound = false;
            if (isBettingEnabled) OfferRepeat();
        }
    } else {
        pendingBetOption.clear();
        if (!withdrawnInAction.empty()) TakeBackWithdrawn();
    }
    // Must come last: ReconcileStateFromAck chooses its branch by currentBetAction, which is
    // emptied here.
    EndAction();
}

// Removes one bet from the stack, the history and the area's sum. The total is left to the caller:
// TakeBackWithdrawn subtracts the amount, while an undo answer brings a new total.
void BetController::RemoveNewestBet(const std::string& option, double amount) {
    // All the chips that the bet was drawn as.
    if (PlayerBetComponent* stack = GetPlayerBetComponent(option)) stack->RemoveLastAmount(amount);
    const auto newest = std::ranges::find(betHistory.rbegin(), betHistory.rend(), option, &BetAction::betOption);
    // A reverse iterator's base lies one element behind it, so it is advanced by one before base()
    // gives the element to erase. With small, big, small in the history, removing "small" erases
    // the third entry.
    if (newest != betHistory.rend()) betHistory.erase(std::next(newest).base());
    if (const auto entry = areaBets.find(option); entry != areaBets.end()) {
        entry->second -= amount;
        // Up to 0.01 counts as nothing, so that a rounding remainder doesn't keep an empty area in
        // the map.
        if (entry->second <= 0.01) areaBets.erase(entry);
    }
}

void BetController::TakeBackWithdrawn() {
    // The list is emptied as it is taken, so each withdrawal is applied once. Two of 10 and 20
    // bring a total of 50 down to 20.
    for (const auto& [option, amount] : std::exchange(withdrawnInAction, {})) {
        RemoveNewestBet(option, amount);
        currentTotalBet = std::max(currentTotalBet - amount, 0.0);
    }
    UpdateTotalBet();
    // With a stake left the panel of actions stays; without one the total is set to exactly 0 and
    // the state returns to that of a round without bets.
    if (currentTotalBet > 0.01) return;
    currentTotalBet = 0;
    UpdateTotalBet();
    HideBetActionsPanel();
    hasPlacedBetThisRound = false;
    if (isBettingEnabled) OfferRepeat();
}

void BetController::EndAction() {
    currentBetAction.clear();
    isProcessingBetAction = false;
}

// Brings the player's state in line with a successful answer, by the action in progress. With no
// action set, nothing changes.
void BetController::ReconcileStateFromAck(const BetAckPayload& payload) {
    if (currentBetAction == "DOUBLE") {
        if (payload.totalBet > 0) {
            currentTotalBet = payload.totalBet;
            for (const BetInfo& bet : payload.bets.value_or(std::vector<BetInfo>{})) {
                if (bet.betOption.empty()) continue;
                // The answer's amounts replace the sums instead of adding to them, because the
                // broadcasts of the doubled bets may have been added already. If 50 has become 100
                // that way, an answer of 100 leaves it at 100.
                if (bet.amount > 0) areaBets[bet.betOption] = bet.amount;
                else areaBets.try_emplace(bet.betOption, 0);
            }
        }
        UpdateTotalBet();
    } else if (currentBetAction == "CANCEL") {
        // Refunds are gathered per option in the order of the first bet: small 10, big 20, small
        // 10 becomes small 20, big 20.
        std::vector<std::pair<std::string, double>> refunds;
        const auto refundOf = [&](const std::string& option) {
            return std::ranges::find(refunds, option, &std::pair<std::string, double>::first);
        };
        for (const BetAction& bet : betHistory) {
            Log::Info("[BetController]   - Refund bet: {}: +{}", bet.betOption, bet.amount);
            if (const auto found = refundOf(bet.betOption); found != refunds.end()) found->second += bet.amount;
            else refunds.emplace_back(bet.betOption, bet.amount);
        }
        // An area can hold a sum without a history entry, for instance one set from the answer to
        // DOUBLE; its sum is then refunded directly.
        for (const auto& [option, amount] : areaBets) {
            if (amount <= 0 || refundOf(option) != refunds.end()) continue;
            Log::Info("[BetController]   - Refund area fallback: {}: {}", option, amount);
            refunds.emplace_back(option, amount);
        }
        if (room.chipWinAnimationController && !refunds.empty()) {
            Log::Info("[BetController] Calling PlayRefundAnimation for CANCEL with {} areas", refunds.size());
            room.chipWinAnimationController->PlayRefundAnimation(refunds, true);
        }
        // Must run before areaBets is emptied, since its keys tell which stacks to clear. The
        // refund animation above is started while the chips still lie there.
        for (const auto& [option, amount] : areaBets) {
            if (PlayerBetComponent* stack = GetPlayerBetComponent(option)) stack->Clear();
        }
        areaBets.clear();
        betHistory.clear();
        currentTotalBet = 0;
        UpdateTotalBet();
    } else if (currentBetAction == "UNDO") {
        double refund = payload.refundAmount;
        Log::Info("[BetController] UNDO ACK - refundAmount: {}", refund);
        std::string option;
        if (payload.bet && !payload.bet->betOption.empty()) {
            option = payload.bet->betOption;
            Log::Info("[BetController] UNDO bet from ACK: {}, amount: {}", option, payload.bet->amount);
            // The answer's own refund amount goes first; the amount of the returned bet stands in
            // when that is zero or less.
            if (refund <= 0) refund = payload.bet->amount;
        }
        if (room.chipWinAnimationController && !option.empty() && refund > 0) {
            Log::Info("[BetController] Calling PlayRefundAnimation for UNDO: {}, amount: {}", option, refund);
            room.chipWinAnimationController->PlayRefundAnimation({{option, refund}}, false);
        }
        if (!option.empty()) RemoveNewestBet(option, refund);
        // Zero is a valid total after the last bet is undone, so only a negative one is ignored.
        if (payload.totalBet >= 0) currentTotalBet = payload.totalBet;
        UpdateTotalBet();
    }
}

// Opening and closing

void BetController::EnableBetting() {
    hasPlacedBetThisRound = false;
    isBettingEnabled = true;
    // The total stays: bets restored at a join, or confirmed meanwhile, are part of it.
    SlidePanels(0, -200);
    OfferRepeat();
}

// Repeat needs a stored bet from a round played since joining. After a join, a bet in the first
// round is stored when betting closes, so the panel can appear from the second round on.
void BetController::OfferRepeat() {
    if (placedBetInPreviousRound && !previousRoundBets.empty() && !isFirstRoundAfterJoin) ShowRepeatPanelPersistent();
}

void BetController::DisableBetting() {
    isBettingEnabled = false;
    CloseChipSelector();
    SlidePanels(chipAreaHiddenY, -12);
    HideBetActionsPanel();
    HideRepeatPanel();
    // The history is copied now because ClearAllBets empties it at the next round start. A later
    // round without a bet keeps the older copy, so it can still be repeated; only before the first
    // bet after a join is the copy emptied.
    if (hasPlacedBetThisRound && !betHistory.empty()) {
        previousRoundBets = betHistory;
        placedBetInPreviousRound = true;
        isFirstRoundAfterJoin = false;
    } else if (isFirstRoundAfterJoin) {
        previousRoundBets.clear();
        placedBetInPreviousRound = false;
    }
}

// Each panel's earlier slide is killed before a new one starts, so quick changes of state don't
// leave two tweens on one panel. The callback runs only if there is a stake panel to move.
void BetController::SlidePanels(float chipAreaY, float totalStakeY, std::function<void()> stakeDone) {
    if (ChipAreaPanel) {
        chipAreaTween.Kill();
        chipAreaTween = Tweens::MoveY(*ChipAreaPanel, chipAreaY, PANEL_SLIDE_DURATION).SetEase(Ease::InOutQuad);
    }
    if (TotalStakePanel) {
        totalStakeTween.Kill();
        totalStakeTween = Tweens::MoveY(*TotalStakePanel, totalStakeY, PANEL_SLIDE_DURATION).SetEase(Ease::InOutQuad);
        if (stakeDone) totalStakeTween.OnComplete(std::move(stakeDone));
    }
}

// The stake panel goes back to -200, its place during open betting; it stands at -12 only from the
// close of betting until here.
void BetController::OnRoundEnd() { SlidePanels(chipAreaHiddenY, -200); }

void BetController::OnRoundStart() { ClearAllBets(true); }

// Drops what was stored for Repeat, so bets from before the join are not offered.
void BetController::OnRoomJoined() {
    placedBetInPreviousRound = false;
    isFirstRoundAfterJoin = true;
    previousRoundBets.clear();
}

// Resets the sums, the history and the total for all areas, but leaves the chips lying on the
// options in skipOptions. The opponents' chips and the cached winning areas go only when
// opponentBetClear is set.
void BetController::ClearAllBets(bool opponentBetClear, const std::vector<std::string>* skipOptions) {
    areaBets.clear();
    betHistory.clear();
    currentTotalBet = 0;
    UnlockBadges();
    for (const BaseBetArea* area : AllAreas()) {
        if (skipOptions && std::ranges::count(*skipOptions, area->betOption) > 0) continue;
        area->ClearBets();
    }
    if (opponentBetClear) {
        if (room.opponentChipManager) room.opponentChipManager->ClearAllOpponentBets();
        cachedWinAreas.clear();
    }
    UpdateTotalBet();
    HideBetActionsPanel();
}

// The two panels

/// Shows a panel and its holder, and slides the panel in from `fromX`.
static Tween SlideInFrom(const Ref<Node>& holder, Node& panel, float fromX, Tween& tween) {
    if (holder) holder->SetActive(true);
    panel.SetActive(true);
    panel.SetX(fromX);
    // The tween passed in may be a hiding slide that would switch the panel off at its end, so it
    // is killed before the new one starts.
    tween.Kill();
    return Tweens::MoveX(panel, 0, BetController::PANEL_SLIDE_DURATION).SetEase(Ease::InOutQuad);
}

void BetController::ShowBetActionsPanelAnimated() {
    if (!BetActionsPanel) return;
    HideRepeatPanel();
    // A panel that is already shown stays where it is; otherwise it would slide in again with each
    // confirmed bet.
    if (BetActionsPanel->IsActiveSelf() && (!BetActionsPanelMain || BetActionsPanelMain->IsActiveSelf())) return;
    actionsTween = SlideInFrom(BetActionsPanelMain, *BetActionsPanel, -300, actionsTween);
}

void BetController::HideBetActionsPanel() {
    actionsTween.Kill();
    if (BetActionsPanelMain) BetActionsPanelMain->SetActive(false);
    if (BetActionsPanel) BetActionsPanel->SetActive(false);
}

void BetController::ShowRepeatPanelPersistent() {
    if (!RepeatPanel) return;
    // The two panels take turns: showing one hides the other, here and in
    // ShowBetActionsPanelAnimated.
    HideBetActionsPanel();
    repeatTween = SlideInFrom(RepeatPanelMain, *RepeatPanel, -200, repeatTween);
}

void BetController::HideRepeatPanel() {
    if (!RepeatPanel) return;
    repeatTween.Kill();
    // Only a visible panel slides out. It is switched off at the end of the slide, and
    // ShowRepeatPanelPersistent can still stop that through repeatTween.
    if (!RepeatPanel->IsActiveSelf()) return;
    repeatTween = Tweens::MoveX(*RepeatPanel, -200, PANEL_SLIDE_DURATION).SetEase(Ease::InOutQuad).OnComplete([this] {
        RepeatPanel->SetActive(false);
        if (RepeatPanelMain) RepeatPanelMain->SetActive(false);
    });
}

} // namespace Platform::Games::ML_JEVO
