/*
 * Runs the draw against the dealer in one of two flows, chosen once in `Wire` by
 * `options.fillsFirst`. In the usual flow the cover and the "init" request run side by side,
 * joined by `gambleStart`, and a pick goes through `FlipMyObject` to `ShowOutcome`. In the filling
 * flow each step waits for the one before, `flipped` limits a round to one pick, and
 * `FlipAllCards` shows the outcome itself. Both flows send their requests through `Watched`, and a
 * failure in the opening or the draw ends in `Fail`.
 */
#include "kit/card_gamble/GambleController.h"

namespace Kit::CardGamble {

GambleController::GambleController(Button& offer, Session& session, GameAudio& audio, GambleHost host,
                                   CardGambleOptions options)
    : options(options), doubleButton(offer, options.pulseScale, options.pulseSeconds), socketManager(session),
      audioController(audio), host(std::move(host)) {}

GambleController& GambleController::Build(Node& parent, Button& offer, Session& session, GameAudio& audio,
                                          GambleHost host, CardGambleOptions options) {
    // The controller stays awake while its screen is hidden.
    Node& holder = Group(parent, "CardGamble");
    GambleController& gamble = holder.Add<GambleController>(offer, session, audio, std::move(host), options);
    Node& screen = Group(holder, "GambleGame");
    BackdropOptions shade;
    if (options.clearShade) shade.color = Rgb(0, 0);
    if (!options.baseButtonsOn) Backdrop(screen, "Shade", shade);
    // With the base buttons on there is no shade. `answerCover` exists only in this case, and it
    // is active only while "init" or "draw" is awaited.
    if (options.baseButtonsOn) {
        gamble.answerCover = &Backdrop(screen, "AnswerCover", {.color = Rgb(0, 0)});
        gamble.answerCover->SetActive(false);
    }
    gamble.BuildTable(screen, {options.cards, options.heading, options.hint, options.tableAt, options.flip});
    gamble.Wire();
    screen.SetActive(false);
    return gamble;
}

void GambleController::Wire() {
    Button& offer = doubleButton.GetButton();
    offer.onClick.Clear();
    // Wraps a routine so that a round failure in it ends in `Fail`. The click handlers below copy
    // this lambda, since they outlive `Wire`.
    const auto guarded = [this](Routine routine) {
        return StartRoutine(GuardRound(std::move(routine), [this](const RoundFailure&) { Fail(); }));
    };
    if (options.fillsFirst) {
        offer.onClick.Add(this, [this] { OpenFilling(false); });
        m_Double_Button->onClick.Add(this, [this] {
            audioController->Play("button");
            m_Double_Button->SetInteractable(false);
            OnGambleDoubleReset();
        });
        m_Collect_Button->onClick.Add(this, [this, guarded] {
            audioController->Play("button");
            // A collected win is not staked again while its answer is awaited.
            m_Collect_Button->SetInteractable(false);
            m_Double_Button->SetInteractable(false);
            guarded(OnGambleCollectReset());
        });
        for (int index = 0; index < int(cardButtons.size()); ++index)
            cardButtons[index]->onClick.Add(this, [this, index, guarded] {
                if (!flipped) guarded(OnUserSelectCard(index));
            });
        // Both stay off until `FlipAllCards` shows a won draw. The return below keeps the usual
        // flow's handlers from being added as well.
        m_Double_Button->SetInteractable(false);
        m_Collect_Button->SetInteractable(false);
        return doubleButton.Withdraw();
    }
    offer.onClick.Add(this, [this] { StartGamblegame(false); });
    // This routine needs no outer guard: `Collect` guards its own request, and by then the table
    // has closed.
    m_Collect_Button->onClick.Add(this, [this] { StartRoutine(Collect()); });
    m_Double_Button->onClick.Add(this, [this] {
        // Closing first matters: this clears `gambleStart` and covers the cards, which makes the
        // next reveal possible. `StartGamblegame` does neither.
        NormalCollectFunction();
        StartGamblegame(true);
    });
    for (int index = 0; index < int(cardButtons.size()); ++index)
        cardButtons[index]->onClick.Add(this, [this, index, guarded] { drawing = guarded(FlipMainCard(index)); });
    offer.SetInteractable(false);
}

void GambleController::GambleTweeningAnim(bool IsStart) { doubleButton.GambleTweeningAnim(IsStart); }

void GambleController::Offer() { doubleButton.Offer(); }

void GambleController::Withdraw() {
    if (IsOpen()) {
        // Stops whatever is awaited, so that a late answer cannot touch the closed table. A
        // collect still under way after the table has closed is left to finish, as this branch is
        // then skipped.
        StopAllRoutines();
        StopShake();
        NormalCollectFunction();
    }
    doubleButton.Withdraw();
}

void GambleController::StartGamblegame(bool repeat) {
    GambleEnd_Object->SetActive(false);
    // Read before `StopAutoSpin` below, and only on the first open; after that stop, a repeat
    // would overwrite the remembered state with false.
    if (!repeat) isAutoSpinOn = host.IsAutoSpin();
    GambleTweeningAnim(false);
    // The gamble's own panel stands for the offer from here on.
    doubleButton.GetButton().SetInteractable(false);
    host.StopAutoSpin();
    winamount->SetText("0");
    audioController->Play("button");
    gamble_game->SetActive(true);
    loadingScreen->Show();
    AllCardToggle(options.loading == LoadingOrder::CardsUnderCover);
    loading = StartRoutine(loadingRoutine());
    round = StartRoutine(GuardRound(GambleCoroutine(repeat), [this](const RoundFailure&) { Fail(); }));
}

Routine GambleController::GambleCoroutine(bool repeat) {
    once.assign(once.size(), false);
    dealerTurned = false;
    // A repeat asks nothing: the last draw's answer still stands.
    if (!repeat) {
        CoverButtons(true);
        co_await Watched("init", "gambleInit");
        CoverButtons(false);
    }
    // Reached only when "init" has been answered, or at once on a repeat. It is the signal that
    // `loadingRoutine` passes to the cover, and it lets the picked card turn.
    gambleStart = true;
}

Routine GambleController::loadingRoutine() {
    // When the cards lie under the cover, `StartGamblegame` has already switched their taps on;
    // otherwise they come on only after the cover has drained.
    const bool underCover = options.loading == LoadingOrder::CardsUnderCover;
    if (!underCover) AllCardToggle(false);
    co_await loadingScreen->Drain([this] { return gambleStart; }, options.restSeconds, options.drainsFirst);
    if (!underCover) AllCardToggle(true);
}

Routine GambleController::FlipMainCard(int index) {
    AllCardToggle(false);
    if (options.shakePick) ShakeAbout(index, 5, false);
    CoverButtons(true);
    const Json answer = co_await Watched("draw", "gambleDraw");
    CoverButtons(false);
    StopShake();
    // Must come before the turn: `ReadDraw` sets `gambleWin` for the slot and `lowcard_Sprite` for
    // the picked card.
    socketManager->Doubt().Reading(answer, [this](const Json& draw) { ReadDraw(draw); });
    // Behind the table, the slot shows the amount now at stake and the balance that came with it.
    host.SetWin(gambleWin);
    host.updateBalance();
    FlipMyObject(index, lowcard_Sprite);
}

void GambleController::ShowOutcome() {
    if (playerWon) {
        winamount->SetText("YOU WIN\n" + FormatNumber(gambleWin));
        // A win starts no timer; the table waits for collect or double.
        GambleEnd_Object->SetActive(true);
    } else if (!closing.IsRunning()) {
        winamount->SetText("YOU LOSE\n0");
        closing = StartRoutine(Collectroutine());
    }
}

Routine GambleController::Collectroutine() {
    // `gambleStart` holds through this first wait so that cards may still turn. Clearing it stops
    // further turns before the table closes.
    co_await Wait(options.lostSeconds);
    gambleStart = false;
    co_await Wait(options.closeSeconds);
    host.updateBalance();
    gamble_game->SetActive(false);
    CoverCards();
    doubleButton.Withdraw();
    if (isAutoSpinOn) host.AutoSpin();
}

void GambleController::OnReset() {
    AllCardToggle(true);
    if (isAutoSpinOn) host.AutoSpin();
    NormalCollectFunction();
}

Routine GambleController::Collect() {
    // The table closes before the request is sent, so the player does not wait for the answer. If
    // the request fails, the win set by the draw stays, and the balance is still refreshed at the
    // end.
    OnReset();
    co_await GuardRound(
        [this]() -> Routine {
            const Json answer = co_await Watched("collect", "gambleCollect");
            host.SetWin(answer["payload"]["winAmount"].AsDouble(gambleWin));
        }(),
        [](const RoundFailure&) {});
    host.updateBalance();
}

// The server may have booked a step whose answer came but could not be read: the balance is in doubt until it says.
BalanceDoubt::Watched GambleController::Watched(std::string_view event, std::string id) {
    return socketManager->Doubt().Watch(
        socketManager->Request<Json>("GAMBLE", host.Payload(event), {.ids = {std::move(id)}}));
}

void GambleController::CoverButtons(bool on) {
    if (answerCover) answerCover->SetActive(on);
}

void GambleController::NormalCollectFunction() {
    // A failed or withdrawn request never reaches its own `CoverButtons(false)`, so the cover is
    // lifted here.
    CoverButtons(false);
    gambleStart = false;
    host.updateBalance();
    gamble_game->SetActive(false);
    CoverCards();
    doubleButton.Withdraw();
}

// An answer that cannot be used ends the gamble where it stands; the slot shows the server's last balance, or none
// while the balance is in doubt.
void GambleController::Fail() {
    // This also ends `loadingRoutine`, whose signal `gambleStart` would never come after a failed
    // "init".
    StopAllRoutines();
    StopShake();
    // The filling flow withdrew its offer as it opened and never sets `gambleStart` or the answer
    // cover, so only the table, the cards and `flipped` need resetting.
    if (options.fillsFirst) {
        gamble_game->SetActive(false);
        CoverCards();
        flipped = false;
        host.updateBalance();
        return ResumeAutoSpin();
    }
    NormalCollectFunction();
    if (isAutoSpinOn) host.AutoSpin();
}

void GambleController::OnGambleDoubleReset() {
    OpenFilling(true);
    CoverCards();
    flipped = false;
}

// Auto spin that ran as the table opened from the offer starts again, once.
void GambleController::ResumeAutoSpin() {
    if (std::exchange(isAutoSpinOn, false)) host.AutoSpin();
}

void GambleController::OpenFilling(bool repeat) {
    if (repeat) audioController->Play("button");
    GambleEnd_Object->SetActive(false);
    m_Double_Button->SetInteractable(false);
    m_Collect_Button->SetInteractable(false);
    doubleButton.Withdraw();
    winamount->SetText("0");
    if (!repeat) {
        // A repeat keeps the state remembered at the first open, because auto spin is already
        // stopped by then.
        isAutoSpinOn = host.IsAutoSpin();
        if (isAutoSpinOn) host.StopAutoSpin();
    }
    gamble_game->SetActive(true);
    StartRoutine(GuardRound(InitGamble(repeat), [this](const RoundFailure&) { Fail(); }));
}

// The bar fills first; only then is the round asked for, and the cover stays until its answer and its rest.
Routine GambleController::InitGamble(bool repeat) {
    loadingScreen->Show();
    co_await loadingScreen->Fill();
    if (!repeat) co_await Ask("init", "gambleInit");
    // `Fill` goes no further than 0.9, so the bar shows full only once the answer is in, or at
    // once on a repeat.
    loadingScreen->slider().SetFillAmount(1);
    co_await Wait(options.restSeconds);
    loadingScreen->Hide();
    // After a lost or collected round `flipped` is still true, so taps during the next opening do
    // nothing until this line.
    flipped = false;
}

// Each answer is the round's from now on: its win, and the balance that it carries.
Routine GambleController::Ask(std::string_view event, std::string id) {
    // `event` is a view that is read again after this wait; the callers pass string literals, so
    // its text is still there.
    GambleData = co_await Watched(event, std::move(id));
    const Json& payload = GambleData["payload"];
    // An answer without a numeric amount leaves the slot's win as it was.
    if (payload.IsObject() && payload["winAmount"].IsNumber()) host.SetWin(payload["winAmount"].AsDouble());
    if (event == "draw") socketManager->Doubt().Reading(GambleData, [this](const Json& draw) { ReadDraw(draw); });
}

Routine GambleController::OnUserSelectCard(int index) {
    flipped = true;
    ShakeSideways(index);
    co_await Ask("draw", "gambleDraw");
    StopShake();
    selectedCard = index;
    // `Turn` is used directly because `gambleStart` is never set in this flow and `FlipMyObject`
    // would refuse to turn the card.
    Turn(index, lowcard_Sprite, options.flip);
    co_await WaitRealtime(options.othersSeconds);
    FlipAllCards();
}

void GambleController::FlipAllCards() {
    // Counts only the cards not picked. With four cards and card 1 picked, card 0 takes the first
    // spare, and cards 2 and 3 the second.
    int spare = 0;
    for (int index = 0; index < int(allcards.size()); ++index) {
        if (index == selectedCard) continue;
        Turn(index, SpareFace(spare++), options.flip);
    }
    Turn(-1, highcard_Sprite, options.flip);
    if (!playerWon) {
        winamount->SetText("YOU LOSE\n0");
        StartRoutine(GuardRound(GambleEnd(true), [this](const RoundFailure&) { Fail(); }));
        return;
    }
    winamount->SetText("YOU WIN\n" + FormatNumber(gambleWin, options.winFormat));
    m_Double_Button->SetInteractable(true);
    m_Collect_Button->SetInteractable(true);
    GambleEnd_Object->SetActive(true);
}

Routine GambleController::GambleEnd(bool lost) {
    // Only a loss is left on show for a while; a collected win closes at once.
    if (lost) co_await Wait(options.lostSeconds);
    host.updateBalance();
    gamble_game->SetActive(false);
    CoverCards();
    ResumeAutoSpin();
}

Routine GambleController::OnGambleCollectReset() {
    // Unlike `Collect`, the table stays open until the answer comes, and a failure here ends in
    // `Fail`.
    co_await Ask("collect", "gambleCollect");
    host.updateBalance();
    // This clears the remembered auto spin, so the same call at the end of `GambleEnd` does not
    // start it twice.
    ResumeAutoSpin();
    co_await GambleEnd(false);
}

} // namespace Kit::CardGamble
