#pragma once

#include "GameManager.h"
#include "kit/popups/Dialog.h"
#include "kit/presenter_slot/AudioManager.h"
#include "kit/presenter_slot/Scene.h"
#include "kit/presenter_slot/Screens.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_JOZA {

/// The way into free games and out of them: the scatters, a card with the games and their multiplier that waits for
/// Start, and an end screen that counts the trigger's win, the free games' and their total, one after another, before
/// Take.
class FreeSpinPresenter final : public Slot::FreeSpinPresenter {
public:
    FreeSpinPresenter(const Slot::Client& client, Presenter::SlotView& reels);

    Routine Announce(int spins) override;
    void ShowCount(int played, int total) override;
    Routine Conclude(double totalWin, int spinsUsed) override;

    Ref<Presenter::GameManager> game;
    /// Crosses to the free games' backdrop while the card holds, and back as the end screen stands.
    Ref<Presenter::BackgroundSwitch> background;
    float loadingFadeDuration = 0.5f;
    float loadingHoldDuration = 3;
    float endScreenFadeDuration = 0.5f;
    float textCountUpDuration = 2.5f;

private:
    Routine CountUp(SpriteDigits text, double target);
    Routine WaitForButton(Button& button);

    Slot::Client client;
    Presenter::AudioManager& sound;
    Ref<Presenter::SlotView> reels;
    Ref<Node> card, endScreen;
    Presenter::GameCounter counter;
    SpriteDigits gamesText, multiplierText, gameWinText, featureWinText, totalWinText;
    Ref<Button> startButton, takeButton;
    bool pressed = false;
};

/// The gift pick: one request for each pick, the prize under the gift that the server names, and at the end the
/// gifts left unpicked, then the total that counts up before Take.
class BonusManager final : public Presenter::BonusGame {
public:
    BonusManager(const Slot::Client& client, Presenter::SlotView& reels);

    Routine Play(int picks, int prizes, bool inFreeGames) override;
    double TotalWin() const override { return totalWinAmount; }
    std::optional<double> LastBalance() const override { return lastBalance; }

    float giftInterval = 0.2f;
    float revealDuration = 1;
    float remainingDelay = 0.6f;
    float totalDelay = 1;
    float totalWinFadeDuration = 0.5f;
    float countUpDuration = 1.5f;

private:
    struct Gift {
        Ref<Button> button;
        Ref<Node> prize;
        SpriteDigits prizeText;
        Ref<Node> leftOver;
    };

    void OnGiftClicked(int index);
    Routine Pick(int index);
    void Reveal(const BonusResultData& answer);
    void ReenableUnselected(const std::optional<std::vector<int>>& selected);
    void SetGiftsPickable(bool pickable);
    void UpdatePrompt();

    Slot::Client client;
    Presenter::AudioManager& sound;
    Ref<Presenter::SlotView> reels;
    Ref<Node> screen, prompt, winPlate, totalScreen;
    Ref<Label> promptText;
    SpriteDigits winText, totalText;
    Ref<Button> startButton, takeButton;
    std::vector<Gift> gifts;
    int inPlay = 0, pickCount = 0, picksMade = 0;
    double totalWinAmount = 0;
    std::optional<double> lastBalance;
    bool isOver = false, waiting = false, started = false, taken = false;
};

} // namespace Platform::Games::SL_JOZA
