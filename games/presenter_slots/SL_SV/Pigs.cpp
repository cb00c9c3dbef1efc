/*
 * Flies coins to their targets, and builds and drives the three pig meters and the six jackpot
 * panels. Pigs and tiers are built twice, once for each layout, and values are written to both
 * copies so that a change of layout shows the same state; flight targets come from the copy that
 * Shown() picks. The snapshot holds counts and jackpot multipliers, and betAmount turns the
 * multipliers into the amounts on display. For a jackpot coin ReserveHole claims a hole and
 * PlayHoleFill draws it; ClearAwardedJackpots later empties the tiers that SetPendingJackpotAwards
 * named.
 */
#include "Pigs.h"

namespace Platform::Games::SL_SV {

// Progress comes from the clock, not from a count of frames, so the frame rate does not change the
// length of a flight: 0.25 s into a flight of 0.5 s, t is 0.5 and the coin is halfway. A time of
// zero or less sets t to 1 on the first pass, which avoids the division and puts the coin on its
// target at once. The coin is held by reference and must outlive the routine.
Routine CoinFlyer::Fly(Node& coin, std::function<Vec2()> target, float seconds, float shrinkSeconds,
                       std::function<void()> touchdown) {
    const Vec2 from = coin.WorldPosition();
    const double start = Clock::Time();
    while (true) {
        const float t = seconds > 0 ? std::min(float(Clock::Time() - start) / seconds, 1.0f) : 1.0f;
        const float eased = Eased(Ease::InOutQuad, t);
        // The target is read again on every frame.
        coin.SetWorldPosition(from + (target() - from) * eased);
        if (t >= 1) break;
        co_await NextFrame();
    }
    // Called on arrival and before the shrink, so whatever it changes is seen while the coin still
    // has its full size. It may be empty.
    if (touchdown) touchdown();
    co_await Tweens::Scale(coin, 0.0f, shrinkSeconds).SetEase(Ease::InQuad);
}

// Blue, yellow, red: the order of PigFeatures::All and of the coin ids 12 to 14. PigOf and
// EnterTriggerState index by it, so these arrays must keep the same order.
const std::array<const char*, 3> pigSprites{"pig/blue", "pig/yellow", "pig/red"};
const std::array<Color, 3> pigTints{Color(0.55f, 0.75f, 1), Color(1, 0.9f, 0.45f), Color(1, 0.55f, 0.55f)};

namespace {

const std::array<const char*, 3> pigNames{"BluePig", "YellowPig", "RedPig"};
// In the order of jackpotSymbolIds, from Mega at 0 to Mini at 5.
const std::array<Color, 6> tierColors{Color(0.93f, 0.25f, 0.3f), Color(0.72f, 0.4f, 0.95f), Color(0.3f, 0.6f, 1),
                                      Color(0.2f, 0.8f, 0.75f),  Color(0.4f, 0.85f, 0.35f), Color(0.9f, 0.6f, 0.3f)};

/// At most three decimals, trailing zeros dropped, ungrouped: "2.5", "0.123".
std::string Amount(double amount) { return FormatNumber(amount, "0.###"); }

} // namespace

// View 0 of a pig or tier belongs to the landscape layout and view 1 to the portrait one.
PigMeterController::PigMeterController(const Slot::Client& client, Node& column) : client(client) {
    Node& landscape = client.layout->ShowIn(LayoutKind::Landscape, column.AddChild("Landscape"));
    Node& portrait = client.layout->ShowIn(LayoutKind::Portrait, column.AddChild("Portrait"));
    for (int index = 0; index < 3; ++index)
        pigs[std::size_t(index)] = {{BuildPig(landscape, index, false), BuildPig(portrait, index, true)}};
    // The tiers stand in the order of jackpotSymbolIds, and PlayHoleFill works out a tier's coin
    // sprite from its position here.
    for (int index = 0; index < 6; ++index) {
        const std::string name = Symbols::JackpotTierName(Symbols::jackpotSymbolIds.at(std::size_t(index)));
        tiers.push_back({name, {BuildTier(landscape, index, false), BuildTier(portrait, index, true)}});
    }
}

PigMeterController::PigView PigMeterController::BuildPig(Node& layout, int index, bool portrait) const {
    const Color light = Assets::GetColor("accent");
    // Landscape stacks the pigs at y 250, 0 and -250; portrait puts them in a row at x -300, 0 and
    // 300.
    const Pose pose = portrait ? Pose{.at = {-300 + 300.0f * float(index), 190}, .scale = 0.72f}
                               : Pose{.at = {-810, 250 - 250.0f * float(index)}};
    Node& node = client.layout->Arrange(layout.AddChild(pigNames[std::size_t(index)]), pose, pose);
    Image& glow =
        Picture(node, "Glow", {.size = {300, 300}, .sprite = "fx/glow", .color = pigTints[std::size_t(index)]});
    glow.SetAlpha(0);
    glow.GetNode().SetActive(false);
    Image& picture = Picture(node, "Pig", {.size = {190, 190}, .sprite = pigSprites[std::size_t(index)]});
    Image& winner = Picture(node, "Winner", {.at = {78, 50}, .size = {70, 70}, .sprite = "fx/star"});
    winner.GetNode().SetActive(false);
    Node& plate = Panel(node, "MeterPlate",
                        {.at = {0, -100},
                         .size = {150, 56},
                         .fill = Assets::GetColor("dark"),
                         .radius = 28,
                         .border = light,
                         .borderWidth = 3});
    Label& meter = Title(plate, "Meter", {.size = {130, 48}, .text = "0", .fontSize = 42});
    picture.SetColor(pigTints[std::size_t(index)]);
    Image& cash = Picture(node, "Cash", {.size = {300, 300}, .sprite = "coin/13"});
    // The sparkle hangs on the plate, not on the pig's node. For the yellow pig, whose plate is
    // hidden, PlayOneShot therefore finds an inactive parent and returns at once.
    Image& sparkle = Picture(plate, "MeterEffect", {.size = {190, 190}, .sprite = "fx/star"});
    cash.GetNode().SetActive(false);
    sparkle.GetNode().SetActive(false);
    // The yellow pig fills the jackpot tiers and has no meter of its own.
    if (index == 1) plate.SetActive(false);
    return {node,
            picture,
            meter,
            ImageAnimation::On(cash, Frames::Named("cash"), false),
            ImageAnimation::On(sparkle, Frames::Named("meter-effect"), false),
            glow,
            winner};
}

PigMeterController::TierView PigMeterController::BuildTier(Node& layout, int index, bool portrait) const {
    const Color light = Assets::GetColor("accent");
    const int id = Symbols::jackpotSymbolIds.at(std::size_t(index));
    const std::string name = Symbols::JackpotTierName(id);
    // Portrait uses two rows of three, where integer division gives the row: index 4 is column 1,
    // row 1, at (0, 370). Landscape is one column, where index 4 stands at y -127.
    const Pose pose = portrait ? Pose{.at = {-330 + 330.0f * float(index % 3), 520 - 150.0f * float(index / 3)},
                                      .scale = 0.9f} // Below the latency readout and the screen-mode button at the top
                                                     // right, the bar's margin in from the window's right edge.
                               : Pose{.at = {785, 305 - 108.0f * float(index)}};
    Node& node = client.layout->Arrange(layout.AddChild(name), pose, pose);
    const Color color = tierColors.at(std::size_t(index));
    Panel(node, "Plate",
          {.size = {290, 100},
           .fill = Gradient::Vertical(Lighter(color, 0.1f), Darker(color, 0.55f)),
           .radius = 24,
           .border = light,
           .borderWidth = 3});
    // Letter case counts: the names stand as the server writes them.
    Label& title =
        Title(node, "Name", {.at = {0, 22}, .size = {250, 40}, .text = name, .fontSize = 34, .color = Color::White});
    Label& value = Title(node, "Value", {.at = {0, -20}, .size = {260, 46}, .text = "0.00", .fontSize = 42});
    // In portrait the holes hang under their plate, clear of the plate of the row below. In landscape the plates fill
    // the column between the reels and the window's edge, so the holes take the plate's lower half while they show (see
    // `FitTierTexts`).
    const Pose holesPose = portrait ? Pose{.at = {0, -84}, .scale = 0.72f} : Pose{.at = {0, -24}, .scale = 0.62f};
    Node& panel = client.layout->Arrange(node.AddChild("Holes"), holesPose, holesPose);
    // The holes drawn come from the client's own table. ValidateHoleCounts compares them with the
    // server's figures but does not rebuild them.
    const int holes = Symbols::JackpotMeterSpaces(id);
    Panel(panel, "Plate",
          {.size = {float(holes) * 56 + 16, 70}, .fill = Assets::GetColor("dark").WithAlpha(0.85f), .radius = 34});
    std::vector<JackpotHoleUI> holeImages;
    for (int hole = 0; hole < holes; ++hole) {
        // Spreads the holes evenly about the centre, 56 apart: six run from -140 to 140, two stand
        // at -28 and 28. The plate above is sized by the same step, 352 wide for six.
        const Vec2 at{(float(hole) - float(holes - 1) / 2) * 56, 0};
        Image& image = Picture(panel, fmt::format("Hole{}", hole), {.at = at, .size = {50, 50}, .sprite = "hole"});
        Image& blast =
            Picture(panel, fmt::format("Blast{}", hole), {.at = at, .size = {120, 120}, .sprite = "fx/ring"});
        blast.GetNode().SetActive(false);
        holeImages.push_back({image, ImageAnimation::On(blast, Frames::Named("blast"), false)});
    }
    panel.SetActive(false);
    return {node, panel, title, value, std::move(holeImages), portrait};
}

// Ids 12, 13 and 14 give pigs 0, 1 and 2. Other ids are clamped and not refused, so a jackpot id
// such as 17 gives the red pig.
PigMeterController::Pig& PigMeterController::PigOf(int coinId) {
    return pigs.at(std::size_t(std::clamp(coinId - Symbols::blueCoin, 0, 2)));
}
const PigMeterController::Pig& PigMeterController::PigOf(int coinId) const {
    return pigs.at(std::size_t(std::clamp(coinId - Symbols::blueCoin, 0, 2)));
}

// The name must match in letter case; an unknown one gives null, which callers have to check. The
// pointer leads into the vector, so it holds only while `tiers` is not resized.
// ClearAwardedJackpots keeps such pointers across its waits.
PigMeterController::Tier* PigMeterController::FindTier(const std::string& name) {
    const auto found = std::ranges::find(tiers, name, &Tier::name);
    return found == tiers.end() ? nullptr : &*found;
}
const PigMeterController::Tier* PigMeterController::FindTier(const std::string& name) const {
    const auto found = std::ranges::find(tiers, name, &Tier::name);
    return found == tiers.end() ? nullptr : &*found;
}

void PigMeterController::SeedFromInit(const std::optional<ServerFeatures>& features, double bet) {
    // Stored before the features are checked, so later jackpot texts use this bet even when the
    // init brings no features.
    betAmount = bet;
    // The meters keep what they show.
    if (!features) return Log::Warning("[PigMeters] Init carried no features block — meters start blank.");
    snapshot = MeterSnapshot::From(features->meters);
    if (!features->meters) Log::Warning("[PigMeters] Init features carried no meters — meters start at zero.");
    ValidateHoleCounts(features->yellowPig.jackpotLevels);
    SetBlueText(snapshot.blue);
    SetRedText(snapshot.red);
    RefreshJackpotTexts(betAmount);
}

// The snapshot holds multipliers, so a new bet needs no new data from the server: a multiplier of
// 2.5 reads "1" at a bet of 0.4 and "5" at a bet of 2. The bet is kept for SetJackpotText and
// ResyncTo.
void PigMeterController::RefreshJackpotTexts(double bet) {
    betAmount = bet;
    for (Tier& tier : tiers)
        for (const TierView& view : tier.views) view.value->SetText(Amount(betAmount * snapshot.Yellow(tier.name)));
}

// Writes the snapshot and both layouts together, so the stored value and the texts do not drift
// apart. SetRedText does the same for red.
void PigMeterController::SetBlueText(int value) {
    snapshot.blue = value;
    for (const PigView& view : PigOf(Symbols::blueCoin).views) view.meter->SetText(std::to_string(value));
}

void PigMeterController::SetRedText(int value) {
    snapshot.red = value;
    for (const PigView& view : PigOf(Symbols::redCoin).views) view.meter->SetText(std::to_string(value));
}

void PigMeterController::SetJackpotText(const std::string& tier, double multiplier) {
    Tier* found = FindTier(tier);
    if (!found) {
        Log::Error(
            "[PigMeters] No UI wired for jackpot tier \"{0}\" — check the jackpotTiers list in the Inspector (keys "
            "are case-sensitive).",
            tier);
        return;
    }
    // The multiplier is stored, not the amount, so that RefreshJackpotTexts can work it out again
    // at another bet. An unknown tier has returned above and leaves the snapshot as it was.
    snapshot.yellow[tier] = multiplier;
    for (const TierView& view : found->views) view.value->SetText(Amount(betAmount * multiplier));
}

void PigMeterController::ResyncTo(const std::optional<ServerMeters>& meters) {
    if (!meters) return;
    // The snapshot is replaced before the texts are written, because RefreshJackpotTexts reads the
    // yellow values from it. Without meters from the server the display stays as it is.
    snapshot = MeterSnapshot::From(meters);
    SetBlueText(meters->blue);
    SetRedText(meters->red);
    RefreshJackpotTexts(betAmount);
}

// Warns and changes nothing. A tier that the client does not know is passed over without a word.
void PigMeterController::ValidateHoleCounts(const std::map<std::string, int>& jackpotLevels) const {
    for (const auto& [tier, spaces] : jackpotLevels)
        if (const Tier* found = FindTier(tier); found && found->HoleCount() != spaces)
            Log::Warning(
                "[PigMeters] Server says jackpot \"{0}\" fills at {1} space(s) but the UI has {2} hole(s). Hits "
                "past the last hole will not be shown; check the backend's yellowPig.jackpotLevels.",
                tier, spaces, found->HoleCount());
}

// The effect's node is active only while it plays. An effect without frames ends the routine at
// once, so awaiting it costs no time.
Routine PigMeterController::PlayOneShot(Ref<ImageAnimation> effect) {
    Node& node = effect->GetNode();
    // The copy in the layout that is hidden has nothing to show, and would stand still on its first frame.
    if (effect->textureArray.empty() || !node.Parent()->IsActive()) co_return;
    node.SetActive(true);
    effect->PlayAgain();
    co_await WaitUntil([&] { return !effect->IsPlaying(); }, 1.5f + effectGrace);
    node.SetActive(false);
}

void PigMeterController::PlayPigJump(int coinId) {
    for (const PigView& view : PigOf(coinId).views) {
        Node& node = view.picture->GetNode();
        // The earlier punch is ended first, so two coins that land close together do not run two
        // punches on one picture.
        Tweens::Kill(node, true);
        Tweens::PunchPosition(node, {0, 36}, 0.35f, 2, 0.5f);
    }
}

void PigMeterController::PlayMeterEffect(int coinId) {
    for (const PigView& view : PigOf(coinId).views) {
        StartRoutine(PlayOneShot(view.meterEffect));
        Node& plate = *view.meter->GetNode().Parent();
        Tweens::Kill(plate, true);
        Tweens::PunchScale(plate, 0.25f, 0.3f, 4);
    }
}

void PigMeterController::PlayJackpotShine(const std::string& tier) {
    if (Tier* found = FindTier(tier))
        for (const TierView& view : found->views) {
            Tweens::Kill(*view.node, true);
            Tweens::PunchScale(*view.node, 0.12f, 0.35f, 4);
        }
}

// Reads the position at the moment of the call. A flight that asks again on each frame follows the
// pig when the layout changes on the way.
Vec2 PigMeterController::PigTarget(int coinId) const {
    return PigOf(coinId).views.at(Shown()).picture->GetNode().WorldPosition();
}

Vec2 PigMeterController::JackpotTarget(const std::string& tier) const {
    const Tier* found = FindTier(tier);
    // A tier without a panel sends its coin to the yellow pig, so the flight still has somewhere
    // to end.
    return found ? found->views.at(Shown()).node->WorldPosition() : PigTarget(Symbols::yellowCoin);
}

// The contributors are a set of PigFeature bits: 5 is blue and red, so those two light up and the
// yellow pig is darkened. The look lasts until ResetPigs.
void PigMeterController::EnterTriggerState(int contributors) {
    for (int index = 0; index < 3; ++index) {
        const bool contributed = PigFeatures::Has(contributors, PigFeatures::All[std::size_t(index)]);
        for (const PigView& pig : pigs[std::size_t(index)].views) {
            // Ends the endless fade that an earlier trigger may have left, before a new one takes
            // hold of the same glow.
            Tweens::Kill(*pig.glow);
            if (contributed) {
                StartRoutine(PlayOneShot(pig.cashAnim));
                pig.picture->SetColor(pigTints[std::size_t(index)]);
                pig.glow->GetNode().SetActive(true);
                pig.glow->SetAlpha(0);
                Tweens::Fade(*pig.glow, glowMaxAlpha, glowFadeDuration)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Tween::endless, Loop::Yoyo);
            } else {
                // Darkened, keeping its own alpha.
                pig.picture->SetColor(Color(0.25f, 0.25f, 0.25f, pig.picture->GetColor().a));
            }
        }
        // One routine serves both copies of the pig, so they blink in step. The handle is kept
        // because StopWinnerLoop needs it to end the loop.
        if (contributed) winnerBlinks[std::size_t(index)] = StartRoutine(BlinkWinner(index));
    }
}

// Runs until it is stopped from outside. That may happen while the star is lit, which is why
// StopWinnerLoop hides the stars afterwards.
Routine PigMeterController::BlinkWinner(int index) {
    for (;;) {
        for (const PigView& pig : pigs[std::size_t(index)].views) pig.winner->GetNode().SetActive(true);
        co_await Wait(winnerBlinkOnDuration);
        for (const PigView& pig : pigs[std::size_t(index)].views) pig.winner->GetNode().SetActive(false);
        co_await Wait(winnerBlinkOffDuration);
    }
}

void PigMeterController::StopWinnerLoop() {
    // Leaves an empty handle behind, so a second call does not stop the same routine again.
    for (RoutineHandle& blink : winnerBlinks) std::exchange(blink, {}).Stop();
    for (const Pig& pig : pigs)
        for (const PigView& view : pig.views) view.winner->GetNode().SetActive(false);
}

void PigMeterController::ResetPigs() {
    StopWinnerLoop();
    for (int index = 0; index < 3; ++index)
        for (const PigView& pig : pigs[std::size_t(index)].views) {
            // The fade has to end before the alpha is set, or its endless loop would go on writing
            // over the zero.
            Tweens::Kill(*pig.glow);
            pig.glow->SetAlpha(0);
            pig.glow->GetNode().SetActive(false);
            pig.picture->SetColor(pigTints[std::size_t(index)]);
        }
}

// The places and scales without holes repeat those that BuildTier gives the two labels, so a
// change there has to be made here as well. Portrait keeps one arrangement throughout.
void PigMeterController::FitTierTexts(const TierView& view, bool besideHoles) {
    if (view.portrait) return;
    // Over the holes the name and the value share the plate's upper half, the name on the left.
    view.name->GetNode().SetPosition(besideHoles ? Vec2{-72, 24} : Vec2{0, 22});
    view.name->GetNode().SetScale(besideHoles ? 0.8f : 1);
    view.value->GetNode().SetPosition(besideHoles ? Vec2{62, 24} : Vec2{0, -20});
    view.value->GetNode().SetScale(besideHoles ? 0.7f : 1);
}

// Both ways run through the second loop, which empties the counts and holes. Hiding fades the
// panels and waits first, so the player does not see the holes empty; showing resets them and then
// fades in from clear.
Routine PigMeterController::ShowHolePanels(bool shown) {
    if (!shown) {
        // The panels fade out, and their holes empty once they have gone.
        for (Tier& tier : tiers) {
            // Set to zero before the wait and again after it, so a hole reserved during the fade
            // is not carried into the next round.
            tier.filled = 0;
            for (const TierView& view : tier.views) {
                Tweens::Kill(*view.panel);
                if (view.panel->IsActive()) Tweens::Fade(*view.panel, 0, panelFadeDuration).SetEase(Ease::InQuad);
            }
        }
        co_await Wait(panelFadeDuration);
    }
    for (Tier& tier : tiers) {
        tier.filled = 0;
        // Fills still under way are stopped before the sprites are reset. One that was waiting for
        // its blast would otherwise put a coin into an emptied hole.
        for (const RoutineHandle& fill : std::exchange(tier.fills, {})) fill.Stop();
        for (const TierView& view : tier.views) {
            for (const JackpotHoleUI& hole : view.holes) hole.hole->SetSprite("hole");
            view.panel->SetActive(shown);
            FitTierTexts(view, shown);
            if (!shown) continue;
            // A fade of zero length makes the panel clear, so the next fade starts from nothing.
            Tweens::Fade(*view.panel, 0, 0);
            Tweens::Fade(*view.panel, 1, panelFadeDuration);
        }
    }
    if (shown) co_await Wait(panelFadeDuration);
}

// Holds the awards and the server's counts until the spin's coins have been shown; nothing on
// screen changes here. Each call replaces what the last one left.
void PigMeterController::SetPendingJackpotAwards(const std::vector<ServerJackpotWin>& wins,
                                                 const std::map<std::string, int>& collections) {
    awardedTiers.clear();
    for (const ServerJackpotWin& win : wins) {
        // The id decides the tier, and the server's name is used only when the id gives none.
        std::string tier = Symbols::JackpotTierName(win.symbolId);
        if (tier.empty()) tier = win.symbolName;
        if (tier.empty() || !FindTier(tier)) {
            Log::Error(
                "[PigMeters] jackpotWin names an unknown tier (id {0}, name \"{1}\"). Its holes cannot be cleared.",
                win.symbolId, win.symbolName);
            continue;
        }
        // A tier that wins twice in one spin is listed once, since its holes are cleared together.
        if (std::ranges::find(awardedTiers, tier) == awardedTiers.end()) awardedTiers.push_back(tier);
    }
    pendingCollections = collections;
}

// Claims the hole before anything is drawn in it, so two coins in the air for one tier get
// different holes: with two filled, the first gets index 2 and the next 3. The result is -1 for an
// unknown tier or a full panel, and PlayHoleFill ignores that value.
int PigMeterController::ReserveHole(const std::string& tier) {
    Tier* found = FindTier(tier);
    if (!found) {
        Log::Error(
            "[PigMeters] No UI wired for jackpot tier \"{0}\" — its coin has nowhere to go. Check the jackpotTiers "
            "list (keys are case-sensitive).",
            tier);
        return -1;
    }
    if (found->filled >= found->HoleCount()) {
        Log::Warning("[PigMeters] Jackpot \"{0}\" is already showing all {1} hole(s) filled; this coin will fly but "
                     "fill nothing.",
                     tier, found->HoleCount());
        return -1;
    }
    return found->filled++;
}

void PigMeterController::PlayHoleFill(const std::string& tier, int hole) {
    Tier* found = FindTier(tier);
    if (!found || hole < 0 || hole >= found->HoleCount()) return;
    // The place in `tiers` selects the symbol: Major is at 2, which gives id 17 and the sprite
    // "symbol/17".
    const int index = int(std::ranges::find(tiers, tier, &Tier::name) - tiers.begin());
    const std::string sprite = fmt::format("symbol/{}", Symbols::jackpotSymbolIds.at(std::size_t(index)));
    // Drops the handles of finished fills, so the list does not grow through a long round. The
    // running ones stay for ClearAwardedJackpots to wait on.
    std::erase_if(found->fills, [](const RoutineHandle& fill) { return !fill.IsRunning(); });
    for (const TierView& view : found->views)
        found->fills.push_back(StartRoutine(HoleFillRoutine(view.holes[std::size_t(hole)], sprite)));
}

/// The blast first, then the tier's coin fades into the hole.
Routine PigMeterController::HoleFillRoutine(JackpotHoleUI hole, std::string sprite) {
    // In the hidden layout PlayOneShot returns at once, so that copy's coin fades in without
    // waiting for a blast.
    co_await PlayOneShot(hole.blast);
    Image& image = *hole.hole;
    image.SetSprite(sprite);
    image.SetAlpha(0);
    co_await Tweens::Fade(image, 1, fillFadeInDuration);
    // Not awaited, so the fill counts as finished once the coin is fully visible, and clearing
    // does not wait for the punch.
    Tweens::PunchScale(image.GetNode(), 0.3f, 0.3f, 4);
}

// For a tier whose coins did not fill the panel on screen. With 5 of 6 filled, one pass draws hole
// 5 and raises the count to 6, which ends the loop. A full or unknown tier is left alone.
void PigMeterController::ForceFillTier(const std::string& tier) {
    Tier* found = FindTier(tier);
    if (!found || found->filled >= found->HoleCount()) return;
    Log::Warning(
        "[PigMeters] Jackpot \"{0}\" paid with only {1}/{2} hole(s) shown filled. Filling the rest so the award "
        "reads correctly.",
        tier, found->filled, found->HoleCount());
    while (found->filled < found->HoleCount()) PlayHoleFill(tier, found->filled++);
}

Routine PigMeterController::ClearAwardedJackpots() {
    std::vector<Tier*> clearing;
    // Taken out at the start, so awards set while this routine waits are kept for its next run.
    // The copy is needed again for the check at the end.
    const std::vector<std::string> awarded = std::exchange(awardedTiers, {});
    for (const std::string& name : awarded)
        if (Tier* tier = FindTier(name)) clearing.push_back(tier);
    // The award reads on every hole filled before they clear; a fill that landed after would stand on a paid tier.
    co_await WaitUntil([&clearing] {
        return std::ranges::none_of(clearing, [](const Tier* tier) {
            return std::ranges::any_of(tier->fills, [](const RoutineHandle& fill) { return fill.IsRunning(); });
        });
    });
    for (Tier* tier : clearing)
        for (const TierView& view : tier->views)
            for (const JackpotHoleUI& hole : view.holes) Tweens::Fade(*hole.hole, 0, holeFadeDuration);
    // The fades were started together and are not awaited one by one, so a single wait covers
    // them. It also runs when no tier was awarded.
    co_await Wait(holeFadeDuration);
    for (Tier* tier : clearing) {
        tier->filled = 0;
        for (const TierView& view : tier->views)
            for (const JackpotHoleUI& hole : view.holes) {
                // The empty sprite goes in while the hole is still clear, and then the alpha
                // returns. The other order would bring the coin back.
                hole.hole->SetSprite("hole");
                hole.hole->SetAlpha(1);
            }
    }
    // Compared after the counts are cleared, so a paid tier is expected at 0. If the server still
    // says 6 for it, the warning adds that this was the spin it paid.
    CheckCollections(std::exchange(pendingCollections, {}), awarded);
}

// The check for a spin that clears no panel. Taking the counts out of the member means that they
// are compared once, here or in ClearAwardedJackpots.
void PigMeterController::SyncPendingJackpotCollections() {
    CheckCollections(std::exchange(pendingCollections, {}), {});
}

// Only logs, and the client's count stands. Tiers that the server leaves out are not checked, and
// names unknown to the client are skipped.
void PigMeterController::CheckCollections(const std::map<std::string, int>& collections,
                                          const std::vector<std::string>& awarded) const {
    // The client counts the holes; a server that counts otherwise is told of it.
    for (const auto& [name, count] : collections)
        if (const Tier* tier = FindTier(name); tier && tier->filled != count)
            Log::Warning(
                "[PigMeters] Jackpot \"{0}\" shows {1} hole(s) filled but yellowFSCollections says {2}{3} Keeping "
                "the client count; check the backend.",
                name, tier->filled, count,
                std::ranges::find(awarded, name) != awarded.end()
                    ? " on the spin it paid — the server should have reset it to 0."
                    : ".");
}

} // namespace Platform::Games::SL_SV
