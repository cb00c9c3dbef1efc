#include "SunSlot.h"

namespace Platform::Games::SL_MUFR {

SunSlot::SunSlot(const Cabinet& cabinet, SlotOptions options, CryptControls crypt)
    : SlotBehaviour(cabinet, std::move(options)), crypt(std::move(crypt)) {
    bets = std::make_unique<Bets>(*this);
    winLines = std::make_unique<Lines>(*this);
    runs = std::make_unique<Runs>(*this);
}

void SunSlot::Awake() {
    SlotBehaviour::Awake();
    crypt.AutoStartPlus_Button->onClick.Add(this, [this] { StepAutoSpinCount(1); });
    crypt.AutoStartMinus_Button->onClick.Add(this, [this] { StepAutoSpinCount(-1); });
    crypt.BetOne_button->onClick.Add(this, [this] { bets->ChangeBet(true); });
    session->onTakenError.Add(this, [this](const std::string&) { ForceStopForLowBalance(); });
    // Every tier, and the jackpot, sounds the same fanfare.
    ui->winPopup->onOpening.Add(this, [this] { audio->Play("megawin"); });
    graves = PickBonus::Build(*features, *session, *audio,
                              {.name = "GraveBonus",
                               .heading = "THE SUNKEN GRAVES",
                               .hint = "Dig one grave at a time: each holds a prize, until one holds nothing",
                               .itemName = "Grave",
                               .item = "grave",
                               .opened = "grave-open",
                               .itemSize = {200, 200},
                               .spacing = {400, 250},
                               .itemsAt = {0, -20},
                               .shake = PickShake::Circle,
                               // A prize lies on a plate; "GAME OVER" stands bare.
                               .prizePlate = true,
                               .overDrop = 0.5f,
                               // Any payout at all is a prize; only 0 ends the bonus.
                               .paysFrom = std::numeric_limits<double>::min()},
                              {// Each answer is shown on the reels' texts as it comes.
                               .Answered =
                                   [this](const PickAnswer& answer) {
                                       result.winAmount = answer.winAmount;
                                       ShowBalance(answer.balance);
                                       ShowWin(answer.winAmount);
                                   },
                               .WriteBack = [this](const PickAnswer& answer) { result.winAmount = answer.winAmount; }});
    gamble = Offering(GambleController::Build(*features, *crypt.Gamble_Button, *session, *audio, CollectingHost(),
                                              {.heading = "DOUBLE AT DUSK",
                                               .hint = "A card higher than the dealer's doubles your win",
                                               .loading = CardGamble::LoadingOrder::CardsUnderCover,
                                               .drainsFirst = true}));
    ForgetAutoSpinCount();
    ui->AddBonusExit(*features->Find("GraveBonus/BonusGame"));
    ui->AddGambleExit(*features->Find("CardGamble/GambleGame"));
}

// The table goes as the win is collected, but the controls come back only with the collect's answer, or its failure,
// as the slot is settled once more: a spin pressed before it would be checked against a balance without the win, and
// its answer would arrive in the middle of that spin.
CardGamble::GambleHost SunSlot::CollectingHost() {
    CardGamble::GambleHost host = CardGambleHost();
    host.Payload = [this, payload = host.Payload](std::string_view event) {
        if (event == "collect") {
            collecting = true;
            SetGameInputLocked(true);
        }
        return payload(event);
    };
    host.updateBalance = [this, settle = host.updateBalance] {
        settle();
        if (std::exchange(collecting, false)) SetGameInputLocked(false);
    };
    return host;
}

// The crypt's buttons are locked with the template's group; auto spin needs a count.
void SunSlot::Update() {
    const bool free = controls.TBetPlus_Button->IsInteractable();
    const bool last = AutoSpinCounter == int(AutoSpinsValue.size()) - 1;
    crypt.BetOne_button->SetInteractable(free);
    crypt.AutoStartPlus_Button->SetInteractable(free && !last);
    crypt.AutoStartMinus_Button->SetInteractable(free && AutoSpinCounter > 0);
    controls.AutoSpin_Button->SetInteractable(free && AutoSpinNum > 0);
}

// The opening total bet shows three decimals; every change after it two.
void SunSlot::Bets::ShowFirstTexts() { slot.controls.TotalBet_text->SetText(FormatNumber(TotalBet(), "F3")); }

// Symbol "0" pays for the first two cards, symbol "4" for the next four; the bonus and the jackpot are described.
void SunSlot::Bets::RefreshPays() {
    const std::vector<Symbol>& symbols = slot.initialData.symbols;
    const auto texts = [this](int from, int to, const std::string& text) {
        for (int index = from; index <= to && index < int(slot.crypt.SymbolsText.size()); ++index)
            slot.crypt.SymbolsText[index]->SetText(text);
    };
    for (std::size_t index = 0; index < symbols.size() && index < slot.crypt.SymbolsText.size(); ++index) {
        const Symbol& symbol = symbols[index];
        if (symbol.name == "0") texts(0, 1, PayText(symbol, std::nullopt));
        else if (symbol.name == "4") texts(2, 5, PayText(symbol, std::nullopt));
    }
    for (const Symbol& symbol : symbols) {
        if (EqualsIgnoreCase(symbol.name, "BONUS")) slot.crypt.BonusDesc_text->SetText(symbol.description);
        else if (EqualsIgnoreCase(symbol.name, "JACKPOT")) texts(6, 6, symbol.description);
    }
}

void SunSlot::StepAutoSpinCount(int step) {
    audio->PlayButtonAudio();
    AutoSpinCounter = std::clamp(AutoSpinCounter + step, 0, int(AutoSpinsValue.size()) - 1);
    AutoSpinNum = AutoSpinsValue.at(AutoSpinCounter);
    crypt.AutoSpin_Text->SetText(std::to_string(AutoSpinNum));
}

void SunSlot::ForgetAutoSpinCount() {
    AutoSpinCounter = 0;
    AutoSpinNum = 0;
    crypt.AutoSpin_Text->SetText("0");
}

void SunSlot::Runs::AutoSpin() {
    if (slot.AutoSpinNum < 1) return;
    RunsOf::AutoSpin();
}

// However auto spin ends, the chosen count is forgotten.
void SunSlot::Runs::StopAutoSpin() {
    RunsOf::StopAutoSpin();
    slot.ForgetAutoSpinCount();
}

void SunSlot::ForceStopForLowBalance() {
    Log::Warning("Low balance error detected — stopping spin loop instead of exiting");
    LiftWinSoundGuard();
    runs->StopAutoSpin();
    // A spin that waits for its answer ends as a failed round: the reels land and the server's balance shows.
    session->FailRequests("low balance");
    ui->LowBalPopup();
}

Routine SunSlot::Round() {
    if (IsAutoSpin()) crypt.AutoSpin_Text->SetText(std::to_string(--AutoSpinNum));
    // However the round ends, the sun stops with it.
    struct SunDown {
        Ref<ImageAnimation> sun;
        ~SunDown() {
            if (sun) sun->StopAnimation();
        }
    } const sunDown{crypt.Sun_Anim};
    crypt.Sun_Anim->StartAnimation();
    co_await SlotBehaviour::Round();
}

SpinResult SunSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadWins(message);
    read.jackpot = Required<Jackpot>(message, "jackpot");
    read.bonusStop = ReadTriggeredBonus(message);
    return read;
}

// Each winning cell is boxed in its line's colour; a cell on several lines takes the last one's.
void SunSlot::Lines::CheckPayoutLineBackend() {
    LinesOf::CheckPayoutLineBackend();
    if (slot.result.winAmount <= 0) return;
    for (const Win& win : slot.result.wins) {
        const Color color = slot.crypt.lineColors.at(Wrap(win.line, int(slot.crypt.lineColors.size())));
        for (const Cell cell : slot.PayCalculator->CellsOf(win.line, win.positions.size()))
            slot.reels->At(cell).SetBoxColor(color);
    }
}

Routine SunSlot::Tail() {
    // Each winning line past the first holds the next spin of auto spin a second longer. The pause is chosen on the
    // reels' own win, before the graves can change the round's.
    spinPause = result.winAmount > 0 ? std::max(float(result.wins.size()) - 1, 0.0f) : 0.2f;
    crypt.Sun_Anim->StopAnimation();
    winLines->CheckPayoutLineBackend();
    if (result.jackpot.isTriggered) winLines->AnimateSymbol(jackpotSymbol);
    if (IsBonusTriggered()) winLines->AnimateSymbol(bonusSymbol);
    Settle();
    // The win of a bonus spin shows as the graves open.
    if (IsBonusTriggered()) ShowWin(0, options.clearedWinFormat);
    co_await Wait(0.5f);
    if (result.jackpot.isTriggered) co_await ui->winPopup->PopulateWin(WinTier::Jackpot, result.jackpot.amount);
    if (IsBonusTriggered()) {
        ShowWin(result.winAmount);
        co_await graves->StartBonus(BetCounter);
        Settle();
    } else if (!result.jackpot.isTriggered) {
        co_await awards->CheckWinPopups();
    }
    if (IsAutoSpin()) co_await Wait(IsTurboOn ? 0.2f : 1);
    else if (result.winAmount > 0) gamble->Offer();
}

float SunSlot::PauseAfterRound(bool failed) const { return failed ? 0.2f : spinPause; }

} // namespace Platform::Games::SL_MUFR
