#pragma once

#include "kit/Kit.h"

namespace Kit::Controller {

class GameManager;

/// The balance on the slot-controller template's readouts: the server's, the stake taken off it as a paid spin starts
/// (at once, or counted down over `SpinOptions::debitSeconds`), and a pushed balance with the low-balance popup that
/// `SpinOptions::sync` opens or closes for it.
class ShownBalance {
public:
    explicit ShownBalance(GameManager& round) : round(round) {}

    /// The server's balance on the readouts, for a game that wants it seen.
    void ShowServerBalance();

private:
    friend class GameManager;

    void SetPlayerBalance(double amount);
    /// Takes the stake off the readouts.
    void Debit();
    void OnSync(double balance);
    void WarnOfLowBalance();
    void Write(const std::string& text);

    GameManager& round;
    Tween debit;
    /// The shown balance is the server's less the stake of a spin whose answer has not yet shown its own.
    bool stakeOnShow = false;
};

} // namespace Kit::Controller
