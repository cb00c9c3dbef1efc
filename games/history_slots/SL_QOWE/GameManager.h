#pragma once

#include "FreeGames.h"
#include "Paytable.h"
#include "SlotView.h"
#include "WheelBonus.h"
#include "kit/slot_client/GameManager.h"

namespace Platform::Games::SL_QOWE {

/// The common round on 25 lines, with stacked and Driftstep wilds shown before the stop, and a wheel bonus after it
/// whose free games come in two modes.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, SlotView& slotView, Celebration& celebration, WheelBonus& wheel,
                FreeGames& freeGames, FeatureVideos& videos, Paytable paytable);

    Slot::ControlState Controls() const override;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    Json SpinPayload() const override;
    /// Only shown, never the server's: the plain symbols 1 to 10, drawn afresh at every init.
    Matrix StartMatrix() const override;
    Answer<Json> StartSpin() override;
    void OnInitialized() override;
    void OnResultArrived() override;
    void Awake() override;

    Routine LandReels(Matrix matrix) override;
    Routine PresentFeatures() override;
    bool FeaturesComeFirst(const Slot::SpinResult&) const override;
    Routine DelayBeforeNextRound() override;
    Task<bool> PrepareNextRound(Slot::SpinResult finished) override;
    /// The meter keeps what the round left there, a celebration's amount in two decimals among it.
    void ShowWinAtRoundEnd(const Slot::SpinResult&) override {}
    /// The celebration counts the meter up with its amount.
    void ShowWinAfterCelebration(const Slot::SpinResult&) override {}

    Ref<SlotView> slotView;
    Ref<Celebration> celebration;
    Ref<WheelBonus> wheel;
    Ref<FreeGames> freeGames;
    Ref<FeatureVideos> videos;
    Paytable paytable;
    Configuration configuration;
    std::optional<Outcome> outcome;
    bool startsFreeGames = false;
    bool showsFreeWins = false;
};

} // namespace Platform::Games::SL_QOWE
