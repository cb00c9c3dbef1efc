#pragma once

#include "Amounts.h"
#include "kit/audio/GameAudio.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_DUMO {

/// The counted celebration of a big win: the amount counts up from zero while the artwork climbs from big to huge
/// to mega, measured in total bets. It closes by itself 2 s after the count; a tap ends the count, a second closes.
class WinTypePopup : public Component {
public:
    WinTypePopup(Node& layer, GameAudio& audio);

    void StartPopup(double winAmount, double totalBetAmount, bool isAuto, std::function<void()> onComplete);
    void OnScreenClicked();
    void ClosePopup();
    double EnableWinThreshold() const { return enableWinThreshold; }
    bool IsShown() const { return winDisplayObject->IsActiveSelf(); }

    float minCountDuration = 1, maxCountDuration = 6, autoCloseDelay = 2;
    double enableWinThreshold = 3, bigWinThreshold = 5, dollarThreshold = 10, hugeWinThreshold = 25,
           megaWinThreshold = 50;

private:
    Routine Count();
    void CompleteCount();
    void CheckTier(double amount);
    void SwitchTier(int phase);

    Ref<Node> winDisplayObject, winTextObject, winTypeObject, dollarObject;
    Ref<Label> winText;
    Ref<Image> tierImage;
    Ref<ImageAnimation> dollarAnimation;
    Ref<GameAudio> audio;
    double finalWinAmount = 0, currentWinCount = 0, totalBet = 0;
    bool isCounting = false, isAutoMode = false;
    int activePhase = 0;
    std::string numberFormat = "F2";
    float duration = 1;
    std::function<void()> onCompleteCallback;
    RoutineHandle countRoutine, autoCloseRoutine;
};

} // namespace Platform::Games::SL_DUMO
