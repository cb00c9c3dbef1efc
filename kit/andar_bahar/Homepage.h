#pragma once

#include "kit/andar_bahar/Look.h"

namespace Kit::AndarBahar {

/// The level page: the player, and a card for each room level with its limits and its players.
class Homepage : public Component {
public:
    explicit Homepage(Node& page);

    void SetInitHomedata(const GameData& data);
    void setPlayerData(const Player& player, const Sprite& avatar);
    /// Marks the one busiest level as hot.
    void UpdateHomeScreenPlayerCount(const Lobby& lobby, int totalCount);

    /// With the server's name of the level.
    Event<std::string> OnClickARoom;
    Ref<Button> HomePageHistoryBtn;

private:
    struct LevelCard {
        Ref<Label> minBet, maxBet, playerCount;
        Ref<Image> countBadge;
        Ref<Node> hotGame;
    };

    LevelCard BuildLevel(Node& page, int index);
    void BuildPlayer(Node& page);
    void BuildComingSoon(Node& page);
    void FloatComingSoon(const Node& button);
    void ShowCounts(const Lobby& lobby, int totalCount);

    std::vector<LevelCard> cards;
    std::vector<std::string> levels;
    Ref<Label> Playername, PlayerBalance, TotalPlayerCount;
    Ref<Image> PlayerImage;
    Ref<Node> ComingSoonImage;
};

} // namespace Kit::AndarBahar
