#pragma once

#include "AudioController.h"
#include "kit/line_slot/Cabinet.h"
#include "kit/line_slot/WinPopup.h"
#include "kit/widgets/TweenUIManager.h"

namespace Platform::Games::SL_JEZU {

using namespace Kit;
using namespace Kit::LineSlot;

/// The popups over the reels that a result opens: the win and five-of-a-kind popups, each a frame animation that stays
/// 3 s, and the template's free-spin popup in the jet set's look, which pops in with its number. Also the free-spin
/// look with its multiplier icons.
class Awards : public Component {
public:
    static constexpr int icons = 5;

    /// Over the paytable and the settings, under the system popups.
    static Awards& Build(UIManager& ui, Node& game, TweenUIManager& tweens);
    Awards(UIManager& ui, Node& game, TweenUIManager& tweens);
    /// The look of both: the win popup is the interface's own, built with it.
    static WinPopupOptions Popup(std::string name);
    /// The free-spin popup: its number alone under the heading, popping in and out over 0.5 s, 2.5 s in all.
    static FreeSpinPopupOptions FreeSpins();

    /// Ends after 3 s; a skip ends the win popup at once, never the five-of-a-kind popup.
    Routine StartPopupAnim(bool fiveOfAKind);
    Routine ShowFreeSpinHitPopup(int spins);
    void SwitchFreeSpinMode(bool on);
    /// Before each free spin; an icon whose multiplier changed jumps and pops in.
    void UpdateFreeSpinUI(const std::vector<int>& mults);
    /// The win popup and the five-of-a-kind popup.
    std::vector<Ref<Node>> Popups() const { return {WinPopup_Object->Popup(), Five_Of_A_Kind_Object->Popup()}; }

private:
    Ref<UIManager> ui;
    Ref<TweenUIManager> m_TweenUIManager;
    Ref<WinPopup> WinPopup_Object, Five_Of_A_Kind_Object;
    /// The button at the win popup's foot.
    Ref<Button> SkipWinAnimation2;
    Ref<Node> m_Title_Image, m_FreeSpinHolder;
    std::vector<Ref<Node>> m_FreeSpinIcons;
    std::vector<Ref<Label>> iconTexts;
    std::vector<int> m_TempValues = std::vector<int>(icons, 0);
};

} // namespace Platform::Games::SL_JEZU
