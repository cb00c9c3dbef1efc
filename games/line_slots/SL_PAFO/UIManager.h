#pragma once

#include "Messages.h"
#include "kit/line_slot/PaytablePages.h"
#include "kit/line_slot/UIManager.h"
#include "kit/widgets/MuteButtons.h"

namespace Platform::Games::SL_PAFO {

enum class SpinSpeed { Turtle, Rabbit, Cheetah };

/// A place on the bar along the window's foot, its middle `x` from the centre and 88 above the foot, so that a window
/// taller than the game keeps the bar and all it holds at its bottom edge.
inline Engine::Place OnBar(float x, Engine::Vec2 size) {
    return {.anchor = {.min = {0.5f, 0}, .max = {0.5f, 0}}, .at = {x, 88}, .size = size};
}

/// What the moon garden's own interface asks of the slot.
struct MoonHost {
    std::function<int()> BetCounter;
    std::function<void(int)> SetBetCounter;
    std::function<const std::vector<double>&()> Bets;
    std::function<void(SpinSpeed)> SetSpeed;
    std::function<void(int)> FreeSpin;
};

/// The garden's controls beside the template's popups: the sliding row of four bet buttons, the three paces, the one
/// switch for music and sound, the five jackpot values beside the board, the paytable's texts, and the popup that
/// starts the free spins.
class UIManager : public Component {
public:
    static UIManager& Build(Node& game, LineSlot::UIManager& ui, AudioController& audio);
    UIManager(LineSlot::UIManager& ui, AudioController& audio);

    void SetFeatures(const InitFeatures& features) { jackpots = features; }
    void StartBetCounter();
    void LastBetCounter();
    void SelectBetButton(bool up);
    void UpdateExternalPaytableValue();
    /// The paytable's pays and the special symbols' words, from the init's symbols.
    void InitialiseUIData(const std::vector<LineSlot::Symbol>& symbols);
    /// "Free Spin Set To 3", then the spins 1.2 s later, or at once from its button.
    void FreeSpinProcess(int count);
    bool IsFreeSpinPopupActive() const { return FreeSpinPopup_Object->IsActiveSelf(); }
    /// As the switch turns: a click, then music and sound together.
    void ToggleSound(bool mute);
    SpinSpeed Speed() const { return speed; }
    /// The paytable's pages, whose own button turns them: its first press opens the first page without the
    /// backdrop, each further press the next, and the press on the last page closes it. The arrows wrap around.
    void UsePaytable(LineSlot::PaytablePages& pages, Button& paytableButton);

    Ref<Node> FreeSpinPopup_Object;
    Ref<Label> Free_Text;
    Ref<Button> FreeSpin_Button;
    Ref<Button> m_Turtle_Speed_Button, m_Rabbit_Speed_Button, m_Cheetah_Speed_Button;
    std::vector<Ref<Button>> m_BetButtons;
    std::vector<Ref<Label>> m_DeactivatedBetButtons;
    Ref<Label> m_Moon_Value, m_Grand_Value, m_Major_Value, m_Minor_Value, m_Mini_Value;
    std::vector<Ref<Label>> SymbolsText;
    Ref<Label> Bonus_Text, StickyBonus_Text, Mystery_Text, Mini_Text, Wild_Text;
    Ref<Label> m_Paytable_Mini_Value, m_Paytable_Minor_Value, m_Paytable_Major_Value, m_Paytable_P5_D1,
        m_Paytable_P5_D2;

    /// The slot's side, which it gives as it wakes.
    MoonHost host;

    static constexpr float freeSpinPopupSeconds = 1.2f;

private:
    void Awake() override;
    void ChangeBets(bool transact, bool incDec);
    void ChangeBetToggle();
    void DirectSelectButton(int betIndex, int button);
    void StartFreeSpins(int count);
    void NextSpeed(SpinSpeed next);
    /// From the page shown, or from before the first while the paytable is closed; mode 0 closes the paytable past
    /// its last page, mode 1 wraps around to the first.
    void NextPrevPaytable(bool forward, int mode);
    void TogglePaytable(int page) { pages->GoToPage(page); }

    Ref<LineSlot::UIManager> ui;
    Ref<AudioController> audio;
    Ref<LineSlot::PaytablePages> pages;
    Ref<Button> Paytable_Button;
    InitFeatures jackpots;
    SpinSpeed speed = SpinSpeed::Rabbit;
    int bet_selected = 0;
    int bet_data_counter = 0;
    int FreeSpins = 0;
    Timer freeSpinTimer;
};

} // namespace Platform::Games::SL_PAFO
