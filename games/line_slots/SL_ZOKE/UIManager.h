#pragma once

#include "CoinFountainPool.h"
#include "kit/line_slot/UIManager.h"

namespace Platform::Games::SL_ZOKE {

enum class WinTier { None, Text, Big, Huge, Mega };

/// A picture that pops in when the count-up reaches its share of the win, with its sound.
struct BannerCue {
    std::string image;
    float threshold = 0;
    std::string sound;
};

/// A tier of the win banner, from so many times the bet: the length of its count-up, its sound and its cues.
struct WinTierSpec {
    WinTier tier = WinTier::None;
    float betMultiplier = 0;
    float lerpDuration = 1;
    std::string openSound;
    std::vector<BannerCue> cues;
};

/// What the canyon's own interface asks of the slot.
struct CanyonHost {
    std::function<void(int bet, double value)> OnBetClicked;
    std::function<void(int spins)> FreeSpin;
};

/// The canyon's screens beside the template's popups: the bet panel, the free-spin award, the paytable's texts and the
/// win banner, whose count-up brings in its tier's pictures with their sounds and a fountain of coins.
class UIManager : public Component {
public:
    static UIManager& Build(Node& game, LineSlot::UIManager& ui, AudioController& audio, std::vector<WinTierSpec> tiers,
                            TossOptions coins);
    UIManager(LineSlot::UIManager& ui, AudioController& audio, std::vector<WinTierSpec> tiers);

    void AssignBetButtons(const std::vector<double>& bets);
    void OpenBetPanel() { m_BetPanel->SetActive(true); }
    void PopulateSymbolsPayout(const std::vector<LineSlot::Symbol>& symbols, const InitFeatures& features);
    /// "N Free spins awarded." for the spins added, then the series 2 s later, or at once from the button.
    void FreeSpinProcess(int spins);
    void TriggerWinBanner(double winAmount, double betAmount);
    void SnapResetWinBanner();

    CanyonHost host;
    int FreeSpins = 0;
    bool isWinAnimating = false;
    Ref<Node> m_BetPanel, FreeSpinPopup_Object, WinBanner;
    Ref<Button> m_BetButton, m_ExitBetPanel, FreeSpin_Button;
    std::vector<Ref<Button>> m_BetButtons;
    Ref<Label> Free_Text, Win_Text, FreeSpin_Text, FreeSpin_Text2;
    std::vector<Ref<Label>> SymbolsText;
    Ref<CanvasGroup> WinPopup_CG;
    Ref<CoinFountainPool> coinPool;

    static constexpr float winAudioFadeOutDuration = 0.15f;
    static constexpr float panelFadeInDuration = 0.25f, panelFadeOutDuration = 0.35f, textScaleUpDuration = 0.8f,
                           textScaleOutDuration = 0.4f, textMoveDuration = 0.4f, postLerpHoldDuration = 2,
                           winTextTargetY = -131, bannerScaleUpDuration = 0.5f, bannerSettleDuration = 0.35f,
                           bannerSwapOutDuration = 0.25f, bannerPeakScale = 1.2f, bannerPulseMin = 0.9f,
                           bannerPulseMax = 1.1f, bannerPulseDuration = 0.6f;

private:
    void Awake() override;
    void StartFreeSpins(int spins);
    void HideAtOnce();
    Routine Banner(double win, const WinTierSpec& tier);
    void ShowCue(const BannerCue& cue);
    Routine TearDown();

    Ref<LineSlot::UIManager> ui;
    Ref<AudioController> audio;
    std::vector<WinTierSpec> winTiers;
    std::map<std::string, Ref<Image>> bannerImages;
    Ref<Image> currentImage;
    Tween popTween, pulseTween;
    std::vector<Tween> bannerTweens;
    RoutineHandle bannerRoutine;
    Timer freeSpinTimer;
    float winTextStartY = 0;
};

} // namespace Platform::Games::SL_ZOKE
