// The controls and the init. SpinChain.cpp has the spins.

#include "kit/slot_controller/GameManager.h"

#include "kit/slot_controller/TextFormatter.h"

namespace Kit::Controller {
namespace {

const auto managerInfo =
    Reflect<GameManager>("Kit.Controller", "GameManager").Field("IsAtRest", &GameManager::IsAtRest);

} // namespace

GameManager::GameManager(const Cabinet& cabinet, SlotController& reels, SpinOptions options)
    : options(std::move(options)), session(cabinet.session), doubt(cabinet.doubt), audio(cabinet.audio),
      state(cabinet.state), ui(cabinet.ui), hud(cabinet.hud), reels(reels) {
    session->OnInit<Json>(this, [this](const Json& message) {
        const InitData data = ReadMessage<InitData>(message);
        initMessage = message;
        // An init that carries a balance is the server's word on one that was in doubt.
        if (session->BalanceIn(message)) doubt->End();
        TakeInit(data);
    });
}

void GameManager::Start() {
    BindSpinButtons();
    SetButton(*hud.AutoSpinStop_Button, [this] { autoSpins->Stop(); });
    SetButton(*hud.TotalBetMinus_Button, [this] { bets->Step(false); }, options.betMinusSound);
    SetButton(*hud.TotalBetPlus_Button, [this] { bets->Step(true); }, options.betPlusSound);
    SetButton(*hud.TurboON_Button, [this] { ToggleTurboMode(); });
    SetButton(*hud.TurboOFF_Button, [this] { ToggleTurboMode(); });
    SetButton(*hud.StopSpin_Button, [this] {
        state->immediateStop = true;
        if (options.stopPressHides) ShowStopButton(false);
        else hud.StopSpin_Button->SetInteractable(false);
    });
    session->onBalanceSync.Add(this, [this](double balance) { shownBalance.OnSync(balance); });
    session->onLost.Add(this, [this] { OnLinkLost(); });
    doubt->onBegun.Add(this, &GameManager::TellUnreadRound);
    ui->OnLowBalConfirm.Add(this, [this] {
        if (IsIdle()) ToggleButtonGrp(true);
    });
    if (!initiated) ToggleButtonGrp(false);
}

void GameManager::BindSpinButtons() {
    SetButton(*hud.SlotStart_Button, [this] { ExecuteSpin(); });
    SetButton(*hud.AutoSpin_Button, [this] { autoSpins->Start(-1); });
}

void GameManager::SetButton(Button& button, std::function<void()> action, std::string sound) {
    ui->SetButton(button, this, std::move(action), std::move(sound));
}

void GameManager::TakeInit(const InitData& data) {
    if (initiated && !options.takesLaterInit) {
        Log::Warning("Received init again; it is ignored");
        return TakeLaterInit(data);
    }
    Expect(!data.gameData.bets.empty(), "bets");
    Expect(!options.stakeIsPerLine || !data.gameData.lines.empty(), "lines");
    init = data;
    bets->Keep();
    if (initiated) {
        Log::Warning("Received init again");
        // The stored bets and balance are the new ones now, so the bar shows what the next spin stakes and is
        // tested against.
        bets->Show();
        TakeLaterInit(data);
        if (!IsIdle()) return;
        shownBalance.ShowServerBalance();
        if (hud.SlotStart_Button->IsInteractable()) ToggleButtonGrp(true);
        return;
    }

    InitGame(init.features);
    initiated = true;
    shownBalance.ShowServerBalance();
    bets->Show();
    ToggleButtonGrp(true);
    if (!bets->Covered()) shownBalance.WarnOfLowBalance();
    if (session->Options().entering == Entering::ByGame) session->ReportEntered();
}

bool GameManager::IsIdle() const {
    return initiated && !state->isSpinning && !state->isAutoSpin && !autoSpins->IsRunning();
}

const Symbol* GameManager::FindSymbol(std::string_view name) const {
    const std::vector<Symbol>& symbols = init.uiData.paylines.symbols;
    const auto found = std::ranges::find(symbols, name, &Symbol::name);
    return found == symbols.end() ? nullptr : &*found;
}

std::string GameManager::FormatMoney(double amount) const {
    return options.moneyDecimals ? FormatFixed(amount, *options.moneyDecimals) : TextFormatter::FormatMoney(amount);
}

void GameManager::ToggleButtonGrp(bool on) {
    for (const auto& button : {hud.SlotStart_Button, hud.AutoSpin_Button})
        if (button) button->SetInteractable(on);
    autoSpins->EnablePopup(on);
    if (options.spinLocksPaytable && hud.paytable_Button) hud.paytable_Button->SetInteractable(on);
    if (options.spinLocksTurbo)
        for (const auto& button : {hud.TurboON_Button, hud.TurboOFF_Button})
            if (button) button->SetInteractable(on);
    bets->Enable(on);
}

void GameManager::ToggleTurboMode() {
    state->turboMode = !state->turboMode;
    hud.ShowTurbo(state->turboMode);
}

// The reels may turn on behind the disconnection popup, but the balance there is one that the server holds: the last
// it gave, which is the answer's when the spin was answered.
void GameManager::OnLinkLost() {
    if (shownBalance.stakeOnShow) shownBalance.ShowServerBalance();
    // Nothing more is played once the link is given up: the run ends with the spin that is out, if any.
    if (state->isAutoSpin) autoSpins->End();
}

} // namespace Kit::Controller
