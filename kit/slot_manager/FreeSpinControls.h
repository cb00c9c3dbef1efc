#pragma once

#include "kit/slot_manager/SlotManager.h"

namespace Kit::Managed {

/// The interface's side of free spins: a counter in the logo's place, and the start button that begins them.
class FreeSpinControls : public Component {
public:
    /// With `spriteDigits` the count is written in the glyphs of "digits", otherwise in the display type.
    FreeSpinControls(const Client& client, SlotManager& slotManager, bool spriteDigits = true);

    /// Shows the count and waits for the start button.
    void OnFreeSpinsTriggered(int spins);
    /// Begins them without a tap, as auto play runs on into them.
    void BeginFreeSpinsFromAutoSpin() { StartFreeSpinsSequence(); }
    void UpdateFreeSpinCount(int remaining);
    void UpdateFreeSpinTotalWin(double total) { FreeSpinTotalWinText->SetText(FormatNumber(total, "0.###")); }
    void OnFreeSpinsEnded();

    /// As they begin, with the count of the trigger, before the first spin starts.
    Event<int> onStarting;
    /// The logo stands and the counter stays away while won free spins wait; both change as the player starts them.
    bool announcesAtStart = false;

private:
    void StartFreeSpinsSequence();

    Client client;
    Ref<SlotManager> slotManager;
    Ref<Node> freeSpinCountContainer;
    Ref<Label> remainingFreeSpinsText, FreeSpinTotalWinText;
    int freeSpinsAwardedPending = 0;
    bool spriteDigits;
    /// Announced, and not yet begun: the start button is theirs.
    bool isPending = false;
};

} // namespace Kit::Managed
