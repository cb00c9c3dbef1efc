#pragma once

#include "ContentMotion.h"

namespace Platform::Games::SL_ZUQI {

/// "super" from 10 times the bet, "mega" from 6, "big" from 3; none below, or for a bet of 0 or less.
std::optional<std::string_view> GetBonusWinTier(double total, double bet);

/// Where the free-spin logo with its count stands in place of the game's own during a run.
struct LogoPlaces {
    Ref<Node> MainLogo;
    Ref<Node> FreeSpinsLogoDisplay;
    Ref<Label> FreeSpinsLogoCountText;
};

/// The shows over the reels: the big win of an all-wild line, the trigger's split title whose count flies to the
/// free-spin logo, and the run's total in the tier that it reaches. They open over the paytable and the settings.
class Celebrations : public Component {
public:
    static Celebrations& Build(Node& awards, GameAudio& audio, ContentMotion& content, LogoPlaces logo);
    Celebrations(Node& awards, GameAudio& audio, ContentMotion& content, LogoPlaces logo);

    /// 8 s: the banner's frames play, and the amount counts up between their 105th and 175th frame.
    Routine PlayBigWinSequence(double win);
    /// About 5 s, or nothing below a tier.
    Routine PlayBonusWinSequence(double total, double bet);
    /// The title splits, the count shows and flies to the logo, which then stands in the game logo's place.
    Routine PlayFreeSpinTriggerSequence(int count);
    /// The logo's count squashes and comes back with the number.
    void UpdateFreeSpinsRemaining(int count);
    /// The game logo comes back.
    void EndFreeSpinTriggerSequence();
    /// Ends the big and the bonus win at once.
    void Skip();
    bool IsBigWinActive() const { return _bigWinActive; }
    bool IsBonusWinActive() const { return _bonusWinActive; }
    /// As a show opens, so that it lies over the paytable and the settings.
    Event<> onOpening;

private:
    Routine BigWinAmount(double win);

    Ref<GameAudio> audio;
    Ref<ContentMotion> content;
    LogoPlaces logo;
    Ref<Node> BigWinSequencePanel, BonusWinSequencePanel, DarkenOverlay;
    Ref<Image> BonusNameGraphicImage;
    Ref<ImageAnimation> BigWinPanel, BonusWinCoinFallingAnim;
    Ref<Label> BigWinAmountText, BonusWinAmountText, FreeSpinsCount;
    Ref<Node> FreeGraphic, SpinsGraphic;
    RoutineHandle bigWinAmount;
    bool _bigWinActive = false;
    bool _bonusWinActive = false;
};

} // namespace Platform::Games::SL_ZUQI
