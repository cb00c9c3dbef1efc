/*
 * Builds and animates the wild effects over the reels: a golden frame with a full-reel banner, and
 * one hidden wild picture for every cell. All nodes are created once in the constructor, and the
 * effects only show, hide and tween them. The two Show routines wait for their animations, so a
 * caller that awaits them continues once the player has seen the wilds. Turned wilds stay visible
 * until ResetrotatedWildEffect, the banner until HideFullReelWild.
 */
#include "ReelWilds.h"

namespace Platform::Games::SL_DOXU {
namespace {

constexpr float frameMoveSeconds = 1;
constexpr float bannerStays = 0.75f;
constexpr float turnGap = 0.4f;
constexpr float turnedStay = 3;

} // namespace

ReelWilds& ReelWilds::Build(Reels& reels, AudioController& audio, int wild) {
    Node& node = Group(reels.GetNode(), "ReelWilds");
    return node.Add<ReelWilds>(node, reels, audio, wild);
}

ReelWilds::ReelWilds(Node& node, Reels& reels, AudioController& audio, int wild) : reels(reels), audio(audio) {
    const ReelOptions& grid = reels.Options();
    // The size of a whole reel: cells of 200 by 180 in three rows give 200 by 540.
    const Vec2 reel{grid.cell.x, grid.cell.y * float(grid.rows)};

    RotateTolviParent = Group(node, "RotatedWilds");
    WildTextAnimationimages.resize(grid.reels);
    for (int column = 0; column < grid.reels; ++column)
        for (int row = 0; row < grid.rows; ++row) {
            Node& turn = Group(*RotateTolviParent, fmt::format("WildTurn{}_{}", column, row),
                               {.at = reels.CentreOf({row, column}), .size = grid.cell});
            Picture(turn, "Glow", {.size = grid.cell * 1.1f, .sprite = "blast", .blend = Blend::Additive})
                .SetAlpha(0.55f);
            Picture(turn, "Wild", {.size = SymbolSize(grid.cell), .sprite = SymbolSprite(wild)});
            turn.SetActive(false);
            // Rows are appended in ascending order, which lets RotatedWildEffect find a cell as
            // [reel][row].
            WildTextAnimationimages[column].emplace_back(turn);
        }

    GoldenFrame = Group(node, "GoldenFrame", {.at = {reels.CentreOf({0, goldenColumn}).x, 0}, .size = reel});
    Image& banner = Picture(*GoldenFrame, "FullReelWild", {.size = reel - 8.0f, .sprite = "reel-wild"});
    fullTolviFrames = ImageAnimation::On(banner, Frames::Named("reel-wild-rise"), false);
    fullTolviFrames->restart = ImageAnimation::Restart::Always;
    FullTolviAnim = banner.GetNode();
    FullTolviLastAnim =
        Picture(*GoldenFrame, "FullReelWildRest", {.size = reel - 8.0f, .sprite = "reel-wild"}).GetNode();
    Picture(*GoldenFrame, "Rim", {.size = reel + Vec2(52, 48), .sprite = "golden-frame", .fit = Fit::Stretch});
    FullTolviImg =
        Picture(*GoldenFrame, "Badge", {.at = {0, reel.y / 2 + 10}, .size = {180, 70}, .sprite = "wild-badge"});
    // Comes last, as it uses the banner, its resting picture and the badge created above.
    HideFullReelWild();
}

void ReelWilds::MoveGoldenReel(int column) {
    goldenColumn = column;
    // An earlier move may still be running; without this two tweens would pull the frame to
    // different reels.
    Tweens::Kill(*GoldenFrame);
    Tweens::Move(*GoldenFrame, {reels->CentreOf({0, column}).x, 0}, frameMoveSeconds).SetEase(Ease::OutBack);
}

bool ReelWilds::IsGoldenFrameAt(int column) const { return goldenColumn == column; }

// The badge follows the banner's active state, so this has to be called after that state changes.
void ReelWilds::SetFullTolviWildAnim() { FullTolviImg->SetAlpha(FullTolviAnim->IsActive() ? 0 : 1); }

void ReelWilds::HideFullReelWild() {
    fullTolviFrames->StopAnimation();
    FullTolviAnim->SetActive(false);
    FullTolviLastAnim->SetActive(false);
    SetFullTolviWildAnim();
}

Routine ReelWilds::ShowFullReelWild() {
    audio->PlayWLAudio("wildwin");
    FullTolviAnim->SetActive(true);
    fullTolviFrames->StartAnimation();
    // The rise does not loop, so its state returns to NONE at the end; only then is the badge
    // hidden and the resting banner put up.
    co_await WaitUntil([this] { return fullTolviFrames->State() == ImageState::NONE; });
    SetFullTolviWildAnim();
    FullTolviLastAnim->SetActive(true);
    co_await Wait(bannerStays);
}

// The list is taken by value because it is read across waits, while the caller's features may
// change. Three cells take 3 * 0.4 + 3 = 4.2 s.
Routine ReelWilds::RotatedWildEffect(std::vector<std::vector<int>> positions) {
    if (positions.empty()) co_return;
    ResetrotatedWildEffect();
    for (const std::vector<int>& position : positions) {
        // An entry with fewer than two numbers is passed over without a wait; a cell off the grid
        // shows nothing but still takes its 0.4 s.
        if (position.size() < 2) continue;
        const Cell cell{position[0], position[1]};
        Log::Info("SymToWild Position: {}, {}", cell.row, cell.reel);
        if (reels->Has(cell)) {
            Node& turn = *WildTextAnimationimages[cell.reel][cell.row];
            turn.SetActive(true);
            // Rotation and scale are set afresh, since a reset can have cut the last turn off
            // halfway.
            turn.SetRotation(0);
            turn.SetScale(0.4f);
            Tweens::RotateBy(turn, -360, turnGap).SetEase(Ease::OutCubic);
            Tweens::Scale(turn, 1, turnGap).SetEase(Ease::OutBack);
        }
        co_await Wait(turnGap);
    }
    co_await Wait(turnedStay);
    // The last cell's line once more, as the turned wilds have had their time, after a fall as after a spin.
    Log::Info("SymToWild Position: {} Checkpoup False", fmt::join(positions.back(), ", "));
}

void ReelWilds::ResetrotatedWildEffect() {
    for (const std::vector<Ref<Node>>& column : WildTextAnimationimages)
        for (const Ref<Node>& turn : column) {
            // Hiding a node does not replace ending its tweens, which could otherwise run into the
            // next turn.
            Tweens::Kill(*turn);
            turn->SetActive(false);
        }
}

} // namespace Platform::Games::SL_DOXU
