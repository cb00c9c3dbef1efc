#pragma once

#include "GameDataConverter.h"
#include "InfoPage.h"
#include "ScatterWheelPresentationManager.h"
#include "SpinAnswer.h"
#include "UltraWheelController.h"
#include "kit/reels/StripReels.h"
#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_VUNO {

/// The round of the game: a plain spin, or one that triggers the scatter wheels or the ultra slot. The stake leaves
/// the shown balance at the start; the server's balance shows when the reels land, after the scatter total, or at Take.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, StripReels& reels, Slot::WinPopup& popup,
                ScatterWheelPresentationManager& scatter, UltraWheelController& ultra, InfoPage info);

    double GetTotalPay() const override;
    Slot::ControlState Controls() const override;
    const CloverHoardGameConfig& CloverHoardConfig() const { return cloverHoardConfig; }

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    Matrix StartMatrix() const override;
    WinShow ShowFor(const Slot::SpinResult& result) const override;
    void OnInitialized() override;
    void OnBetChanged() override;
    Answer<Json> StartSpin() override;
    Routine PresentFeatures() override;
    void EndFailedRound(const RoundFailure& failure) override;
    void OnServerBalanceSync(double amount) override;
    void OnDisconnected() override;

    Ref<TwoPhaseWins> highlights;
    Ref<ScatterWheelPresentationManager> scatterWheels;
    Ref<UltraWheelController> ultraWheels;
    InfoPage infoPage;
    CloverHoardGameConfig cloverHoardConfig;
    std::optional<SpinAnswer> answer;
    /// The wild multiplier of the line in view, 2x to 5x.
    Ref<Label> wildBadge;
};

} // namespace Platform::Games::SL_VUNO
