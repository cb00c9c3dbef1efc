#pragma once

#include "BallController.h"
#include "BoardController.h"
#include "kit/audio/GameAudio.h"

namespace Platform::Games::OT_DRUMY {

/// A ball that is taken off one board in mid-flight, to go on falling on the other.
struct BallState {
    int targetCatcherIndex = 0;
    int estimatedCurrentRow = 0;
    /// The choices that the ball was dropped under.
    int rowCountWhenDropped = 0;
    std::string riskLevelWhenDropped;
};

/// The pool of balls of one board. Every drop that it is asked for lands exactly once, here or on the other board.
class BallLauncher : public Component {
public:
    BallLauncher(BoardController& board, GameAudio& audio);

    /// The ball falls as soon as one is free and the launcher is not `held`.
    void DropBallToTarget(int catcher) { spawnQueue.push_back(catcher); }
    /// At once, from somewhat above that row. Only while `HasAvailableBalls`.
    void DropBallFromRow(int catcher, int startingRow);
    bool HasAvailableBalls() const { return FreeBall() != nullptr; }
    void UpdateBallSprites(const std::string& risk);

    /// Brings the balls' size up to the board's rows; the board tells it after each of its rebuilds.
    void OnBoardRebuilt();

    /// The balls in flight, where they are.
    std::vector<BallState> CaptureBalls() const;
    /// Takes every ball off the board, without a landing, and gives the number of balls in the pool.
    std::size_t StopAllBalls();
    /// Takes over the drops that wait in the other launcher.
    void TakeQueue(BallLauncher& other);

    bool held = false;
    /// With the catcher's index.
    Event<int> onBallLanded;

private:
    struct PooledBall {
        Ref<BallController> ball;
        /// Until then it rests after its landing.
        double freeAt = 0;
    };

    void Update() override;
    void FitBalls();
    BallController* FreeBall() const;
    int OnBoard(int catcher) const;

    Ref<BoardController> board;
    Ref<GameAudio> audio;
    std::vector<PooledBall> ballPool;
    std::deque<int> spawnQueue;
    double nextSpawn = 0;
};

} // namespace Platform::Games::OT_DRUMY
