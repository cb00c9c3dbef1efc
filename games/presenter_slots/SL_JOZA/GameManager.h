#pragma once

#include "Messages.h"
#include "kit/presenter_slot/Paytable.h"
#include "kit/presenter_slot/Round.h"

namespace Platform::Games::SL_JOZA {

/// The symbols of this game's art, which the init may name otherwise.
constexpr int wildId = 0;
constexpr int scatterId = 1;
constexpr int giftId = 2;

namespace InitDataConverter {

/// Throws without a bet or a symbol.
Slot::GameConfig ConvertToGameConfig(const InitData& init);
/// Throws without a payload or a matrix.
Slot::SpinResult ConvertServerResponseToSpinResult(const ServerSpinResponse& response, double currentBalance,
                                                   const Slot::GameConfig& config, Presenter::ResultFeatures& found);

} // namespace InitDataConverter

class FreeSpinPresenter;

/// The presenter-style round: free games with a multiplier, and a gift pick after the win.
class GameManager final : public Presenter::GameManager {
public:
    GameManager(const Slot::Client& client, Presenter::SlotView& reels, Slot::WinPopup& winPopup,
                Presenter::Paytable paytable);

    Slot::ControlState Controls() const override;

    Ref<FreeSpinPresenter> freeGames;

private:
    Slot::GameInit ReadInit(const Json& message) override;
    Slot::SpinResult ReadSpin(const Json& message, Presenter::ResultFeatures& found) override;
    void OnInitialized() override;
    void OnBetChanged() override;
    /// A win without lines is heard, and given a moment, before the round goes on.
    Routine PresentResult() override;
    /// The free games' counter counts a game off as its reels have landed.
    Routine LandReels(Matrix matrix) override;
    Task<bool> PrepareNextRound(Slot::SpinResult finished) override;

    Presenter::Paytable paytable;
    /// From the trigger's scatters to the first free game.
    bool isAnnouncingFreeGames = false;
};

} // namespace Platform::Games::SL_JOZA
