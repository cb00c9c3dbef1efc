#pragma once

#include "BigWinPopup.h"
#include "FreeSpinPopups.h"
#include "Paytable.h"
#include "SlotView.h"
#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_ROJA {

/// The common round, with a scatter show before free spins, extra spins from stars, sticky wilds, and free spins that
/// the player can buy.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, SlotView& slotView, BigWinPopup& winPopup, FreeSpinPopups& freeSpinPopups,
                Paytable paytable);

    /// The price of free spins at the bet of that index, or at the current one.
    double GetBuyFeatureCost(std::optional<int> betIndex = {}) const;
    void RequestBuyFeature();
    bool CanBuyFeature() const;
    /// A purchase was accepted and its round is under way.
    bool IsPurchaseRound() const { return isPurchaseRound; }
    const FeatureConfig& Features() const { return features; }

    double GetTotalPay() const override;
    Slot::ControlState Controls() const override;

    /// After a change of the bet, and at every init.
    Event<> onBetChanged;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    std::string SpinRequestType() const override;
    Json SpinPayload() const override;
    void OnBetChanged() override;
    void OnResultArrived() override;
    void OnRoundEnded(const Slot::SpinResult& result) override;
    void EndFailedRound(const RoundFailure& failure) override;

    Answer<Json> StartSpin() override;
    Routine TurnReels(std::optional<Answer<Json>> answer) override;
    Routine LandReels(Matrix matrix) override;
    Routine PresentResult() override;
    Routine PresentFeatures() override;
    Routine PlayScatterShow();
    void ShowPurchaseWin(const Slot::SpinResult& result);
    Task<bool> PrepareNextRound(Slot::SpinResult finished) override;

    Ref<SlotView> slotView;
    Ref<BigWinPopup> bigWins;
    Ref<FreeSpinPopups> freeSpinPopups;
    Paytable paytable;
    FeatureConfig features;
    std::optional<Outcome> outcome;
    /// From the purchase to its result, the stake is the price.
    bool isBuyingFeature = false;
    /// The round that the purchase started, to its end.
    bool isPurchaseRound = false;
    /// The result in hand won free spins again during the series.
    bool isRetrigger = false;
    /// A big win that skips its screens shows neither face of the spin button while its lines play.
    bool holdsSpinButton = false;
};

} // namespace Platform::Games::SL_ROJA
