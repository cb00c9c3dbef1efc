/*
 * Lays bets on the tiles as chips, takes them back and keeps the stakes shown in step. An amount
 * is split into pieces, and each piece becomes a record in `chips`, or in `unshown` when it gets
 * no chip. Placing and removing end in `Recount`, which sums the records afresh instead of
 * adjusting a running figure. Taking back is delayed by a flight, and serial numbers keep it from
 * reaching bets that came later.
 */
#include "kit/andar_bahar/TableChips.h"

#include "kit/andar_bahar/Table.h"
#include "kit/live_room/ChipSplit.h"

namespace Kit::AndarBahar {
namespace {

/// A doubled or repeated piece lies on its tile as a chip up to the sixth of the level's values.
constexpr int lastShownPicture = 5;

} // namespace

TableChips::TableChips(Node& chipLayer, BetBoard& betBoard, Players& seats, Node& spot, const PayoutHabits& habits)
    : layer(chipLayer), OtherPlayerChipPoolParent(Group(chipLayer, "OtherChips")), dealerSpot(spot), board(betBoard),
      players(seats), pool(Group(chipLayer, "PlayerChips"), habits.chipPopsFrom), leastChip(habits.leastChip) {}

Chip& TableChips::SpawnChip(ChipData data, const Node* startPoint, float moveTime) {
    Chip& chip = pool.GetChip();
    chip.SetData(level.SpriteOf(data.isOwn ? ChipSet::Player : ChipSet::Other, data.amount), data.amount);
    Node& node = chip.GetNode();
    // The parent changes before the position is set. Win chips of other players stay where the
    // pool puts them.
    if (!data.isOwn && !data.isWinChip) node.SetParent(*OtherPlayerChipPoolParent, Keep::Local);
    const Vec2 landing = InLayer(data.betoptions->LandingPoint(ChipPool::chipSize));
    node.SetPosition(startPoint ? InLayer(startPoint->WorldPosition()) : landing);
    if (startPoint) Tweens::Move(node, landing, moveTime);
    data.chip = chip;
    data.serial = ++lastSerial;
    chips.push_back(std::move(data));
    return chip;
}

double TableChips::PlaceOwn(const Bet& bet, bool justPlaced) {
    OptionTile& tile = board->FindOption(bet.betOption);
    double laid = 0;
    for (const double piece : PiecesOf(bet.amount)) {
        laid += piece;
        Chip& chip = SpawnChip({.betId = bet.betId, .amount = piece, .betoptions = tile, .isOwn = true});
        if (!justPlaced) continue;
        // `SpawnChip` has already given it the player's sprite, so the others' sprite replaces
        // that for now and `postPopSprite` brings the player's back.
        chip.ChangeSprite(level.SpriteOf(ChipSet::Other, piece));
        chip.postPopSprite = level.SpriteOf(ChipSet::Player, piece);
    }
    Recount(tile);
    // With a `leastChip` of 1 and 10 as the level's only value, a bet of 10.5 lays one chip and
    // returns 10.
    return laid;
}

void TableChips::AddOwn(const Bet& bet) {
    OptionTile& tile = board->FindOption(bet.betOption);
    for (const double piece : PiecesOf(bet.amount)) {
        ChipData data{.betId = bet.betId, .amount = piece, .betoptions = tile, .isOwn = true};
        // The index counts from 0, so index 5 still gets a chip and index 6 goes to `unshown`.
        if (Live::findChipindex(piece, level.values) <= lastShownPicture) {
            SpawnChip(data);
            continue;
        }
        // Numbered as a chip is, so that a cancel running meanwhile leaves it with its bet.
        data.serial = ++lastSerial;
        unshown.push_back(data);
    }
    Recount(tile);
}

void TableChips::PlaceOther(const Bet& bet) {
    OptionTile& tile = board->FindOption(bet.betOption);
    for (const double piece : PiecesOf(bet.amount))
        SpawnChip({.betId = bet.betId, .amount = piece, .betoptions = tile}, &players->PlaceOf(bet.username));
    // The new chips count at once, while they are still in the air.
    Recount(tile);
}

void TableChips::ClearOtherPlayerbets(const std::string& betId) {
    Remove([&](const ChipData& data) { return !data.isOwn && data.betId == betId; });
}

void TableChips::UndoBetsFast(const std::string& betId) {
    // The id is captured by value because the filter runs again after this call has returned.
    TakeBack([betId](const ChipData& data) { return data.isOwn && data.betId == betId; }, 0.25f, 0.25f);
}

void TableChips::CancleBets() {
    // The chips arrive after 0.3 s and are removed at 0.5 s. The last step runs after the recount
    // in `Remove`, which would otherwise overwrite the text it sets.
    TakeBack(&ChipData::isOwn, 0.3f, 0.5f, [this] {
        // Every tile is left with the others' share, whose total shows from 1 on; one where a bet was accepted
        // meanwhile keeps its count.
        for (const Ref<OptionTile>& tile : board->Tiles()) {
            double others = 0;
            bool ownLeft = false;
            for (const ChipData& data : chips) {
                if (data.betoptions != tile) continue;
                if (data.isOwn) ownLeft = true;
                else others += data.amount;
            }
            if (!ownLeft && others < 1) tile->ShowTotalLeft(others);
        }
    });
}

void TableChips::TakeBack(const Filter& which, float flight, float gone, std::function<void()> then) {
    // Records in `unshown` have no chip to fly, so they just wait for the removal. Until then the
    // chips stay in `chips` and still count as stakes.
    for (const ChipData& data : chips)
        if (which(data)) Fly(data, players->OwnPlace(), flight);
    // A bet that is accepted meanwhile stays.
    After(this, gone, [this, which, last = lastSerial, then = std::move(then)] {
        // If `last` is 7, a bet accepted during the flight gets 8 or more and is kept, even when
        // the filter matches it.
        Remove([&](const ChipData& data) { return data.serial <= last && which(data); });
        if (then) then();
    });
}

Tween TableChips::Fly(const ChipData& data, const Node& target, float seconds) const {
    Node& node = data.chip->GetNode();
    // Ends a flight onto the tile that may still be running, so that two moves don't pull at the
    // same chip.
    Tweens::Kill(node);
    return Tweens::Move(node, InLayer(target.WorldPosition()), seconds);
}

void TableChips::Remove(const Filter& which) {
    // Tiles are collected before their records are erased, and each is recounted once after both
    // lists are done. The filter is asked twice per record and must answer the same both times.
    std::set<OptionTile*> touched;
    for (const ChipData& data : chips) {
        if (!which(data)) continue;
        pool.ReturnChip(*data.chip);
        touched.insert(data.betoptions.Get());
    }
    std::erase_if(chips, which);
    for (const ChipData& data : unshown)
        if (which(data)) touched.insert(data.betoptions.Get());
    std::erase_if(unshown, which);
    for (OptionTile* tile : touched) Recount(*tile);
}

TableChips::Stakes TableChips::StakesOn(const OptionTile& tile, bool withWinnings) const {
    Stakes stakes;
    for (const ChipData& data : chips) {
        if (data.betoptions.Get() != &tile || (data.isWinChip && !withWinnings)) continue;
        stakes.total += data.amount;
        if (data.isOwn) stakes.own += data.amount;
    }
    // Own can exceed the total: an own chip of 100, another player's of 50 and an own piece of 500
    // without a chip give 600 own and 150 in total.
    for (const ChipData& data : unshown)
        if (data.betoptions.Get() == &tile) stakes.own += data.amount;
    return stakes;
}

void TableChips::Recount(OptionTile& tile) const {
    const Stakes stakes = StakesOn(tile, true);
    tile.ShowOwn(stakes.own);
    tile.ShowTotal(stakes.total);
}

std::vector<double> TableChips::PiecesOf(double amount) const {
    return Live::BreakAmountIntoChips(amount, level.values, Live::SplitRule{.leastRest = leastChip});
}

void TableChips::ResetAllChips() {
    // Chips that are flying off are in `leaving` and no longer in `chips`, so none is returned
    // twice. The tiles' texts are not touched here, and `lastSerial` runs on, so a removal still
    // pending from before cannot match chips laid afterwards.
    for (const ChipData& data : std::exchange(chips, {})) pool.ReturnChip(*data.chip);
    unshown.clear();
    for (const Ref<Chip>& chip : std::exchange(leaving, {})) pool.ReturnChip(*chip);
}

} // namespace Kit::AndarBahar
