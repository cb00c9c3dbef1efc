#pragma once

// Other players' bets on the shared table.
//
// The table calls `InitializeContainers` once with the area of each bet option, `AddOpponentBet` for every other
// player's "game:bet_placed", `SetCashoutData` on "game:cashout" and `ClearAllOpponentBets` whenever it clears the
// table. The round loop hands in the boards (`SetLeaderboardData`, `LockLeaderboardsForRound`), the bets already in a
// room joined (`AddJoinTimeBets`), the winning options of the result (`SetWinningBetAreas`) and starts the win
// animation and the cash-out sweep. A grey chip appears at the bettor's block on the boards, or at the dealer when the
// bettor is on neither, grows and flies onto its area; the leaders' chips carry their board's badge. At the result the
// losing chips shrink away and every winner gets two or three win chips from the dealer; at the cash-out every chip
// sweeps in an arc to its owner's block, or to the room's player count, and vanishes.

#include "LeaderboardController.h"

namespace Platform::Games::ML_JEVO {

class OpponentChipManager : public Component {
public:
    /// `flightSpace` holds the chips in flight; chips appear at `dealerArea` and leave to `playerCountArea`.
    OpponentChipManager(Node& flightSpace, Node& dealerArea, Node& playerCountArea);

    void InitializeContainers(const std::vector<std::pair<std::string, Ref<Node>>>& parents);
    void SetLeaderboardData(const Leaderboards& leaderboards) { currentLeaderboards = leaderboards; }
    void LockLeaderboardsForRound() { lockedLeaderboards = currentLeaderboards; }
    void SetCashoutData(const std::vector<Payout>& payouts) { currentPayouts = payouts; }
    void SetLocalPlayerUsername(const std::string& username) { localPlayerUsername = username; }
    void SetWinningBetAreas(const std::vector<std::string>* options);
    void AddOpponentBet(const std::string& betOption, double amount, const std::string& username);
    void AddJoinTimeBets(const std::vector<BetInfo>& bets);
    void PlayOpponentWinAnimations();
    void PlayCashoutAnimation();
    void ClearAllOpponentBets();
    bool IsCashoutRunning() const { return isCashoutRunning; }
    bool HasActiveChips() const { return !activeOpponentChips.empty() || !activeWinChips.empty(); }

    /// Reads a chip's label back: "12.5k" is 12500; 0 when it is no number.
    static double ParseFormattedCurrency(std::string_view text);

    static constexpr int CHIP_POOL_SIZE = 100;

    Ref<LeaderboardController> leaderboardController;
    /// The player's own flights, whose timings pace the win chips; optional.
    std::function<float()> preFlightDelay, dealerToBetFlight;

    float dealerToBetDuration = 0.65f;
    float cashoutDuration = 0.7f;
    float dealerScatterX = 20, dealerScatterY = 15;
    float betAreaScatterX = 12, betAreaScatterY = 10;
    float chipScale = 0.8f;
    float cashoutArcHeight = 90;

private:
    /// One grey chip of the pool.
    struct Chip {
        Ref<Node> node;
        Ref<Label> amount;
        Ref<Node> richestBadge, winnersBadge;
        bool returned = true;
    };
    using ChipRef = std::shared_ptr<Chip>;

    void Start() override;
    void OnDestroy() override;

    ChipRef MakeChip();
    ChipRef GetPooledChip();
    void ReturnChipToPool(const ChipRef& chip);
    static void SetBadges(const Chip& chip, bool richest, bool winner);
    const Leaderboards* Boards() const;
    static bool IsFirst(const std::vector<LeaderboardEntry>& list, const std::string& username);
    static bool IsOn(const std::vector<LeaderboardEntry>& list, const std::string& username);
    /// Where that player's chips come from, and whether that is the block on the richest side.
    std::pair<Node*, bool> GetSpawnPositionForPlayer(const std::string& username) const;
    Node* ResolveLeaderboardPosition(const std::string& username) const;
    Vec2 ScatterAround(const Node& place, bool isDealer) const;
    Vec2 TargetIn(const Node& container) const;
    /// A chip flies to its point of the flight space, which turns and scales with the table: a point of the window
    /// would be left behind by a window that changes its shape on the way.
    Vec2 InFlightSpace(Vec2 world) const;
    /// The scale in the flight space at which a chip lies in `container`: an area may lay its chips smaller.
    float LandingScale(const Node& container) const;
    void Arc(const ChipRef& chip, Vec2 to, float rise, float sideways, float firstLeg, float secondLeg);

    Routine CR_SpawnAndAnimateChip(std::string option, double amount, std::string username);
    Routine CR_OpponentWinAnimation();
    Routine WaitForWinAnimationThenCashout();
    Routine CR_Cashout();

    Ref<Node> flightSpace, opponentDealerArea, playerCountArea;
    std::map<std::string, Ref<Node>> opponentContainers;
    std::vector<ChipRef> activeOpponentChips, activeWinChips, inFlight;
    std::map<std::string, std::vector<ChipRef>> chipsByBetArea;
    std::map<const Chip*, std::string> chipToUsername;
    std::map<const Chip*, Ref<Node>> chipToSpawnPosition;
    bool isCashoutRunning = false;
    RoutineHandle cashoutRoutine, winAnimationRoutine;
    std::vector<RoutineHandle> flights;
    Leaderboards currentLeaderboards;
    std::optional<Leaderboards> lockedLeaderboards;
    std::vector<Payout> currentPayouts;
    std::string localPlayerUsername;
    std::set<std::string> winningBetAreas;
    std::deque<ChipRef> chipPool;
};

} // namespace Platform::Games::ML_JEVO
