/*
 * Plays out a ring bonus whose outcome the server has already settled. StartBonus stores the
 * result and lowers finished; StartBonusGame then shows the screen and sets BonusRun going, which
 * plays the spins one after another through TweenRoutine, shows the won popup and raises finished,
 * the flag that Finished waits on. Within a spin the stop item is drawn first, then the light and
 * the inner reels run side by side, the light as a routine of its own. No win is worked out here:
 * the amounts are shown as they came.
 */
#include "BonusGame.h"

namespace Platform::Games::SL_BUXA {
namespace {

const auto bonusInfo = Reflect<BonusGame>("Platform.Games.SL_BUXA", "BonusGame")
                           .Field("IsSpinning", &BonusGame::IsSpinning)
                           .Method("UseRing", &BonusGame::UseRing);

// An exit has no entry in symbolOfKind, whose indexes end at 6, so code that takes a ring kind
// must look for 7 first, as SpriteOfKind does.
constexpr int exitKind = 7;
/// The base game's symbol that each inner value and ring kind shows, from the cocktail to the cherry.
constexpr std::array<int, 7> symbolOfKind = {9, 2, 5, 10, 6, 4, 1};
constexpr Vec2 itemSize{130, 130};
constexpr float ringWidth = 960, ringHeight = 560;

/// Clockwise from the top left: seven along the top, three down the right, seven back along the bottom, three up the
/// left.
Vec2 PlaceOf(int item) {
    // Steps of 160 across and 140 down leave gaps of 30 and 10 between items of 130. A corner
    // belongs to one run alone: item 6 lies at (480, 280), item 7 at (480, 140), item 10 at (480,
    // -280), item 16 at (-480, -280) and item 19 at (-480, 140), one step below item 0.
    const float stepX = ringWidth / 6, stepY = ringHeight / 4;
    if (item < 7) return {-ringWidth / 2 + stepX * float(item), ringHeight / 2};
    if (item < 10) return {ringWidth / 2, ringHeight / 2 - stepY * float(item - 6)};
    if (item < 17) return {ringWidth / 2 - stepX * float(item - 10), -ringHeight / 2};
    return {-ringWidth / 2, -ringHeight / 2 + stepY * float(item - 16)};
}

} // namespace

// Kinds repeat every eight items, so a ring of 20 holds kinds 0 to 3 three times and 4 to 7 twice;
// its exits are items 7 and 15.
int BonusGame::KindOf(int item) { return item % 8; }

std::string BonusGame::SpriteOfKind(int kind) {
    return kind == exitKind ? std::string("exit") : fmt::format("symbol/{}", symbolOfKind.at(kind));
}

BonusGame& BonusGame::Build(const Cabinet& cabinet, AudioController& audio, GameManager& manager) {
    // The component sits on the features node and not on the screen it builds under it, so
    // BonusRun can hide the screen and still go on to the popup.
    return cabinet.features->Add<BonusGame>(cabinet, audio, manager);
}

BonusGame::BonusGame(const Cabinet& cabinet, AudioController& sound, GameManager& manager)
    : audio(sound), m_GameManager(manager), popups(cabinet.ui), PayCalculator(cabinet.PayCalculator) {
    BuildScreen(*cabinet.features);
    BuildWonPopup(popups->Awards());
}

void BonusGame::BuildScreen(Node& features) {
    bonusGame = Group(features, "BonusGame");
    Node& screen = *bonusGame;
    Picture(screen, "Backdrop", {.anchor = Anchor::Fill, .sprite = "backdrop-ring", .fit = Fit::Cover});
    Panel(screen, "Blocker", {.anchor = Anchor::Fill, .fill = Rgb(0x000000, 0.01f), .blocksInput = true});
    Node& ring = Group(screen, "Ring", {.at = {0, -10}, .size = {ringWidth + 200, ringHeight + 200}});
    Picture(ring, "Plate", {.size = {ringWidth + 190, ringHeight + 190}, .sprite = "ring-plate"});
    lighting =
        Picture(ring, "Lighting", {.size = {ringWidth + 230, ringHeight + 230}, .sprite = "ring-lights"}).GetNode();
    for (int item = 0; item < ringItems; ++item) {
        Node& node = Group(ring, fmt::format("Item{}", item), {.at = PlaceOf(item), .size = itemSize});
        Panel(node, "Base", {.size = itemSize, .fill = Rgb(0x3a0d2e, 0.9f), .radius = 22});
        Node& selector = Picture(node, "Selector", {.size = itemSize + Vec2(34, 34), .sprite = "selector"}).GetNode();
        selector.SetActive(false);
        Picture(node, "Picture", {.size = itemSize - Vec2(16, 16), .sprite = SpriteOfKind(KindOf(item))});
        Outer_Reel_All_Item.Add(OuterReelItem{.id = KindOf(item), .node = node, .selector = selector});
    }
    inner = Reels::Build(ring, {.at = {0, 50},
                                .rows = 1,
                                .reels = 3,
                                .cell = {200, 200},
                                .symbols = {.speedOf = [](int) { return 12.0f; }, .pulseScale = 1.1f}});
    inner->GetNode()["Frame"].Get<Image>()->SetSprite("frame-ring");
    inner->Show({{symbolOfKind[0], symbolOfKind[1], symbolOfKind[2]}});
    const auto readout = [&](std::string name, float x, std::string caption) -> Ref<Label> {
        return Readout(ring, std::move(name), {.at = {x, -150}, .size = {220, 90}, .caption = std::move(caption)});
    };
    m_Lives = readout("Lives", -250, "LIFE");
    m_Amount = readout("SpinWin", 0, "SPIN WIN");
    m_TotalWonAmount = readout("TotalWin", 250, "RING PAYS");
    // What the first ring shows until its first spin writes its own; a later ring keeps the last one's meanwhile.
    m_Lives->SetText("1");
    m_Amount->SetText("0");
    Picture(screen, "Title", {.at = {0, 470}, .size = {620, 120}, .sprite = "title-ring"});
    screen.SetActive(false);
}

void BonusGame::BuildWonPopup(Node& awards) {
    m_BonusWonPopup = Group(awards, "BonusWonPopup");
    Node& popup = *m_BonusWonPopup;
    Panel(popup, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0x12040e, 0.8f), .blocksInput = true});
    AddRays(popup, {0, 40}, 1300, Rgb(0xffd166, 0.4f));
    // BonusRun finds this node by its name to pop it in, so the name must stay the same in both
    // places.
    Node& card = Panel(
        popup, "Card",
        {.size = {900, 560}, .fill = Rgb(0x3a0d2e, 0.95f), .radius = 32, .border = Rgb(0xffd166), .borderWidth = 6});
    Picture(card, "Heading", {.anchor = Anchor::Top, .at = {0, -30}, .size = {560, 220}, .sprite = "tier/ring"});
    m_WonAmount = Title(card, "Amount", {.at = {0, -110}, .size = {760, 140}, .fontSize = 110});
    popup.SetActive(false);
}

void BonusGame::UseRing(int items) { Outer_Reel_All_Item.Keep(items); }

void BonusGame::Start() {
    blink = Every(this, 0.1, 0.2, [this] {
        ison = !ison;
        lighting->SetActive(ison);
    });
}

void BonusGame::StartBonus(const RingBonus& armed) {
    bonus = armed;
    // The wins set the number of spins. The other two lists must be at least as long, since each
    // spin reads them with at(), which throws past the end.
    N_SpinCount = int(bonus.result.winAmount.size());
    m_StopGameobject = nullptr;
    Lives = 1;
    finished = false;
    m_TotalWonAmount->SetText(FormatNumber(bonus.amount));
}

void BonusGame::StartBonusGame() {
    // The start panel goes, also when the button did not close it.
    if (m_GameManager->m_Bonus_Start_Object) m_GameManager->m_RemoveObject(*m_GameManager->m_Bonus_Start_Object);
    // The bonus music plays from its beginning at every call: the timed start after a press of the start button
    // begins it again, and does nothing more.
    audio->StopSource(Sources::m_Bonus_BG_Audio);
    SwitchBonusMusic(*audio, true);
    bonusGame->SetActive(true);
    // A call during the run stops here; without the flag it would restart BonusRun from its first
    // spin.
    if (std::exchange(isSpinning, true)) return;
    RestartRoutine(m_Spinning, BonusRun());
}

// The flag is true until a bonus is armed, so StartBonus must come first: a wait begun before it
// ends at once.
Routine BonusGame::Finished() {
    co_await WaitWhile([this] { return !finished; });
}

Routine BonusGame::BonusRun() {
    co_await Wait(0.4);
    // Lives does not end the loop: an exit lowers the number shown, and the spins go on for as
    // many wins as the result holds.
    for (int spin = 0; spin < N_SpinCount; ++spin) co_await TweenRoutine(spin);
    co_await Wait(0.2);
    bonusGame->SetActive(false);
    audio->Play(Sources::m_Bonus_Audio);
    m_WonAmount->SetText(FormatNumber(bonus.amount));
    m_BonusWonPopup->SetActive(true);
    popups->RaiseAwards();
    PopIn(*m_BonusWonPopup->Find("Card"));
    // IsSpinning turns false as the popup opens, while Finished holds the base round for the
    // popup's two seconds more.
    isSpinning = false;
    co_await Wait(2);
    m_BonusWonPopup->SetActive(false);
    Reset();
    finished = true;
}

Routine BonusGame::TweenRoutine(int spin) {
    inner->StopAnimations();
    // The base round's win lines go as the ring's spin starts, and stay off when the reels come back.
    if (PayCalculator) PayCalculator->ResetLines();
    m_Lives->SetText(std::to_string(Lives));
    // The stop item is known before the selector sets off, whatever the ring's size.
    PopulateOuterMatrix(spin);
    audio->Play(Sources::m_Spin_Audio);
    const RoutineHandle selector = StartRoutine(ToggleSelectorAnimation());
    co_await Wait(0.1);
    for (int reel = 0; reel < 3; ++reel) {
        inner->StartReel(reel);
        co_await NextFrame();
    }
    co_await Wait(0.5);
    // The symbols are set while the reels still turn, ahead of the first stop.
    PopulateInnerMatrix(spin);
    for (int reel = 0; reel < 3; ++reel) {
        inner->StopReel(reel);
        co_await Wait(0.2);
    }
    // The reels take about 1.2 s from the light's start. Waiting for the light as well keeps the
    // win hidden until both have landed.
    co_await selector;
    audio->StopSource(Sources::m_Spin_Audio);
    // An exit shows only now: PopulateOuterMatrix lowered Lives before the light set off, but the
    // text still held the number from the spin's start.
    m_Lives->SetText(std::to_string(Lives));
    for (int reel = 0; reel < 3; ++reel) inner->At({0, reel}).StartAnimation();
    m_Amount->SetText(FormatNumber(bonus.result.winAmount.at(spin)));
    co_await Wait(3);
}

void BonusGame::PopulateOuterMatrix(int spin) {
    const int kind = bonus.result.outerElement.at(spin);
    std::vector<const OuterReelItem*> ofKind;
    for (const OuterReelItem& item : Outer_Reel_All_Item.Items())
        if (item.id == kind) ofKind.push_back(&item);
    // The pointer leads into the ring's own items, so these must stay in place until the light has
    // landed. With no item of the kind it is null, which no item matches.
    m_StopGameobject = ofKind.empty() ? nullptr : ofKind[Random::Range(0, int(ofKind.size()))];
    if (kind == exitKind) --Lives;
}

void BonusGame::PopulateInnerMatrix(int spin) {
    const std::vector<int>& values = bonus.result.innerElements.at(spin);
    std::vector<int> ids;
    // Inner values are indexes from 0 to 6, not symbol ids: 0, 1 and 6 become the symbols 9, 2 and
    // 1.
    for (int reel = 0; reel < 3; ++reel) ids.push_back(symbolOfKind.at(values.at(reel)));
    inner->Show({ids});
}

Routine BonusGame::ToggleSelectorAnimation() {
    // A ring without an item of the spin's kind: the light goes out after its third lap.
    const RingRunOptions run{.stepSeconds = selectorStep,
                             .laps = selectorLaps,
                             .backwards = true,
                             .landingSeconds = selectorStep,
                             .holdSeconds = 0.2,
                             .missGoesOut = true,
                             .missSeconds = 0.1};
    ResetHighlights();
    co_await Outer_Reel_All_Item.Spin(run);
    // Compared by address, not by kind, so the light passes other items of the same kind and stops
    // on the one drawn.
    co_await Outer_Reel_All_Item.Land(run, [this](const OuterReelItem& item) { return &item == m_StopGameobject; });
}

void BonusGame::Reset() {
    inner->StopAnimations();
    ResetHighlights();
    SwitchBonusMusic(*audio, false);
}

} // namespace Platform::Games::SL_BUXA
