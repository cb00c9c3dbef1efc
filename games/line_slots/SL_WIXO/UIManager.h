#pragma once

#include "AudioController.h"
#include "kit/line_slot/Cabinet.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_WIXO {

using namespace Kit;
using namespace Kit::LineSlot;

/// The manor's interface on the slot's popup core: its menu, paytable pages, sound levels, and the big win over which
/// the witch laughs.
class UIManager : public Component {
public:
    static constexpr int pageCount = 5;

    UIManager(LineSlot::UIManager& popups, AudioController& audio);
    static UIManager& Build(Node& parent, Cabinet& cabinet, AudioController& audio);

    /// Ends when the popup has closed, by its time or by a tap.
    Routine PopulateWin(WinTier tier, double amount);
    Node& Page(int index) const { return pages->Page(index); }

private:
    void BuildSettings(Node& game);
    void ToggleSound();
    void ToggleMusic();

    Ref<LineSlot::UIManager> popups;
    Ref<AudioController> audioController;
    Ref<PaytablePages> pages;
    Ref<Node> SettingsPopUpObject;
    Ref<Slider> SoundSlider, MusicSlider;
};

} // namespace Platform::Games::SL_WIXO
