#pragma once

#include "DigitPictures.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_client/FreeSpins.h"

namespace Platform::Games::SL_ROJA {

/// The popups that open and close free spins and tell of extra spins, each dropping in and waiting for the player; the
/// intro between the base game and free spins; their backdrop; and the count of spins left over the reels. It needs
/// the pictures "free-backdrop", "intro", "free-spins-title", "total-win-title", "plus" and "last-spin", and plays
/// "free-spin-popup", "free-spin-intro", "free-spin-total" and the music "free-spins-music".
class FreeSpinPopups : public Slot::FreeSpinPresenter {
public:
    FreeSpinPopups(const Slot::Client& client, Node& backdrop);

    Routine Announce(int spins) override;
    /// Shows what the round says is left.
    void ShowCount(int played, int total) override;
    Routine Conclude(double totalWin, int spinsUsed) override;
    /// Ends when the player has closed it.
    Routine ShowExtraSpins(int spins);
    /// A popup or the intro is up.
    bool IsWaiting() const { return isWaiting; }

    /// The spins left.
    std::function<int()> remaining = [] { return 0; };

private:
    struct Popup {
        Ref<Node> node, frame;
        Ref<Button> close;
    };
    Popup BuildPopup(Node& layer, std::string name, std::string title, std::string button);
    Routine DropIn(const Popup& popup);
    Routine Intro();
    void SetLook(bool isFree);

    Slot::Client client;
    Ref<Node> freeSpinBackground, freeSpinIntroAnimation;
    Popup start, end;
    Ref<Node> freeSpinStartPlusIcon;
    Ref<DigitPictures> startCount, endCount, endWin;
    Ref<Node> freeSpinCountContainer, lastSpinLeftObject;
    Ref<DigitPictures> counter;
    bool isWaiting = false;
    bool closed = false;
};

} // namespace Platform::Games::SL_ROJA
