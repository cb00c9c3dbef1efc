/*
 * Drives the four notices of the table: the phase badge, the new-round banner, the display for the
 * first three cards and the passing message. Each is a component that builds its pictures once in
 * its constructor and afterwards only changes and moves them. A new call first kills or resets
 * what the last one left in motion, so calls may overlap. The banner and the message put
 * themselves away at the end of their sequence, while the badge stays and the hand display waits
 * for Hide.
 */
#include "kit/andar_bahar/Announcements.h"

namespace Kit::AndarBahar {
namespace {

// Both are measured from a track that stands at x 797 in the frame. Shown is therefore 0, the
// centre, and hidden is 1056, where the banner's left edge at 706 lies beyond the frame's half
// width of 695.
constexpr float bannerShownX = -797;
constexpr float bannerHiddenX = 259;

// Stepped frame by frame, not by the clock: a start shows the first picture, and the first step shows it again.
ImageAnimation& Animated(Node& parent, std::string name, Vec2 at, Vec2 size, std::string_view sequence = {}) {
    return ImageAnimation::On(Picture(parent, std::move(name), {.at = at, .size = size}), Frames::Named(sequence));
}

} // namespace

RoundInfo::RoundInfo(Node& badge) : roundInfoSprites(Assets::GetSprites("phase")) {
    badge.SetPosition({0, 90});
    // The sprites must come in the order of the Badge values, as RoundInfoAnim uses the value as
    // index; at() throws when one is missing.
    RoundInfoImage = Picture(badge, "Badge", {.sprite = roundInfoSprites.at(0)});
    Node& face = RoundInfoImage->GetNode();
    RoundInfo_Text = Text(
        face, "Caption",
        {.at = {0, 8}, .size = {244, 100}, .font = Font::Display, .verticalAlign = VerticalAlign::Top, .markup = true});
    pulseText = Title(face, "Count",
                      {.at = {0, -24}, .size = {200, 90}, .fontSize = 76, .color = Color::White, .markup = true});
    lock = Icon(face, "Lock", {.at = {0, -24}, .size = {60, 60}, .icon = "lock"});
    Show(*lock, false);
}

// An empty count means locked: the number gives way to the lock in the same place.
void RoundInfo::SetTexts(std::string_view caption, std::string_view count) {
    RoundInfo_Text->SetText(caption);
    pulseText->SetText(count);
    Show(*pulseText, !count.empty());
    Show(*lock, count.empty());
}

void RoundInfo::ShowRoundStart() {
    // Forgetting the badge makes it pop for the new round even if the betting badge is still up.
    currentRoundInfoIndex.reset();
    RoundInfoAnim(Badge::Betting);
    // A blank and not an empty text, since an empty count would bring up the lock.
    SetTexts("  ", " ");
}

void RoundInfo::ShowBetting(int secondsLeft, bool popsCount) {
    // At 6 seconds the badge is still the betting one and at 5 it changes. It pops on that step
    // only, not again at 4.
    RoundInfoAnim(secondsLeft > 5 ? Badge::Betting : Badge::LastSeconds);
    SetTexts("<size=30>Place Bet Now</size>\n ", fmt::format("<color=yellow>{}</color>", secondsLeft));
    if (!popsCount) return;
    Node& count = pulseText->GetNode();
    Tweens::Kill(count);
    // A pop cut off halfway leaves the number enlarged, and the next one would swing back to that
    // size. From 1 it goes to 1.4 and back in 0.3 s.
    count.SetScale(1);
    Tweens::Scale(count, 1.4f, 0.15f).SetLoops(2, Loop::Yoyo);
}

void RoundInfo::ShowLocked() {
    RoundInfoAnim(Badge::Locked);
    SetTexts("<size=30>BET LOCKED!</size>", "");
}

void RoundInfo::ShowNextRound(int secondsLeft) {
    RoundInfoAnim(Badge::NextRound);
    SetTexts("<size=30>Next Round</size>\n ", fmt::format("<color=#00AB15>{0}</color>", secondsLeft));
}

void RoundInfo::RoundInfoAnim(Badge badge) {
    constexpr float popScale = 1.2f;
    // Stores the new badge and compares the old one in one step. An empty optional equals no
    // badge, so the first call passes.
    if (std::exchange(currentRoundInfoIndex, badge) == badge) return;
    RoundInfoImage->SetSprite(roundInfoSprites.at(std::size_t(badge)));
    Node& face = RoundInfoImage->GetNode();
    Tweens::Kill(face);
    face.SetScale(1);
    Tweens::Sequence(face)
        .Append(Tweens::Scale(face, popScale, 0.2f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(face, 1.0f, 0.2f).SetEase(Ease::InOutQuad));
}

NewRoundBanner::NewRoundBanner(Node& frame) {
    frame.SetPosition({0, -60});
    frame.SetSizeDelta({1390, 400});
    // Cuts off what lies outside the frame, which lets the banner wait beside it and slide in over
    // its edge.
    frame.Add<RectMask>();
    Shape ribbon = Lit(Assets::GetColor("secondary"), 95);
    ribbon.borderWidth = 7;
    ribbon.border = Gradient::Vertical(Rgb(0xfff3b0), Rgb(0xc47a14));
    ribbon.shadow = {Rgb(0, 0.7f), 30, {0, -8}};
    Node& track = frame.AddChild("Track", {.at = {-bannerShownX, 0}});
    AndarbaharBetReset = Panel(track, "NewRound", {.at = {bannerHiddenX, 0}, .size = {700, 190}, .style = ribbon});
    NewRoundAnim = Animated(*AndarbaharBetReset, "Words", {}, {600, 130}, "new-round");
    NewRoundAnim->RevertToInitialState();
    SparkAnim = AndarbaharBetReset->AddChild("Spark", {.at = {-340, 0}});
    SparkAnim->Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/spark")},
                                              .rate = 90,
                                              .life = {0.3f, 0.6f},
                                              .area = {20, 150},
                                              .size = {24, 60},
                                              .colors = {Gold, Color::White},
                                              .leaveBehind = true});
    // Sets the resting state, and needs the banner and spark nodes, so it comes after both are
    // built.
    Stop();
}

void NewRoundBanner::PlayResetAnimation(std::function<void()> clearTable) {
    // Puts the banner back at its hidden place, so a call during a sweep begins from the side
    // again.
    Stop();
    Node& banner = *AndarbaharBetReset;
    banner.SetActive(true);
    NewRoundAnim->RevertToInitialState();
    // The bounce of 1.2 s and the rest of 1.51 s put clearTable at 2.71 s. The words start right
    // after it, and the sparks follow 0.2 s later for the way out.
    sweep = Tweens::Sequence(this)
                .Append(Tweens::MoveX(banner, bannerShownX, 1.2f).SetEase(Ease::OutBounce))
                .AppendInterval(1.51f)
                .AppendCallback(std::move(clearTable))
                .AppendCallback([this] { NewRoundAnim->StartAnimation(); })
                .AppendInterval(0.2f)
                .AppendCallback([this] { SparkAnim->SetActive(true); })
                .Append(Tweens::MoveX(banner, bannerHiddenX, 0.8f).SetEase(Ease::InOutSine))
                .OnComplete([this] { Stop(); });
}

void NewRoundBanner::Stop() {
    // Killed before the position is set, or the running sweep would move the banner on.
    sweep.Kill();
    SparkAnim->SetActive(false);
    AndarbaharBetReset->SetActive(false);
    AndarbaharBetReset->SetX(bannerHiddenX);
}

FirstThreeDisplay::FirstThreeDisplay(Node& display) {
    display.SetPosition({0, -70});
    display.SetActive(false);
    DropImageAnim = Animated(display, "Drop", {}, {760, 760});
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        cards.emplace_back(Picture(display, "Card", {.at = {side * 140, 0}, .size = {150, 210}}));
        // The three cards fan out at x -140, 0 and 140 with rotations 10, 0 and -10.
        cards.back()->GetNode().SetRotation(side * -10);
    }
    FlushImageAnim = Animated(display, "Caption", {0, -130}, {760, 140});
}

void FirstThreeDisplay::PlayFlushAnim(int type, const std::array<Sprite, 3>& faces) {
    const std::string hand = type == 9 ? "straight-flush" : type == 6 ? "flush" : "straight";
    // Hiding and showing again restarts a display that is still up.
    Hide();
    Show(*this, true);
    FlushImageAnim->Load("hand/" + hand, std::nullopt, true);
    DropImageAnim->Load(type == 9 ? "drop/yellow" : type == 6 ? "drop/purple" : "drop/pink", std::nullopt, true);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        ShowFace(*cards[index], faces[index]);
        Node& card = cards[index]->GetNode();
        Tweens::Kill(card);
        card.SetY(360);
        // The cards drop from 360 and land one after another, at 0.45, 0.57 and 0.69 s; the middle
        // one stops 16 higher, as the top of the fan.
        Tweens::MoveY(card, index == 1 ? 66 : 50, 0.45f + 0.12f * float(index)).SetEase(Ease::OutBack);
    }
}

MessagePopup::MessagePopup(Node& popup) {
    Shape plate = Plate(32);
    plate.fill = Rgb(0x0c0814, 0.95f);
    plate.border = Gold;
    popup.Add<Image>(plate);
    popup.SetSize({720, 140});
    popup.SetActive(false);
    BlockerText = Line(popup, "Text", {.size = {670, 120}, .fontSize = 36, .wrap = true});
}

void MessagePopup::PlayPopup(std::string_view popupText) {
    constexpr float moveDuration = 0.5f, holdDuration = 1;
    Node& popup = GetNode();
    // The centre's distance at which the popup just clears its parent: in one 1920 wide, (1920 +
    // 720) / 2 = 1320, with the near edge at 960.
    const float outside = (popup.Parent()->Size().x + popup.Size().x) / 2;
    BlockerText->SetText(popupText);
    // An old flight left running would pull at the same x and switch the popup off in the middle
    // of the new message.
    flight.Kill();
    popup.SetX(-outside);
    popup.SetActive(true);
    flight = Tweens::Sequence(popup)
                 .Append(Tweens::MoveX(popup, 0, moveDuration).SetEase(Ease::Linear))
                 .AppendInterval(holdDuration)
                 .Append(Tweens::MoveX(popup, outside, moveDuration).SetEase(Ease::Linear))
                 .OnComplete([&popup] { popup.SetActive(false); });
}

} // namespace Kit::AndarBahar
