#pragma once

#include "BetManager.h"
#include "Panels.h"
#include "RaceTrack.h"
#include "Results.h"
#include "SpinManager.h"

namespace Platform::Games::OT_SOVIK {

/// The table's screen: it owns the pieces, and wires every control that does not start a spin.
class UIManager : public Object {
public:
    explicit UIManager(TableRoom& room);

    /// The first init's balance, limits, chips and hot and cold numbers; a later init changes none of them.
    void InitializeUIData(const GameData& data);
    void UpdateBalanceDisplay(double balance) const { ShowBalance(FormatNumber(balance, "F2")); }
    /// During a spin the balance less the stake shows as a plain number, until the result brings the server's.
    void UpdateBalance(double balance) const { ShowBalance(FormatNumber(balance)); }
    /// None while the balance is in doubt.
    void ShowBalance(const std::string& text) const { readouts.balance->SetText(room.doubt->IsInDoubt() ? "" : text); }
    /// Opens the table for bets, or locks it for a spin.
    void ToggleButtons(bool status);
    void BetLimitPopup() const { room.popups->OpenPopup(*BetLimitPopup_Object); }
    void EmptyBetPopup() const { room.popups->OpenPopup(*EmptyBetPopup_Object); }
    void LowBalPopup() const { room.popups->OpenPopup(*room.popups->LBPopup_Object); }

    TableRoom& room;
    TableReadouts readouts;
    Ref<ChipSelector> chipSelector;
    SpinManager spinManager;
    Board board;
    BetManager betManager;
    Results results;
    RaceTrack raceTrack;
    Panels panels;

    Ref<Button> SpinButton, TurboButton, AutoSpinStopButton;
    Ref<Node> AutoStopPopup_Object;
    Ref<Label> AutoSpintCountText;
    bool turboSpin = false;

private:
    void BuildTools();
    void BuildSpinButtons();
    Node& BuildNotice(std::string name, const DialogOptions& options);
    void AddHoverText(Button& button, std::function<std::string()> text);
    void ConnectBets();

    Ref<Node> buttonRow, controls, BetLimitPopup_Object, EmptyBetPopup_Object;
    Ref<Label> min_Text, max_Text;
    Badge hoverTextDisplay;
};

} // namespace Platform::Games::OT_SOVIK
