/*
 * Builds the overlay's nodes in code and animates them: backdrop and films at the back, then one
 * foreground group with the logo, card, bar, texts and speech bubble. Build must run before
 * anything else, since the other methods use the nodes it stores. The two intros set a start pose
 * and tween back to the layout constants; Rest puts that same layout back at once. The tweens run
 * in real time, so a stopped game clock does not freeze them.
 */
#include "core/ui/loading/LoadingOverlayScreen.h"

#include "core/ui/look/Ui.h"

namespace Platform::Core {
namespace {

constexpr Vec2 BarPosition{0, -310};
constexpr Vec2 BarSize{1180, 40};
constexpr Vec2 CardPosition{0, 180};
constexpr float CardPictureHeight = 460;
constexpr float CardMargin = 22;
constexpr float CardNameHeight = 92;
constexpr Color Gold = Rgb(0xffd45e);
constexpr Color Ink = Rgb(0x2a0a4a);

} // namespace

void LoadingOverlayScreen::Build(Node& content) {
    background = Group(content, "Background");
    Ui::ScreenBackdrop(*background);
    loginVideoSlot = Group(content, "LoginVideo").Add<VideoImage>();
    loginVideoSlot->raycastTarget = true;
    Node& flight = Group(content, "GameVideo");
    gameVideo = flight.Add<VideoImage>(flight.Add<VideoPlayer>(Assets::GetFilm("signin/flight"), true));

    Node& front = Group(content, "Foreground");
    foreground = front.Add<CanvasGroup>();
    Image& brand = Picture(front, "Logo", {.at = {0, 205}, .size = {850, 602}, .sprite = "brand/logo"});
    brand.material.shine = {.strength = 0.5f, .period = 3};
    logo = brand.GetNode();
    // Built before the card, so the ring spreads out from behind it.
    ringBurst =
        Picture(front, "RingBurst",
                {.at = CardPosition, .size = {900, 900}, .sprite = "fx/ring", .color = Gold, .blend = Blend::Additive});
    BuildGameCard(front);
    titleText = Ui::Write(front, "Title", TextRole::Title, {.at = {0, -200}, .size = {1180, 96}, .text = "Loading"});
    BuildBar(front);
    subtitleText = Ui::Caption(front, "Subtitle", {.at = {0, -470}, .size = {1180, 44}, .text = "LINING UP THE STARS"});
    Ui::Mascot(front, {.at = {-880, -110}});
    BuildExclamation(front);
    // Has to stay last, as it touches the bar, card, ring and subtitle made above.
    Rest();
}

void LoadingOverlayScreen::BuildBar(Node& parent) {
    barGroup = Group(parent, "BarGroup", {.at = BarPosition, .size = BarSize});
    Ui::Box(*barGroup, "Groove", Surface::Marquee, {.anchor = Anchor::Fill, .size = {24, 24}});
    progressBarFill = Group(*barGroup, "Fill").Add<Image>(Shape{.radius = Shape::round});
    progressBarFill->SetFillAmount(0);
    progressBarFill->material.shine = {.strength = 0.45f, .width = 0.15f, .period = 1.6f};
    Themed(progressBarFill->GetNode(), [](Node& node, const Look& look) {
        node.Require<Image>().shape->fill = Gradient::Horizontal(look.accent, look.gold);
    });

    barHead = Group(*barGroup, "Head", {.anchor = Anchor::Left});
    barHead->Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/spark")},
                                            .rate = 36,
                                            .life = {0.4f, 0.8f},
                                            .direction = {150, 210},
                                            .speed = {120, 320},
                                            .size = {20, 46},
                                            .endScale = 0.2f,
                                            .colors = {Gold, Color::White},
                                            .blend = Blend::Additive,
                                            .timeBase = TimeBase::Real});
    Picture(*barHead, "Glow",
            {.size = {210, 210}, .sprite = "fx/glow", .color = Gold.WithAlpha(0.8f), .blend = Blend::Additive});
    Picture(*barHead, "Star", {.size = {96, 96}, .sprite = "brand/star"});

    messageText = Ui::Strong(*barGroup, "Message", {.at = {0, -88}, .size = {BarSize.x, 60}, .fontSize = 44});
    stepBadge = Ui::Box(*barGroup, "StepBadge", Surface::Accent, {.at = {0, -162}, .size = {260, 56}});
    stepBadgeText = Ui::Strong(*stepBadge, "Text", {.size = {220, 48}, .fontSize = 30, .color = Color::Black});
}

void LoadingOverlayScreen::BuildGameCard(Node& parent) {
    // The size of 1 by 1 holds only until SetGameCard, called at the end, computes the real one.
    gameCard = Ui::Box(parent, "GameCard", Surface::Panel, {.at = CardPosition, .size = {1, 1}});
    Node& window =
        Ui::Box(*gameCard, "Window", Surface::Well,
                {.anchor = Anchor::TopEdge, .at = {0, -CardMargin}, .size = {-2 * CardMargin, CardPictureHeight}});
    Picture(window, "Placeholder", {.anchor = Anchor::Fill, .size = {-120, -120}, .sprite = "brand/logo"});
    gameCardImage = Picture(window, "Picture", {.anchor = Anchor::Fill, .fit = Fit::Cover, .radius = 30});
    gameCardName =
        Ui::Heading(*gameCard, "GameName",
                    {.anchor = Anchor::BottomEdge, .at = {0, 6}, .size = {-2 * CardMargin, CardNameHeight - 6}});
    gameCardClose = Ui::IconButton(*gameCard, "Close", {.anchor = Anchor::TopRight, .at = {34, 34}, .icon = "x"});
    Ui::SetRole(*gameCardClose, ButtonRole::Danger);
    SetGameCard({}, "");
}

void LoadingOverlayScreen::BuildExclamation(Node& parent) {
    Node& burst =
        Picture(parent, "Exclamation", {.at = {800, 130}, .size = {560, 400}, .sprite = "signin/burst"}).GetNode();
    burst.SetRotation(7);
    const TextStyle lettering{.font = Font::Display, .size = 58, .color = Ink, .lineSpacing = -0.2f, .wrap = true};
    bubbleText = Text(burst, "Text", {.size = {350, 190}, .style = lettering});
}

void LoadingOverlayScreen::SetGameCard(const Sprite& picture, std::string_view gameName) {
    gameCardImage->SetSprite(picture);
    // With no picture the image is disabled, which leaves the placeholder logo visible in the
    // window.
    gameCardImage->SetEnabled(bool(picture));
    gameCardName->SetText(ToUpper(gameName));
    // Tiles come wide and tall; the card takes the picture's shape, within reason.
    const Vec2 natural = picture.Size();
    // A 300 by 400 picture has an aspect of 0.75, so the card becomes 460 * 0.75 + 44 = 389 wide
    // and 460 + 22 + 92 = 574 high. One twice as wide as high is held to 1.6, which gives 780.
    // Without a height the division is skipped and 1.27 is used instead.
    const float aspect = natural.y > 0 ? std::clamp(natural.x / natural.y, 0.6f, 1.6f) : 1.27f;
    gameCard->SetSize({CardPictureHeight * aspect + 2 * CardMargin, CardPictureHeight + CardMargin + CardNameHeight});
}

// A half-full bar puts the head at 1180 * 0.5 = 590 from the left edge. The fill is read as it
// stands, so this must be called again after each change.
void LoadingOverlayScreen::PlaceBarHead() { barHead->SetX(BarSize.x * progressBarFill->FillAmount()); }

// Starts transparent, with the bar squeezed to no width. The bar opens from 0.15 to 0.45 s, and
// the second exclamation replaces the first at 0.6 s.
void LoadingOverlayScreen::PlayLobbyIntro() {
    foreground->alpha = 0;
    barGroup->SetScale({0, 1});
    Exclaim("DEALING THE GOOD VIBES!");
    intro = Tweens::Sequence(foreground)
                .Insert(0, Tweens::Fade(*foreground, 1, 0.3f))
                .Insert(0.15f, Tweens::ScaleX(*barGroup, 1, 0.3f).SetEase(Ease::OutCubic))
                .InsertCallback(0.6f, [this] { Exclaim("WELCOME TO VELQUORA!"); })
                .SetRealTime();
}

// The card travels from 0.3 to 1.0 s and the bar from 0.4 to 1.1 s, so the bar trails a little.
// Alpha and scale are not set here; the caller has to Rest first.
void LoadingOverlayScreen::PlayGameIntro(float distance) {
    barGroup->SetX(BarPosition.x + distance);
    gameCard->SetX(CardPosition.x + distance);
    intro = Tweens::Sequence(foreground)
                .Insert(0.3f, Tweens::Move(*gameCard, CardPosition, 0.7f).SetEase(Ease::OutCubic))
                .Insert(0.4f, Tweens::Move(*barGroup, BarPosition, 0.7f).SetEase(Ease::OutCubic))
                .SetRealTime();
}

void LoadingOverlayScreen::StartSubtitlePulse() {
    // Each show calls this again. Without the kill, two endless fades would fight over the alpha;
    // without the reset to 1, the new one would swing from wherever the old one stopped.
    subtitlePulse.Kill();
    subtitleText->SetAlpha(1);
    subtitlePulse = Tweens::Fade(*subtitleText, 0.3f, 0.9f)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(Tween::endless, Loop::Yoyo)
                        .SetRealTime();
}

void LoadingOverlayScreen::Exclaim(std::string_view text) {
    // A repeated text does not pop the bubble again, so callers need not check for it.
    if (bubbleText->GetText() == text) return;
    bubbleText->SetText(text);
    // The label sits inside the burst picture, so scaling the parent pops both together.
    Node& burst = *bubbleText->GetNode().Parent();
    Tweens::Kill(burst);
    burst.SetScale(0.75f);
    Tweens::Scale(burst, 1, 0.3f).SetEase(Ease::OutBack).SetRealTime();
}

void LoadingOverlayScreen::PlayRingBurst() {
    Node& ring = ringBurst->GetNode();
    // An earlier burst must go first, or its completion would hide the new one midway.
    Tweens::Kill(ring);
    ring.SetActive(true);
    ring.SetScale(0.4f);
    ringBurst->SetAlpha(1);
    Tweens::Sequence(ring)
        .Append(Tweens::Scale(ring, 2.2f, 0.6f).SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(*ringBurst, 0, 0.6f).SetEase(Ease::InQuad))
        .SetRealTime()
        .OnComplete([&ring] { ring.SetActive(false); });
}

void LoadingOverlayScreen::Rest() {
    intro.Kill();
    subtitlePulse.Kill();
    // Also ends a fade begun outside this struct, such as the view's FadeOutForeground, before the
    // alpha goes back to 1.
    Tweens::Kill(foreground);
    foreground->alpha = 1;
    subtitleText->SetAlpha(1);
    barGroup->SetScale(1);
    barGroup->SetPosition(BarPosition);
    gameCard->SetPosition(CardPosition);
    ringBurst->GetNode().SetActive(false);
}

} // namespace Platform::Core
