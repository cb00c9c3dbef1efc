/*
 * Stands in for the server: it hands out a fixed set-up and draws the balls locally. The
 * platform's hand-off raises onInitialized, which brings the controller to life. After that each
 * draw request is settled against the local pay table and balance.
 */
#include "DummyBackendService.h"

#include "kit/keno/Board.h"

namespace Platform::Games::KN_MUVO {
namespace {

// Both overloads go under one name, so a hand-off is accepted with three strings or with one.
const auto offlineInfo = Reflect<OfflineSession, Session>("Platform.Games.KN_MUVO", "SocketIOManager")
                             .Method("ReceiveAuthToken", &OfflineSession::HandOff)
                             .Method("ReceiveAuthToken", &OfflineSession::HandOffData);

// Row n - 1 of the table serves n picks, and entry h - 1 in it pays h hits: five picks with four
// hits pay 12 times the bet. A row needs as many entries as picks, and there must be a row for
// each count up to MAX_NUMBERS.
Keno::GameData OfflineSetUp() {
    return {.maximumPicks = GameConfig::MAX_NUMBERS,
            .bets = {0.2, 0.4, 0.6, 1, 2, 3, 5, 10},
            .paytable = {{3.8},
                         {0, 16},
                         {0, 2, 48},
                         {0, 1.5, 10, 65},
                         {0, 1.5, 4, 12, 100},
                         {0, 1, 1.5, 10, 44, 200},
                         {0, 0, 2, 6, 24, 100, 300},
                         {0, 0, 1, 4, 10, 60, 500, 1000},
                         {0, 0, 1, 2.5, 8, 20, 50, 400, 2000},
                         {0, 0, 1, 2, 4, 10, 32, 100, 500, 3000},
                         {0, 0, 0, 1.5, 4, 10, 20, 70, 600, 1000, 4000},
                         {1, 0, 0, 1, 2, 5, 20, 50, 300, 800, 2000, 5000},
                         {1, 0, 0, 1, 2, 3, 10, 20, 50, 500, 1500, 3000, 6000},
                         {1, 0, 0, 0, 2, 4, 8, 16, 50, 150, 1000, 1500, 4000, 8000},
                         {1, 0, 0, 0, 2, 3, 5, 8, 25, 50, 500, 1500, 3000, 5000, 10000}}};
}

} // namespace

DummyBackendService::DummyBackendService(OfflineSession& session) : setUp(OfflineSetUp()) {
    // Sends the running balance, so a second hand-off does not undo earlier wins and losses.
    session.onHandOff.Add(this, [this] { onInitialized.Raise({setUp, balance}); });
}

Task<GameResultData> DummyBackendService::SendDrawRequest(double bet, std::vector<int> picks) {
    co_await Wait(0.2);
    GameResultData result{.success = true};
    result.drawn = Keno::GenerateRandomNumbers(GameConfig::DRAWS_PER_GAME, 1, GameConfig::TOTAL_NUMBERS + 1);
    for (const int pick : picks)
        if (std::ranges::count(result.drawn, pick) > 0) result.hits.push_back(pick);
    // Without hits, size() - 1 would wrap round to a huge index, so the win stays 0. A bet of 2 on
    // five picks with four hits wins 2 * 12 = 24, and the balance below rises by 22.
    if (!result.hits.empty())
        result.currentWinning = bet * setUp.Multipliers(int(picks.size()))[result.hits.size() - 1];
    balance += result.currentWinning - bet;
    result.balance = balance;
    co_return result;
}

} // namespace Platform::Games::KN_MUVO
