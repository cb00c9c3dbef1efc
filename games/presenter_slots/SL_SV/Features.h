#pragma once

#include "Fountains.h"
#include "kit/presenter_slot/PopupPulseGroup.h"
#include "kit/presenter_slot/Scene.h"
#include "kit/widgets/SpriteNumberFormatter.h"

namespace Platform::Games::SL_SV {

/// The way into pig free spins and out of them: a popup with the spins and a ribbon for each pig that waits for OK,
/// the free backdrop fading over, a popup for each pig with its award, and at the end the congratulations with the
/// round's total under a coin shower, which close by themselves, then the motorboat that brings the base game back.
class FreeSpinPresenter final : public Slot::FreeSpinPresenter {
public:
    FreeSpinPresenter(const Slot::Client& client, SlotView& reels, PigMeterController& pigMeters);

    Routine Announce(int spins) override;
    void ShowCount(int played, int total) override;
    /// A free spin starts: the counter shows its number, by the spins that the round had used as the one before landed.
    void CountSpinStarted();
    Routine Conclude(double totalWin, int spinsUsed) override;
    /// The pigs' popups, yellow, blue and red, over the round's first spin; nothing on the others. A stop press cuts
    /// their holds and the gaps between them; what has begun to scale or fade runs to its end.
    Routine PlayIntroPopups();
    void RequestIntroStop() { introStopRequested = true; }

    Ref<GameManager> game;
    Ref<Image> freeBackdrop;
    /// Crosses back to the base backdrop under the motorboat.
    Ref<Presenter::BackgroundSwitch> background;
    float backdropFadeDuration = 0.5f;
    /// The dark over the grid at the end of the intro and of the outro.
    float overlayFadeDuration = 0.4f;
    /// The trigger, pig and congratulations popups scale in over this, out-back.
    float popupScaleUpDuration = 0.35f;
    float popupScaleDownDuration = 0.25f;
    float yellowHoldDuration = 1.5f;
    float blueHoldDuration = 1.5f;
    /// Before the first popup, and between two.
    float beforePopupsWait = 0.5f;
    float interPopupDelay = 0.5f;
    /// The red popup: its waves start part of the way through its scale-up, then its glow comes, holds and goes,
    /// and it fades out.
    float wavesTriggerFraction = 0.6f;
    float wildGlowFadeInDuration = 0.5f;
    float wildGlowHoldDuration = 0.3f;
    float wildGlowFadeOutDuration = 0.5f;
    float wildFadeOutDuration = 0.35f;
    /// Between the ribbons by how many show: they sit closer the more there are.
    float ribbonSpacingThree = 10;
    float ribbonSpacingTwo = 24;
    float ribbonSpacingOne = 0;
    /// The most decimals of the round's total, trailing zeros dropped.
    int congratsMaxDecimals = 3;
    /// The congratulations stay so long once they stand, and then close by themselves.
    float congratsHoldDuration = 3;
    float showerInDuration = 0.35f;
    float showerOutDuration = 0.25f;
    float motorboatDuration = 2.5f;
    /// Of the motorboat's pass, when the base backdrop returns.
    float backdropReturnAt = 0.4f;

    float landscapeMotarPiggyY = -9;
    float portraitMotarPiggyY = -228.14f;

private:
    Routine WaitForButton(Button& button);
    Routine WaitOrStop(float seconds);
    Routine ScalePopup(Node& shown, float hold);
    Routine PlayRedPopup(int wilds);
    void ApplyRibbons(int contributors);
    void ResetIntroPopups();

    Slot::Client client;
    Ref<SlotView> reels;
    Ref<PigMeterController> pigMeters;
    Ref<Node> popup, congratulations, motorboat, counter;
    Ref<TossFountain> shower;
    /// The row that the motorboat and its piggy cross, higher in landscape than in portrait.
    Ref<Node> motarPiggyObject;
    std::array<Ref<Node>, 3> ribbons, pigPopups;
    std::array<Ref<Label>, 3> pigPopupValues;
    Ref<Label> spinsText, totalText, counterText;
    Ref<Button> okButton;
    Ref<Node> wildBgGlow, wildWaves;
    Ref<ImageAnimation> wildWavesAnim;
    bool pressed = false;
    void WriteCount(int spinsUsed, int total);

    /// The total that the counter shows.
    int shownTotal = 0;
    bool introPending = false;
    bool introStopRequested = false;
};

/// The win popup by the multiple of the total stake: Normal from 0 and Big from 10, the highest that the win reaches.
/// It counts the amount up; Skip, which sits apart from the panel, shows the whole amount at once.
class WinPopupController final : public Slot::WinPopup {
public:
    WinPopupController(const Slot::Client& client, Node& parent);

    Routine ShowBigWin(double win, double ratio) override;
    void CancelImmediate() override;
    /// Until it has faded out.
    bool IsShowing() const { return root->IsActiveSelf(); }

    struct Tier {
        double threshold = 0;
        std::string title;
        std::string cue;
        /// Looping behind the panel while it shows; none without.
        std::string bgFrames;
        bool throwsCoins = true;
        bool throwsDiamonds = false;
    };
    std::vector<Tier> tiers{{0, "WIN", "normal-win"}, {10, "BIG WIN", "big-wins", "win-rays", true, true}};
    float countDuration = 2;
    /// The most decimals that an amount shows, and the fewest values that a count-up passes through.
    int maxDecimals = 3;
    int countUpMinSteps = 30;
    float holdDuration = 1.5f;
    float fadeInDuration = 0.25f;
    float fadeDuration = 0.3f;
    /// The win sound fades out over this long as the popup resets.
    float soundFadeOut = 0.25f;

private:
    void ResetPresentation();
    /// The decimals that the amount needs, and more while a count-up would pass through too few values.
    int CountUpDecimals(double win) const;

    Slot::Client client;
    Ref<Node> root, panel;
    Ref<Label> title, amount;
    Ref<Button> skip;
    Ref<Presenter::PopupPulseGroup> pulseGroup;
    Ref<ImageAnimation> bgAnim;
    Ref<TossFountain> coinFountain;
    Ref<TossFountain> diamondFountain;
    bool skipped = false;
};

} // namespace Platform::Games::SL_SV
