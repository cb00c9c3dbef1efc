#include "SantaCrossing.h"

#include "SlotBehaviour.h"

namespace Platform::Games::SL_JAVU {
namespace {

constexpr float fromX = -1500, toX = 1500, skyY = 380;
constexpr Vec2 giftSize{220, 220};
constexpr float giftStartScale = 0.1f;
/// On the board, beside its reels and over the deer that the backdrop stands at their side; upright, where the layout
/// leaves room between the reels and the controls.
constexpr Pose landscapeSanta{.at = {-812, 80}, .size = Vec2(300, 300)};
constexpr Pose portraitSanta{.at = {-440, -545}, .size = Vec2(300, 300)};
constexpr float layoutSeconds = 0.2f;
/// The dark screen's size in a window at least as wide as tall, and in one narrower than tall.
constexpr Vec2 wideShade{1920, 1080}, uprightShade{2000, 3500};

/// The cell's own picture, at full size: clear under a landing, or standing again.
void ShowCell(const GiftDrop& drop, float alpha) {
    if (!drop.cell) return;
    drop.cell->SetScale(1);
    if (Image* picture = drop.cell->Get<Image>()) {
        picture->SetEnabled(true);
        picture->SetAlpha(alpha);
    }
}

} // namespace

SantaCrossing& SantaCrossing::Build(Node& layer, GameAudio& audio, Node& santa, OCController& layout) {
    Node& shade = Panel(layer, "BlackScreen", {.size = wideShade, .fill = Color::Black.WithAlpha(0.55f)});
    shade.SetActive(false);
    Image& sleigh = Picture(layer, "Sleigh", {.at = {fromX, skyY}, .size = {560, 280}, .sprite = "sleigh"});
    sleigh.GetNode().SetActive(false);
    return layer.Add<SantaCrossing>(sleigh.GetNode(), shade, santa, audio, layout);
}

SantaCrossing::SantaCrossing(Node& sleigh, Node& blackScreen, Node& santa, GameAudio& audio, OCController& layout)
    : sleigh(sleigh), blackScreen(blackScreen), santa(santa), audio(audio), layout(layout) {
    layout.onChanged.Add(this, &SantaCrossing::PlaceSanta);
    PlaceSanta(layout.IsPortrait() ? LayoutKind::Portrait : LayoutKind::Landscape);
}

void SantaCrossing::PlaceSanta(LayoutKind kind) {
    if (!santa) return;
    Node& figure = *santa;
    const bool upright = kind == LayoutKind::Portrait;
    const Pose& pose = upright ? portraitSanta : landscapeSanta;
    // In front of the reels beside them, behind them above.
    if (const Node* reels = figure.Parent() ? figure.Parent()->Find("Reels") : nullptr) {
        const Node* frame = figure.Parent()->Find("Frame");
        const int below = frame ? std::min(frame->SiblingIndex(), reels->SiblingIndex()) : reels->SiblingIndex();
        const int at = figure.SiblingIndex();
        figure.SetSiblingIndex(upright ? (at < below ? below - 1 : below)
                                       : (at > reels->SiblingIndex() ? at : reels->SiblingIndex()));
    }
    santaTween.Kill();
    const Vec2 to = pose.at + Vec2(!upright && isSantaOut ? santaExitOffset : 0, 0);
    if (!upright && isSantaOut) figure.SetPosition(to);
    else santaTween = Tweens::Move(figure, to, layoutSeconds).SetEase(Ease::OutCubic);
    Tweens::Resize(figure, *pose.size, layoutSeconds).SetEase(Ease::OutCubic);
}

bool SantaCrossing::CanPresent() const {
    const Image* picture = sleigh ? sleigh->Get<Image>() : nullptr;
    return picture && bool(picture->GetSprite());
}

Routine SantaCrossing::Deliver(std::vector<GiftDrop> drops) {
    if (drops.empty()) co_return;
    Settle({});
    isPresenting = true;
    revealHeard = false;
    if (CanPresent()) co_await Cross(std::move(drops));
    else co_await LandInPlace(std::move(drops));
    isPresenting = false;
}

Routine SantaCrossing::LandInPlace(std::vector<GiftDrop> drops) {
    co_await WaitRealtime(revealDelay);
    audio->Play("gift");
    revealHeard = true;
    constexpr std::size_t together = 2;
    for (std::size_t first = 0; first < drops.size(); first += together) {
        for (std::size_t index = first; index < std::min(first + together, drops.size()); ++index)
            StartRoutine(Land(drops[index], nullptr));
        co_await WaitUntil([this] { return inFlight == 0; });
    }
    Settle(drops);
}

Routine SantaCrossing::Cross(std::vector<GiftDrop> drops) {
    co_await MoveSanta(true);
    Node& shade = *blackScreen;
    // The shade between the reels and the sleigh; the gifts come above both.
    shade.SetSiblingIndex(GetNode().ChildCount() - 1);
    sleigh->SetSiblingIndex(GetNode().ChildCount() - 1);
    FitShade();
    shade.SetActive(true);

    const int count = int(drops.size()), perThrow = GiftsPerThrow(count);
    const int throws = (count + perThrow - 1) / perThrow;
    const float between = crossingSeconds / float(throws + 1);
    sleigh->SetActive(true);
    sleigh->SetX(fromX);
    Tweens::MoveX(*sleigh, toX, crossingSeconds).SetEase(Ease::Linear).SetRealTime();
    const double start = Clock::RealTime();
    for (int first = 0; first < count; first += perThrow) {
        const float at = between * float(first / perThrow + 1);
        co_await WaitUntil([&] { return Clock::RealTime() - start >= at; });
        for (int index = first; index < std::min(first + perThrow, count); ++index) StartRoutine(Throw(drops[index]));
    }
    co_await WaitUntil([this, &start] { return inFlight == 0 && Clock::RealTime() - start >= crossingSeconds; });
    Settle(drops);
    sleigh->SetActive(false);
    sleigh->SetX(fromX);
    shade.SetActive(false);
    co_await MoveSanta(false);
}

void SantaCrossing::FitShade() {
    if (!blackScreen) return;
    Node& shade = *blackScreen;
    shade.SetPosition({0, 0});
    shade.SetScale(1);
    shade.SetSize(Screen::Width() < Screen::Height() ? uprightShade : wideShade);
}

void SantaCrossing::LateUpdate() {
    // It follows a turn of the window while it is shown, and so do the landings over their cells.
    if (blackScreen && blackScreen->IsActiveSelf()) FitShade();
    for (const auto& [landing, cell] : landings)
        if (landing && cell) Follow(*landing, *cell, GetNode());
}

Image& SantaCrossing::Raise(Node& cell) {
    // Over the dark screen, the sleigh and the gifts already thrown.
    Image& picture = Picture(GetNode(), "GiftLanding", {.size = cell.Size()});
    Node& landing = picture.GetNode();
    landing.SetSiblingIndex(GetNode().ChildCount() - 1);
    Follow(landing, cell, GetNode());
    landings.emplace_back(landing, &cell);
    return picture;
}

bool SantaCrossing::PlayLanding(Image& landing) {
    std::vector<Sprite> frames = Assets::GetSequence(SlotBehaviour::giftLandingFrames);
    std::erase_if(frames, [](const Sprite& frame) { return !frame; });
    if (frames.empty()) return false;
    ImageAnimation& animation = ImageAnimation::Of(landing, ImageAnimation::Restart::OnlyWhenStopped);
    animation.textureArray = std::move(frames);
    animation.doLoopAnimation = false;
    // One pass over the frames lasts the landing.
    const float count = float(animation.textureArray.size());
    animation.AnimationSpeed = count * (count / 24) / std::max(landingSeconds, 0.1f);
    animation.StartAnimation();
    return true;
}

void SantaCrossing::Follow(Node& landing, const Node& cell, const Node& layer) {
    landing.SetWorldPosition(cell.WorldPosition());
    const Vec2 scale = cell.WorldScale() / layer.WorldScale();
    landing.SetSize(cell.Size() * scale);
}

void SantaCrossing::Settle(const std::vector<GiftDrop>& drops) {
    for (const GiftDrop& drop : drops) {
        if (drop.landed) drop.landed();
        ShowCell(drop, 1);
    }
    for (const auto& [landing, cell] : landings)
        if (landing) landing->Destroy();
    landings.clear();
}

Routine SantaCrossing::MoveSanta(bool out) {
    isSantaOut = out;
    // Upright he stands behind the reels, and stays.
    if (!santa || layout->IsPortrait()) co_return;
    santaTween.Kill();
    const float x = landscapeSanta.at.x + (out ? santaExitOffset : 0);
    santaTween = Tweens::MoveX(*santa, x, santaMoveSeconds).SetEase(out ? Ease::InQuad : Ease::OutQuad).SetRealTime();
    co_await santaTween;
}

Routine SantaCrossing::Throw(GiftDrop drop) {
    if (!drop.cell) co_return;
    ++inFlight;
    Image& gift = Picture(GetNode(), "Gift", {.size = giftSize, .sprite = "gift"});
    Node& flier = gift.GetNode();
    flier.SetWorldPosition(sleigh->WorldPosition());
    flier.SetScale(giftStartScale);
    // The arc is drawn in the layer's own units, whatever the window's size.
    const Ref<Node> layer = &GetNode();
    const Vec2 from = layer->ToLocal(flier.WorldPosition());
    const Ref<Node> cell = drop.cell;
    const float direction = layer->ToLocal(cell->WorldPosition()).x < from.x ? -1 : 1;
    // Along the line to the cell, at an even pace, following the cell if it moves, lifted by a half sine.
    Tweens::Scale(flier, 1, flightSeconds).SetEase(Ease::OutCubic).SetRealTime();
    Tweens::RotateBy(flier, -360 * direction, flightSeconds).SetEase(Ease::Linear).SetRealTime();
    co_await Tweens::Number(flier, 0, 1, flightSeconds,
                            [&flier, cell, layer, from](double progress) {
                                if (!layer) return;
                                const Vec2 to = cell ? layer->ToLocal(cell->WorldPosition()) : from;
                                const float share = float(progress);
                                flier.SetWorldPosition(
                                    layer->ToWorld(Lerp(from, to, share) +
                                                   Vec2(0, arcHeight * std::sin(std::numbers::pi_v<float> * share))));
                            })
        .SetEase(Ease::Linear)
        .SetRealTime();
    --inFlight;
    co_await Land(std::move(drop), &flier);
}

Routine SantaCrossing::Land(GiftDrop drop, Node* flier) {
    ++inFlight;
    // The reveal is heard once, as the first gift lands.
    if (!std::exchange(revealHeard, true)) audio->Play("gift");
    // The thrown gift ends exactly on its cell at its full size and is gone; the cell's own landing follows at once.
    if (flier) {
        if (drop.cell) flier->SetWorldPosition(drop.cell->WorldPosition());
        flier->SetScale(1);
        flier->Destroy();
    }
    // The cell's symbol is clear under the landing; on a reel that Santa fills the gift settles under him at once.
    ShowCell(drop, 0);
    const Ref<Image> landing = drop.cell && !drop.onSanta ? &Raise(*drop.cell) : nullptr;
    if (landing && PlayLanding(*landing)) co_await WaitRealtime(std::max(landingSeconds, 0.1f));
    if (drop.landed) drop.landed();
    ShowCell(drop, 0);
    // The gift wild stands where the frames ended, until the delivery ends.
    if (landing && drop.cell) {
        const Image* cellPicture = drop.cell->Get<Image>();
        const Sprite gift = cellPicture ? cellPicture->GetSprite() : Sprite();
        if (ImageAnimation* animation = landing->GetNode().Get<ImageAnimation>()) {
            animation->restPicture = gift;
            animation->StopAnimation();
        }
        landing->SetSprite(gift);
        landing->SetColor(Color::White);
    }
    --inFlight;
}

} // namespace Platform::Games::SL_JAVU
