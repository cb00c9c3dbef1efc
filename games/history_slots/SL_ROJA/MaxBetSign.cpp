/*
 * Puts a hidden sign over each bet label the interface has, and shows them together when a bet
 * change lands on the highest bet. Changes arrive through `onBetChanged`, and `showing` holds the
 * running routine so that a later change can cut it short.
 */
#include "MaxBetSign.h"

#include "kit/popups/Dialog.h"

namespace Platform::Games::SL_ROJA {
namespace {

constexpr float maxBetDisplayDuration = 1;

} // namespace

MaxBetSign::MaxBetSign(const Slot::Client& client, GameManager& game) : game(game), audio(*client.audio) {
    for (const Ref<Label>& bet : {client.ui->hud.betAmountText, client.ui->hud.betAmountTextPortrait}) {
        if (!bet) continue;
        Node& sign =
            Panel(bet->GetNode(), "MaxBet", {.at = {0, 84}, .size = {200, 52}, .fill = Rgb(0xe0342c), .radius = 26});
        Title(sign, "Text", {.size = {180, 44}, .text = "MAX BET", .fontSize = 34});
        sign.SetActive(false);
        signs.emplace_back(sign);
    }
}

void MaxBetSign::Awake() { game->onBetChanged.Add(this, &MaxBetSign::OnBetChanged); }

void MaxBetSign::OnBetChanged() {
    const int last = int(game->Config().availableBets.size()) - 1;
    // With a single bet `last` is 0, and with none it is -1; neither has a highest bet worth
    // announcing.
    if (game->wallet.BetIndex() == last && last > 0) {
        // Already up, it stays for its time.
        if (signs.front()->IsActiveSelf()) return;
        showing.Stop();
        showing = StartRoutine(Show());
    } else {
        // The stopped routine no longer reaches its own hiding step, so the signs are hidden here.
        showing.Stop();
        for (const Ref<Node>& sign : signs) sign->SetActive(false);
    }
}

Routine MaxBetSign::Show() {
    audio->Play("max-bet");
    for (const Ref<Node>& sign : signs) {
        sign->SetActive(true);
        PopIn(*sign);
    }
    co_await Wait(maxBetDisplayDuration);
    for (const Ref<Node>& sign : signs) sign->SetActive(false);
}

} // namespace Platform::Games::SL_ROJA
