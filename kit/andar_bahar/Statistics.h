#pragma once

#include "kit/andar_bahar/Look.h"

namespace Kit::AndarBahar {

/// The past rounds: a strip of the last ten, a grid of 26, the share of each side, and that share for one rank.
class Statistics : public Component {
public:
    explicit Statistics(Node& panel);

    /// Each text is a `StatData`. The shares stay as they are until the next round ends, and the share of a rank until
    /// the next middle card.
    void InitializeStatsFromServer(const std::vector<std::string>& stats);
    void UpdateStats(const std::string& rank, bool isAndar, int cardsDealt);
    /// The shares of all rounds; the share of the rank shown stays.
    void CalculateAndShowPercentage();
    void CalculateStringProbability(const std::string& rank);

private:
    struct PastRound {
        std::string rank;
        bool isAndar;
        int cardsDealt;
    };
    struct StatsRow {
        Ref<Node> node, HighBg;
        Ref<Label> cardnumber, countNumber;
    };

    static StatsRow BuildRow(Node& parent, Vec2 at, Vec2 size, bool counts);
    void BuildShares(Node& panel);
    void ShowRows();

    /// Oldest first.
    std::deque<PastRound> rounds;
    std::vector<StatsRow> LineStats, gridStats;
    Ref<Image> FillAb;
    Ref<Label> AndarPercentage, BaharPercentage, cardProb, AndarProb, BaharProbab;
};

} // namespace Kit::AndarBahar
