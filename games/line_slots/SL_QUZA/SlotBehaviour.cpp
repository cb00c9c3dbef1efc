/*
 * Plays one slot's rounds on the shared line-slot base: win lines, suns with values or jackpot
 * badges, a chain of respins and runs of free spins. ReadResult checks a reply and stores
 * features_, PlaceResult draws its suns, and Tail then shows the lines, plays the chain or a win
 * popup and starts a free-spin run. The nested helpers work on the same object through slot, while
 * the bonus controller reaches it through callbacks given in Awake. ReadFeatures must have filled
 * initFeatures before the option texts are written. Button clicks set flags on which the free-spin
 * coroutines wait.
 */
#include "SlotBehaviour.h"

#include "engine/base/Multiples.h"
#include "kit/line_slot/Paytable.h"
#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::SL_QUZA {
namespace {

// The class and HandleFocus are registered under literal strings during static initialisation, so
// renaming them in C++ leaves these strings as they were.
const auto slotInfo = Reflect<SlotBehaviour, LineSlot::SlotBehaviour>("Platform.Games.SL_QUZA", "SlotBehaviour")
                          .Method("HandleFocus", &SlotBehaviour::HandleFocus);

// A list shorter than the index reads as 0, so callers can ask for three multipliers without
// checking how many came.
double MultiplierOf(const FreespinOption& option, std::size_t index) {
    return index < option.multiplier.size() ? option.multiplier[index] : 0;
}

/// A value that the reels show on a sun that lights nothing: a multiple of five, at least five, three to seven times.
double MadeUpValue(double value) {
    // Rounds up to the next five: 12 gives 15, so the result is 45 to 105 in steps of 15; 0 is
    // raised to 5 and gives 15 to 35.
    const double fives = std::max(5.0, std::ceil(value / 5) * 5);
    return fives * Random::Range(3, 8);
}

} // namespace

// The nodes and sound are held by reference across the waits and must outlive the routine; change
// is held by value, so a temporary callback stays alive until it runs.
Routine SlideChangeAnimation(Node& popup, Node& sheet, AudioController& sound, std::function<void()> change) {
    popup.SetActive(true);
    sheet.SetPosition({0, -3000});
    co_await Tweens::Move(sheet, {0, 0}, 1.5f).SetEase(Ease::Linear);
    // Runs 1.5 seconds in, with the sheet at the origin halfway through its travel, so whatever is
    // swapped here changes in mid-slide. An empty callback is allowed.
    if (change) change();
    co_await Tweens::Move(sheet, {0, 3000}, 1.5f).SetEase(Ease::Linear);
    // The slide's popup closes as every popup does, with a click.
    sound.PlayButtonAudio();
    popup.SetActive(false);
    co_await Wait(0.3f);
}

// The four helpers are handed *this and work on it through slot, so they depend on this object
// staying alive. Inside the initialiser, the moved parts is the parameter, not the member.
SlotBehaviour::SlotBehaviour(const Cabinet& cabinet, LineSlot::SlotOptions options, EmberParts parts)
    : LineSlot::SlotBehaviour(cabinet, std::move(options)), parts(std::move(parts)) {
    bets = std::make_unique<Bets>(*this);
    reelSteps = std::make_unique<ReelSteps>(*this);
    winLines = std::make_unique<Lines>(*this);
    awards = std::make_unique<Awards>(*this);
}

void SlotBehaviour::Awake() {
    LineSlot::SlotBehaviour::Awake();
    // The bonus controller asks for respins, tiers and the slide through these callbacks. They
    // capture this, so the controller must not call them once this object is gone.
    bonus = BonusController::Build(
        *features, *ui, *parts.sound,
        {.Respin = [this](ResultFeatures& into) { return Respin(into); },
         .JackpotTier = [this](double value) { return GetJackpotTier(value); },
         .IsTurboOn = [this] { return IsTurboOn; },
         .IsAutoSpin = [this] { return IsAutoSpin() || runs->ResumesAutoSpin(); },
         .ShowWin = [this](double amount) { controls.TotalWin_text->SetText(FormatNumber(amount)); },
         .ShowBalance =
             [this] {
                 // Stored before it is shown, so currentBalance and the label agree on the
                 // server's figure.
                 currentBalance = session->ServerBalance();
                 ShowBalance(currentBalance);
             },
         .Slide =
             [this](std::function<void()> change) {
                 return SlideChangeAnimation(*parts.SlideChangePopup, *parts.SlideChangeObj, *parts.sound,
                                             std::move(change));
             },
         .NormalSlot = reels->GetNode(),
         .Title = parts.GameTitle});
    if (parts.layouts) bonus->PlaceIn(*parts.layouts);
    // A sun's value stands a little below the middle of its cell.
    for (const auto& row : parts.values)
        for (const Ref<Label>& text : row) {
            Node& node = text->GetNode();
            node.SetPosition(node.Position() - Vec2{0, 7});
        }
    // The mystery button is wired here like the others; FreeSpinOptionSelected tells them apart by
    // ButtonIndexx.
    for (const Ref<FreeSpinSelectButton>& option : parts.FreeSpinOptionButton)
        option->Optionbutton->onClick.Add(this, [this, option = option.Get()] {
            // A second click, or one after auto spin has chosen, is dropped until ChooseOption
            // clears the flag. Without this, two choices could be sent for one run.
            if (optionChosen) return;
            option->OnButtonClicked();
            FreeSpinOptionSelected(option->ButtonIndexx);
        });
    // The click just raises a flag. ShowFreeSpinStartScreen clears it before showing the screen,
    // so an earlier press cannot skip the wait.
    parts.StartFreeSpinButton->onClick.Add(this, [this] { startPressed = true; });
    parts.FreeSpinOptionsPanel->SetActive(false);
    parts.FreeSpinStartScreen->SetActive(false);
    parts.BonusWinPanel->SetActive(false);
    parts.SlideChangePopup->SetActive(false);
}

void SlotBehaviour::HandleFocus(bool focus) {
    // Mute is the inverse of focus: losing focus silences the game, gaining it restores the sound.
    parts.sound->SetMuteAll(!focus);
    session->HandleFocusChange(focus);
}

void SlotBehaviour::Bets::ReadFeatures(const Json& init) {
    // Parsed and checked in a local, so initFeatures is replaced only after the checks have
    // passed.
    InitFeatures read = Required<InitFeatures>(init, "features");
    // Later code relies on this: the pay text reads options 3 and 4 by fixed index, and the option
    // buttons index the list without a check of their own.
    Expect(read.freespinOptions.size() == optionCount, "five free-spin options");
    // Each count is a pair, lower end then upper end, which the chain text reads as elements 0 and
    // 1.
    for (const BonusTrigger& trigger : read.bonusTrigger) Expect(trigger.count.size() == 2, "a range of suns");
    slot.initFeatures = std::move(read);
}

void SlotBehaviour::Bets::ShowFirstTexts() {
    slot.PopulateFreeSpinOption();
    slot.bonus->SetTriggers(slot.initFeatures.bonusTrigger);
    slot.ShowJackpotTexts();
}

void SlotBehaviour::Bets::RefreshPays() {
    slot.PopulateSymbolsPayout();
    // Jackpot amounts are line bet times multiplier, so they go stale when the bet changes and are
    // rewritten with the pays.
    slot.ShowJackpotTexts();
}

// The six lines read symbols 0, 4, 6, 7, 8 and 10; then the options and the chain's table in words.
void SlotBehaviour::PopulateSymbolsPayout() {
    const std::vector<LineSlot::Symbol>& symbols = initialData.symbols;
    for (std::size_t line = 0; line < parts.SymbolsText.size(); ++line) {
        const std::size_t id = line == 0 ? 0 : line == 1 ? 4 : line == 5 ? 10 : line + 4;
        constexpr std::array<std::string_view, 3> heads = {"5x - ", "\n4x - ", "\n3x - "};
        parts.SymbolsText[line]->SetText(id < symbols.size() ? LineSlot::PayText(symbols[id].multiplier, heads) : "");
    }
    const std::vector<FreespinOption>& options = initFeatures.freespinOptions;
    // Whole, as the server gives them; one that is not reads as it is.
    const auto multiplier = [&options](std::size_t option, std::size_t index) {
        return FormatNumber(MultiplierOf(options.at(option), index));
    };
    std::string free =
        "3 scattered                     on reels 2, 3, and 4 pays 2x the total bet and awards selection of "
        "one of the following: \n\n ";
    // An option with count 10 and multipliers 2, 3 and 5 reads "10 free games with 2X, 3X, or 5X
    // multiplier".
    for (std::size_t option = 0; option < options.size(); ++option)
        free += fmt::format("{0} free games with {1}X, {2}X, or {3}X multiplier for all line wins with \n\n",
                            options[option].count, multiplier(option, 0), multiplier(option, 1), multiplier(option, 2));
    free += "Mystery choice of any of the above number of free games with any of the above sets of multipliers \n\n";
    // The seven figures are all three of option 0, all three of option 3 and the third of option
    // 4.
    free += fmt::format(
        "to free games with {0}X, {1}X, {2}X, {3}X, {4}X, {5}X, or {6}X multiplier for all line wins with \n\n",
        multiplier(0, 0), multiplier(0, 1), multiplier(0, 2), multiplier(3, 0), multiplier(3, 1), multiplier(3, 2),
        multiplier(4, 2));
    free += "During the free games every line win is multiplied by one of the multipliers of the chosen option, drawn "
            "for each spin. Three scattered scrolls pay 2x the total bet again and add as many free games as the "
            "option first gave, with the same multipliers. The free games end when none are left; the Ember Chain "
            "is not played during them.";
    parts.FreeSpin_Text->SetText(free);

    const std::vector<BonusTrigger>& triggers = initFeatures.bonusTrigger;
    // Despite its name it reads either end of a range: end 0 is the lower count and 1 the upper. A
    // missing entry gives 0 instead of failing.
    const auto low = [&triggers](std::size_t entry, std::size_t end) {
        return entry < triggers.size() ? triggers[entry].count.at(end) : 0;
    };
    std::string chain = fmt::format(
        "{0} or more scattered         triggers the Ember Chain Feature. The feature starts with 4 unlock rows when "
        "triggered with 4 to 7             symbols, or {1} unlocked rows when triggered with {2} to {3} All unlocked "
        "rows when triggered with symbols. 3 spins are awarded.            symbols lock in place for the duration "
        "of the feature and remaining symbol positions spin independently.\n\n",
        low(0, 0), triggers.size() > 1 ? triggers[1].rows : 0, low(1, 0), low(1, 1));
    chain += "Every new sun locks for the rest of the feature and sets the spins back to 3. Collecting the number of "
             "suns on a row's banner unlocks that row, up to 8 rows. Suns carry 50 to 5000 times the bet per line, "
             "already multiplied, and only they win in the feature; a jackpot shows its badge and pays as shown. "
             "When no spins are left, or all 40 places are locked, every sun is paid and the feature ends.";
    parts.EmberChain_Text->SetText(chain);
}

void SlotBehaviour::ShowJackpotTexts() {
    const std::vector<int>& multipliers = initFeatures.jackpotMultipliers;
    // The index is the tier, the same one GetJackpotTier returns and the badge sprites are named
    // by. With a line bet of 0.5, a multiplier of 1000 shows 500; a label with no multiplier keeps
    // its old text.
    for (std::size_t tier = 0; tier < parts.MiniMajorMinor.size(); ++tier)
        if (tier < multipliers.size()) parts.MiniMajorMinor[tier]->SetText(FormatNumber(LineBet() * multipliers[tier]));
}

// A jackpot is recognised by its amount alone: the sun's value must equal the current bet times a
// tier's multiplier. With no bets, no multipliers or a counter out of range the answer is -1, and
// the sun is drawn as a plain value.
int SlotBehaviour::GetJackpotTier(double value) const {
    const std::vector<double>& bets = initialData.gameData.bets;
    if (bets.empty() || initFeatures.jackpotMultipliers.empty() || BetCounter < 0 || BetCounter >= int(bets.size()))
        return -1;
    // The tolerance absorbs rounding in double products. At bet 0.1 and multiplier 500, a value of
    // 50 matches and 49.9 does not. If two tiers share a multiplier, the lower index wins.
    for (std::size_t tier = 0; tier < initFeatures.jackpotMultipliers.size(); ++tier)
        if (std::abs(value - bets[BetCounter] * initFeatures.jackpotMultipliers[tier]) < 0.0001) return int(tier);
    return -1;
}

// A sun's index is row, then reel. The caller gives the row limit because a plain spin has
// baseRows while a respin's board can have another height; ResetSlotText indexes its arrays with
// these numbers unchecked.
void SlotBehaviour::ExpectSunsWithin(const Bonus& read, int rows) const {
    for (const ScatterValue& sun : read.scatterValues)
        Expect(sun.index.size() == 2 && sun.index[0] >= 0 && sun.index[0] < rows && sun.index[1] >= 0 &&
                   sun.index[1] < gridReels,
               "every sun on the board");
}

LineSlot::SpinResult SlotBehaviour::ReadResult(const Json& message) {
    LineSlot::SpinResult read = LineSlot::ReadSpin(message, reels->Shape());
    read.wins = LineSlot::ReadWins(message);
    ResultFeatures readFeatures = Required<ResultFeatures>(message, "features");
    ExpectSunsWithin(readFeatures.bonus, baseRows);
    // ShowLines looks up the pay line by this number and uses the count of positions as a count of
    // reels, so both must fit before the result is accepted.
    for (const LineSlot::Win& win : read.wins)
        Expect(win.line >= 0 && win.line < int(initialData.gameData.lines.size()) && win.positions.size() <= gridReels,
               "every win on a known line");
    // Stored last, so a reply that fails a check leaves the previous features_ in place.
    // ResetSlotText, Tail and the free-spin loop all read it from here.
    features_ = std::move(readFeatures);
    return read;
}

void SlotBehaviour::ReelSteps::PlaceResult() {
    // The base places the symbols first; the suns' scale, values and badges are then laid over
    // them from features_.
    ReelsOf::PlaceResult();
    slot.ResetSlotText();
}

// Each sun is enlarged and shows its value, or its tier's badge; one that lights nothing shows a value made up.
void SlotBehaviour::ResetSlotText() {
    // Every cell is cleared first, since a sun of the previous spin would otherwise leave its
    // size, value or badge on a cell that now holds something else.
    for (int row = 0; row < baseRows; ++row)
        for (int reel = 0; reel < gridReels; ++reel) {
            reels->At({row, reel}).GetNode()["Symbol"].SetScale(1);
            parts.values[row][reel]->GetNode().SetActive(false);
            parts.values[row][reel]->GetNode().SetScale(1);
            parts.badges[row][reel]->GetNode().SetActive(false);
        }
    const bool triggered = features_.bonus.isTriggered;
    for (const ScatterValue& sun : features_.bonus.scatterValues) {
        const int row = sun.index[0], reel = sun.index[1];
        reels->At({row, reel}).GetNode()["Symbol"].SetScale(ScatterSymbolScale);
        // The jackpot test comes before the triggered test, so a sun with a jackpot amount shows
        // its badge even when the chain is not triggered. Tier 2 takes the sprite jackpot/2.
        if (const int tier = GetJackpotTier(sun.value); tier >= 0) {
            Image& badge = *parts.badges[row][reel];
            badge.SetSprite(fmt::format("jackpot/{}", tier));
            badge.GetNode().SetScale(GetJackpotImageScale(tier));
            badge.GetNode().SetActive(true);
        } else {
            Label& text = *parts.values[row][reel];
            // When the chain triggers, the server's value is shown as it is, since it will be
            // played for. Otherwise a value of 10 shows as 30, 40, 50, 60 or 70, with the "F1"
            // format.
            text.SetText(triggered ? FormatNumber(sun.value) : FormatNumber(MadeUpValue(sun.value), "F1"));
            text.GetNode().SetActive(true);
            text.GetNode().SetScale(valueScale);
        }
    }
}

void SlotBehaviour::Lines::CheckPayoutLineBackend() {
    // Stops a line show left running, because Tail is about to start another and keep it in the
    // same handle.
    slot.LogoAnim.Stop();
    if (slot.result.wins.empty()) return slot.audio->StopWLAaudio();
    for (std::size_t win = 0; win < slot.result.wins.size(); ++win) slot.parts.sound->PlayKey("PlayWLAudio", "win");
    slot.WinningsAnim(true);
}

// Together, all wins light for one second. In turn, each gets 1.5 seconds and a final second
// follows, so three wins take 5.5 seconds. The loops refer to result.wins across the waits, so it
// must not be replaced meanwhile; LogoAnim is the handle by which the routine is stopped.
Routine SlotBehaviour::ShowLines(bool together) {
    const std::vector<LineSlot::PayLine>& lines = initialData.gameData.lines;
    const auto light = [&](const LineSlot::Win& win) {
        // Only the number of positions is used, counted from reel 0; the rows come from the pay
        // line. A line of rows 1, 1, 0, 1, 2 with three positions lights row 1 on reels 0 and 1,
        // and row 0 on reel 2.
        for (int reel = 0; reel < int(win.positions.size()); ++reel)
            reels->At({lines.at(win.line).at(reel), reel}).StartAnimation(false);
    };
    if (together) {
        for (const LineSlot::Win& win : result.wins) light(win);
        co_await Wait(1);
        co_return StopLineCells();
    }
    for (const LineSlot::Win& win : result.wins) {
        light(win);
        co_await Wait(1.5f);
        StopLineCells();
    }
    co_await Wait(1);
    StopLineCells();
}

// The suns keep burning with their values and badges.
void SlotBehaviour::StopLineCells() {
    for (int row = 0; row < baseRows; ++row)
        for (int reel = 0; reel < gridReels; ++reel)
            if (!parts.values[row][reel]->GetNode().IsActiveSelf() &&
                !parts.badges[row][reel]->GetNode().IsActiveSelf())
                reels->At({row, reel}).StopAnimation();
}

void SlotBehaviour::Lines::ClearWins() {
    // Stopped before anything is cleared; a show still running would light cells again on the
    // emptied board.
    slot.LogoAnim.Stop();
    LinesOf::ClearWins();
    for (const auto& row : slot.parts.values)
        for (const Ref<Label>& text : row) text->GetNode().SetActive(false);
    for (const auto& row : slot.parts.badges)
        for (const Ref<Image>& badge : row) badge->GetNode().SetActive(false);
    for (int row = 0; row < baseRows; ++row)
        for (int reel = 0; reel < gridReels; ++reel) slot.reels->At({row, reel}).GetNode()["Symbol"].SetScale(1);
}

// A big win from ten total bets; free spins show none.
std::optional<LineSlot::WinTier> SlotBehaviour::Awards::WinTierOfResult() const {
    // At a total bet of 2, a win of 20 is big and 19 is not. A win of zero or less never counts,
    // whatever the bet.
    if (slot.IsFreeSpin() || !ReachesMultiple(slot.result.winAmount, 10, slot.TotalBet()) || slot.result.winAmount <= 0)
        return std::nullopt;
    return LineSlot::WinTier::Big;
}

// Runs after the reels have their result. The order matters: wins are settled before the popups
// and the chain, and a free-spin run is started last.
Routine SlotBehaviour::Tail() {
    winLines->CheckPayoutLineBackend();
    Settle();
    // Auto spin waits for its lines; a free spin shows them all at once, as it does, but goes on meanwhile.
    if (!result.wins.empty()) {
        // The routine not waited for is kept in LogoAnim, so that ClearWins or the next round's
        // check can stop it.
        if (IsAutoSpin()) co_await ShowLines(true);
        else LogoAnim = StartRoutine(ShowLines(IsFreeSpin()));
    }
    if (IsFreeSpin()) {
        // Added up spin by spin for the panel at the end of the run; FreeSpinRun resets it at the
        // start.
        FreespinWinAmount += result.winAmount;
        parts.FreespinWinTxt->SetText(FormatNumber(FreespinWinAmount, "F3"));
    }
    if (features_.bonus.isTriggered) {
        co_await Wait(1);
        // The chain takes the place of the win popups: a triggered round shows one or the other.
        co_await PlayEmberChain();
    } else {
        co_await awards->CheckWinPopups();
    }
    if (!features_.freeSpin.isFreeSpin) co_return;
    if (runs->BeginFreeSpinRun()) {
        // Spins won during a run: the start screen again, and the run goes on with the server's count.
        co_await Wait(2);
        co_await ShowFreeSpinStartScreen(features_.freeSpin.count);
    } else RestartRoutine(runs->FreeSpinRoutine, FreeSpinRun());
    co_await Wait(0.6f);
}

Routine SlotBehaviour::PlayEmberChain() {
    parts.sound->PlayKey("PlayWLAudio", "bonusStart");
    bool failed = false;
    // The failure handler is an ordinary callback and cannot await, so it just sets a flag;
    // Abandon is awaited afterwards. The balance below is refreshed either way.
    co_await GuardRound(bonus->Play(features_.bonus), [&failed](const RoundFailure&) { failed = true; });
    if (failed) co_await bonus->Abandon();
    // The values collected are the bonus's own count; the balance is the server's.
    currentBalance = session->ServerBalance();
    ShowBalance(currentBalance);
}

Routine SlotBehaviour::Respin(ResultFeatures& into) {
    // A respin whose link was given up as its cells set off asks for nothing, as a spin does: the grid turns on behind
    // the disconnection popup until the player leaves.
    if (session->IsLost()) co_await WaitUntil([] { return false; });
    // The server may have booked a respin whose answer came but could not be read.
    const Json message = co_await doubt->Watch(session->Request<Json>("SPIN", SpinRequest(), {.ids = {"ResultData"}}));
    ResultFeatures read = Required<ResultFeatures>(message, "features");
    // The height comes from the reply's own matrix, held between 1 and gridRows. Six rows allow
    // suns in rows 0 to 5; an empty matrix allows row 0 alone.
    ExpectSunsWithin(read.bonus, std::clamp(int(read.bonus.matrix.size()), 1, gridRows));
    // Written only after the checks, so a bad reply leaves the caller's last good state untouched.
    into = std::move(read);
}

// The options, the start screen, then spins while the server counts any left; the total shows at the end.
Routine SlotBehaviour::FreeSpinRun() {
    co_await RoundEnd();
    // Reset before the run's first spin, so the win of the spin that triggered it is not part of
    // the total.
    FreespinWinAmount = 0;
    parts.FreespinWinTxt->SetText("0.000");
    co_await ChooseOption();
    co_await ShowFreeSpinStartScreen(features_.freeSpin.count);
    controls.FSBoard_Object->SetActive(true);
    // The choice was sent without waiting for an answer, so the board opens with the chosen
    // button's own number; after each spin the server's count replaces it.
    controls.FSnum_text->SetText(std::to_string(parts.FreeSpinOptionButton.at(priviousButtonIndex)->SpinNumber));
    // Each spin's ReadResult renews the count, so spins won on the way lengthen this same loop.
    // The display is held at 0 should the count fall below it.
    while (features_.freeSpin.count > 0) {
        co_await runs->SpinAndPause();
        controls.FSnum_text->SetText(std::to_string(std::max(features_.freeSpin.count, 0)));
    }
    // A run that won nothing skips the panel and goes straight to the slide.
    if (FreespinWinAmount > 0) {
        parts.BonusWinAmount->SetText(FormatNumber(FreespinWinAmount, "F3"));
        parts.BonusWinPanel->SetActive(true);
        ShowBonusWin();
        co_await Wait(totalSeconds);
    }
    // The panel and the board are hidden by the callback, in the middle of the slide, not before
    // it starts.
    co_await SlideChangeAnimation(*parts.SlideChangePopup, *parts.SlideChangeObj, *parts.sound, [this] {
        parts.BonusWinPanel->SetActive(false);
        controls.FSBoard_Object->SetActive(false);
    });
    // The run's popup closes after the slide, with its click.
    parts.sound->PlayButtonAudio();
    ShowBalance(session->ServerBalance());
    runs->EndFreeSpinRun();
}

// The card fades in, then its words open out from the middle to 0.8 of their width.
void SlotBehaviour::ShowBonusWin() {
    Node& card = *parts.BonusWinCard;
    Node& words = *parts.BonusWinTexts;
    // A scale tween left on the words would fight the new one, so it is killed before the width is
    // set to zero.
    Tweens::Kill(words);
    words.SetActive(false);
    words.SetScale({0, 1});
    SetGroupAlpha(card, 0);
    // The words wait for the 0.3 second fade, then take 0.4 seconds; OutBack overshoots 0.8 a
    // little before settling. The Ref is tested because the node may be gone when the fade ends.
    // Nothing here waits, so FreeSpinRun does the holding.
    Tweens::Fade(card, 1, 0.3f).OnComplete([words = Ref(&words)] {
        if (!words) return;
        words->SetActive(true);
        Tweens::ScaleX(*words, 0.8f, 0.4f).SetEase(Ease::OutBack);
    });
}

// The five options as the latest init gives them.
void SlotBehaviour::PopulateFreeSpinOption() {
    // Stopping at optionCount leaves the mystery button without data, as it has no option of its
    // own.
    for (std::size_t index = 0; index < parts.FreeSpinOptionButton.size() && index < optionCount; ++index)
        parts.FreeSpinOptionButton[index]->SetData(
            initFeatures.freespinOptions[index].count, MultiplierOf(initFeatures.freespinOptions[index], 0),
            MultiplierOf(initFeatures.freespinOptions[index], 1), MultiplierOf(initFeatures.freespinOptions[index], 2));
}

Routine SlotBehaviour::ChooseOption() {
    // Cleared before the buttons are enabled; a flag left from the previous run would block clicks
    // and end the wait below at once.
    optionChosen = false;
    parts.Free_Text->SetText(fmt::format("{} Free spins awarded.", features_.freeSpin.count));
    PopulateFreeSpinOption();
    for (const Ref<FreeSpinSelectButton>& option : parts.FreeSpinOptionButton) {
        option->StopHighlight();
        option->Optionbutton->SetInteractable(true);
    }
    parts.FreeSpinOptionsPanel->SetActive(true);
    ui->RaiseAwards();
    // Auto spin picks the mystery at once.
    if (runs->ResumesAutoSpin()) {
        // Makes the same two calls as a click, so the flag is already set when the wait below is
        // reached.
        parts.FreeSpinOptionButton.at(mysteryIndex)->OnButtonClicked();
        FreeSpinOptionSelected(mysteryIndex);
    }
    co_await WaitUntil([this] { return optionChosen; });
    // Further clicks are shut off while the chosen button stays highlighted for two seconds.
    for (const Ref<FreeSpinSelectButton>& option : parts.FreeSpinOptionButton)
        option->Optionbutton->SetInteractable(false);
    co_await WaitRealtime(2);
    parts.FreeSpinOptionsPanel->SetActive(false);
    for (const Ref<FreeSpinSelectButton>& option : parts.FreeSpinOptionButton) option->StopHighlight();
}

// Options 0 to 4 go to the server as chosen; the mystery draws one of them, and only index 8 keeps it unsaid.
void SlotBehaviour::FreeSpinOptionSelected(int buttonIndex) {
    audio->PlayButtonAudio();
    int choice = buttonIndex;
    // Index 2 is sent as 2. An index outside 0 to 4 is replaced by a random one from 0 to 4, say
    // 3, and that is what the server is told.
    if (buttonIndex < 0 || buttonIndex >= optionCount) choice = Random::Range(0, optionCount);
    // Behind the disconnection popup the choice, which auto spin may still make, goes nowhere.
    if (buttonIndex != silentMysteryIndex && !session->IsLost())
        session->Send("FREESPIN", Payload({.betIndex = 0, .Event = "FREESPINOPTION", .option = choice}));
    // Keeps the drawn option, not the mystery button's index, because the start screen and the
    // board read spins and multipliers from the button stored here. The flag then releases
    // ChooseOption.
    priviousButtonIndex = choice;
    optionChosen = true;
}

// Used both at the start of a run and when spins are won during it. The multipliers come from the
// chosen button, so an option must have been selected before.
Routine SlotBehaviour::ShowFreeSpinStartScreen(int count) {
    const FreeSpinSelectButton& option = *parts.FreeSpinOptionButton.at(priviousButtonIndex);
    parts.FreeSpinStartCount->SetText(std::to_string(count));
    parts.FreeSpinStartMultipliers->SetText(fmt::format("{}x      {}x    {}x", FormatNumber(option.multiplyer1),
                                                        FormatNumber(option.multiplyer2),
                                                        FormatNumber(option.multiplyer3)));
    startPressed = false;
    parts.FreeSpinStartScreen->SetActive(true);
    ui->RaiseAwards();
    // Auto spin moves on after 1.5 seconds or on a press, whichever is first; otherwise the screen
    // stays until the player presses start.
    if (runs->ResumesAutoSpin()) co_await WaitUntil([this] { return startPressed; }, 1.5);
    else co_await WaitUntil([this] { return startPressed; });
    // The start screen's popup closes with a click, whether the player or auto spin moved on.
    parts.sound->PlayButtonAudio();
    parts.FreeSpinStartScreen->SetActive(false);
}

} // namespace Platform::Games::SL_QUZA
