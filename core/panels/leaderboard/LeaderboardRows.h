#pragma once

#include "core/panels/shared/PanelParts.h"
#include "core/services/api/FeatureRecords.h"

namespace Platform::Core {

/// A player's name and score, wherever they stand. The signed-in player's name is golden.
struct RankedPlayer {
    void SetPlayer(const LeaderboardRankItem& player, bool isCurrentUser) const;

    Ref<Label> usernameText, scoreText;
};

/// A step of the podium.
struct TopRankSlot : RankedPlayer {
    static TopRankSlot Build(Node& podium, int rank);
};

/// A line of the ranking below the podium.
class LeaderboardRowItemView : public Component {
public:
    static const std::vector<TableColumn> columns;

    void Build(Surface surface = Surface::Row);
    void Bind(int rank, const LeaderboardRankItem& player, bool isCurrentUser);
    /// Unmasked, the background's glow may reach beyond the list.
    void SetBgMaskable(bool maskable);

private:
    Ref<Label> rankText;
    Ref<Image> bgImage;
    RankedPlayer texts;
};

struct LeaderboardRewardEntry {
    int tier = 0;
    std::string coins;
};

/// What a rank wins.
class LeaderboardRewardItemView : public Component {
public:
    void Build();
    void Bind(const LeaderboardRewardEntry& reward);

private:
    Ref<Label> srNoText, tierText, rewardCoinText;
    Ref<Image> mainBgImage, srNoBgImage, giftIconImage;
};

/// A reward that the player has had.
class LeaderboardRecordRowItemView : public Component {
public:
    static const std::vector<TableColumn> columns;
    static std::string FormatRewardType(std::string_view type);

    void Build();
    void Bind(const LeaderboardHistoryItem& item);

private:
    Ref<Label> typeText, amountText, dateText;
};

} // namespace Platform::Core
