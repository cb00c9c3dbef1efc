#pragma once

#include "MoneyBagController.h"
#include "Paytable.h"
#include "WheelSpinController.h"
#include "kit/reels/StripReels.h"
#include "kit/slot_client/GameManager.h"
#include "kit/slot_client/UniversalWinPopup.h"
#include "kit/widgets/TransitionFilm.h"

namespace Platform::Games::SL_VOZU {

/// What the features are presented with.
struct FeatureScreens {
    Ref<Slot::UniversalWinPopup> popup;
    Ref<TransitionFilm> film;
    Ref<WheelSpinController> wheel;
    Ref<MoneyBagController> bags;
};

/// The common round, and at most one feature after it: the wheel, else the bags, else the way into free spins.
class GameManager final : public Slot::GameManager {
public:
    GameManager(const Slot::Client& client, StripReels& strips, const FeatureScreens& screens, Paytable paytable);

    Slot::ControlState Controls() const override;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadResult(const Json& message) override;
    Slot::CardContent DescribeSymbol(int symbolId) const override;
    Answer<Json> StartSpin() override;
    void OnInitialized() override;
    void ShowWinAtRoundEnd(const Slot::SpinResult& result) override;

    Routine PresentFeatures() override;
    Routine TriggerUSpinBonus(USpinResultData prize);
    Routine TriggerMoneyBagBonus(MoneyBagResultData prize);
    Routine Collect(Slot::WinPopupType type, double cash);

    Ref<TwoPhaseWins> highlights;
    FeatureScreens screens;
    Paytable paytable;
    std::optional<USpinResultData> uSpinData;
    std::optional<MoneyBagResultData> moneyBagData;
    /// A feature's take has put the round's whole win on the readout.
    bool showsFeatureWin = false;
};

} // namespace Platform::Games::SL_VOZU
