#pragma once

#include "Messages.h"

namespace Platform::Games::SL_GAVO {

/// The tournament beside the reels, as the server tells it: the pool, the time left, the leading players and where the
/// player stands. The panel stays away until the server has sent a tournament, and between messages only its clock
/// moves.
class TournamentController : public Component {
public:
    static TournamentController& Build(Node& board);

    /// Takes the `tournament` of an init or a result; a message without one leaves the panel as it was.
    void Show(const Json& message);

private:
    struct TournamentRow {
        Ref<Node> node;
        Ref<Image> avatar;
        Ref<Label> rankText, nameText, winValueText;
        Ref<Node> pointsLabel, winToRankLabel, youIndicator, redOverlay;
    };

    static TournamentRow BuildRow(Node& panel, float y);
    void Update() override;
    /// The server's time now, in milliseconds since the epoch.
    std::int64_t ServerNow() const;
    void RefreshRows();
    void FillRow(const TournamentRow& row, std::string rank, const TopPlayer& player, bool isPlayer);

    Ref<Label> winText, timerText;
    std::vector<TournamentRow> rows;
    Tournament tournament;
    /// When the tournament arrived, by this device's clock.
    TimePoint receivedAt;
};

} // namespace Platform::Games::SL_GAVO
