#pragma once

// The bonus multipliers that the server announces on some areas when betting closes.
//
// The table calls `InitializePool` once with the container of each bet option, which gets a hidden badge of its own,
// drawn on this component's node, over the area.
// The round loop calls `ShowBonusAnnouncements` on "game:bonus": each announced badge drops onto its area with a bounce
// and a short shake, a few hundredths of a second after the one before. At the result it calls `HandleDiceResult`
// with the winning options: their badges turn green and leave after a while, the others go at once.
// `ClearAllIndicators` comes at round start and when the player switches rooms.

#include "BonusIndicator.h"

namespace Platform::Games::ML_JEVO {

class BonusIndicatorController : public Component {
public:
    BonusIndicatorController();

    void InitializePool(const std::vector<std::pair<std::string, Ref<Node>>>& containers);
    void ShowBonusAnnouncements(const OrderedMap<std::string, std::vector<double>>& bonus);
    void HandleDiceResult(const std::vector<std::string>* winningOptions);
    void ClearAllIndicators();

    BonusIndicator* IndicatorOf(const std::string& betOption) const;

    BonusSprites brown, green;
    float scaleOutDuration = 0.18f;
    float scaleInDuration = 0.22f;
    float fallStartScale = 3.5f;
    float fallDuration = 0.45f;
    Ease fallEase = Ease::OutBounce;
    float landingPunchDuration = 0.3f;
    float fallStaggerDelay = 0.06f;
    float earthquakeStrength = 15;
    int earthquakeVibrato = 20;
    float earthquakeRandomness = 90;
    float winHoldDuration = 1.5f;
    float winExitDuration = 0.25f;
    Ease winExitEase = Ease::InBack;
    bool supportDecimalMultipliers = false;
    bool showDebugLogs = false;

private:
    Node& PlaceOver(Node& container, const std::string& option);
    void ShowBonus(const std::string& option, const std::vector<double>& multipliers, int staggerIndex);
    void HideAllActiveIndicators();
    void AnimateIndicatorToGreen(BonusIndicator* indicator, const std::string& option);
    void AnimateIndicatorOut(BonusIndicator* indicator);
    void Store(const std::string& key, Tween sequence);
    static void ResetHolder(BonusIndicator& indicator);

    std::map<std::string, Ref<BonusIndicator>> indicatorPool;
    std::vector<std::string> activeBonusOptions;
    std::map<std::string, std::vector<double>> currentMultipliers;
    bool isPoolInitialized = false;
    std::map<std::string, Tween> activeSequences;
};

} // namespace Platform::Games::ML_JEVO
