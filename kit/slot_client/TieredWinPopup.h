#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/slot_client/WinPopup.h"
#include "kit/widgets/SpriteDigits.h"
#include "kit/widgets/StarRain.h"

namespace Kit::Slot {

struct WinTier {
    /// The lowest ratio that belongs to it.
    double threshold = 0;
    /// The sprite of its title, which also names its node.
    std::string title;
};

struct TieredPopupOptions {
    /// From the lowest up. A win below the first opens nothing.
    std::vector<WinTier> tiers = {{5, "big-win"}, {10, "mega-win"}, {20, "legendary-win"}};
    float maxCountDuration = 0.4f;
    /// Off: the amount shows whole at once, and its wait begins as it opens.
    bool countsUp = true;
    float autoCloseDelay = 0.5f;
    std::string pattern = "N2";
    /// A glyph sheet whose pictures draw the amount; without one its font does.
    std::string digitSheet = {};
    /// Stars fall over it while it is open.
    bool rainsStars = false;
    /// Its sound fades out over this long as it closes or is cancelled; 0 stops it at once.
    float soundFadeOut = 0;
    float fadeInDuration = 0.35f;
    /// At least; longer when `closingFor` gives more.
    float fadeOutDuration = 0.25f;
    /// A full-screen skip button, shown only while the amount is up once the popup has faded in: a tap there ends the
    /// count and the wait together. Without it a tap anywhere skips the count, and the next one the wait.
    bool skipButton = false;
    /// How long what plays as it begins to close lasts, which its fade-out waits for.
    std::function<float()> closingFor;
};

/// A title by the size of the win over an amount that counts up; it closes by itself. A tap skips the count, and the
/// next one the wait, or, with `skipButton`, one tap on that button both. It raises `onOpening` as it opens,
/// `onClosing` as it begins to close, and `onSkipped` for a tap on the skip button.
class TieredWinPopup : public WinPopup {
public:
    static TieredWinPopup& Build(Node& parent, GameAudio& audio, TieredPopupOptions options = {});
    TieredWinPopup(Node& popup, GameAudio& audio, TieredPopupOptions options);

    Routine ShowBigWin(double win, double ratio) override;
    void CancelImmediate() override;

private:
    void Open(const WinTier& tier);
    void StopSound();
    Routine Count(double win);
    void ShowAmount(double amount);

    TieredPopupOptions options;
    Ref<GameAudio> audio;
    Ref<Node> winTypeWinTextContainer;
    Ref<Label> winTypeWinText;
    SpriteDigits digits;
    std::vector<Ref<Node>> titles;
    Ref<StarRain> rain;
    Ref<Button> skip;
};

} // namespace Kit::Slot
