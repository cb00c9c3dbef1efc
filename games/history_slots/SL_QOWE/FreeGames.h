#pragma once

#include "Celebration.h"
#include "FeatureVideos.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_client/FreeSpins.h"

namespace Platform::Games::SL_QOWE {

/// Free games in their two modes: the intro panel that the player starts them from, the mode's film, music, backdrop
/// and title, the count of games left, and the way back through the win panel and the celebration of their total. It
/// needs the pictures "drumon-title", "velvet-title" and "free-backdrop", and the music "drumon-music" and
/// "velvet-music".
class FreeGames : public Slot::FreeSpinPresenter {
public:
    FreeGames(const Slot::Client& client, FeatureVideos& videos, Celebration& celebration);

    /// Ends when the free games may begin. Their look is on as it opens: the games are counted from then.
    Routine Intro(const std::string& mode);
    Routine Announce(int) override { return Intro("drumOn"); }
    void ShowCount(int played, int total) override;
    Routine Conclude(double totalWin, int spinsUsed) override;
    bool IsWaiting() const { return isWaiting; }
    /// Until its start press, with neither the spin nor the stop button.
    bool IsInIntro() const { return isInIntro; }

    std::function<int()> remaining = [] { return 0; };

private:
    void SetLook(const std::string& mode);

    Slot::Client client;
    Ref<FeatureVideos> videos;
    Ref<Celebration> celebration;
    Ref<Node> freeGamesIntroPanel, freeBackground, counter;
    Ref<Image> introTitle, modeTitle;
    Ref<Label> countText, countCaption, lastFreeGameSign;
    bool freeSpinTrigger = false;
    bool isWaiting = false;
    bool isInIntro = false;
};

} // namespace Platform::Games::SL_QOWE
