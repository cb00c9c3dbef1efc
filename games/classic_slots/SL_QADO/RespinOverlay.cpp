/*
 * Shows the two stages of a respin over the reels and holds the centre reel through both. The
 * round calls LockCentre, then ShowRolling as the outer reels start, then Release. A tap on the
 * badge only raises onTapped; the round decides what it does.
 */
#include "RespinOverlay.h"

namespace Platform::Games::SL_QADO {

RespinOverlay::RespinOverlay(Node& board, DrumReels& drums) : reels(drums) {
    const auto glow = [&](Node& parent, std::string name, int column, Color color) -> Node& {
        return Panel(parent, std::move(name),
                     {.at = drums.PositionOf(column),
                      .size = DrumOptions().reelSize + Vec2(12),
                      .fill = color.WithAlpha(0.16f),
                      .radius = 18,
                      .border = Lighter(color, 0.4f),
                      .borderWidth = 10,
                      .glow = color});
    };
    reSpinAnimationBorder = glow(board, "MiddleReelGlow", centre, Rgb(0xff5a00));
    // This node groups the glows of both outer reels, so one switch shows or hides them together.
    respinReelsGlowObject = board.AddChild("RespinReelsGlow");
    for (const int column : {0, 2}) glow(*respinReelsGlowObject, "Glow", column, Rgb(0xffc400));

    Node& overlay = board.AddChild("RespinOverlay", {.size = {400, 400}});
    badge = overlay.Add<SkeletalAnimController>(Group(overlay, "Rig").Add<RigGraphic>());
    badge->SetBoneData(Assets::GetRig("respin"), "animation");
    ButtonArea(overlay, "Tap").onClick.Add(this, [this] { onTapped.Raise(); });
    // Nothing shows until a respin locks the centre.
    Show(false, false);
}

void RespinOverlay::LockCentre() {
    reels->SetLocked(centre, true);
    Show(true, false);
    badge->Play(true);
}

// The centre reel stays locked here, though its glow goes out; Release unlocks it.
void RespinOverlay::ShowRolling() { Show(false, true); }

void RespinOverlay::Release() {
    reels->SetLocked(centre, false);
    Show(false, false);
}

// The two flags pick the stage: locked shows the badge and the centre glow, rolling the outer
// glows, and neither hides them all.
void RespinOverlay::Show(bool locked, bool rolling) {
    // A glow that comes puts out the band of the line that the first answer won.
    if (locked || rolling) reels->HideWinLine();
    // The controller sits on the overlay's own node, so this switches the rig and the tap area
    // too: taps arrive only while the badge shows.
    badge->GetNode().SetActive(locked);
    reSpinAnimationBorder->SetActive(locked);
    respinReelsGlowObject->SetActive(rolling);
}

} // namespace Platform::Games::SL_QADO
