/*
 * Runs a double-or-nothing draw from the offer button to the close of the table. Opening covers
 * the cards for a fixed time while "init" goes out unawaited; a tap on a card then requests the
 * draw, whose answer supplies the faces, the stake and the balance. The turn of the cards leads to
 * `ShowOutcome`, which leaves a win waiting for collect or double and starts the timed close after
 * a loss. `gambleStart` is true only while a draw stands, so every way out clears it. Each of them
 * also reports to the slot through `host.Settle`.
 */
#include "kit/card_gamble/DrawGamble.h"

namespace Kit::CardGamble {

// The parameter `options` is moved from first, so the pulse settings are read through
// `this->options`, which is declared before `doubleButton` and so is already built.
DrawGamble::DrawGamble(Button& offer, Session& session, GameAudio& audio, DrawGambleHost host,
                       DrawGambleOptions options)
    : options(std::move(options)), doubleButton(offer, this->options.pulseScale, this->options.pulseSeconds),
      socketManager(session), audioController(audio), host(std::move(host)) {}

DrawGamble& DrawGamble::Build(Node& parent, Button& offer, Session& session, GameAudio& audio, DrawGambleHost host,
                              DrawGambleOptions options) {
    Node& holder = Group(parent, "CardGamble");
    DrawGamble& gamble = holder.Add<DrawGamble>(offer, session, audio, std::move(host), std::move(options));
    Node& screen = Group(holder, "GambleGame");
    Backdrop(screen, "Shade");
    gamble.BuildTable(screen);
    gamble.Wire();
    screen.SetActive(false);
    return gamble;
}

void DrawGamble::BuildTable(Node& screen) {
    DealerTable::BuildTable(screen, {options.cards, options.heading, options.hint, options.tableAt, options.flip});
    if (options.loading == DrawLoading::Dots) {
        Node& cover = loadingScreen->GetNode();
        // The whole bar, its track as well as its fill.
        loadingScreen->slider().GetNode().Parent()->SetActive(false);
        for (int index = 0; index < options.dots; ++index) {
            // Centres the row on the cover: five dots stand at -112, -56, 0, 56 and 112.
            const float x = (float(index) - float(options.dots - 1) / 2) * 56;
            Node& dot = Panel(cover, fmt::format("Dot{}", index),
                              {.at = {x, -34}, .size = {30, 30}, .fill = Color::White, .radius = Shape::round});
            dot.SetActive(false);
            progressDots.emplace_back(dot);
        }
    }
    loadingScreen->Hide();
    GambleEnd_Object->SetActive(false);
}

void DrawGamble::Wire() {
    Button& offer = doubleButton.GetButton();
    offer.onClick.Clear();
    offer.onClick.Add(this, [this] { StartGamblegame(false); });
    m_Collect_Button->onClick.Clear();
    m_Collect_Button->onClick.Add(this, [this] { OnReset(); });
    m_Double_Button->onClick.Clear();
    m_Double_Button->onClick.Add(this, [this] {
        // The table closes with the last draw's figures and opens again in the same tap. Nothing
        // is requested here, since the won amount is the next stake.
        NormalCollectFunction(DrawMoment::Reset);
        if (options.repeatClearsOutcome) winamount->SetText("0");
        StartGamblegame(true);
    });
    for (int index = 0; index < int(cardButtons.size()); ++index) {
        cardButtons[index]->onClick.Clear();
        cardButtons[index]->onClick.Add(this, [this, index] {
            // One draw at a time; the cover keeps the cards from taps while the round opens.
            if (drawing.IsRunning() || gambleStart) return;
            drawing = StartRoutine(GuardRound(FlipMainCard(index), [this](const RoundFailure&) { Fail(); }));
        });
    }
    offer.SetInteractable(false);
}

void DrawGamble::Withdraw() {
    if (IsOpen()) {
        // `Fail` is also called from the draw's own guard and does not stop the draw, so it is
        // stopped here first. Otherwise its answer would set `gambleStart` again and turn a card
        // after the close.
        if (drawing) drawing.Stop();
        Fail();
    }
    doubleButton.Withdraw();
}

void DrawGamble::StartGamblegame(bool repeat) {
    GambleEnd_Object->SetActive(false);
    doubleButton.GambleTweeningAnim(false);
    doubleButton.GetButton().SetInteractable(false);
    if (host.IsAutoSpin()) {
        // Set but never cleared here: when the player doubles, auto spin has already been stopped,
        // and the flag from the first open must last until `ResumeAutoSpin`.
        WasAutoSpinON = true;
        host.StopAutoSpin();
    }
    if (!repeat) winamount->SetText("0");
    audioController->Play(options.buttonCue);
    revealed = false;
    dealerTurned = false;
    once.assign(once.size(), false);
    AllCardToggle(options.cardsOnAtOpen);
    gamble_game->SetActive(true);
    loadingScreen->Show();
    loading = StartRoutine(loadingRoutine());
    // Nothing waits for this answer: a draw waits for its own.
    if (!repeat) socketManager->Send("GAMBLE", host.Payload("init"));
}

// The cover lifts by time alone, whatever "init" answers. With the default dots that is 5 × 0.15 +
// 0.2, about 0.95 seconds.
Routine DrawGamble::loadingRoutine() {
    if (options.loading == DrawLoading::FillingBar) {
        co_await loadingScreen->Fill();
        loadingScreen->slider().SetFillAmount(1);
        co_await Wait(options.barRestSeconds);
    } else {
        for (const Ref<Node>& dot : progressDots) {
            dot->SetActive(true);
            co_await Wait(options.dotSeconds);
        }
        co_await Wait(options.dotsRestSeconds);
        for (const Ref<Node>& dot : progressDots) dot->SetActive(false);
    }
    loadingScreen->Hide();
    if (!options.cardsOnAtOpen) AllCardToggle(true);
}

Routine DrawGamble::FlipMainCard(int index) {
    AllCardToggle(false);
    ShakeAbout(index, 15, true);
    once.assign(once.size(), false);
    BalanceDoubt& doubt = socketManager->Doubt();
    // The server may have booked a step whose answer came but could not be read: the balance is in doubt until it says.
    const Json answer =
        co_await doubt.Watch(socketManager->Request<Json>("GAMBLE", host.Payload("draw"), {.ids = {"gambleDraw"}}));
    doubt.Reading(answer, [this](const Json& draw) { ReadDraw(draw); });
    // Kept for the later `Settle` calls, which come after the answer is gone; an answer without a
    // balance falls back to the server's last one.
    drawBalance = answer["player"]["balance"].AsDouble(socketManager->ServerBalance());
    // Set only after `ReadDraw` has taken the answer, because `FlipMyObject` turns a card only
    // while the draw stands, and `lowcard_Sprite` must already hold the new face.
    gambleStart = true;
    StopShake();
    co_await NextFrame();
    FlipMyObject(index, lowcard_Sprite);
}

void DrawGamble::ShowOutcome() {
    if (playerWon) {
        winamount->SetText(options.wonText + FormatNumber(gambleWin));
        GambleEnd_Object->SetActive(true);
        return;
    }
    winamount->SetText(options.lostText);
    closing = StartRoutine(Collectroutine());
}

// A lost draw asks nothing more: the table closes by itself.
Routine DrawGamble::Collectroutine() {
    // The draw still stands during this wait, so the other cards can finish turning. By default
    // the table closes 2 + 1 = 3 seconds after the outcome shows.
    co_await Wait(options.lostSeconds);
    gambleStart = false;
    co_await Wait(options.closeSeconds);
    host.Settle(DrawMoment::Lost, gambleWin, drawBalance);
    gamble_game->SetActive(false);
    // The table is already inactive here. A spin started by this call may lead to `Withdraw`,
    // which would report a failed round if the table were still open.
    ResumeAutoSpin();
    CoverCards();
    doubleButton.Withdraw();
}

void DrawGamble::OnReset() {
    if (options.collectClicks) audioController->Play(options.buttonCue);
    collecting = StartRoutine(AwaitCollect());
    host.Settle(DrawMoment::Collect, gambleWin, drawBalance);
    NormalCollectFunction(DrawMoment::Reset);
    ResumeAutoSpin();
}

// The slot has shown the last draw's values; the answer's follow when they come.
Routine DrawGamble::AwaitCollect() {
    // The lambda is called inside the awaited expression, so its closure, which holds `this`,
    // lives until the request ends. A failure is ignored: the table has closed, and the slot keeps
    // the last draw's figures.
    co_await GuardRound(
        [this]() -> Routine {
            const Json answer = co_await socketManager->Doubt().Watch(
                socketManager->Request<Json>("GAMBLE", host.Payload("collect"), {.ids = {"gambleCollect"}}));
            host.Settle(DrawMoment::Collected, answer["payload"]["winAmount"].AsDouble(gambleWin),
                        answer["player"]["balance"].AsDouble(socketManager->ServerBalance()));
        }(),
        [](const RoundFailure&) {});
}

void DrawGamble::NormalCollectFunction(DrawMoment moment) {
    gambleStart = false;
    host.Settle(moment, gambleWin, drawBalance);
    gamble_game->SetActive(false);
    GambleEnd_Object->SetActive(false);
    CoverCards();
    doubleButton.Withdraw();
}

void DrawGamble::ResumeAutoSpin() {
    // The flag is cleared even when the options forbid resuming, so a second call does nothing and
    // no later round inherits it.
    if (!std::exchange(WasAutoSpinON, false) || !options.resumesAutoSpin) return;
    host.AutoSpin();
}

// An answer that cannot be used, or a spin that starts, ends the gamble where it stands.
void DrawGamble::Fail() {
    // A loading routine left running could switch the cards' taps on again, and a closing one
    // would report `Lost` after `Failed`.
    if (loading) loading.Stop();
    if (closing) closing.Stop();
    StopShake();
    gambleStart = false;
    // The stopped loading routine can no longer lift the cover itself.
    loadingScreen->Hide();
    host.Settle(DrawMoment::Failed, 0, socketManager->ServerBalance());
    gamble_game->SetActive(false);
    GambleEnd_Object->SetActive(false);
    CoverCards();
    doubleButton.Withdraw();
    ResumeAutoSpin();
}

} // namespace Kit::CardGamble
