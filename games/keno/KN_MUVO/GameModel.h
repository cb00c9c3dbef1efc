#pragma once

#include "kit/keno/Messages.h"
#include "kit/popups/UnreadRound.h"

namespace Platform::Games::KN_MUVO {
using namespace Kit;

enum class SpeedMode { Normal, Turbo, Instant };

namespace GameConfig {
inline constexpr int MAX_NUMBERS = 15;
inline constexpr int TOTAL_NUMBERS = 80;
inline constexpr int DRAWS_PER_GAME = 20;
} // namespace GameConfig

struct GameInitData : Keno::GameData {
    double initialBalance = 0;
};

struct GameResultData {
    bool success = false;
    double currentWinning = 0;
    std::vector<int> hits, drawn;
    /// After the draw; for a draw that failed unrefused (`told` or `isUnread`), the latest figure the server told.
    double balance = 0;
    /// The player was told already why the draw failed: the disconnection popup, or a bet the server does not list.
    bool told = false;
    /// The answer came but could not be read, and carried no balance: the server may have booked the draw, and
    /// `balance` is only the one from before it.
    bool isUnread = false;
};

/// The picks, the money and the state of the round. Only the controller writes it.
class GameModel : public Component {
public:
    void Initialize(const GameInitData& data);
    bool IsSelected(int number) const { return std::ranges::binary_search(selectedNumbers, number); }
    int PickCount() const { return int(selectedNumbers.size()); }
    bool CanSelectNumber(int number) const { return !IsSelected(number) && PickCount() < initData.maximumPicks; }
    void SelectNumber(int number);
    void SetAutoPlay(bool isActive);
    bool CanPlay() const { return PickCount() >= 1 && PickCount() <= GameConfig::MAX_NUMBERS && !isPlaying; }
    /// The most numbers that a round can be played with: the server's limit, within the game's own.
    int PlayablePicks() const { return std::min(initData.maximumPicks, GameConfig::MAX_NUMBERS); }
    void StartGame();
    void EndGame();

    GameInitData initData;
    /// Set by the first init from the server.
    bool hasInitData = false;
    double balance = 0;
    /// From a draw whose answer could not be read until the server tells a balance again: no figure is shown.
    bool isBalanceInDoubt = false;
    double currentBet = 0;
    /// Ascending.
    std::vector<int> selectedNumbers;
    bool isPlaying = false;
    /// The win of the last draw that was answered, which the readout shows again after a later init.
    double lastWinAmount = 0;
    bool isAutoPlayActive = false;
    int currentRound = 0;
    int totalAutoRounds = 0;
};

} // namespace Platform::Games::KN_MUVO
