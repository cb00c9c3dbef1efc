/*
 * Plays a fishing scene around a win whose amount is handed in, so nothing the player does here
 * changes it. The nodes are built once, in the constructor, and reused by each run. Two doors shut
 * over the reels, open water replaces them until the hook is tapped, and the fish rush to the hook
 * as the screen turns white. The win is then paid out, the doors part again, and the total-win
 * popup of the free games closes the run.
 */
#include "FishingBonusManager.h"

namespace Platform::Games::SL_QERN {
namespace {

constexpr float doorDuration = 0.3f;
constexpr float sweepDelay = 1.4f;
constexpr float glowDuration = 1.1f;
constexpr float swarmDuration = 0.5f;
constexpr float whiteFadeDuration = 0.9f;
constexpr float loadingDuration = 1.1f;
constexpr float popupDelay = 1;

constexpr Vec2 hookPlace{0, -20};
constexpr Vec2 fishPlaces[] = {{-380, 230},  {370, 260},  {-330, -30},  {400, 10},
                               {-400, -290}, {330, -250}, {-130, -370}, {110, -340}};

} // namespace

FishingBonusManager::FishingBonusManager(const Managed::Client& client, BonusStart& start, FreeSpinManager& freeSpins)
    : client(client), start(start), freeSpinManager(freeSpins) {
    BuildWater(*client.features);
    whiteWash = Group(*client.overlays, "WhiteWash").Add<Image>(Color::White);
    loadingIcon = BuildFrames(*client.overlays, "Loading", {.size = {300, 300}, .sprite = "buoy"}, true);
    BuildIntro(*client.overlays);
    // Puts the white wash, the glow and the loading icon out of sight, as the first run expects
    // them.
    ResetScene();
}

void FishingBonusManager::BuildWater(Node& layer) {
    Node& scene = Backdrop(layer, "FishingScene");
    sceneRoot = scene;
    Managed::BuildBackground(scene, "Water", "deep", "bare-deep");
    Panel(scene, "Line", {.at = hookPlace + Vec2(6, 790), .size = {5, 1400}, .fill = Color::White.WithAlpha(0.7f)});
    Title(scene, "Prompt", {.at = {0, 750}, .size = {960, 130}, .text = "TAP THE HOOK TO CAST", .fontSize = 84});
    hookGlow =
        Picture(scene, "HookGlow", {.at = hookPlace, .size = {640, 640}, .sprite = "fx/glow", .color = Rgb(0xfff0a0)});
    Button& hook = ButtonArea(scene, "Hook", {.at = hookPlace, .size = {300, 300}});
    // The tap goes to `start`, the same object whose `WaitForStart` holds up `WaitForCast`.
    hook.onClick.Add(start.Get(), &BonusStart::OnSpinTapped);
    hookButton = hook.GetNode();
    Picture(*hookButton, "Picture", {.size = {240, 240}, .sprite = "hook"});

    const std::vector<Sprite> kinds = Assets::GetSprites("fish");
    for (const Vec2 at : fishPlaces) {
        // The number of fish built so far picks the picture, so the kinds repeat in turn: with 3
        // kinds, the eighth fish gets 7 % 3 = 1. At least one fish sprite has to exist, or the
        // modulo has a zero divisor.
        const std::size_t kind = fishes.size() % kinds.size();
        Image& fish = Picture(scene, "Fish", {.at = at, .size = {210, 210}, .sprite = kinds[kind]});
        fish.flipX = at.x < 0;
        ImageAnimation& swimming = fish.GetNode().Add<ImageAnimation>();
        swimming.SetSequence(fmt::format("fish/{}", kind));
        swimming.StartonShow = true;
        fishes.push_back({fish.GetNode(), at});
    }
    scene.SetActive(false);
}

void FishingBonusManager::BuildIntro(Node& layer) {
    introRoot = Group(layer, "FishingIntro");
    const auto door = [&](std::string name, float from, const Anchor& seam) -> Node& {
        // Each door spans half of the width: `from` 0 covers 0 to 0.5, and `from` 0.5 covers 0.5
        // to 1. The trim sits on the edge where the two meet.
        Node& half = Panel(*introRoot, std::move(name),
                           {.anchor = {{from, 0}, {from + 0.5f, 1}},
                            .fill = Gradient::Vertical(Rgb(0x0e86b8), Rgb(0x042a52)),
                            .radius = 0,
                            .blocksInput = true});
        Panel(half, "Trim", {.anchor = seam, .size = {12, 0}, .fill = Assets::GetColor("accent"), .radius = 0});
        Picture(half, "Coral", {.anchor = Anchor::Bottom, .at = {0, 40}, .size = {440, 440}, .sprite = "coral"});
        return half;
    };
    leftDoor = door("LeftDoor", 0, Anchor::RightEdge);
    rightDoor = door("RightDoor", 0.5f, Anchor::LeftEdge);
    sweep = BuildFrames(*introRoot, "Sweep",
                        {.anchor = Anchor::Fill, .size = {0, 700}, .sprite = "wave", .fit = Fit::Stretch}, false);
    logo =
        BuildFrames(*introRoot, "FishingLogo", {.at = {0, 100}, .size = {940, 470}, .sprite = "fishing-logo"}, false);
    introRoot->SetActive(false);
}

Routine FishingBonusManager::Play(double winCash, bool inFreeSpins) {
    co_await Curtain(true);
    client.audio->Play("fishingBonusWon");
    co_await PlayLogo();
    co_await WaitForCast();
    co_await Swarm();

    PlayFrames(*loadingIcon);
    co_await Wait(loadingDuration);
    // Paid while the white wash still covers the scene, before the popup repeats the amount.
    start->PayOut(winCash, false);
    client.controls->HideStartButton();
    co_await Wait(0.2);

    // The doors still stand shut from the first `Curtain`, so showing their root covers the screen
    // at once. Only then may the water go and the fish jump back to their places, or the player
    // would see it happen.
    introRoot->SetActive(true);
    ShowWater();
    sceneRoot->SetActive(false);
    ResetScene();
    co_await PlayLogo();
    co_await Curtain(false);
    co_await Wait(popupDelay);
    // Within free spins the popup must not settle: the balance is left alone and the win display
    // keeps its amount.
    co_await freeSpinManager->PlayTotalWin(winCash, "total-panel/fishing", !inFreeSpins);
}

// Slides both doors by one shared gap. Closing runs it from the door's width down to 0, opening
// from 0 up to the width; at a width of 540 the doors start out at -540 and 540.
Routine FishingBonusManager::Curtain(bool close) {
    const float width = leftDoor->Size().x;
    sweep->GetNode().SetActive(false);
    if (close) {
        // The doors come in open, so that no frame shows them shut before they swing to.
        leftDoor->SetX(-width);
        rightDoor->SetX(width);
        logo->GetNode().SetActive(false);
        introRoot->SetActive(true);
    }
    co_await Tweens::Number(this, close ? width : 0, close ? 0 : width, doorDuration, [this](double gap) {
        leftDoor->SetX(-float(gap));
        rightDoor->SetX(float(gap));
    }).SetEase(Ease::Linear);
    // After closing, the sweep is rewound for the `PlayLogo` that follows. After opening, the
    // whole intro goes.
    if (close) ShowWater();
    else introRoot->SetActive(false);
}

// The sweep joins in 1.4 seconds after the logo starts, but only the logo's end is awaited. The
// intro root has to be active by now.
Routine FishingBonusManager::PlayLogo() {
    PlayFrames(*logo);
    co_await Wait(sweepDelay);
    sweep->StartAnimation();
    co_await UntilFinished(*logo);
    logo->GetNode().SetActive(false);
}

Routine FishingBonusManager::WaitForCast() {
    sceneRoot->SetActive(true);
    introRoot->SetActive(false);
    // The pulse has no end of its own. It is killed after the tap, since it would otherwise fight
    // the fade of the same glow in `Swarm`.
    const Tween pulse = Tweens::Fade(*hookGlow, 1, 0.6f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
    co_await start->WaitForStart();
    pulse.Kill();
    client.controls->ShowStartButton(false);
    co_await Wait(glowDuration);
}

Routine FishingBonusManager::Swarm() {
    client.audio->Play("fishCaught");
    for (const Fish& fish : fishes) {
        Tweens::Move(*fish.node, hookButton->Position(), swarmDuration).SetEase(Ease::InQuad);
        Tweens::Scale(*fish.node, 0.8f, swarmDuration);
    }
    Tweens::Fade(*hookGlow, 0, swarmDuration);
    // Only this fade is awaited. With its delay it takes 0.1 + 0.9 = 1 second, which outlasts the
    // half-second moves started above.
    co_await Tweens::Fade(*whiteWash, 1, whiteFadeDuration).SetDelay(0.1f);
}

void FishingBonusManager::ShowWater() {
    sweep->GetNode().SetActive(true);
    sweep->RevertToInitialState();
}

void FishingBonusManager::ResetScene() {
    for (const Fish& fish : fishes) {
        fish.node->SetPosition(fish.rest);
        fish.node->SetScale(1);
    }
    whiteWash->SetAlpha(0);
    hookGlow->SetAlpha(0);
    loadingIcon->GetNode().SetActive(false);
}

} // namespace Platform::Games::SL_QERN
