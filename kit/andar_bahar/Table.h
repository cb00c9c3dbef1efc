#pragma once

// A live Andar-Bahar table. A game builds it, and adds the `Interface` under the name that it gives the platform.
// Its pictures and sounds are those of `tableArt` in tableArt.mjs, and its stand-in rules those of rules.mjs.

#include "kit/andar_bahar/SocketIOManager.h"

namespace Kit::AndarBahar {

class AudioManager;
class BetBoard;
class ChipSelector;
class Dealer;
class FirstThreeDisplay;
class GameManager;
class Homepage;
class MessagePopup;
class NewRoundBanner;
class Players;
class RoundInfo;
class Statistics;
class TableChips;

/// Where the payouts and the chips of two tables differ.
struct PayoutHabits {
    /// An amount, or what remains of one after the chips of the level's values, that is smaller lies on the table as
    /// no chip; otherwise a rest that no value fits is a chip of its own.
    double leastChip = 0;
    /// The share of its size that a chip pops from, whenever it is shown.
    float chipPopsFrom = 0;
    /// A row that wins less is paid no chips, and the player's own shows no win or loss; a row that wins nothing is
    /// never paid.
    double leastWin = 0;

    bool Pays(double win) const { return win > 0 && win >= leastWin; }
};

struct TableLook {
    /// The sprite of the "backdrop" without the pictures at its edges: a window narrower than the backdrop,
    /// which would cut them, shows it in the backdrop's place (`EdgeScenery`). Without it every window shows the
    /// backdrop's own.
    std::string bareBackdrop = {};
};

/// The parts of the scene, which owns them all.
struct Table {
    Ref<SocketIOManager> socketManager;
    Ref<AudioManager> audioManager;
    Ref<LoadingScreenManager> loadingScreenManager;
    Ref<GameManager> gameManager;

    Ref<Node> HomePage, GamePage;
    Ref<Homepage> homepage;
    Ref<BetBoard> board;
    Ref<Dealer> dealer;
    Ref<RoundInfo> roundInfo;
    Ref<Players> players;
    Ref<Statistics> statistics;
    Ref<TableChips> chips;
    Ref<ChipSelector> selector;
    Ref<NewRoundBanner> banner;
    Ref<FirstThreeDisplay> firstThree;
    Ref<MessagePopup> message;

    /// For the interface: its menus and popups lie under the loading page, and the ways out over it.
    Ref<Node> menuLayer, systemLayer;

    PayoutHabits payoutHabits;
};

Table BuildTable(Node& root, const SessionHabits& habits, const PayoutHabits& payoutHabits = {},
                 const TableLook& look = {});

} // namespace Kit::AndarBahar
