/*
 * Shows the panels of a free games feature and makes the caller wait for the player's press. A
 * start or a retrigger announces the award, then gives way to a running panel whose START ends the
 * wait; the end panel counts up three amounts before TAKE ends its own. Each of these three
 * routines puts a new future in `pressed` and waits on it, and the button handlers set it.
 * `SetPanelState` switches the panels together, reading `isAwaitingStart` for the START button, so
 * that flag has to be right before the call. Counter and running win are updated from outside
 * while the games play.
 */
#include "kit/classic_slot/FreeGamesPanels.h"

#include "kit/widgets/SpriteDigits.h"

namespace Kit::Classic {

FreeGamesPanels& FreeGamesPanels::Build(Node& layer, OCController& layout, Interface& ui, GameAudio& audio,
                                        PanelOptions options) {
    return layer.Add<FreeGamesPanels>(layer, layout, ui, audio, std::move(options));
}

FreeGamesPanels::FreeGamesPanels(Node& layer, OCController& layouts, Interface& face, GameAudio& sounds,
                                 PanelOptions chosen)
    : options(std::move(chosen)), ui(face), layout(layouts), audio(sounds) {
    root = Group(layer, "FreeGames");
    film = options.brokenGlass
               ? Panel(*root, "BlackFilm", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.72f)})
               : Panel(*root, "GreyFilm", {.anchor = Anchor::Fill, .fill = Rgb(0x2b2b33).WithAlpha(0.6f)});
    // Only a game whose end shows the glass has its picture.
    if (options.brokenGlass)
        brokenGlass =
            Picture(*root, "BrokenGlass", {.anchor = Anchor::Fill, .sprite = "broken-glass", .fit = Fit::Cover})
                .GetNode();
    const auto digits = [](Node& parent, const std::string& name, Vec2 at, Vec2 size, float fontSize) -> Label& {
        Label& label = Text(parent, name, {.at = at, .size = size, .text = "0", .fontSize = fontSize});
        SpriteDigits(label, "digits");
        return label;
    };
    const auto caption = [](Node& parent, const std::string& name, Vec2 at, const std::string& text, float size) {
        Title(parent, name, {.at = at, .size = {760, size * 1.3f}, .text = text, .fontSize = size});
    };

    startPanel = Picture(*root, "Start", {.size = {900, 620}, .sprite = "panel"}).GetNode();
    caption(*startPanel, "Title", {0, 190}, "FREE GAMES", 92);
    awardedText = digits(*startPanel, "Games", {0, 10}, {560, 200}, 180);
    caption(*startPanel, "Caption", {0, -170}, "AWARDED", 60);
    // The second start panel is for portrait; `StartPanel` picks between the two, and its labels
    // stay null when the option is off.
    if (options.startPerOrientation) {
        startPanelPortrait = Picture(*root, "StartPortrait", {.size = {820, 1000}, .sprite = "panel"}).GetNode();
        caption(*startPanelPortrait, "Title", {0, 320}, "FREE GAMES", 100);
        awardedTextPortrait = digits(*startPanelPortrait, "Games", {0, 40}, {600, 280}, 250);
        caption(*startPanelPortrait, "Caption", {0, -270}, "AWARDED", 70);
    }

    midPanel = layouts.Arrange(Picture(*root, "Mid", {.size = {360, 560}, .sprite = "panel"}).GetNode(),
                               options.midLandscape, options.midPortrait);
    caption(*midPanel, "GamesCaption", {0, 200}, "GAMES LEFT", 44);
    remainingText = digits(*midPanel, "Remaining", {0, 100}, {280, 110}, 96);
    caption(*midPanel, "WinCaption", {0, 10}, "WIN", 44);
    runningWinText = digits(*midPanel, "Win", {0, -70}, {300, 90}, 76);
    // START sits on the running panel, so it needs that panel active as well as `isAwaitingStart`.
    startButton =
        TextButton(*midPanel, "StartButton",
                   {.at = {0, -180}, .size = {240, 88}, .text = "START", .color = Rgb(0x2f9e44), .fontSize = 48});
    startButton->onClick.Add(this, [this] { OnStartPressed(); });

    if (options.starBurst) stars = Group(*root, "Stars", {.anchor = Anchor::Fill}).Add<StarFountain>(options.stars);
    endPanel = Picture(*root, "End", {.size = {1000, 760}, .sprite = "panel"}).GetNode();
    endTitle =
        Title(*endPanel, "Title", {.at = {0, 270}, .size = {800, 120}, .text = "FEATURE COMPLETE", .fontSize = 80})
            .GetNode();
    const std::array rows{std::pair{"GameWin", "GAME WIN"}, std::pair{"FeatureWin", "FEATURE WIN"},
                          std::pair{"TotalWin", "TOTAL WIN"}};
    std::array<Ref<Label>, 3> amounts;
    // The rows stand 140 apart, at y 130, -10 and -150, in the order of the assignments below.
    for (int index = 0; index < 3; ++index) {
        const float y = 130 - float(index) * 140;
        Text(*endPanel, std::string(rows[index].first) + "Caption",
             {.at = {-220, y}, .size = {400, 70}, .text = rows[index].second, .fontSize = 46, .align = Align::Left});
        amounts[index] = digits(*endPanel, rows[index].first, {200, y}, {420, 96}, 84);
    }
    gameWinText = amounts[0];
    featureWinText = amounts[1];
    totalWinText = amounts[2];
    // Without a text for the second button TAKE stands alone at x 0; with one, the two stand at
    // -180 and 180.
    const bool twoButtons = !options.continueText.empty();
    // TAKE outlives the end's plaque through a take stage, below it and clear of the game's celebration.
    if (options.takeStage)
        takeApart = layouts.Arrange(Group(layer, "FreeGamesTake", {}), options.takeLandscape, options.takePortrait);
    Node& takeParent = takeApart ? *takeApart : *endPanel;
    const float takeY = takeApart ? 0.0f : -290;
    takeButton = TextButton(takeParent, "TakeButton",
                            {.at = {twoButtons ? -180.0f : 0.0f, takeY},
                             .size = {300, 100},
                             .text = "TAKE",
                             .color = Rgb(0xd4a017),
                             .fontSize = 52});
    takeButton->onClick.Add(this, [this] { OnTakePressed(); });
    if (twoButtons) {
        continueButton = TextButton(takeParent, "ContinueButton",
                                    {.at = {180, takeY},
                                     .size = {300, 100},
                                     .text = options.continueText,
                                     .color = Rgb(0x2f9e44),
                                     .fontSize = 46});
        // Both buttons run the same handler, so either one ends the wait in the same way.
        continueButton->onClick.Add(this, [this] { OnTakePressed(); });
    }
    SetPanelState(false, false, false, false);
    // Applies the current state again after a turn, which swaps the start panels and settles the
    // logo. A hidden root is left alone: during a take stage the end panel is inactive, and
    // passing that on would hide TAKE.
    layouts.onChanged.Add(this, [this](LayoutKind) {
        if (root->IsActiveSelf()) SetPanelState(true, StartShown(), midPanel->IsActiveSelf(), endPanel->IsActiveSelf());
    });
}

void FreeGamesPanels::SetDigits(Label& label, const std::string& text) {
    label.SetText(ToSpriteText(text, "0123456789.,"));
}

Node& FreeGamesPanels::StartPanel() const {
    return startPanelPortrait && layout->IsPortrait() ? *startPanelPortrait : *startPanel;
}

// Checks both panels, since right after a turn the active one is still that of the former
// orientation.
bool FreeGamesPanels::StartShown() const {
    return startPanel->IsActiveSelf() || (startPanelPortrait && startPanelPortrait->IsActiveSelf());
}

void FreeGamesPanels::SetPanelState(bool shown, bool start, bool mid, bool end) {
    root->SetActive(shown);
    // Comparing with `StartPanel` lets one orientation's panel through and switches the other off.
    startPanel->SetActive(start && &StartPanel() == startPanel.Get());
    if (startPanelPortrait) startPanelPortrait->SetActive(start && &StartPanel() == startPanelPortrait.Get());
    midPanel->SetActive(mid);
    endPanel->SetActive(end);
    // This group hangs on the layer beside the root, so hiding the root does not hide it and it
    // needs a switch of its own.
    if (takeApart) takeApart->SetActive(end);
    film->SetActive(start || end);
    // Nothing stays bright above the film.
    ui->DimJackpots(shown && (start || end));
    if (brokenGlass) brokenGlass->SetActive(end);
    if (stars) {
        // Read before the activation below, so the burst plays when the end first appears and not
        // again when a layout change repeats the same state.
        const bool bursting = stars->GetNode().IsActiveSelf();
        stars->GetNode().SetActive(end);
        if (end && !bursting) stars->PlayStarBurst();
    }
    // A running panel without START means that the games are already playing.
    startButton->GetNode().SetActive(mid && isAwaitingStart);
    // In portrait the running panel stands where the logo does.
    if (ui->gameLogoObject) ui->gameLogoObject->SetActive(!(shown && mid && layout->IsPortrait()));
}

Routine FreeGamesPanels::OnFreeSpinsStarted(int spinsRemaining, double gameWin, double featureWin,
                                            bool resumeExisting) {
    // A fresh future for this wait: one already set by an earlier press would let the games begin
    // without START.
    const Future<bool> press = pressed = {};
    pendingFreeSpins = remaining = std::max(spinsRemaining, 0);
    isRetriggerStart = false;
    isEndScreenActive = false;
    SetDigits(*remainingText, std::to_string(remaining));
    SetDigits(*runningWinText, FormatAmount(featureWin));
    ui->spin.SetSpinStopButtonStates(false, false);
    (void)gameWin;
    // A restored session skips the award and goes straight to the running panel, with the
    // feature's win so far already on it. The caller still waits for START.
    if (resumeExisting) {
        announcement.Stop();
        ShowMidAwaitingStart();
        Log::Info("[FreeGames] Restored server session to Mid with {} games remaining. Waiting for START.", remaining);
        co_await press;
        co_return;
    }
    SetPanelState(true, true, false, false);
    Log::Info("[FreeGames] Showing Start panel with {} awarded spins.", remaining);
    // Both orientations get the number, so a turn during the announcement shows the same award.
    for (const Ref<Label>& label : {awardedText, awardedTextPortrait})
        if (label) SetDigits(*label, std::to_string(remaining));
    if (!options.awardedCue.empty()) audio->Play(options.awardedCue);
    // An announcement still waiting would bring up the running panel too early for this one.
    announcement.Stop();
    announcement = StartRoutine(Announce());
    co_await press;
}

// Pops the start panel in from 0.6 of its size, holds it for `startDisplayDuration`, then hands
// over to the running panel without a press.
Routine FreeGamesPanels::Announce() {
    Node& panel = StartPanel();
    panel.SetScale(0.6f);
    Tweens::Scale(panel, 1, 0.3f).SetEase(Ease::OutBack);
    co_await Wait(startDisplayDuration);
    // Checked after the wait, because the end screen may have been opened in the meantime.
    if (!isEndScreenActive && pendingFreeSpins > 0) ShowMidAwaitingStart();
}

void FreeGamesPanels::ShowMidAwaitingStart() {
    // Set before `SetPanelState`, which shows START by this flag.
    isAwaitingStart = true;
    // START stands alone: the spin button gives way to it.
    ui->spin.HideSpinControls(true);
    SetPanelState(true, false, true, false);
    Log::Info("[FreeGames] Mid panel ready. Waiting for START before requesting free games.");
}

void FreeGamesPanels::OnStartPressed() {
    if (!isAwaitingStart) return;
    // Cleared first: a second press falls out at the check above, and the `SetPanelState` below
    // takes START off the running panel.
    isAwaitingStart = false;
    audio->Play("button");
    SetPanelState(true, false, true, false);
    // Reads and clears the mark in one step; it decides nothing here but which line is logged.
    const bool retrigger = std::exchange(isRetriggerStart, false);
    if (retrigger)
        Log::Info("[FreeGames] START pressed after retrigger. Resuming Mid without resetting the accumulated WIN.");
    else Log::Info("[FreeGames] START pressed. Beginning automatic free games from Mid.");
    ui->spin.HideSpinControls(false);
    ui->spin.SetSpinStopButtonStates(false, false);
    // Comes last, once the panels and the spin controls are in place for the games that the
    // waiting routine goes on to.
    pressed.Set(true);
}

void FreeGamesPanels::UpdateFreeSpinCount(int spinsLeft) {
    // A count below zero shows as 0.
    remaining = std::max(spinsLeft, 0);
    SetDigits(*remainingText, std::to_string(remaining));
}

void FreeGamesPanels::UpdateRunningWin(double amount) { SetDigits(*runningWinText, FormatAmount(amount)); }

// Announces the added games alone and leaves the counter and the running win as they are. With 5
// games left and 10 awarded, the start panel says 10 and the counter stays at 5 until
// `UpdateFreeSpinCount` brings the new number.
Routine FreeGamesPanels::OnFreeSpinsRetriggered(int spinsAwarded) {
    const Future<bool> press = pressed = {};
    pendingFreeSpins = spinsAwarded;
    isRetriggerStart = true;
    // Keeps START away until the announcement is over and the running panel asks for it again.
    isAwaitingStart = false;
    isEndScreenActive = false;
    SetPanelState(true, true, false, false);
    for (const Ref<Label>& label : {awardedText, awardedTextPortrait})
        if (label) SetDigits(*label, std::to_string(spinsAwarded));
    Log::Info("[FreeGames] Retriggered {} more games. Showing Start panel again.", spinsAwarded);
    if (!options.awardedCue.empty()) audio->Play(options.awardedCue);
    announcement.Stop();
    announcement = StartRoutine(Announce());
    co_await press;
}

// Opens the end screen with its buttons locked and all amounts at zero, starts the title's
// animation and the count, and returns to the caller after the take.
Routine FreeGamesPanels::OnFreeSpinsEnded(double gameWin, double featureWin, double totalWin) {
    const Future<bool> press = pressed = {};
    isAwaitingStart = false;
    isEndScreenActive = true;
    isAmountAnimationComplete = false;
    // An announcement left running could otherwise swap the end panel for the running one.
    announcement.Stop();
    SetPanelState(true, false, false, true);
    Log::Info("[FreeGames] Showing End with the existing BlackFilm and BrokenGlass.");
    ui->spin.HideSpinControls(true);
    // The former pulse repeats without end and would fight the new one over the title's scale.
    titlePulse.Kill();
    endTitle->SetScale(0);
    // With a pulse time the title swings between 0 and 1 for as long as the panel is up; without
    // one it pops up to 1 once, then breathes between 1 and 1.06.
    if (options.titlePulseSeconds > 0)
        titlePulse =
            Tweens::Scale(*endTitle, 1, options.titlePulseSeconds).SetEase(Ease::InOutSine).SetLoops(-1, Loop::Yoyo);
    else
        titlePulse = Tweens::Scale(*endTitle, 1, 0.4f).SetEase(Ease::OutBack).OnComplete([this] {
            titlePulse = Tweens::Scale(*endTitle, 1.06f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, Loop::Yoyo);
        });
    // Locked until the count is done; `isAmountAnimationComplete` holds the same rule inside the
    // handler.
    takeButton->SetInteractable(false);
    if (continueButton) continueButton->SetInteractable(false);
    for (const Ref<Label>& label : {gameWinText, featureWinText, totalWinText}) SetDigits(*label, FormatAmount(0));
    counting.Stop();
    counting = StartRoutine(CountAmounts(gameWin, featureWin, totalWin));
    co_await press;
}

// Counts the amounts one after another, each from 0, so the whole takes about three times
// `countSeconds`; then it opens the take.
Routine FreeGamesPanels::CountAmounts(double gameWin, double featureWin, double totalWin) {
    const std::array targets{std::pair{gameWinText, gameWin}, std::pair{featureWinText, featureWin},
                             std::pair{totalWinText, totalWin}};
    for (const auto& [label, amount] : targets) {
        if (!options.countCue.empty()) audio->Play(options.countCue);
        // The floor gives the tween a positive duration: a `countSeconds` of 0 runs each count in
        // 0.01 seconds.
        co_await Tweens::Number(this, 0, amount, std::max(options.countSeconds, 0.01f), [this, label](double value) {
            SetDigits(*label, FormatAmount(value));
        }).SetEase(options.countEase);
        // Writes the exact amount, whatever value the tween showed last.
        SetDigits(*label, FormatAmount(amount));
    }
    if (!options.countCue.empty()) audio->Stop(options.countCue);
    if (options.takeStage) {
        // The panels and their film give way to the celebration, over which TAKE stands alone.
        SetPanelState(false, false, false, false);
        // Has to follow `SetPanelState`, which has just hidden this group along with the end
        // panel; as last sibling it then stands above the layer's other children.
        takeApart->SetActive(true);
        takeApart->SetAsLastSibling();
        options.takeStage(totalWin);
    }
    // From here on a press counts, after the take stage, if there is one, has been started.
    isAmountAnimationComplete = true;
    takeButton->SetInteractable(true);
    if (continueButton) continueButton->SetInteractable(true);
}

// Ends the feature's display once: presses during the count or after the take are ignored.
void FreeGamesPanels::OnTakePressed() {
    if (!isEndScreenActive || !isAmountAnimationComplete) return;
    // The take is the panel's main action, heard as the spin button is, unless the game gives another cue.
    if (!options.takeCue.empty()) audio->Play(options.takeCue);
    // Cleared before the rest, so a second press on either button cannot set the future again.
    isEndScreenActive = false;
    titlePulse.Kill();
    if (options.endTakeStage) options.endTakeStage();
    // Hides the separate TAKE group too, and lights the jackpots again.
    SetPanelState(false, false, false, false);
    ui->spin.HideSpinControls(false);
    pressed.Set(true);
}

// The game's own format comes first, so the running win and the end's amounts read alike; without
// one the interface's format is used.
std::string FreeGamesPanels::FormatAmount(double amount) const {
    return options.formatAmount ? options.formatAmount(amount) : ui->FormatAmount(amount);
}

} // namespace Kit::Classic
