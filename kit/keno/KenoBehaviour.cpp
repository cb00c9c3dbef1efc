/*
 * Plays a keno round as one coroutine, from the press of Play through the server's answer, the
 * reveal and the win popup to a short closing wait. The derived game supplies the reveal, the pay
 * rows and the state of the controls through virtual hooks, which are called at fixed points of
 * the round. `round` is running during all of these stages, while `isDrawing` covers only the
 * request and the reveal. Balances pushed during that time are held back, so that the readout does
 * not give the result away. Bets and pay table come with the init message; until then the bet
 * counts as 0.
 */
#include "kit/keno/KenoBehaviour.h"

#include "kit/keno/Widgets.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/MuteButtons.h"
#include "kit/widgets/WithinWindow.h"

namespace Kit::Keno {
namespace {

constexpr float winPopupSeconds = 5;
constexpr float maxPopupSeconds = 2;

/// The server expects `data` and `id`, though they are always empty.
Json DrawRequest(int betIndex, const std::vector<int>& picks) {
    // The stake goes out as its place in the server's list of bets, not as an amount, so
    // `betIndex` must stay inside that list.
    return {{"data", Json{{"currentBet", 0}, {"picks", std::vector<int>{}}}},
            {"id", ""},
            {"type", "DRAW"},
            {"payload", Json{{"betIndex", double(betIndex)}, {"picks", picks}}}};
}

} // namespace

void BuildCornerButtons(const Table& table, Vec2 right, Node& info, bool crossed) {
    const auto look = [right](float place, std::string icon) {
        // Places count leftwards from `right` in steps of 88: with `right.x` at 900, Quit (0) sits
        // at 900 and Info (3) at 636.
        return ButtonOptions{.at = right - Vec2(88 * place, 0), .icon = std::move(icon)};
    };
    // The callbacks keep their own copy of the audio handle, because `table` is only a reference
    // and they are called long after this function has returned.
    const auto muting = [audio = table.audio](bool music) {
        return [audio, music](bool muted) {
            audio->Play("button");
            if (!music) return audio->SetSfxEnabled(!muted);
            audio->SetMusicEnabled(!muted);
            // Switched on, the music plays again from its beginning; switched off, it only falls silent.
            if (muted) return;
            audio->Stop("music");
            audio->Play("music");
        };
    };
    table.popups->OpenOnClick(RoundButton(*table.play, "Info", look(3, "info")), info);
    // Crossed, the button named for the music switches the effects: it wears their icon, in their place.
    const auto mute = [&](std::string name, bool music) {
        MuteButtons(*table.play,
                    {.name = name,
                     .mutedName = "Close" + name,
                     .look = look(music ? 2 : 1, music ? "music" : "volume-2"),
                     .mutedIcon = music ? "music" : "volume-x",
                     .mutedTint = mutedRed},
                    muting(music));
    };
    mute("Music", !crossed);
    mute("Sound", crossed);
    table.popups->OpenOnClick(RoundButton(*table.play, "Quit", look(0, "log-out")), *table.popups->QuitPopup_Object);
}

AudioOptions KenoCues(bool switchesLiftMute) {
    AudioOptions audio{.settingsLiftMute = switchesLiftMute, .eachReportSetsMute = true};
    for (const char* name : {"pick", "play", "control", "ball", "hit"})
        audio.cues.push_back({.name = name, .kind = Cue::Kind::Cut, .source = "keno"});
    // "draw" and "win" share the source "main", so `StopSource("main")` silences whichever of them
    // is playing.
    for (const char* name : {"draw", "win"})
        audio.cues.push_back({.name = name, .kind = Cue::Kind::Cut, .source = "main"});
    return audio;
}

// Only builds and connects. No virtual hook may be called from here, as the derived game is not
// constructed yet; `ShowControls` first comes with `Start` or a later event.
KenoBehaviour::KenoBehaviour(Table stand, KenoView controls, int firstBet, int maximumPicks)
    : table(std::move(stand)), view(std::move(controls)), betCounter(firstBet) {
    // An invisible sheet over the board that takes the taps while a draw is under way, so that the
    // picks stay those sent to the server.
    DisableScreen_object = Panel(view.board->GetNode(), "DisableScreen",
                                 {.anchor = Anchor::Fill, .fill = Color::Clear, .blocksInput = true});
    DisableScreen_object->SetActive(false);
    BuildWinPopup();
    BuildMaxPopup(maximumPicks);

    view.Play_Button->onClick.Add(this, &KenoBehaviour::PlayKeeno);
    view.Reset_Button->onClick.Add(this, &KenoBehaviour::ResetGame);
    view.board->onTap.Add(this, [this] { table.audio->Play("pick"); });
    view.board->onPicksChanged.Add(this, &KenoBehaviour::BetAmountUpdate);
    table.session->OnInit<InitMessage>(this, [this](const InitMessage& init) { ApplyInit(init); });
    table.session->onBalanceSync.Add(this, [this](double balance) {
        // A draw's balance already holds its win: the readout keeps the stake taken off until the numbers are out,
        // and then tells of the newest balance.
        if (!heldBalance.Push()) return;
        RefreshBalanceDisplay();
        if (balance < Bet()) table.popups->OpenPopup(*table.popups->LBPopup_Object);
    });
    // A draw that no answer will settle has taken no stake: behind the disconnection popup stands the server's balance.
    table.session->onLost.Add(this, [this] {
        if (!std::exchange(stakeOut, false)) return;
        heldBalance.Drop();
        RefreshBalanceDisplay();
    });
}

void KenoBehaviour::BuildWinPopup() {
    WinPopup_Object = Group(table.popups->Holder(), "WinPopup");
    WinPopup_Object->SetActive(false);
    CoinShower(*WinPopup_Object);
    // The prize is a group of its own, so that `ShowWin` can scale it up without scaling the coins
    // behind it.
    WinPopup_Transform = Group(*WinPopup_Object, "Prize");
    Node& prize = *WinPopup_Transform;
    CelebrationRays(prize, {.size = 1200, .color = Assets::GetColor("accent"), .degreesPerSecond = 20});
    auto& title = Picture(prize, "Title", {.at = {0, 170}, .sprite = "you-win"}).GetNode().Add<ImageAnimation>();
    title.SetSequence("you-win");
    title.StartonShow = true;
    PopupWin_Text = Title(prize, "Amount", {.at = {0, -110}, .size = {1100, 200}, .fontSize = 170});
    Button& skip = TextButton(prize, "Skip", {.at = {0, -320}, .size = {300, 90}, .text = "SKIP", .fontSize = 38});
    // Closing the popup is all that Skip has to do for the round: `ShowWin` waits for the popup to
    // become inactive and then goes on.
    skip.onClick.Add(this, [this] {
        table.popups->ClosePopup(*WinPopup_Object);
        table.audio->StopSource("main");
    });
}

void KenoBehaviour::BuildMaxPopup(int maximumPicks) {
    const Dialog popup =
        BuildDialog(table.popups->Holder(), "MaxPopup",
                    {"grid-3x3", "Maximum Picks", fmt::format("You can pick up to {} numbers.", maximumPicks), "OK"});
    // Shared by the OK button and the timer. Cancelling the timer first keeps a popup closed by
    // hand from being closed, with its click, a second time.
    const auto close = [this, popup] {
        maxPopupTimer.Cancel();
        table.audio->Play("button");
        table.popups->ClosePopup(*popup.node);
    };
    popup.confirm->onClick.Add(this, close);
    view.board->onTooManyPicks.Add(this, [this, popup, close] {
        // Another pick too many restarts the two seconds instead of letting the earlier timer cut
        // the new showing short.
        maxPopupTimer.Cancel();
        table.popups->OpenPopup(*popup.node);
        maxPopupTimer = After(this, maxPopupSeconds, close);
    });
}

void KenoBehaviour::ApplyInit(const InitMessage& init) {
    Expect(init.gameData && !init.gameData->bets.empty(), "a list of bets");
    initialData = *init.gameData;
    // Ends the doubt before the balance is written, since `BalanceText` gives an empty text while
    // it lasts.
    table.doubt->End();
    // A new list may be shorter than the last one, so the present index is clamped again and the
    // pay rows are redrawn with the new figures.
    SelectBet(betCounter);
    // A later init leaves the screen as it is, but for the figures it brings. During a draw the balance waits for the
    // draw's end, which writes it.
    if (IsKenoComplete()) RefreshBalanceDisplay();
    if (table.session->IsInitialized()) return;
    InitGame(init);
}

void KenoBehaviour::SelectBet(int index) {
    if (BetCount() == 0) return;
    // With five bets, an index of 7 becomes 4 and -1 becomes 0, so plus and minus buttons may
    // simply pass the next index.
    betCounter = std::clamp(index, 0, BetCount() - 1);
    view.TotalBet_text->SetText(FormatNumber(Bet()));
    BetAmountUpdate();
}

void KenoBehaviour::BetAmountUpdate() {
    // Cleared first, because fewer picks fill fewer rows and the old ones would otherwise stay
    // below them.
    view.payRows.Clear();
    DrawPayRows();
    ShowControls();
}

// The pay is multiplier times bet: for 3 picks with the multipliers 0 and 2 and a bet of 0.5, the
// rows read 1 hit 0.00, 2 hits 1.00 and 3 hits without a pay.
void KenoBehaviour::ShowPays(int picks, int firstRow) {
    const std::span<const double> multipliers = initialData.Multipliers(picks);
    // Every count of hits up to the picks has its row; a pay table short of entries leaves the rest without a pay.
    for (int entry = 0; entry < picks; ++entry)
        view.payRows.Show(firstRow + entry, entry + 1,
                          entry < int(multipliers.size()) ? FormatNumber(multipliers[std::size_t(entry)] * Bet(), "F2")
                                                          : std::string());
}

void KenoBehaviour::RefreshBalanceDisplay() {
    view.BalanceAmt_Text->SetText(table.BalanceText(table.session->ServerBalance()));
}

bool KenoBehaviour::PlayKeeno() {
    // Behind the disconnection popup nothing more is drawn or staked, by a press or by autoplay.
    if (table.session->IsLost()) return false;
    const double balance = table.session->ServerBalance();
    if (balance < Bet()) {
        table.popups->OpenPopup(*table.popups->LBPopup_Object);
        return false;
    }
    // Play is offered during the closing wait of the last draw, whose end must not fall into this one.
    if (!IsKenoComplete()) {
        // Stopped before `FinishDraw`, so that the old routine cannot reach its own call and end
        // the same draw twice.
        round.Stop();
        FinishDraw();
    }
    PlayAccepted();
    ResetGame();
    // Set only after `ResetGame`, which clears it, and before the draw starts, so that a draw that
    // fails is also taken off the board by the next reset.
    isReset = true;
    // Only the text is lowered: with a balance of 10 and a bet of 2 it shows 8.00, while the
    // session's own figure stays as the server gave it.
    view.BalanceAmt_Text->SetText(table.BalanceText(balance - Bet()));
    round = StartRoutine(PlayGameRoutine());
    return true;
}

Routine KenoBehaviour::PlayGameRoutine() {
    isDrawing = true;
    heldBalance.Hold();
    winning = 0;
    DisableScreen_object->SetActive(true);
    BeginDraw();
    ShowControls();
    // A failed draw carries on below like a finished one. As `winning` is still 0, it skips the
    // win popup, and the refresh replaces the lowered figure.
    co_await GuardRound(Draw(), [this](const RoundFailure& failure) {
        table.popups->TellUnread(*table.doubt, failure);
        DrawFailed();
    });

    stakeOut = false;
    isDrawing = false;
    heldBalance.Release();
    DisableScreen_object->SetActive(false);
    ShowControls();
    if (winning > 0) co_await ShowWin();
    RefreshBalanceDisplay();
    // Makes up for the low-balance check that the balance handler skipped while the balance was
    // held.
    if (heldBalance.TakePushed() && table.session->ServerBalance() < Bet())
        table.popups->OpenPopup(*table.popups->LBPopup_Object);
    co_await Wait(ClosingWait());
    FinishDraw();
}

Routine KenoBehaviour::Draw() {
    stakeOut = true;
    const ResultMessage result = co_await table.session->RequestWith<ResultMessage>(
        DrawRequest(betCounter, view.board->SelectedList()), {.ids = {"ResultData"}});
    // From here on the stake is settled, so a connection lost during the reveal no longer makes
    // the `onLost` handler rewrite the balance before the numbers are out.
    stakeOut = false;
    Expect(result.payload && result.player, "payload and player");
    Expect(result.payload->drawn.size() <= boardSize, "no more numbers than the board has");
    co_await Reveal(result.payload->drawn);
    // Assigned after the reveal, so a reveal that fails leaves no win to show.
    winning = result.payload->currenWinning;
}

Routine KenoBehaviour::ShowWin() {
    view.Win_Text->SetText(FormatNumber(winning, "F2"));
    PopupWin_Text->SetText(FormatNumber(winning, "F2"));
    table.popups->OpenPopup(*WinPopup_Object);
    WinPopup_Transform->SetScale(0);
    Tweens::Scale(*WinPopup_Transform, 1.0f, 0.5f);
    table.audio->Play("win");
    WinPopupOpened();
    // Ends when the popup is closed by Skip or after five seconds; the call below closes it in the
    // second case.
    co_await WaitUntil([this] { return !WinPopup_Object->IsActiveSelf(); }, winPopupSeconds);
    table.popups->ClosePopup(*WinPopup_Object);
}

void KenoBehaviour::FinishDraw() {
    table.audio->StopSource("main");
    EndDraw();
    ShowControls();
}

void KenoBehaviour::ResetGame() {
    // Reads and clears the flag in one step, so a second reset before the next draw does nothing.
    if (!std::exchange(isReset, false)) return;
    ResetDraw();
    view.MainNumber_Text->SetText("00");
    view.Win_Text->SetText("0.00");
    view.board->ResetButtons();
}

// Unlike `ResetGame`, this works whether or not a draw is on show, and it leaves `isReset` as it
// is.
void KenoBehaviour::CleanButtons() {
    view.Win_Text->SetText("0.00");
    view.board->CleanPage();
}

} // namespace Kit::Keno
