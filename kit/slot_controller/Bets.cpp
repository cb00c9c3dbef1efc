// The bet, its buttons and readouts, and the balance test.

#include "kit/slot_controller/Bets.h"

#include "kit/slot_controller/GameManager.h"

namespace Kit::Controller {

// `at` throws while there are no bets, so an init must come first.
double Bets::LineBet() const { return manager.init.gameData.bets.at(index); }

double Bets::Total() const {
    const GameData& game = manager.init.gameData;
    // Without the rounding, a balance of 0.6 would not cover three lines at 0.2.
    return RoundHalfAway(LineBet() * double(manager.options.stakeIsPerLine ? game.lines.size() : 1), 6);
}

bool Bets::Covered() const { return manager.doubt->IsInDoubt() || manager.session->ServerBalance() >= Total(); }

void Bets::Step(bool increase) {
    const int count = int(manager.init.gameData.bets.size());
    const int next = index + (increase ? 1 : -1);
    // With five bets, a step up from index 4 gives 5, which the clamp takes back to 4 when the bet
    // does not wrap.
    Select(manager.options.betWraps ? Wrap(next, count) : std::clamp(next, 0, count - 1));
}

void Bets::Select(int chosen, bool showsBet) {
    Take(chosen);
    // The qualified call goes past a game's override, straight to the texts below.
    if (showsBet) Show();
    else Bets::Show();
    // Comes back to `Enable`, which judges both bet buttons by the new index. The spin buttons go
    // on too, so no bet may be chosen during a spin.
    manager.ToggleButtonGrp(true);
}

// An empty list would put the upper bound, -1, below the lower.
void Bets::Take(int chosen) { index = std::clamp(chosen, 0, int(manager.init.gameData.bets.size()) - 1); }

// A later init may bring fewer bets: index 7 becomes 4 in a list of five.
void Bets::Keep() { index = std::min(index, int(manager.init.gameData.bets.size()) - 1); }

void Bets::Show() {
    const Hud& hud = manager.hud;
    hud.totalBet_text->SetText(Format(Total()));
    if (hud.LineBet_Text) hud.LineBet_Text->SetText(Format(LineBet()));
}

std::string Bets::Format(double amount) const {
    return manager.options.betAsMoney ? manager.FormatMoney(amount) : FormatNumber(amount);
}

void Bets::Enable(bool on) const {
    const bool wraps = manager.options.betWraps;
    manager.hud.TotalBetMinus_Button->SetInteractable(on && (wraps || index > 0));
    manager.hud.TotalBetPlus_Button->SetInteractable(on &&
                                                     (wraps || index + 1 < std::ssize(manager.init.gameData.bets)));
}

} // namespace Kit::Controller
