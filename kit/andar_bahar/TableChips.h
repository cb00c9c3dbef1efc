#pragma once

#include "kit/andar_bahar/BetBoard.h"
#include "kit/andar_bahar/Chip.h"
#include "kit/andar_bahar/Players.h"

namespace Kit::AndarBahar {

struct PayoutHabits;

/// The tiles that won a round, in the order in which that became known.
using Winners = std::vector<Ref<OptionTile>>;

/// Every chip that lies on the tiles, with the bet that it belongs to. The stakes that the tiles show are the sums of
/// these. TableChipsPayout.cpp has the flights of a payout.
class TableChips : public Component {
public:
    /// `dealerSpot` is where losing chips go and winnings come from.
    TableChips(Node& layer, BetBoard& board, Players& players, Node& dealerSpot, const PayoutHabits& habits);

    void SetLevel(LevelChips chips) { level = std::move(chips); }

    /// The player's chips are there at once; those of a bet just placed take their colour as they pop. Returns what
    /// the chips laid add up to, which a table that lays no chip for a rest below 1 has less of than the bet.
    double PlaceOwn(const Bet& bet, bool justPlaced = false);
    /// A bet doubled or repeated: the pieces whose picture is among the first six lie on the tile as the player's
    /// chips; every piece counts in the player's stake there, and the tile's total counts the chips alone.
    void AddOwn(const Bet& bet);
    /// Flies in from that player.
    void PlaceOther(const Bet& bet);
    void ClearOtherPlayerbets(const std::string& betId);
    void UndoBetsFast(const std::string& betId);
    void CancleBets();
    void ResetAllChips();

    // The steps of a payout
    void MoveAllChipstohomeNew(const Winners& winners);
    void SpawnPayoutOnWinningOptions(const std::vector<Payout>& payouts, const Winners& winners);
    void MoveWinningChipsToPlayers(const std::vector<Payout>& payouts);

private:
    struct ChipData {
        /// For a win chip, the name of the player who is paid.
        std::string betId;
        double amount = 0;
        Ref<OptionTile> betoptions;
        bool isOwn = false;
        bool isWinChip = false;
        Ref<Chip> chip = {};
        /// Unlike the chip, it is never used again.
        int serial = 0;
    };
    using Filter = std::function<bool(const ChipData&)>;

    /// Without a start point it lies on its tile at once.
    Chip& SpawnChip(ChipData data, const Node* startPoint = nullptr, float moveTime = 1);
    void TakeBack(const Filter& which, float flight, float gone, std::function<void()> then = {});
    void Remove(const Filter& which);
    struct Stakes {
        /// The player's, with the pieces without a chip; and that of the chips.
        double own = 0, total = 0;
    };
    Stakes StakesOn(const OptionTile& tile, bool withWinnings = false) const;
    void Recount(OptionTile& tile) const;
    Tween Fly(const ChipData& data, const Node& target, float seconds) const;
    void FlyToPlayer(const ChipData& data, const Node& target, bool clearsTile);
    std::vector<double> PiecesOf(double amount) const;
    Vec2 InLayer(Vec2 world) const { return layer->ToLocal(world); }

    /// The player's pieces without a chip, which no flight moves: they leave with their bet, or with the round.
    std::vector<ChipData> unshown;
    Ref<Node> layer, OtherPlayerChipPoolParent, dealerSpot;
    Ref<BetBoard> board;
    Ref<Players> players;
    ChipPool pool;
    LevelChips level;
    std::vector<ChipData> chips;
    /// Chips that are flying off the table, and so are no stake any more.
    std::vector<Ref<Chip>> leaving;
    int lastSerial = 0;
    double leastChip = 0;
};

} // namespace Kit::AndarBahar
