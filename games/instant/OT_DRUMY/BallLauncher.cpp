/*
 * Serves one board with a fixed pool of balls. Requested catchers wait in a queue, and `Update`
 * starts at most one per frame, once the spacing has passed and a ball is free. A landing puts the
 * ball to rest for a while and is passed on to the launcher's listeners. For a move between
 * boards, `CaptureBalls` must run before `StopAllBalls`, because it reads only the balls still
 * showing; `DropBallFromRow` then resumes them past both the queue and `held`.
 */
#include "BallLauncher.h"

namespace Platform::Games::OT_DRUMY {
namespace {

constexpr std::size_t poolSize = 20;
constexpr double spawnDelay = 0.05;
constexpr double returnDelay = 1.2;

} // namespace

BallLauncher::BallLauncher(BoardController& ownBoard, GameAudio& sound) : board(ownBoard), audio(sound) {
    for (std::size_t index = 0; index < poolSize; ++index) {
        BallController& ball = BallController::Build(board->GetNode());
        ballPool.push_back({ball});
        ball.OnPegHit.Add(this, [this] { audio->Play("ball"); });
        // The handler finds its entry by index, because the vector may move its entries while the
        // pool grows.
        ball.OnBallCaught.Add(this, [this, index](int catcher) {
            // A ball that lands at 10.0 can be used again from 11.2.
            ballPool[index].freeAt = Clock::Time() + returnDelay;
            audio->Play("catch");
            onBallLanded.Raise(catcher);
        });
    }
    board->onRebuilt.Add(this, &BallLauncher::OnBoardRebuilt);
}

void BallLauncher::OnBoardRebuilt() {
    Log::Info("[BallLauncher] === Board rebuilt, updating launcher ===");
    FitBalls();
    Log::Info("[BallLauncher] === Launcher update complete ===");
}

void BallLauncher::FitBalls() {
    for (const PooledBall& pooled : ballPool)
        if (pooled.ball->GetNode().Scale().x != board->BallScale()) pooled.ball->GetNode().SetScale(board->BallScale());
}

// Gives the first ball that is both hidden and rested, or null when there is none.
BallController* BallLauncher::FreeBall() const {
    for (const auto& [ball, freeAt] : ballPool)
        if (!ball->GetNode().IsActiveSelf() && Clock::Time() >= freeAt) return ball.Get();
    return nullptr;
}

// An outcome that echoes another row count must still fall, or its round would never end.
int BallLauncher::OnBoard(int catcher) const {
    // A board has one more catcher than rows, so `rows` itself is a valid index: on 8 rows, 8
    // stays and 9 becomes 8.
    const int nearest = std::clamp(catcher, 0, board->GetPyramid().rows);
    if (nearest != catcher) Log::Warning("[BallLauncher] Invalid target index: {0}", catcher);
    return nearest;
}

void BallLauncher::Update() {
    // The board's fit follows its parent's size from frame to frame.
    FitBalls();
    if (held || spawnQueue.empty() || Clock::Time() < nextSpawn) return;
    BallController* ball = FreeBall();
    // The queue is popped only after a ball is found, so a drop that finds none waits for a later
    // frame instead of being lost.
    if (!ball) return;
    // The index is fitted now and not when it was queued, so it follows the rows in force as the
    // ball falls.
    const int catcher = OnBoard(spawnQueue.front());
    spawnQueue.pop_front();
    nextSpawn = Clock::Time() + spawnDelay;
    audio->Play("ball");
    ball->Initialize(catcher, CalculatePath(board->GetPyramid(), catcher),
                     Pyramid::start + Vec2(Random::Range(-0.1f, 0.1f), 0), {0, 0});
}

void BallLauncher::DropBallFromRow(int wanted, int startingRow) {
    const int catcher = OnBoard(wanted);
    const int rows = board->GetPyramid().rows;
    std::vector<Vec2> path = CalculatePath(board->GetPyramid(), catcher);
    const double progress = Clamp01(float(startingRow) / float(rows));
    // Skips up to about 70% of the path. From row 4 of 8 with nine waypoints, 0.5 * 9 * 0.7 =
    // 3.15, so three are skipped and the ball starts by the fourth.
    const int skipped = std::min(int(RoundHalfEven(progress * double(path.size()) * 0.7)), rows);
    path.erase(path.begin(), path.begin() + skipped);
    const Vec2 from = path.front() + Vec2(Random::Range(-0.15f, 0.15f), 0);
    FreeBall()->Initialize(catcher, std::move(path), from, {0, -1.5f});
    Log::Info("[BallLauncher] Ball dropped from row {0}/{1}, skipped {2} waypoints", startingRow, rows, skipped);
}

void BallLauncher::UpdateBallSprites(const std::string& risk) {
    // Any other risk name falls back to the LOW picture.
    const Sprite look = Assets::GetSprite(risk == "MEDIUM" || risk == "HIGH" ? "ball/" + risk : "ball/LOW");
    for (const PooledBall& pooled : ballPool) pooled.ball->GetNode().Require<Image>().SetSprite(look);
}

// Fills in the catcher and the row only; the rows and risk of the drop keep their defaults for the
// caller to set. Queued drops aren't included.
std::vector<BallState> BallLauncher::CaptureBalls() const {
    std::vector<BallState> captured;
    for (const PooledBall& pooled : ballPool)
        if (pooled.ball->GetNode().IsActiveSelf())
            captured.push_back(
                {pooled.ball->TargetCatcher(), board->GetPyramid().RowsAbove(pooled.ball->Position().y)});
    return captured;
}

std::size_t BallLauncher::StopAllBalls() {
    for (auto& [ball, freeAt] : ballPool) {
        // Clears the rest after a landing too, so the whole pool is free at once.
        freeAt = 0;
        ball->GetNode().SetActive(false);
    }
    return ballPool.size();
}

void BallLauncher::TakeQueue(BallLauncher& other) {
    // The other queue is emptied as it is read, so no drop stays in both. Its drops follow those
    // already waiting here, in their order.
    for (const int catcher : std::exchange(other.spawnQueue, {})) spawnQueue.push_back(catcher);
}

} // namespace Platform::Games::OT_DRUMY
