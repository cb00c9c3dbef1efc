#pragma once

#include "GameManager.h"
#include "kit/popups/Dialog.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_ZOWI {

/// The way into free spins and out of them: a popup with the count that waits for Start, a black transition behind
/// which the look changes, a counter that counts down, and a congratulations popup that counts the total for 3 s
/// before Collect.
class FreeSpinPresenter final : public Slot::FreeSpinPresenter {
public:
    explicit FreeSpinPresenter(const Slot::Client& client);

    Routine Announce(int spins) override;
    void ShowCount(int played, int total) override;
    Routine Conclude(double totalWin, int spinsUsed) override;
    /// Ends any popup or transition at once, leaving nothing that covers the screen.
    void CancelImmediate();

    Ref<Node> freeBackdrop;
    float transitionFade = 0.4f;
    float congratulationsCount = 3;

private:
    Routine Transition(bool toFree);
    Routine WaitForButton(Button& button);

    Slot::Client client;
    Ref<Node> popup, congratulations, blackScreen, counter;
    SpriteDigits countText, totalText, counterText;
    Ref<Button> startButton, collectButton;
    bool pressed = false;
};

/// The board bonus: one request for each roll of the die, the marker walking tile by tile to where the server puts it,
/// a wheel on its tile, and a win popup that counts before Take.
class BoardBonus final : public Presenter::BonusGame {
public:
    BoardBonus(const Slot::Client& client, GameManager& game);

    Routine Play(int chances, int tiles, bool inFreeGames) override;
    double TotalWin() const override { return totalWin; }
    std::optional<double> LastBalance() const override { return lastBalance; }

    float rollLimit = 15;
    float silentEndDelay = 3;
    float stepSeconds = 0.25f;
    float wheelAutoSpin = 5;
    float countSeconds = 1.5f;
    float takeDelay = 1;

private:
    void BuildBoard(int tileCount);
    Vec2 TileAt(int index) const;
    Routine Walk(int from, int to);
    Routine SpinWheel(double prize);

    Slot::Client client;
    Ref<GameManager> game;
    Ref<Node> screen, board, marker, wheelPanel, winPopup;
    Ref<Label> chancesText, diceText, infoText, wheelText;
    SpriteDigits winText;
    Ref<Button> rollButton, wheelButton, takeButton;
    std::vector<Ref<Node>> tiles;
    int position = 0;
    double totalWin = 0;
    std::optional<double> lastBalance;
    bool rolled = false, wheelPressed = false, taken = false;
};

} // namespace Platform::Games::SL_ZOWI
