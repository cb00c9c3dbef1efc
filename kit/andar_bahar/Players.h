#pragma once

#include "kit/andar_bahar/Look.h"

namespace Kit::AndarBahar {

/// One row of a leaderboard. Its name and its amount rise in turn, without end.
class PlayerData : public Component {
public:
    explicit PlayerData(Node& row);
    void SetData(const std::string& name, double amount, const Sprite& icon);

    std::string PlayerId;

private:
    void OnEnable() override { PlayLoopAnimation(); }
    void OnDisable() override { bounce.Kill(); }
    void PlayLoopAnimation();

    Ref<Image> PlayerIcon;
    Ref<Label> playername, playerBalence;
    Tween bounce;
};

/// Who is at the table: the player's own panel, the two leaderboards and the count of everybody.
class Players : public Component {
public:
    explicit Players(Node& layer);

    void SetPlayer(const Player& player);
    void UpdatePlayerbalance(std::string_view balance) { ownBalance->SetText(balance); }
    void UpdateGamePlayerCount(int playerCount) { TotalPlayer_text->SetText(std::to_string(playerCount)); }
    void SetOtherplayerData(const std::optional<Leaderboards>& leaderboards);
    /// Lets the round's net result rise from the player's panel.
    void playtheCoin(std::string_view winamount);

    bool IsOwn(std::string_view username) const { return username == ownName->GetText(); }
    /// Drawn once, for the whole stay.
    const Sprite& Avatar() const { return selectedPlayerIcon; }
    const Node& OwnPlace() const { return ownIcon->GetNode(); }
    /// That player's row, or else the count of players.
    const Node& PlaceOf(std::string_view username) const;

private:
    using Rows = std::vector<Ref<PlayerData>>;

    void BuildOwnPanel(Node& layer);
    void Fill(const Rows& rows, const std::vector<Live::LeaderboardEntry>& entries,
              double Live::LeaderboardEntry::* amount);

    std::vector<Sprite> UserIcons;
    Sprite selectedPlayerIcon;
    Rows RichestPlayers, WinnerPlayers;
    Ref<Image> ownIcon;
    Ref<Label> ownName, ownBalance, TotalPlayer_text, coinAddText;
    Ref<Node> winFloat;
    Tween coinTween;
};

} // namespace Kit::AndarBahar
