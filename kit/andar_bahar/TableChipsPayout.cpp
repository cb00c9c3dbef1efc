// The flights of a payout: losers to the dealer, winnings onto the tiles, and all of that to the players.

#include "kit/andar_bahar/TableChips.h"

namespace Kit::AndarBahar {

void TableChips::MoveAllChipstohomeNew(const Winners& winners) {
    const auto lost = [&](const ChipData& data) { return !std::ranges::count(winners, data.betoptions); };
    for (const ChipData& data : chips) {
        if (!lost(data)) continue;
        data.betoptions->DontShowText();
        leaving.push_back(data.chip);
        Fly(data, *dealerSpot, 1).SetEase(Ease::InOutExpo).OnComplete([this, chip = data.chip] {
            std::erase(leaving, chip);
            pool.ReturnChip(*chip);
        });
    }
    std::erase_if(chips, lost);
    for (const ChipData& data : unshown)
        if (lost(data)) data.betoptions->DontShowText();
    std::erase_if(unshown, lost);
    // A winning tile shows each of its stakes that is above 0; the player's reads as it did while below 1.
    for (const Ref<OptionTile>& tile : winners) {
        const Stakes stakes = StakesOn(*tile);
        tile->ShowTotalPaid(stakes.total);
        tile->ShowOwnHeld(stakes.own);
    }
}

void TableChips::SpawnPayoutOnWinningOptions(const std::vector<Payout>& payouts, const Winners& winners) {
    if (winners.empty()) return;
    Winners targets = winners;
    std::erase_if(targets,
                  [this](const auto& tile) { return !std::ranges::count(chips, tile, &ChipData::betoptions); });
    if (targets.empty()) targets = {winners.front()};

    // The winnings are dealt over the tiles chip by chip, the turn running on from one player to the next.
    std::size_t turn = 0;
    std::map<OptionTile*, double> paid;
    std::set<OptionTile*> paidOwn;
    for (const Payout& payout : payouts) {
        if (payout.win <= 0) continue;
        const bool isOwn = players->IsOwn(payout.username);
        if (isOwn) {
            targets[turn % targets.size()]->ShowOwnPaid(payout.win);
            paidOwn.insert(targets[turn % targets.size()].Get());
        }
        for (const double piece : PiecesOf(payout.win)) {
            OptionTile& tile = *targets[turn++ % targets.size()];
            SpawnChip({payout.username, piece, tile, isOwn, true}, dealerSpot.Get(), 1.2f);
            tile.ShowTotalPaid(paid[&tile] += piece);
        }
    }
    // A tile that the winnings reached without the player's own shows the player's stake on it.
    for (const auto& [tile, total] : paid) {
        const double own = StakesOn(*tile).own;
        if (!paidOwn.contains(tile) && own > 0) tile->ShowOwnPaid(own);
    }
}

void TableChips::MoveWinningChipsToPlayers(const std::vector<Payout>& payouts) {
    const bool isPaid =
        std::ranges::any_of(payouts, [this](const Payout& row) { return players->IsOwn(row.username); });
    const auto stays = [isPaid](const ChipData& data) { return data.isOwn && !isPaid; };
    // Each tile's chips go in the order of the rows they are paid by, and the last of them clears its texts.
    std::vector<std::pair<OptionTile*, std::vector<const ChipData*>>> flights;
    std::set<const ChipData*> taken;
    for (const Payout& row : payouts) {
        const bool isOwn = players->IsOwn(row.username);
        for (const ChipData& data : chips) {
            const bool ofRow = isOwn ? data.isOwn : data.isWinChip && !data.isOwn && data.betId == row.username;
            if (!ofRow || !taken.insert(&data).second) continue;
            auto group = std::ranges::find(flights, data.betoptions.Get(), &decltype(flights)::value_type::first);
            if (group == flights.end()) group = flights.insert(flights.end(), {data.betoptions.Get(), {}});
            group->second.push_back(&data);
        }
    }
    for (const auto& [tile, group] : flights)
        for (const ChipData* data : group) {
            const Node& target = data->isOwn ? players->OwnPlace() : players->PlaceOf(data->betId);
            FlyToPlayer(*data, target, data == group.back());
        }
    // The others' stakes on a winning tile do not fly: they are gone as the flights start.
    for (const ChipData& data : chips)
        if (!stays(data) && !taken.contains(&data)) pool.ReturnChip(*data.chip);
    std::erase_if(chips, std::not_fn(stays));
    // A tile's texts clear with the flight of its last chip: pieces without one leave it as it reads until the reset.
    std::erase_if(unshown, std::not_fn(stays));
}

void TableChips::FlyToPlayer(const ChipData& data, const Node& target, bool clearsTile) {
    const float seconds = data.isOwn ? 1.3f : 1.2f;
    Chip& chip = *data.chip;
    leaving.emplace_back(chip);
    // It leaves the table once it has faded at the player's row, so that the win's float may still clear it at once.
    Fly(data, target, seconds).SetEase(Ease::InOutExpo).OnComplete([this, &chip] {
        pool.FadeOutAndReturnChip(chip, [this, &chip] { std::erase(leaving, Ref(chip)); });
    });
    if (clearsTile) After(this, seconds / 2, [tile = data.betoptions] { tile->DontShowText(); });
    if (data.isOwn) return;
    Tweens::Delay(chip.GetNode(), 0.72f).OnComplete([&chip, colored = level.SpriteOf(ChipSet::Player, data.amount)] {
        chip.ChangeSprite(colored);
    });
}

} // namespace Kit::AndarBahar
