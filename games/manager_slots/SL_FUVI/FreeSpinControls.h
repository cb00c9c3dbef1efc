#pragma once

#include "kit/slot_manager/SlotManager.h"

namespace Platform::Games::SL_FUVI {

using namespace Kit;

/// The interface's side of free spins: a counter in the logo's place, and the start button. No result of this game
/// awards any, so it is reached by name alone.
class FreeSpinControls : public Component {
public:
    FreeSpinControls(const Managed::Client& client, Managed::SlotManager& slotManager);

    /// Shows the count and waits for the start button.
    void OnFreeSpinsTriggered(int spins);
    void BeginFreeSpinsFromAutoSpin() { StartFreeSpinsSequence(); }
    void UpdateFreeSpinCount(int remaining);
    void UpdateFreeSpinTotalWin(double total) { FreeSpinTotalWinText->SetText(FormatNumber(total, "0.###")); }
    void OnFreeSpinsEnded();

private:
    void StartFreeSpinsSequence();

    Managed::Client client;
    Ref<Managed::SlotManager> slotManager;
    Ref<Node> freeSpinCountContainer;
    Ref<Label> remainingFreeSpinsText, FreeSpinTotalWinText;
};

} // namespace Platform::Games::SL_FUVI
