/*
 * Lays a jackpot popup inside the node of the template's win tiers and plays it for three jackpot
 * kinds, beside the game's motions: a squash, an eased scaling, the backdrop's glow and an intro
 * that uses some of them. The popup and the tiers share that parent node, so a call to show or
 * hide a tier first hides the jackpot. The scaling and the glow each keep their running tween, and
 * a new call kills the last one before it starts.
 */
#include "Game.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_CK2 {

UIManager::UIManager(Node& holder, const Cabinet& scene, const CabinetOptions& build)
    : Row::UIManager(holder, scene, build, {.popupsCloseMenu = false}) {
    Node& wins = *cabinet.NiceWinPopup;
    Node& popup = wins.AddChild("JackpotPopup", {.at = {0, 40}, .size = {900, 700}});
    CelebrationRays(popup, {.size = 1000, .degreesPerSecond = 0});
    // A stopped animation keeps its end pose shown.
    jackpotAnims = popup.Add<SkeletalAnimController>(Group(popup, "Rig").Add<RigGraphic>(), 0.5f, StopLeaves::EndPose);
    Node& plate =
        Panel(popup, "AmountPlate", {.at = {0, -230}, .size = {640, 140}, .style = Controller::PlateShape(40)});
    Label& amount =
        Controller::SpriteText(plate, "Amount", {.size = {600, 110}, .fontSize = 88, .align = Align::Center});
    JackpotText = amount.GetNode().Add<SpriteNumberText>(amount, build.countUpSeconds);
    JackpotKind = Title(popup, "Kind", {.at = {0, 280}, .size = {900, 90}, .fontSize = 72});
    JackpotPopup = popup;
    popup.SetActive(false);
}

void UIManager::ToggleWinPopup(bool isActive, double amount, int which) {
    // Hiding closes the jackpot popup with the tiers, and a tier shown takes its place.
    JackpotPopup->SetActive(false);
    Row::UIManager::ToggleWinPopup(isActive, amount, which);
}

// A type other than "major" or "mega" is treated as minor, both in the animation picked and in the
// label.
void UIManager::playJackpotAnimation(const std::string& type, double amount) {
    jackpotAnims->Stop();
    const std::string name = type == "major"  ? "major_jackpot_anim"
                             : type == "mega" ? "mega_jackpot_anim2"
                                              : "minor_jackpot_anim";
    jackpotAnims->SetBoneData(Assets::GetRig("jackpot"), name);
    // The jackpot popup is a child of this node, so the parent has to be active for it to show.
    cabinet.NiceWinPopup->SetActive(true);
    StackWinPopups();
    JackpotPopup->SetActive(true);
    JackpotKind->SetText(type == "major" ? "MAJOR JACKPOT" : type == "mega" ? "MEGA JACKPOT" : "MINOR JACKPOT");
    JackpotText->AnimateFromZero(amount);
    wins.AnimateWinText(*JackpotText->GetNode().Parent(), 2, 2, 6, 0.2f);
    jackpotAnims->Play(false);
}

void UIManager::PlaySquashSettle(Node& target, float waitTime, std::function<void()> onComplete) {
    Tweens::Kill(target);
    // Read after the kill, so the squash is relative to the scale the target has now: 1 goes to
    // 0.87. The move joins the scaling, so both take the same 3 seconds, and `onComplete` comes
    // `waitTime` later.
    const float scale = target.Scale().x;
    Tweens::Sequence(target)
        .Append(Tweens::Scale(target, 0.87f * scale, 3).SetEase(Ease::OutQuad))
        .Join(Tweens::MoveY(target, target.Position().y - 20, 3).SetEase(Ease::OutQuad))
        .AppendInterval(waitTime)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void UIManager::SlowScaleStop(Node& target, float targetScale, float duration, std::function<void()> onComplete) {
    // One tween is held whatever the target, so a new call also ends the scaling of another node.
    bonus.scaleTween.Kill();
    bonus.scaleTween = Tweens::Scale(target, targetScale, duration).SetEase(Ease::InOutSine).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void UIManager::PlayGlow(int loops, float duration) {
    // Back to the base colour first, so that a new glow does not start from a half-way tint. The
    // callbacks hold the image and colour themselves: an endless glow ends by a kill, a counted
    // one may complete on the glow colour, and both return to base.
    BgImg->SetColor(baseColor);
    glowTween.Kill();
    glowTween = Tweens::Colorize(*BgImg, glowColor, duration)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(loops, Loop::Yoyo)
                    .OnKill([image = BgImg, color = baseColor] {
                        if (image) image->SetColor(color);
                    })
                    .OnComplete([image = BgImg, color = baseColor] {
                        if (image) image->SetColor(color);
                    });
}

Routine UIManager::PlayintroAnimation() {
    controls.ToggleButtonGrp(false);
    PlaySquashSettle(*cabinet.MainSlotParent, 0.3f);
    audio->PlayWLAudio("start");
    co_await Wait(3);
    IntroAnimations->StopAnimation();
    bonus.MoveToSlot();
    // With -1 loops the glow does not complete, so it goes on after this routine has ended.
    PlayGlow(-1, 0.5f);
    for (const Reel& reel : slotManager->reels) {
        reel.border->GetNode().SetActive(true);
        reel.border->StartAnimation();
    }
    forthslot->PlayFlip(1, [audio = audio] { audio->StopWLAaudio(); });
    co_await Wait(1.5);
    IntroAnimations->GetNode().SetActive(false);
    grids->SetActive(true);
    controls.ToggleButtonGrp(true);
    forthslot->SetNormal();
    for (const Reel& reel : slotManager->reels) {
        reel.border->StopAnimation();
        reel.border->GetNode().SetActive(false);
    }
}

} // namespace Platform::Games::SL_CK2
