#pragma once

#include "kit/slot_client/Client.h"
#include "kit/widgets/SpriteDigits.h"

namespace Kit {

struct FeaturePopupOptions {
    float awardedHold = 5;
    float popInDuration = 0.4f;
    float popInOvershoot = 1.7f;
    float popOutGrowScale = 1.1f;
    float popOutGrowDuration = 0.12f;
    float popOutShrinkDuration = 0.25f;
    float congratulationsCountUpDuration = 2;
    std::string glyphSheet = "digits";
    std::string awardedTitle = "YOU HAVE WON";
    std::string awardedLabelPlural = "FREE GAMES";
    std::string congratulationsTitle = "CONGRATULATIONS";
    std::string congratulationsSubtitle = "TOTAL WIN";
    std::string collect = "COLLECT";
};

/// The two popups of free games: the count of games won, which comes and goes by itself and takes no tap, and the
/// total at the end, which counts up and waits for the collect button. Counts and amounts are glyphs. It plays
/// "congratulations", "total-win" and, at the collect, "spin-button", the sound of the spin button's actions.
class FeaturePopupView : public Component {
public:
    FeaturePopupView(const Slot::Client& client, FeaturePopupOptions options = {});

    /// Ends when the popup has left.
    Routine ShowGamesAwarded(int games);
    /// Ends when the player collects; the popup stays until `HideImmediate`.
    Routine ShowCongratulations(double total);
    void HideImmediate();

    bool IsCollectable() const { return isCollectPending && collectButton->IsInteractable(); }

private:
    void OnCollectPressed();
    void KillTweens();

    FeaturePopupOptions options;
    Ref<GameAudio> audio;
    Ref<Node> awardedPopup, awardedCard, awardedLabel, congratulationsPopup;
    SpriteDigits awardedCountText, congratulationsAmountText;
    Ref<Button> collectButton;
    Tween awardedMotion, countUp;
    bool isCollectPending = false;
};

} // namespace Kit
