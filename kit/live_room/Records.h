#pragma once

// What the messages of every live room have in common.

#include "kit/Kit.h"

namespace Kit::Live {

inline constexpr std::array<std::string_view, 4> Levels{"casual", "novice", "expert", "high_roller"};

/// One value for each room level.
template <class T> struct PerLevel {
    /// An empty value for a level that is none of the four.
    T Of(std::string_view level) const {
        if (level == "casual") return casual;
        if (level == "novice") return novice;
        if (level == "expert") return expert;
        return level == "high_roller" ? high_roller : T{};
    }

    T casual{}, novice{}, expert{}, high_roller{};
    RECORD_INSIDE(PerLevel, (), casual, novice, expert, high_roller)
};

/// The players at each level.
using Lobby = PerLevel<int>;
using MaxBetLimit = PerLevel<double>;

struct BetLimit {
    double min_bet_limit = 0, max_bet_limit = 0;
};
RECORD(BetLimit, min_bet_limit, max_bet_limit)
using LevelBetLimit = PerLevel<BetLimit>;

struct Player {
    double balance = 0;
    std::string username;
};
RECORD(Player, balance, username)

/// The richest are ranked by `balance`, the winners by `totalWins`.
struct LeaderboardEntry {
    std::string username;
    double balance = 0, totalWins = 0;
    int rank = 0;
};
RECORD(LeaderboardEntry, username, balance, totalWins, rank)

struct Leaderboards {
    std::vector<LeaderboardEntry> richest, winners;
};
RECORD(Leaderboards, richest, winners)

/// One player's row of "game:cashout". `win` includes the stakes that won.
struct Payout {
    std::string username;
    double win = 0;
    std::optional<double> balance;
};
RECORD(Payout, username, win, balance)

/// The paging of the bet history.
struct Meta {
    int total = 0, page = 0, limit = 0, pages = 0;
};
RECORD(Meta, total, page, limit, pages)

} // namespace Kit::Live
