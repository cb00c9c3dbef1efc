#pragma once

// One player's block on the room's boards of the richest players and the top winners: avatar, masked name and the
// value, which take turns, a position medal and, on the first place, a crown. The leaderboard controller fills and
// moves it; names are shown as they are, never read as markup.

#include "kit/Kit.h"

namespace Platform::Games::ML_JEVO {
using namespace Kit;

/// The first character, "***" and the last three; names of fewer than five characters stay whole.
std::string MaskUsername(const std::string& username);

class LeaderboardPlayerBlock : public Component {
public:
    /// A hidden block of the boards under `parent`.
    static LeaderboardPlayerBlock& Build(Node& parent, std::string name, Vec2 at);

    void SetPlayerData(const std::string& username, double value, const Sprite& avatar);
    void UpdateBalance(double value);
    void ShowName();
    void ShowBalance();
    void SetPositionBadge(const Sprite& sprite);
    void SetCrownVisible(bool visible);
    void PlayCrownPulse(float showDuration);
    void StopCrownPulse();
    void HideCrown();
    void HideAll();
    CanvasGroup* GetNameCanvasGroup() const;
    CanvasGroup* GetBalanceCanvasGroup() const;

    Ref<Image> AvatarImage;
    Ref<Label> NameText, BalanceText;
    Ref<Node> Container;
    Ref<Image> PositionImage;
    Ref<Node> CrownObject;

private:
    void OnDestroy() override { StopCrownPulse(); }
    static void ShowText(const Ref<Label>& text, bool shown);
};

} // namespace Platform::Games::ML_JEVO
