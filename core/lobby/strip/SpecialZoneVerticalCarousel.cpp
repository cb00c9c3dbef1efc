#include "core/lobby/strip/SpecialZoneVerticalCarousel.h"

#include "core/services/PlatformLogger.h"

namespace Platform::Core {
namespace {

constexpr float containerPadding = 15;
constexpr float centerScale = 0.95f, middleScale = 0.9f, outerScale = 0.86f;
/// Keeps the front item in front while another is nearly as close to the middle.
constexpr float frontRunnerHysteresis = 0.12f;
constexpr float snapDuration = 0.42f;
constexpr float autoScrollInterval = 3;
constexpr float autoScrollDuration = 0.7f;
constexpr float idleResumeDelay = 3;
/// How much a picture is darkened a step and two steps away from the middle: enough to set it back, not to put it out.
constexpr float nearShade = 0.15f, farShade = 0.3f;
/// A card behind shows only its edge below the one in front, where its picture carries its title. That part shows the
/// card's own ground instead, so that no cut line of a title shows: a strip along the top of the picture, above its
/// figures and inside its rim, stretched over it, and as dark as the foot of a picture is. In shares of the card's
/// height and of the picture's.
constexpr float veiledShare = 0.42f;
const Rect groundStrip{{0.03f, 0.025f}, {0.97f, 0.05f}};
constexpr float groundLight = 0.7f;
/// Where a card has no picture yet: as dark as the card itself.
constexpr Color bareGround = Rgb(0x0b0418);
constexpr float veilRadius = 28;

/// The cover over the lower part of a card's picture, under its frame.
SpecialZoneVerticalCarousel::Veil AddVeil(Node& face, Vec2 tileSize) {
    Node& veil = face.AddChild("Veil", {.anchor = Anchor::Fill});
    veil.SetSiblingIndex(face["Frame"].SiblingIndex());
    Image& ground = veil.AddChild("Ground", {.anchor = Anchor::BottomEdge, .size = {0, tileSize.y * veiledShare}})
                        .Add<Image>(Shape{.radius = veilRadius, .fill = bareGround, .corners = Corners::Bottom});
    return {veil.Add<CanvasGroup>(0.0f), ground, {}};
}

/// The strip of the picture that its ground is made of.
Sprite GroundOf(const Sprite& picture) {
    const Vec2 texels = picture.GetTexture()->Size();
    const Rect& uv = picture.Uv();
    const Rect pixels{(uv.min + groundStrip.min * uv.Size()) * texels, (uv.min + groundStrip.max * uv.Size()) * texels};
    return {picture.GetTexture(), pixels, pixels.Size(), {}, picture.Name() + " ground"};
}

} // namespace

SpecialZoneVerticalCarousel::Pose SpecialZoneVerticalCarousel::PoseOf(int item, float offset) {
    constexpr float middle = ItemCount / 2.0f;
    const float steps = Wrap(middle + float(item) - offset, float(ItemCount)) - middle;
    const float distance = std::abs(steps);
    const float scale = distance <= 1   ? SmoothStep(centerScale, middleScale, distance)
                        : distance <= 2 ? SmoothStep(middleScale, outerScale, distance - 1)
                                        : SmoothStep(outerScale, 0.95f * outerScale, (distance - 2) * 2);
    // It has faded out before it jumps to the other end.
    const float shade = distance <= 1 ? nearShade * distance : Lerp(nearShade, farShade, std::min(distance - 1, 1.0f));
    return {steps, scale, InverseLerp(2.45f, 2.05f, distance), shade, std::min(distance, 1.0f)};
}

Routine SpecialZoneVerticalCarousel::InitializeRoutine(GameList games, Vec2 tileSize) {
    const float room = GetNode().Size().y / 2 - tileSize.y * outerScale / 2 - containerPadding;
    verticalStep = std::clamp(room / 2, 35.0f, 75.0f);
    for (int i = 0; i < ItemCount; ++i) {
        const GameEntry& game = games.at(i % games.size());
        const std::string name = fmt::format("SpecialZoneGame_{}_{}", i, game->slug);
        GameTileItem& tile = GameTileItem::Create(GetNode(), name, {.size = tileSize});
        tile.GetNode().Add<CanvasGroup>();
        tile.SetVisibleInViewport(true);
        tile.SetData(game);
        Image& picture = tile.GetNode()["Thumbnail"].Require<Image>();
        pictures.emplace_back(picture);
        veils.emplace_back(AddVeil(*picture.GetNode().Parent(), tileSize));
        FollowPicture(i);
        Watch(tile);
        items.emplace_back(tile);
        co_await NextFrame();
    }
    SetOffset(0);
    StartTurning(0);
}

void SpecialZoneVerticalCarousel::Watch(GameTileItem& tile) {
    const auto onAction = [this, &tile](bool inProgress, std::string_view what) {
        return [this, &tile, inProgress, what] {
            PlatformLogger::Log("SpecialZoneVerticalCarousel",
                                fmt::format("Special zone game '{}' {}", tile.GetNode().Name(), what));
            isActionInProgress = inProgress;
            if (inProgress) StopMoving();
            else StartTurning(idleResumeDelay);
        };
    };
    tile.OnDownloadStarted.Add(this, onAction(true, "started downloading. Stopping auto-scroll."));
    tile.OnGameLaunchStarted.Add(this, onAction(true, "started game launching. Stopping auto-scroll."));
    tile.OnDownloadCompleted.Add(this, onAction(false, "download completed."));
    tile.OnDownloadFailedEvent.Add(this, onAction(false, "download failed."));
}

// A picture arrives after its card, and is let go of while a game runs.
void SpecialZoneVerticalCarousel::LateUpdate() {
    for (std::size_t i = 0; i < veils.size(); ++i) FollowPicture(i);
}

void SpecialZoneVerticalCarousel::FollowPicture(std::size_t item) {
    const Sprite& picture = pictures[item]->GetSprite();
    Veil& veil = veils[item];
    if (picture == veil.source) return;
    veil.source = picture;
    veil.ground->SetSprite(picture ? GroundOf(picture) : Sprite());
    veil.ground->shape->fill = picture ? Gradient(Color::White) : Gradient(bareGround);
}

void SpecialZoneVerticalCarousel::OnEnable() {
    isDragging = false;
    StartTurning(0);
}

bool SpecialZoneVerticalCarousel::IsBusy() const {
    return isActionInProgress || std::ranges::any_of(items, [](const auto& tile) { return tile->IsDownloading(); });
}

void SpecialZoneVerticalCarousel::SetOffset(float offset) {
    currentOffset = offset;
    std::array<std::pair<float, int>, ItemCount> backToFront;
    for (int i = 0; i < ItemCount; ++i) {
        const Pose pose = PoseOf(i, offset);
        Node& node = items[i]->GetNode();
        node.SetY(-pose.steps * verticalStep);
        node.SetScale(pose.scale);
        node.Require<CanvasGroup>().alpha = pose.alpha;
        const float light = 1 - pose.shade;
        pictures[i]->tint = {light, light, light, 1};
        const float groundShade = light * groundLight;
        veils[i].ground->tint = {groundShade, groundShade, groundShade, 1};
        veils[i].cover->alpha = pose.veil;
        const bool isInFront = node.SiblingIndex() == ItemCount - 1;
        backToFront[i] = {(isInFront ? frontRunnerHysteresis : 0) - std::abs(pose.steps), i};
    }
    std::ranges::sort(backToFront);
    for (int place = 0; place < ItemCount; ++place) {
        Node& node = items[backToFront[place].second]->GetNode();
        if (node.SiblingIndex() != place) node.SetSiblingIndex(place);
    }
}

Tween SpecialZoneVerticalCarousel::TurnTo(float offset, float seconds, Ease ease) {
    snapTween.Kill();
    snapTween = Tweens::Number(this, currentOffset, offset, seconds, [this](double now) { SetOffset(float(now)); });
    return snapTween.SetEase(ease).OnComplete([this, offset] { SetOffset(Wrap(offset, float(ItemCount))); });
}

void SpecialZoneVerticalCarousel::SnapTo(float offset) {
    TurnTo(float(RoundHalfEven(offset)), snapDuration, Ease::OutCubic);
    StartTurning(idleResumeDelay);
}

void SpecialZoneVerticalCarousel::StopMoving() {
    turning.Stop();
    snapTween.Kill();
}

void SpecialZoneVerticalCarousel::StartTurning(float idleSeconds) {
    if (IsInitialized() && IsActiveAndEnabled()) RestartRoutine(turning, Turn(idleSeconds));
}

Routine SpecialZoneVerticalCarousel::Turn(float idleSeconds) {
    // Whether it is busy is asked only after the wait: a download is reported complete while it still counts as
    // running.
    co_await Wait(idleSeconds);
    for (;;) {
        co_await Wait(autoScrollInterval);
        if (isDragging || IsBusy()) co_return;
        // Rounded, so that a step that was cut short does not leave the wheel askew for good.
        co_await TurnTo(std::round(currentOffset) - 1, autoScrollDuration, Ease::InOutCubic);
    }
}

bool SpecialZoneVerticalCarousel::TakesDrag(const PointerEvent& event) const {
    const Vec2 moved = glm::abs(GetNode().ToLocal(event.position) - GetNode().ToLocal(event.pressPosition));
    return IsInitialized() && moved.y >= moved.x;
}

void SpecialZoneVerticalCarousel::OnBeginDrag(const PointerEvent&) {
    isDragging = true;
    StopMoving();
}

void SpecialZoneVerticalCarousel::OnDrag(const PointerEvent& event) {
    const Vec2 moved = GetNode().ToLocal(event.position) - GetNode().ToLocal(event.position - event.delta);
    SetOffset(currentOffset + moved.y / verticalStep);
}

void SpecialZoneVerticalCarousel::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    SnapTo(currentOffset);
}

bool SpecialZoneVerticalCarousel::TakesWheel(const PointerEvent& event) const {
    return IsInitialized() && std::abs(event.wheel.y) >= 0.01f;
}

void SpecialZoneVerticalCarousel::OnWheel(const PointerEvent& event) {
    SnapTo(currentOffset + (event.wheel.y > 0 ? 1 : -1));
}

} // namespace Platform::Core
