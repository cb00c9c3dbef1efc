#pragma once

#include "../model/GameSession.h"
#include "../service/BackendService.h"
#include "../view/GridView.h"
#include "../view/UIManager.h"

namespace Platform::Games::SL_TOKRA {

/// Owns the player's session, answers the controls, asks for spins, debits the stake and gives it back when a spin
/// fails, and plays each round through the views in order.
class GameManager : public Component {
public:
    GameManager(MainView& mainView, UIManager& uiManager, GridView& gridView, BackendService& backend);

    const GameSession& Session() const { return session; }

    bool enableSpinDebugLogs = true;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AttachControls();
    void ApplyInitialSettings();
    void ApplyFrameRateSettings(bool batterySaver);
    void UpdateHUD(bool spinning);
    void PushBetConfigToUI();

    void HandleInitDataReceived(const InitPayload& payload);
    void HandleRoundResultReceived(const RoundResult& result);
    void HandleErrorOccurred(const std::string& text);
    void HandleBalanceSync(double balance);

    void HandleSpinClicked();
    void HandleStopClicked();
    void HandleBetStep(int delta);
    void HandleBetMaxClicked();
    void HandleBetAmountSelected(double bet);
    void HandleAnteBetToggled();
    void HandleBuyBonusRequested();
    void HandleBuyBonusConfirmed();
    void HandleAutoplayStarted(int rounds);
    void HandleAutoplayStopped();

    void SendSpinRequest(double bet, bool ante, bool bonusBuy);
    /// The reason a spin was refused or failed, which the next spin takes down unless another status has replaced it.
    void ShowReason(const std::string& text);
    void RequestStop();
    void StopAutoplay();
    Routine PlayRoundSequence(RoundResult result);
    Routine WaitForWinCelebration(float seconds);
    void BeginFreeSpins(const RoundResult& result);
    bool AdvanceFreeSpins(const RoundResult& result);
    void LogRequest(double bet, double cost, bool ante, bool bonusBuy) const;
    void LogResult(const RoundResult& result) const;

    Ref<MainView> mainView;
    Ref<UIManager> uiManager;
    Ref<GridView> gridView;
    Ref<BackendService> backendService;
    GameSession session;
    double lastDeductedSpinCost = 0;
    std::string reason;
    int targetFrameRate = 60;
    RoutineHandle roundSequence;
};

} // namespace Platform::Games::SL_TOKRA
