#include "GemSlot.h"

namespace Platform::Games::SL_WUPE {
namespace {

const SentDetaKeys dataKeys = {"betIndex", "Event", "index", "option"};

double Shown(const Label& text) { return ParseDouble(text.GetText()).value_or(0); }

} // namespace

GemSlot::GemSlot(const Cabinet& cabinet, SlotOptions options, Button& offer)
    : SlotBehaviour(cabinet, std::move(options)), offer(offer) {
    winLines = std::make_unique<Lines>(*this);
    runs = std::make_unique<Runs>(*this);
}

void GemSlot::Awake() {
    SlotBehaviour::Awake();
    gems = PickBonus::Build(*features, *session, *audio,
                            {.name = "GemBonus",
                             .heading = "BREAK THE GEMS",
                             .hint = "Each gem may hold a prize, until one holds none",
                             .itemName = "Gem",
                             .item = "gem",
                             .opened = "gem-broken",
                             .idle = "gem",
                             // A broken gem is gone; only its prize rises from where it was.
                             .opensAway = true,
                             .itemSize = {200, 200},
                             .spacing = {400, 215},
                             .itemsAt = {0, -40},
                             .keys = dataKeys,
                             .shake = PickShake::Sideways,
                             // Any payout above 0 is a prize.
                             .paysFrom = std::numeric_limits<double>::min(),
                             // The prize rises whole, over the heading from the top row, and goes at its top.
                             .riseHeight = 300,
                             .riseSeconds = 0.65f,
                             .prizeFormat = "",
                             .overText = "Game Over",
                             .totalFormat = "",
                             .totalStart = "0",
                             .overSeconds = 1.5f},
                            {.WriteBack = [this](const PickAnswer& answer) {
                                // The losing gem's win and balance are the round's.
                                result.winAmount = answer.winAmount;
                                currentBalance = answer.balance;
                                UpdateBalanceAndTotalWin();
                            }});
    // The requests carry the bet index, and the settled texts count up as a spin's do.
    CardGamble::GambleHost host = CardGambleHost();
    host.Payload = [this](std::string_view event) { return GamblePayload(event); };
    host.updateBalance = [this] { UpdateBalanceAndTotalWin(); };
    gamble = Offering(GambleController::Build(*features, *offer, *session, *audio, std::move(host),
                                              {.heading = "DOUBLE UP", .fillsFirst = true, .winFormat = "F3"}));
    ui->AddBonusExit(*features->Find("GemBonus/BonusGame"));
    ui->AddGambleExit(*features->Find("CardGamble/GambleGame"));
}

Json GemSlot::GamblePayload(std::string_view event) const {
    return Payload({.betIndex = BetCounter, .Event = std::string(event)});
}

// A stop that ends auto spin lets the round finish, and then offers that round's win.
void GemSlot::Runs::AutoSpin() {
    slot.audio->PlaySpinButtonAudio();
    RunsOf::AutoSpin();
}

void GemSlot::Runs::StopAutoSpin() {
    slot.audio->PlaySpinButtonAudio();
    const bool wasOn = slot.IsAutoSpin();
    RunsOf::StopAutoSpin();
    if (!wasOn) return;
    slot.StartRoutine([](GemSlot& slot) -> Routine {
        co_await slot.RoundEnd();
        if (!slot.IsAutoSpin() && !slot.IsSpinning() && slot.result.winAmount > 0)
            slot.gamble->ToggleGambleButton(true);
    }(slot));
}

// A press writes the win as 0.000 before the balance is checked, so a spin refused for it clears the last win too.
void GemSlot::Lines::ClearWins() {
    slot.BalanceTween.Kill(true);
    slot.WinTween.Kill(true);
    LinesOf::ClearWins();
}

SpinResult GemSlot::ReadResult(const Json& message) {
    SpinResult read = ReadSpin(message, reels->Shape());
    read.wins = ReadWins(message);
    read.bonusStop = ReadTriggeredBonus(message, {.key = "isTriggered"});
    return read;
}

// The winning cells light up; no line is drawn.
void GemSlot::Lines::CheckPayoutLineBackend() {
    if (slot.result.wins.empty()) return;
    slot.audio->PlayWLAudio("win");
    for (const Win& win : slot.result.wins) AnimateWin(win);
}

void GemSlot::UpdateBalanceAndTotalWin() {
    BalanceTween.Kill();
    WinTween.Kill();
    const auto balance = [this](double amount) { ShowBalance(amount); };
    const auto win = [this](double amount) { ShowWin(amount); };
    // A balance in doubt has no figure to count to.
    if (doubt->IsInDoubt()) ShowBalanceInDoubt();
    else BalanceTween = Tweens::Number(this, Shown(*controls.Balance_text), session->AnswerBalance(), 0.5f, balance);
    WinTween = Tweens::Number(this, Shown(*controls.TotalWin_text), result.winAmount, 0.5f, win);
}

Routine GemSlot::Tail() {
    co_await Wait(0.1f);
    // After a loss the lowered balance stays on screen; a win counts up under what follows.
    if (result.winAmount > 0) UpdateBalanceAndTotalWin();
    winLines->CheckPayoutLineBackend();
    if (IsBonusTriggered()) {
        co_await Wait(1);
        co_await gems->StartBonus(BetCounter);
    }
    co_await awards->CheckWinPopups();
    currentBalance = session->ServerBalance();
    // A loss ends on its answer's balance, the lowered one, whatever came since.
    if (!(result.winAmount > 0)) Settle(false);
    if (!IsAutoSpin() && result.winAmount > 0) gamble->ToggleGambleButton(true);
}

} // namespace Platform::Games::SL_WUPE
