#pragma once

#include "AudioController.h"
#include "kit/line_slot/Cabinet.h"

namespace Platform::Games::SL_ZOKY {

using namespace Kit;
using namespace Kit::LineSlot;

/// The lounge's side of the interface, over the template's popups, paytable and menu: its music and sound switches,
/// which mute the sources by type and leave the suitcases heard; a focus that comes back with the sound switched off,
/// which keeps everything silent; its win and jackpot popups; and the popups that give way to the belt.
class UIManager : public Component {
public:
    /// Hands the template's switches to the lounge's interface, once that is built, and keeps the game muted after the
    /// background while the sound is off.
    static void Handing(InterfaceOptions& options, const std::shared_ptr<Ref<UIManager>>& lounge);
    static UIManager& Build(const Cabinet& cabinet, AudioController& audio);
    UIManager(const Cabinet& cabinet, AudioController& audio);

    void ToggleMusic(bool on);
    void ToggleSound(bool on);
    /// Big (1), huge (2), mega (3) or the jackpot (4). Ends when the popup has closed, by its time or its button.
    Routine PopulateWin(int value, double amount) const;
    /// The settings, the paytable and the quit popup, where they are open.
    void BonusPopupClose() const;

    /// The jackpot's popup, beside the win popup: it counts its own amount and has its own way to close.
    static WinPopupOptions JackpotPopup(const WinPopupOptions& win);

private:
    Ref<LineSlot::UIManager> popups;
    Ref<WinPopup> jackpot;
    Ref<AudioController> audioController;
};

} // namespace Platform::Games::SL_ZOKY
