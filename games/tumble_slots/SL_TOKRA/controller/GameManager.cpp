/*
 * Runs the rounds between the interface, the backend and the grid, with `session` as the state
 * they share. A control's handler checks that the game is idle, sets the state to Spinning and
 * calls SendSpinRequest, which takes the stake and asks the backend for a spin. The answer settles
 * the balance and starts PlayRoundSequence, which plays the round step by step and then rests at
 * Idle or sends the next free or autoplay spin itself. `lastDeductedSpinCost` holds the stake that
 * an error may still give back, so whatever settles the balance must set it to zero.
 */
#include "GameManager.h"

#include <algorithm>

#include "../AudioManager.h"
#include "engine/base/Multiples.h"

namespace Platform::Games::SL_TOKRA {
namespace {

constexpr float Wait04 = 0.4f;
constexpr float Wait05 = 0.5f;
constexpr float Wait06 = 0.6f;
constexpr float Wait10 = 1.0f;
constexpr float Wait20 = 2.0f;

// Only a stored 1 counts as on. The fallback goes through the same comparison, so 1 makes a
// setting on by default and 0 makes it off.
bool Setting(std::string_view key, int fallback) { return Preferences::GetInt(key, fallback) == 1; }

} // namespace

GameManager::GameManager(MainView& view, UIManager& ui, GridView& grid, BackendService& backend)
    : mainView(view), uiManager(ui), gridView(grid), backendService(backend) {}

void GameManager::Start() {
    Application::SetFrameCap(this, targetFrameRate);
    backendService->OnInitDataReceived.Add(this, &GameManager::HandleInitDataReceived);
    backendService->OnRoundResultReceived.Add(this, &GameManager::HandleRoundResultReceived);
    backendService->OnErrorOccurred.Add(this, &GameManager::HandleErrorOccurred);
    backendService->OnBalanceSyncReceived.Add(this, &GameManager::HandleBalanceSync);
    backendService->OnOutcomeUnknown.Add(this, [this] {
        // The stake stays taken: whether the server booked the spin shows in its next balance.
        lastDeductedSpinCost = 0;
        // From here UpdateHUD blanks the balance, until an init, a balance sync or a result with a
        // positive balance lifts the doubt.
        session.IsBalanceInDoubt = true;
    });
    // The handlers are attached first, so that an init or an error raised from within this call is
    // not missed.
    backendService->Initialize();
    AttachControls();
    ApplyInitialSettings();
    gridView->InitializeInitialGrid();
    UpdateHUD(false);
    PushBetConfigToUI();
}

// Removal goes by owner, which also takes off the lambda added for the unknown outcome. A backend
// that is already gone is passed over.
void GameManager::OnDestroy() {
    if (backendService) {
        backendService->OnInitDataReceived.RemoveAll(this);
        backendService->OnRoundResultReceived.RemoveAll(this);
        backendService->OnErrorOccurred.RemoveAll(this);
        backendService->OnBalanceSyncReceived.RemoveAll(this);
        backendService->OnOutcomeUnknown.RemoveAll(this);
    }
}

void GameManager::AttachControls() {
    UIManager& ui = *uiManager;
    ui.OnSpinClicked.Add(this, &GameManager::HandleSpinClicked);
    ui.OnStopClicked.Add(this, &GameManager::HandleStopClicked);
    ui.OnBetIncreaseClicked.Add(this, [this] { HandleBetStep(+1); });
    ui.OnBetDecreaseClicked.Add(this, [this] { HandleBetStep(-1); });
    ui.OnBetMaxClicked.Add(this, &GameManager::HandleBetMaxClicked);
    ui.OnBetAmountSelected.Add(this, &GameManager::HandleBetAmountSelected);
    ui.OnAnteBetToggled.Add(this, &GameManager::HandleAnteBetToggled);
    ui.OnBuyFeatureRequested.Add(this, &GameManager::HandleBuyBonusRequested);
    ui.OnBuyFeatureConfirmed.Add(this, &GameManager::HandleBuyBonusConfirmed);
    ui.OnAutoplayStarted.Add(this, &GameManager::HandleAutoplayStarted);
    ui.OnAutoplayStopped.Add(this, &GameManager::HandleAutoplayStopped);
    ui.OnQuickSpinChanged.Add(this, [this](bool on) { gridView->SetQuickSpinMode(on); });
    ui.OnBatterySaverChanged.Add(this, &GameManager::ApplyFrameRateSettings);
    ui.OnAmbientMusicChanged.Add(this,
                                 [](bool on) { WithAudio([on](AudioManager& audio) { audio.SetMusicEnabled(on); }); });
    ui.OnSoundFxChanged.Add(this, [](bool on) { WithAudio([on](AudioManager& audio) { audio.SetSfxEnabled(on); }); });
    // The switch is only stored: PlayRoundSequence reads it afresh when free spins are won, so a
    // change holds from the next series on.
    ui.OnIntroScreenChanged.Add(this, [](bool on) { Preferences::SetInt("settings_intro_screen", on ? 1 : 0); });
    gridView->OnScatterAnticipationTriggered.Add(this, [this](int) {
        uiManager->SetStatusMessage("🍭 3 SCATTERS! LOOKING FOR 4TH... 🍭");
        WithAudio([](AudioManager& audio) { audio.PlayTensionBuilder(); });
    });
}

// Without stored values, quick spin and battery saver start off, music and effects on.
void GameManager::ApplyInitialSettings() {
    gridView->SetQuickSpinMode(Setting("settings_quick_spin", 0));
    ApplyFrameRateSettings(Setting("settings_battery_saver", 0));
    const bool music = Setting("settings_ambient_music", 1);
    const bool effects = Setting("settings_sound_fx", 1);
    WithAudio([music, effects](AudioManager& audio) {
        audio.SetMusicEnabled(music);
        audio.SetSfxEnabled(effects);
    });
}

void GameManager::ApplyFrameRateSettings(bool batterySaver) {
    // The rate is kept in the field because Update compares the cap in force with it on each
    // frame; setting the cap alone would be undone there.
    targetFrameRate = batterySaver ? 30 : 60;
    Application::SetFrameCap(this, targetFrameRate);
}

// The launcher sets its own rate once the game is entered; the game's holds for as long as the game runs.
void GameManager::Update() {
    if (Application::FrameCap() != targetFrameRate) Application::SetFrameCap(this, targetFrameRate);
}

void GameManager::UpdateHUD(bool spinning) {
    uiManager->UpdateHUD(session.Balance, session.BetAmount, session.IsAnteBetActive, spinning);
    // This must follow the call above, which writes the balance: the other way round, the doubtful
    // figure would stand.
    if (session.IsBalanceInDoubt) mainView->ClearBalance();
}

void GameManager::PushBetConfigToUI() {
    uiManager->SetFeatureMultipliers(session.AnteBetMultiplier, session.BuyFeatureCostMultiplier);
    uiManager->paytable = session.Payouts;
    // Start calls this whether or not an init has brought the bets, so the limits wait until there
    // is a list to take them from.
    if (session.HasBets()) uiManager->UpdateBetLimits(session.MinBet(), session.MaxBet());
}

// The server

void GameManager::HandleInitDataReceived(const InitPayload& payload) {
    // The list is checked before anything is stored, so an init without bets leaves the earlier
    // bets, balance and payouts as they were.
    if (payload.AvailableBets.empty()) return HandleErrorOccurred("Failed to read game data from server.");
    session.AvailableBets = payload.AvailableBets;
    session.Balance = payload.Balance;
    session.IsBalanceInDoubt = false;
    // The index counts in the list just received, so the list has to be stored first.
    session.SelectBetIndex(payload.DefaultBetIndex);
    session.Payouts = payload.Payouts;
    session.AnteBetMultiplier = payload.AnteBetMultiplier;
    session.BuyFeatureCostMultiplier = payload.BuyFeatureCostMultiplier;
    session.MaxWinMultiplier = payload.MaxWinMultiplier;
    // Only an init that finds the game still initializing moves the state; one that comes in the
    // middle of a round leaves the round its state.
    if (session.State == GameState::Initializing) session.State = GameState::Idle;
    PushBetConfigToUI();
    // During a round the balance may already hold its win, and the round shows its own readouts until its end, which
    // shows the newest balance; the spin button stays with the round.
    if (session.State != GameState::Idle) {
        // The new balance has replaced the one the stake was taken from, so an error later in this
        // round must not add that stake to it.
        lastDeductedSpinCost = 0;
        return;
    }
    UpdateHUD(false);
}

void GameManager::HandleBalanceSync(double balance) {
    // The server's balance stands in for the local one, debit and all: a spin that fails after it has no stake of
    // its own to give back.
    lastDeductedSpinCost = 0;
    session.Balance = balance;
    session.IsBalanceInDoubt = false;
    UpdateHUD(session.State != GameState::Idle);
}

void GameManager::HandleErrorOccurred(const std::string& text) {
    // The stake is given back once. From a balance of 10, a stake of 2 leaves 8; the error makes
    // it 10 again and sets the stake to 0, so a second error adds nothing.
    if (lastDeductedSpinCost > 0) session.Balance += std::exchange(lastDeductedSpinCost, 0);
    WithAudio([](AudioManager& audio) {
        audio.StopReelSpinLoop();
        audio.StopTensionBuilder();
    });
    // Autoplay ends while the state still tells of the round, so a stoppable round is asked to
    // stop as well. The idle bar is set further down, after the stopping state this may have
    // shown.
    if (session.IsAutoplaying) StopAutoplay();
    // An error before the first good init leaves the state at Initializing, from which a later
    // init can still bring the game to Idle.
    if (session.State != GameState::Initializing) session.State = GameState::Idle;
    mainView->HideTopTumbleWinBanner(false);
    mainView->SetIdleBottomBarState();
    UpdateHUD(false);
    // Free spins stand still after an error until the player asks for the next one.
    if (session.IsInFreeSpins && session.RemainingFreeSpins > 0) mainView->SetFreeSpinsIdle(true);
    // The text comes last because ending autoplay writes an empty status, which would wipe it.
    ShowReason(text);
}

void GameManager::HandleRoundResultReceived(const RoundResult& result) {
    lastDeductedSpinCost = 0;
    // A balance above zero is taken as it stands. Otherwise the win is added to the local balance,
    // which has already paid the stake: 100 less a stake of 2 is 98, and a win of 5 makes 103.
    // That sum rests on the local figure, so it does not lift a doubt about the balance.
    session.Balance = result.PlayerBalance > 0 ? result.PlayerBalance : session.Balance + result.FinalWinAmount;
    if (result.PlayerBalance > 0) session.IsBalanceInDoubt = false;
    if (enableSpinDebugLogs) LogResult(result);
    // The routine takes the result by value: it runs on over many frames, long after the reference
    // given to this handler may have ended.
    roundSequence = StartRoutine(PlayRoundSequence(result));
}

// The controls

void GameManager::HandleSpinClicked() {
    if (!session.IsIdle()) return;
    if (session.IsInFreeSpins && session.RemainingFreeSpins > 0) {
        // The series goes on after an error: the next free spin, without a debit.
        mainView->SetFreeSpinsIdle(false);
        session.State = GameState::Spinning;
        // Free spins are sent with ante and purchase off, whatever the ante switch shows.
        return SendSpinRequest(session.BetAmount, false, false);
    }
    // The bet is held in single precision: 0.2 as 0.2000000030, which a balance of 0.20 is to pay all the same.
    const double cost = RoundHalfAway(session.EffectiveBet(), 6);
    if (session.Balance < cost && !session.IsInFreeSpins) {
        // Autoplay ends first, so that its own empty status does not wipe the reason it ended.
        if (session.IsAutoplaying) StopAutoplay();
        ShowReason("INSUFFICIENT BALANCE");
        mainView->UpdateSpinButtonVisuals();
        return;
    }
    // The state changes before the request goes out. A second press then finds the game busy, and
    // an error raised from within the request can set Idle without being overwritten here.
    session.State = GameState::Spinning;
    SendSpinRequest(session.BetAmount, session.IsAnteBetActive, false);
}

void GameManager::HandleStopClicked() {
    if (session.IsRoundStoppable()) RequestStop();
}

void GameManager::HandleBetStep(int delta) {
    if (!session.IsIdle() || !session.HasBets()) return;
    // A step that changes nothing is silent on the way down and plays the maximum sound on the way
    // up; the readouts need no update then.
    if (session.StepBet(delta)) {
        WithAudio([](AudioManager& audio) { audio.PlayBetPlusMinus(); });
        UpdateHUD(false);
    } else if (delta > 0) {
        WithAudio([](AudioManager& audio) { audio.PlayMaxBetReached(); });
    }
}

void GameManager::HandleBetMaxClicked() {
    if (!session.IsIdle() || !session.HasBets()) return;
    session.SelectMaxBet();
    WithAudio([](AudioManager& audio) { audio.PlayMaxBetReached(); });
    UpdateHUD(false);
}

void GameManager::HandleBetAmountSelected(double bet) {
    if (!session.IsIdle()) return;
    session.SelectCustomBet(bet);
    UpdateHUD(false);
}

void GameManager::HandleAnteBetToggled() {
    if (!session.IsIdle()) return;
    session.IsAnteBetActive = !session.IsAnteBetActive;
    WithAudio([](AudioManager& audio) { audio.PlayButton(); });
    mainView->SetAnteBetState(session.IsAnteBetActive);
    UpdateHUD(false);
}

void GameManager::HandleBuyBonusRequested() {
    // The panel stays shut while the ante bet is on. The balance is not looked at here but when
    // the purchase is confirmed.
    if (session.IsIdle() && !session.IsAnteBetActive) uiManager->OpenBuyFeatureModal(session.BetAmount, 10);
}

void GameManager::HandleBuyBonusConfirmed() {
    if (!session.IsIdle()) return;
    if (session.Balance < RoundHalfAway(session.BuyFeatureCost(), 6))
        return ShowReason("INSUFFICIENT BALANCE FOR BUY FEATURE");
    session.State = GameState::Spinning;
    SendSpinRequest(session.BetAmount, false, true);
}

void GameManager::HandleAutoplayStarted(int rounds) {
    if (!session.IsIdle()) return;
    session.IsAutoplaying = true;
    // The count must stand before the spin is started, since SendSpinRequest shows it. It is
    // lowered at the end of a round, not here: 10 rounds show 10 during the first and 9 during the
    // second.
    session.RemainingAutoplaySpins = rounds;
    uiManager->SetAutoplayState(true, rounds);
    HandleSpinClicked();
}

// Reached from the player's button and, through StopAutoplay, from errors, a short balance, the
// start of free spins and the last autoplay round. A round that can still be stopped is cut short
// along with the series.
void GameManager::HandleAutoplayStopped() {
    session.IsAutoplaying = false;
    session.RemainingAutoplaySpins = 0;
    if (session.IsRoundStoppable()) RequestStop();
    uiManager->SetAutoplayState(false, 0);
}

void GameManager::StopAutoplay() { HandleAutoplayStopped(); }

void GameManager::ShowReason(const std::string& text) {
    // The text is remembered so that the next spin can take away exactly this message and leave
    // any other status standing.
    reason = text;
    uiManager->SetStatusMessage(text);
}

void GameManager::SendSpinRequest(double bet, bool ante, bool bonusBuy) {
    // A stop asked for in the last round must not cut this one short. Callers have already set the
    // state to Spinning and, for a paid spin, checked the balance; neither is checked here.
    gridView->ResetSlamStop();
    // The reason an earlier spin was refused or failed does not stand over this one, which may well succeed. What the
    // last round told of its tumbles, scatters and multipliers stands until this one tells its own.
    if (!reason.empty() && uiManager->StatusMessage() == reason) uiManager->SetStatusMessage("");
    reason.clear();
    // The cost is rounded to the same six places as in the checks before it, so what is taken
    // matches what was compared: 0.2000000030 becomes 0.2.
    const double cost = RoundHalfAway(session.GetSpinCost(bet, ante, bonusBuy), 6);
    int counter = 0;
    // A free spin takes no stake and leaves none to give back, and the counter shows the free
    // spins left instead of the autoplay rounds.
    if (session.IsInFreeSpins) {
        lastDeductedSpinCost = 0;
        counter = session.RemainingFreeSpins;
    } else {
        session.Balance -= cost;
        lastDeductedSpinCost = cost;
        counter = session.RemainingAutoplaySpins;
    }
    mainView->SetSpinStartedState(session.IsAutoplaying, counter);
    // This follows the debit, so the balance is shown with the stake already gone.
    UpdateHUD(true);
    if (enableSpinDebugLogs) LogRequest(bet, session.IsInFreeSpins ? 0 : cost, ante, bonusBuy);
    WithAudio([](AudioManager& audio) { audio.PlayReelSpinLoop(); });
    // The request comes last, so that an answer or error raised from within it finds the debit and
    // the spinning display in place.
    backendService->RequestSpin(session.BetIndex, bet, ante, bonusBuy, session.IsInFreeSpins);
}

void GameManager::RequestStop() {
    WithAudio([](AudioManager& audio) {
        audio.StopReelSpinLoop();
        audio.StopTensionBuilder();
    });
    // The state is left alone: PlayRoundSequence still goes through its remaining steps and sets
    // the state at its end.
    uiManager->SetStoppingState();
    gridView->RequestSlamStop();
}

// The round

Routine GameManager::PlayRoundSequence(RoundResult result) {
    // The steps follow one another, each waiting for the one before: drop, tumbles, multipliers,
    // celebration, free spins, payment. The balance was settled before the routine began, so a
    // step here changes what is shown and the state, not the money, until the next spin is sent.
    GridView& grid = *gridView;
    MainView& view = *mainView;
    UIManager& ui = *uiManager;
    session.State = GameState::DroppingInitial;
    WithAudio([](AudioManager& audio) { audio.StopTensionBuilder(); });
    view.HideTopTumbleWinBanner(true);
    co_await grid.PlayInitialDropSequence(result.InitialMatrix, result.MultiplierBombs);

    // The drop can start the tension sound through the grid's anticipation event, so it is stopped
    // again after the drop, now together with the reel loop.
    WithAudio([](AudioManager& audio) {
        audio.StopReelSpinLoop();
        audio.StopTensionBuilder();
    });
    // The count of scatters only decides this message and its pause. Whether free spins begin is
    // read from the result's own flag further down.
    if (result.ScatterCount >= 4) {
        uiManager->SetStatusMessage(fmt::format("⭐ {} SCATTERS HIT! ⭐", result.ScatterCount));
        co_await Wait(Wait04);
    }

    session.State = GameState::TumblingDown;
    // The server caps the round's win and sends its tumbles as they fell: a running figure stops at the payment.
    const auto paid = [&result](double win) { return std::min(win, result.FinalWinAmount); };
    // The sum itself is not capped, only what is shown of it. With a payment of 100 and tumbles of
    // 60 and 70, the readout goes from 60 to 100 while the sum stands at 130.
    double runningWin = 0;
    for (std::size_t index = 0; index < result.TumbleSteps.size(); ++index) {
        const TumbleStep& step = result.TumbleSteps[index];
        runningWin += step.StepWinAmount;
        int count = 0;
        double payout = 0;
        std::string detail;
        SymbolType symbol = SymbolType::Banana;
        // Only the step's first win is shown in detail, though the step's amount covers all of
        // them. Without a win the count stays 0, so no sprite is looked up and the symbol set
        // above is never shown.
        if (!step.Wins.empty()) {
            const SymbolWin& first = step.Wins.front();
            payout = first.WinAmount;
            symbol = first.Symbol;
            count = first.Count;
            detail = fmt::format("{}X {} PAYS {}", count, ToUpper(SymbolName(symbol)), FormatFixed(payout, 2));
        }
        uiManager->SetStatusMessage(fmt::format("TUMBLE #{} WIN: {}", index + 1, FormatFixed(step.StepWinAmount, 2)));
        // While the symbols tumble the banner appears in free spins only; a base round first shows
        // it when its multipliers are counted.
        if (session.IsInFreeSpins && runningWin > 0) view.ShowTopTumbleWinBanner(paid(runningWin));
        view.SetTumbleStepWin(paid(runningWin), count >= 1 ? grid.GetSymbolSprite(symbol) : nullptr, count, payout,
                              detail);
        co_await grid.PlayTumbleStepSequence(step, result.MultiplierBombs);
    }

    // Bombs count only on a round that has won something; without a win the whole step is passed
    // over.
    if (!result.MultiplierBombs.empty() && runningWin > 0) {
        session.State = GameState::EvaluatingMultipliers;
        uiManager->SetStatusMessage(fmt::format("💣 MULTIPLIERS ACTIVATED: {}X!", result.TotalMultiplier));
        view.ShowTopTumbleWinBanner(paid(runningWin));
        co_await grid.PlayMultiplierBombRevealSequence(
            result.MultiplierBombs, [this, runningWin](int multiplier, Vec2 where, int running) {
                // The flight runs as a routine of the main view and nothing here waits for it, so
                // the reveal need not stand still for each bomb.
                mainView->StartRoutine(mainView->AnimateBombMultiplierFlyUp(where, multiplier, runningWin, running));
            });
        // The final amount is the server's and is not worked out here: 30 times 10 would be 300,
        // but a payment capped at 250 has to end at 250.
        co_await view.FinalizeTumbleWinMultipliers(runningWin, result.TotalMultiplier, result.FinalWinAmount);
        view.SetWin(result.FinalWinAmount);
        co_await Wait(Wait05);
    }

    // The session holds the bet in single precision, 0.2 as 0.2000000030; the win is a multiple of its decimal.
    const double effectiveBet = RoundHalfAway(session.EffectiveBet(), 6);
    // The higher mark is tested first, since a win that reaches it reaches the lower one too. With
    // an effective bet of 0.2 the marks lie at 4.00 and 0.40.
    if (ReachesMultiple(result.FinalWinAmount, 20, effectiveBet)) {
        ui.ShowWinCelebration("MEGA WIN!", result.FinalWinAmount, 3.5f);
        co_await WaitForWinCelebration(3.5f);
    } else if (ReachesMultiple(result.FinalWinAmount, 2, effectiveBet)) {
        ui.ShowWinCelebration("NICE WIN!", result.FinalWinAmount, 3.0f);
        co_await WaitForWinCelebration(3.0f);
    }

    if (result.TriggeredFreeSpins && !session.IsInFreeSpins) {
        // The counts are set before the first wait, so the display and the intro below read the
        // new series. The round that wins the series takes this branch only, so its own win does
        // not enter the series' sum.
        BeginFreeSpins(result);
        co_await grid.PlayScatterCelebrationSequence();
        view.SetFreeSpinsDisplay(true, session.RemainingFreeSpins);
        if (Setting("settings_intro_screen", 1)) {
            ui.ShowFreeSpinsIntro(session.TotalFreeSpinsAwarded);
            co_await Wait(Wait20);
        }
    } else if (session.IsInFreeSpins) {
        // The pause is for the outro, which AdvanceFreeSpins shows only when it returns true, at
        // the end of the series.
        if (AdvanceFreeSpins(result)) co_await Wait(Wait20);
    }

    if (result.FinalWinAmount > 0) {
        view.SetWin(result.FinalWinAmount);
        co_await Wait(session.IsAutoplaying ? Wait04 : Wait10);
    }

    const bool goesOn = session.IsInFreeSpins && session.RemainingFreeSpins >= 1;
    // Between two free spins the state goes straight to Spinning and never rests at Idle, so the
    // idle checks of the controls turn a press away during the pause.
    session.State = goesOn ? GameState::Spinning : GameState::Idle;
    view.HideTopTumbleWinBanner(false);
    view.SetIdleBottomBarState();
    UpdateHUD(false);

    if (!goesOn && session.IsAutoplaying) {
        // The round just played is counted off here: 3 becomes 2 and the series goes on, 1 becomes
        // 0 and it ends.
        if (--session.RemainingAutoplaySpins <= 0) {
            StopAutoplay();
            co_return;
        }
        ui.SetAutoplayState(true, session.RemainingAutoplaySpins);
        co_await Wait(Wait05);
        // The player may have ended autoplay during the pause, so it is asked again. The spin goes
        // the way of a press, which checks the state and the balance once more.
        if (session.IsAutoplaying) HandleSpinClicked();
    } else if (goesOn) {
        co_await Wait(Wait06);
        ui.CloseCurrentPanel();
        // This goes past HandleSpinClicked, whose idle check would refuse it because the state is
        // already Spinning.
        SendSpinRequest(session.BetAmount, false, false);
    }
}

Routine GameManager::WaitForWinCelebration(float seconds) {
    float elapsed = 0;
    // The wait ends with the time or with the closing of the celebration, whichever comes first,
    // so closing it early moves the round on.
    while (elapsed < seconds && uiManager->IsWinCelebrationOpen()) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
    }
}

void GameManager::BeginFreeSpins(const RoundResult& result) {
    // Autoplay ends for good here; nothing takes it up again after the free spins.
    if (session.IsAutoplaying) StopAutoplay();
    session.IsInFreeSpins = true;
    session.AccumulatedFreeSpinsWin = 0;
    session.RemainingFreeSpins = result.RemainingFreeSpins;
    // An award below 1 is taken as 10. This touches only the total, which the intro shows; the
    // spins left are the server's number.
    session.TotalFreeSpinsAwarded = result.FreeSpinsAwarded < 1 ? 10 : result.FreeSpinsAwarded;
    WithAudio([](AudioManager& audio) {
        audio.PlayScatterCelebration();
        audio.PlayFeatureBg();
    });
}

// Books one free spin and returns true when it was the last. Spins won again raise the total, 10
// and 5 making 15, while the number left is taken from the result and not counted down here.
bool GameManager::AdvanceFreeSpins(const RoundResult& result) {
    if (result.TriggeredFreeSpins && result.FreeSpinsAwarded > 0)
        session.TotalFreeSpinsAwarded += result.FreeSpinsAwarded;
    session.RemainingFreeSpins = result.RemainingFreeSpins;
    session.AccumulatedFreeSpinsWin += result.FinalWinAmount;
    mainView->SetFreeSpinsDisplay(session.RemainingFreeSpins > 0, session.RemainingFreeSpins);
    if (session.RemainingFreeSpins >= 1) return false;
    session.IsInFreeSpins = false;
    WithAudio([](AudioManager& audio) { audio.StopFeatureBg(); });
    uiManager->ShowFreeSpinsOutro(session.AccumulatedFreeSpinsWin > 0 ? session.AccumulatedFreeSpinsWin
                                                                      : result.FinalWinAmount);
    // Cleared only now, because the outro above still reads it.
    session.AccumulatedFreeSpinsWin = 0;
    return true;
}

// The balance logged is the one after the debit, and the caller passes a cost of 0 for a free
// spin.
void GameManager::LogRequest(double bet, double cost, bool ante, bool bonusBuy) const {
    Log::Info("[GameManager] Spin: bet {:.2f}, cost {:.2f}, ante {} (x{}), buy {} (x{}), free spins left {}, "
              "balance {:.2f}",
              bet, cost, ante ? "on" : "off", session.AnteBetMultiplier, bonusBuy ? "yes" : "no",
              session.BuyFeatureCostMultiplier, session.RemainingFreeSpins, session.Balance);
}

// The balance logged is the session's, already settled by HandleRoundResultReceived, and not the
// figure as the server sent it.
void GameManager::LogResult(const RoundResult& result) const {
    std::string summary = fmt::format(
        "[GameManager] Result: win {:.2f}, balance {:.2f}, {}, scatters {}{}, tumbles "
        "{}, multiplier x{} from {} bombs",
        result.FinalWinAmount, session.Balance,
        result.IsFreeSpin ? fmt::format("free spin ({} left)", result.RemainingFreeSpins) : std::string("base game"),
        result.ScatterCount,
        result.TriggeredFreeSpins ? fmt::format(", {} free spins", result.FreeSpinsAwarded) : std::string(),
        result.TumbleSteps.size(), result.TotalMultiplier, result.MultiplierBombs.size());
    for (std::size_t index = 0; index < result.TumbleSteps.size(); ++index) {
        const TumbleStep& step = result.TumbleSteps[index];
        summary += fmt::format("\n  tumble {}: {:.2f}", index + 1, step.StepWinAmount);
        for (const SymbolWin& win : step.Wins)
            summary += fmt::format(" | {} x{} = {:.2f}", SymbolName(win.Symbol), win.Count, win.WinAmount);
    }
    for (const BombMultiplierInfo& bomb : result.MultiplierBombs)
        summary += fmt::format("\n  bomb x{} at column {}, row {}", bomb.MultiplierValue, bomb.Position.Column,
                               bomb.Position.Row);
    // The summary is passed as an argument and not as the format, so a brace in it would be
    // printed as it stands.
    Log::Info("{}", summary);
}

} // namespace Platform::Games::SL_TOKRA
