#pragma once

#include "GameManager.h"
#include "kit/popups/Dialog.h"
#include "kit/presenter_slot/AudioManager.h"
#include "kit/presenter_slot/FreeSpinPresenter.h"
#include "kit/presenter_slot/Scene.h"
#include "kit/presenter_slot/Screens.h"
#include "kit/widgets/SpriteDigits.h"
#include "kit/widgets/Twin.h"

namespace Platform::Games::SL_JOZA {

/// The way into free games and out of them: the scatters, a card with the games and their multiplier that waits for
/// Start, and an end screen that counts the trigger's win, the free games' and their total, one after another, before
/// Take.
class FreeSpinPresenter final : public Presenter::FreeSpinPresenter {
public:
    FreeSpinPresenter(const Slot::Client& client, Presenter::SlotView& reels);

    Routine Announce(int spins) override;
    Routine Conclude(double totalWin, int spinsUsed) override;
    /// Ends whatever shows at once, for an init that starts afresh: the card, its Start, the counter, the end screen.
    void CancelImmediate() override;
    /// A free game's count, which its answer brings while its reels turn, is shown as they land.
    void ShowCount(int played, int total) override;
    void ShowHeldCount();

    /// Crosses to the free games' backdrop while the card holds, and back as the end screen stands.
    Ref<Presenter::BackgroundSwitch> background;
    float loadingFadeDuration = 0.5f;
    float loadingHoldDuration = 3;
    float endScreenFadeDuration = 0.5f;
    float textCountUpDuration = 2.5f;

private:
    Routine CountUpText(SpriteDigits text, double target);
    /// Shows the buttons until one of them sets its latch.
    Routine WaitForButton(const Twin<Button>& buttons, bool& requested);

    Ref<Node> card, endScreen;
    SpriteDigits gamesText, multiplierText, gameWinText, featureWinText, totalWinText;
    /// Over the spin buttons of both layouts; the take button on the end screen.
    Twin<Button> startButtons, takeButtons;
    bool dismissRequested = false, takeRequested = false;
    std::optional<std::pair<int, int>> heldCount;
    int shownTotal = -1;
};

/// The gift pick: one request for each pick, the prize under the gift that the server names, and at the end the
/// gifts left unpicked, then the total that counts up before Take.
class BonusManager final : public Presenter::BonusGame {
public:
    BonusManager(const Slot::Client& client, Presenter::SlotView& reels);

    Routine Play(int picks, int prizes, bool inFreeGames) override;
    void Cancel() override;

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

    void OnGiftButtonClicked(int index);
    Routine Pick(int index);
    /// A pick whose answer could not be read: the gift counts as opened, without a prize.
    void TakeUnreadPick(int index);
    void RevealGift(const BonusResultData& answer);
    void ReenableUnselectedButtons(const std::optional<std::vector<int>>& selected);
    void SetAllGiftButtonsInteractable(bool pickable);
    /// Once a bonus: the gifts left unpicked open, with the label over them.
    Routine BringGifts();
    void RevealRemainingGifts();
    void UpdatePickPrompt();

    Slot::Client client;
    Presenter::AudioManager& sound;
    Ref<Presenter::SlotView> reels;
    Ref<Node> screen, overlay, invitation, prompt, giftsArrived, pickGift, pickMoreGift, pickLastGift, remainingText,
        picksLeft, winPlate, totalScreen;
    SpriteDigits picksLeftText, winText, totalText;
    Ref<Label> invitationText;
    Ref<Button> startButton, takeButton;
    std::vector<Gift> gifts;
    int inPlay = 0, pickCount = 0, picksMade = 0;
    bool isOver = false, waitingForResult = false, started = false, takeRequested = false, hasRevealedRemaining = false;
};

} // namespace Platform::Games::SL_JOZA
