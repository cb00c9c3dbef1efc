#pragma once

// The room's two boards, the three richest players and the three biggest winners, and every change to them.
//
// The room's interface calls `UpdateLeaderboard` with the boards of the init data, of each room joined, of a cash-out
// and of "game:leaderboard_update", and `SetLocalPlayer` once the player's own name is known. Players who leave a board
// slide out sideways, players who stay slide to their new place and newcomers slide in; at rest every block shows the
// masked name and the value in turn, and the crowns of the first places pop. The cash-out waits on `IsAnimating`
// before it sweeps the chips, and the other players' chips ask `GetPlayerPosition` where a player's block stands.

#include "LeaderboardPlayerBlock.h"
#include "Messages.h"

namespace Platform::Games::ML_JEVO {

class LeaderboardController : public Component {
public:
    /// Builds three blocks for each side into the two boards.
    LeaderboardController(Node& richestBoard, Node& winnersBoard);

    void Initialize();
    void UpdateLeaderboard(const Leaderboards* leaderboards);
    void SetLocalPlayer(const std::string& username, const Sprite& avatar);
    bool IsAnimating() const { return isAnimating; }
    /// Ends once no update animates any more, checking once a frame.
    Routine WaitForAnimationComplete();
    /// The block that shows that player on one side, or null.
    Node* GetPlayerPosition(const std::string& username, bool checkWinners) const;
    void Hide();

    static constexpr int MaxSlots = 3;

    std::vector<Sprite> playerAvatars;
    std::array<Sprite, 3> richestPositionBadges, winnersPositionBadges;
    bool useSeparateCrown = true;
    float nameDuration = 2;
    float balanceDuration = 2;
    float fadeSpeed = 0.3f;
    float loopInterval = 0;
    float valueSwitchDelay = 0.12f;
    float slideDuration = 0.35f;
    float hiddenOffsetX = 150;
    float textMoveDistance = 24;
    float crownPulseDuration = 0.2f;
    float crownPulseInterval = 1.6f;

private:
    using Block = LeaderboardPlayerBlock;
    struct Side {
        bool winners = false;
        std::vector<Ref<Block>> blocks;
        std::map<int, LeaderboardEntry> shown;
        std::map<int, Ref<Block>> slotToBlock;
        std::map<int, Vec2> restPositions;
        double Value(const LeaderboardEntry& entry) const { return winners ? entry.totalWins : entry.balance; }
    };

    void OnDestroy() override { StopAllAnimations(); }

    static std::map<int, LeaderboardEntry> BuildTopThreeByRank(const std::vector<LeaderboardEntry>* entries);
    float ApplySideUpdate(Side& side, const std::map<int, LeaderboardEntry>& entries);
    void UpdateExistingBlock(Side& side, Block& block, const LeaderboardEntry& before, const LeaderboardEntry& after,
                             int oldSlot, int newSlot);
    void PrepareBlock(Side& side, Block& block, const LeaderboardEntry& entry, int slot);
    void SetPositionBadge(const Side& side, Block& block, int slot) const;
    Sprite PickAvatar(const std::string& username);
    /// Any of `playerAvatars`, each as likely; none without them.
    Sprite GetRandomAvatar() const;
    Vec2 GetHiddenPosition(const Side& side, int slot) const;
    void ResetTextState(const Ref<Label>& text) const;
    void StopBlockAnimation(Block* block);
    void StopAllAnimations();
    void StopSynchronizedLoops();
    void RestartSynchronizedLoops(float delay);
    std::vector<Ref<Block>> GetVisibleBlocks() const;
    Routine StartSynchronizedLoopsAfterDelay(float delay);
    Routine RunSynchronizedTextLoop();
    Routine TransitionTextSet(std::vector<Ref<Block>> blocks, bool toValues);
    Routine RunSynchronizedCrownLoop();
    void FadeOutDown(const Ref<Label>& text);
    void FadeInUp(const Ref<Label>& text);
    Routine AnimateEnterAfterDelay(Ref<Block> block, Vec2 rest, float delay);
    void After(float delay, std::function<void()> call);
    void ShowBoards(bool shown) const;

    Side richest, winners;
    /// Both boards, shown and hidden together.
    std::array<Ref<Node>, 2> leaderboardParent;
    std::map<const Block*, std::vector<RoutineHandle>> blockRoutines;
    std::map<std::string, Sprite> cachedAvatars;
    std::set<const Block*> pendingHideBlocks;
    std::string localPlayerUsername;
    Sprite localPlayerAvatar;
    bool isAnimating = false;
    bool isInitialized = false;
    RoutineHandle syncedTextLoopRoutine, syncedCrownLoopRoutine, delayedLoopStartRoutine;
    std::vector<Timer> completions;
};

} // namespace Platform::Games::ML_JEVO
