#pragma once

#include "kit/Kit.h"

namespace Kit::Controller {

class GameManager;

/// The bet: which of the init's bets stands, what a spin stakes, the bar's bet buttons and readouts, and the balance
/// test. A part that the game manager holds (`GameManager::bets`); a game whose readouts follow the bet with more (a
/// paytable, a list of bets) derives its own from it, overrides `Show` and gives it to the manager in its constructor:
///
///     bets = std::make_unique<Bets>(*this);
///
/// `BetsOf` gives such a part the game's own manager.
class Bets {
public:
    explicit Bets(GameManager& manager) : manager(manager) {}
    virtual ~Bets() = default;
    Bets(const Bets&) = delete;
    Bets& operator=(const Bets&) = delete;

    double LineBet() const;
    int Index() const { return index; }
    /// What a spin stakes: the line bet on every line, with `SpinOptions::stakeIsPerLine`.
    double Total() const;
    /// The balance test: the server's balance covers the stake; a balance in doubt is the server's to judge.
    bool Covered() const;
    /// Chooses a bet by its index, as a bet button does; with `showsBet` off only the bet's texts follow, and what the
    /// game's `Show` adds (a paytable, a list of bets) keeps the bet before.
    void Select(int chosen, bool showsBet = true);
    /// Chooses a bet by its index and leaves every readout as it stands, for a control that writes its own.
    void Take(int chosen);
    /// In the form of `SpinOptions::betAsMoney`.
    std::string Format(double amount) const;

    // What a game may change

    /// After the init and each change of bet: the bet readouts; paytables follow here.
    virtual void Show();

protected:
    GameManager& manager;

private:
    friend class GameManager;

    void Step(bool increase);
    /// The bet buttons, which stop at either end unless the bet wraps.
    void Enable(bool on) const;
    /// A bet that the init's bets still have.
    void Keep();

    int index = 0;
};

/// The bet of a game's own, which reaches the game's manager as `manager`.
template <class Manager> class BetsOf : public Bets {
public:
    explicit BetsOf(Manager& manager) : Bets(manager), manager(manager) {}

protected:
    Manager& manager;
};

} // namespace Kit::Controller
