#pragma once

#include "Messages.h"

namespace Platform::Games::ML_PIRO {

/// The room's richest players and biggest winners, under masked names, and the avatar that goes with each name.
class LeaderBoardController : public Component {
public:
    explicit LeaderBoardController(Node& node);

    void OnLeaderBoardDataReceived(const Leaderboards& leaderboards);
    /// Avatars are handed out in turn, and a name keeps its own. An empty name has none.
    void ShowAvatar(Image& image, const std::string& username);
    /// The avatar in that player's row; null when no row shows the player.
    Node* GetOriginForUsername(const std::string& username) const;
    /// The sequence that marks the chips of whoever tops a list; null for everybody else.
    const char* MarkOf(const std::string& username) const;

private:
    struct ListRow {
        Ref<Node> node;
        Ref<Image> avatarImage;
        Ref<Label> playerNameText, BalanceText;
        std::string RawUsername;
    };
    using Entry = Live::LeaderboardEntry;

    static std::vector<ListRow> BuildList(Node& parent, const std::string& name, float x, const char* emblem);
    void PopulateRows(std::vector<ListRow>& rows, const std::vector<Entry>& entries, double Entry::* amount);

    std::vector<ListRow> RichestRows, BiggestRows;
    std::map<std::string, int> usernameAvatarMap;
};

} // namespace Platform::Games::ML_PIRO
