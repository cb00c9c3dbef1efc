#pragma once

#include "UIManager.h"

#include "kit/line_slot/UIManager.h"

namespace Platform::Games::SL_TOVU {

/// The hub of the game: it finds the scene's objects through the registry, fills the pay glass and the paytable from
/// the server's payouts and the chosen bet, binds the bet buttons and the auto-spin count, and gives the reels their
/// respin look.
class GameManager : public Component {
public:
    GameManager(UIManager& registry, Kit::LineSlot::UIManager& interface)
        : m_UIManager(registry), m_Interface(interface) {}

    /// The host's focus message, by name: "1" is focused. Away, the game is silent and its link watches the time.
    void OnFocusChanged(std::string value) { m_Interface->OnFocusChanged(std::move(value)); }

    /// One button per bet: each shows its bet and chooses it; those beyond the bets hide.
    void BindBetButtons(const std::vector<double>& bets, std::function<void(int)> choose);
    /// A round that starts takes the row of bets away.
    void CloseBetPanel() const;
    /// The amounts of the chosen bet, matched to the server's paytable by name.
    void SetBetMultiplier(double bet, const Features& features, const std::vector<PaySymbol>& symbols);
    /// From 5 to 10; the count is a setting that auto spin shows, and its loop runs until it is stopped.
    void StepAutoSpinCount(bool up);
    void MaxAutoSpinCount();
    int AutoSpin_Count = 10;

    /// The respin look: the reels' frame turns gold and the respin board shows its count.
    void FreeSpinAction(int count);
    void ShowFreeSpinsLeft(int left);
    void FreeSpinStopAction();

    std::vector<Ref<Button>> m_Bet_Buttons;

private:
    void Write(std::string_view key, std::string text) const;
    /// A text of the glass or the paytable, whose scene text is kept the first time.
    void WritePay(std::string_view key, std::string text);
    void ShowAutoSpinCount() const;
    /// The row of bets as wide as the buttons that it shows, centred where the scene put it.
    void FitBetPanel(int shown);

    Ref<UIManager> m_UIManager;
    Ref<Kit::LineSlot::UIManager> m_Interface;
    /// The texts of the glass and the paytable as the scene set them, by key.
    std::map<std::string, std::string> sceneTexts;
    /// The row of bets as the scene laid it out for every button: their spacing and the room at the row's ends.
    struct BetRow {
        float pitch;
        float ends;
    };
    std::optional<BetRow> betRow;
};

} // namespace Platform::Games::SL_TOVU
