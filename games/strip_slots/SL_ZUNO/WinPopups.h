#pragma once

#include "Messages.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_client/WinPopup.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_ZUNO {

/// What each popup of the game shows and how it lets go.
enum class WinPopupType { BigWin, FreeSpinsAward, FreeSpinsStart, FreeSpinsTotal, Jackpot, Retrigger };

/// The game's popups on one card: a title, an amount or count in glyphs, and a button, over a dim layer. Both fade in
/// and out; the big win and the total swell in and breathe, and the total's card floats with its titles lifting and
/// pulsing. Each showing ends when the popup has closed; one that is opened while another shows replaces it at once.
/// Each type opens with a cue of its own: "win-object" (big win), "free-games-award", "outcome-open" (the total),
/// "jackpot" and "retrigger"; it plays "count" (a loop while an amount counts), "count-end", and "take" or, for the
/// award, "start-button" (the jackpot's and the retrigger's buttons make none).
class WinPopups final : public Slot::WinPopup {
public:
    explicit WinPopups(const Slot::Client& client);

    /// No button: it counts 2.5 s and closes 5 s after it opened.
    Routine ShowBigWin(double win, double ratio) override;
    /// Taken, or gone by itself after 3 s.
    Routine ShowFreeSpinsAward(int spins);
    /// For free spins that a restarted game goes on with: waits for its start button.
    Routine ShowFreeSpinsStart(int spins);
    /// Counts 2 s, and takes only after the count.
    Routine ShowFreeSpinsTotal(double total);
    /// The tier as the server names it, or "JACKPOT"; counts 2 s evenly in plain digits and waits for its take, which
    /// works at once, makes no sound and hides it there and then.
    Routine ShowJackpot(const std::string& tier, double amount);
    /// More free spins, without their number: gone after 2 s, or at once on its button, which makes no sound.
    Routine ShowRetrigger();

    bool IsOpen() const { return popup->IsActiveSelf(); }
    std::optional<WinPopupType> Shown() const { return IsOpen() ? std::optional(shown) : std::nullopt; }
    /// Whether the button takes now.
    bool IsTakeable() const { return IsOpen() && button->GetNode().IsActiveSelf() && button->IsInteractable(); }
    void Take();
    /// Closes without a callback's worth of waiting, as when the link is lost.
    void HideImmediate();

    float bigWinCountDuration = 2.5f;
    float bigWinAutoClose = 5;
    float awardAutoClose = 3;
    float totalCountDuration = 2;
    float jackpotCountDuration = 2;
    float retriggerHold = 2;
    float popupFadeDuration = 0.3f;
    float panelBreatheScale = 1.04f;
    float panelClosePopScale = 1.07f, panelClosePopTime = 0.2f, panelCloseShrinkTime = 0.35f;
    float youWinFloatAmount = 25;
    float youWinTitlePulseScale = 1.055f, youWinTitleLift = 28, youWinCongratsPulseScale = 1.03f;

private:
    /// How the card comes in, breathes and goes: the big win and the total swell in and pop out; the rest simply fade.
    struct Motion {
        float startScale = 1, dipScale = 1, overshootScale = 1;
        float openTime = 0;
        Ease dipEase = Ease::OutQuad;
        float breatheCycle = 0;
        /// The card floats and its titles lift and pulse while it breathes.
        bool floats = false;
    };
    static Motion BigWinMotion() { return {1.03f, 0.955f, 1.01f, 0.6f, Ease::OutQuad, 2}; }
    static Motion YouWinMotion() { return {1.16f, 0.94f, 1.016f, 0.7f, Ease::InCubic, 1.35f, true}; }
    struct Spec {
        WinPopupType type;
        std::string title, subtitle;
        /// An amount to count to, or a count to show.
        std::optional<double> amount;
        std::optional<int> count;
        float countSeconds = 0;
        /// The tween facility's own, unless the count runs evenly.
        Ease countEase = Ease::OutQuad;
        /// Empty: no button.
        std::string button;
        /// As it opens, and as its button is pressed.
        std::string cue;
        /// Empty: the button makes no sound.
        std::string pressCue = "take";
        /// The button works only once the count is done.
        bool takesAfterCount = false;
        /// The amount in the title's letters rather than the digits' pictures.
        bool plainAmount = false;
        /// Goes at once when it lets go, without its fade.
        bool hidesAtOnce = false;
        /// Closes by itself this long after it opened.
        std::optional<float> autoClose;
        Motion motion = {};
    };
    void PlayOpening(const Motion& motion);
    void StartTitleAnimation(float cycle);
    /// Titles and card back where they rest, unscaled and still.
    void ResetPanel();
    Routine PlayClosing(const Motion& motion);
    void SetPopupDim(bool on, bool instant);
    Routine Open(Spec spec);
    void WriteAmount(const Spec& spec, double amount);

    Ref<GameAudio> audio;
    Ref<Node> dim, popup, card;
    Ref<Label> title, subtitle;
    Vec2 cardRest, titleRest, subtitleRest;
    SpriteDigits figure;
    Ref<Button> button;
    Tween countUp, fade, dimFade;
    WinPopupType shown = WinPopupType::BigWin;
    std::string pressCue = "take";
    bool isTaken = false;
    int showing = 0;
};

} // namespace Platform::Games::SL_ZUNO
