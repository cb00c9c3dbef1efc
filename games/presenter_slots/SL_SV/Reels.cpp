/*
 * Plays what the server sends for a round on top of the turning reels: lockers, coins, jackpot
 * hits and the darkened grid behind wins. The Show methods dress the cells and queue the work in
 * member lists, and Land drains those lists once the base class has landed the columns. So the
 * queues must be filled after StartSpin, which empties them, and before Land. Flights run as
 * routines of their own, counted by the step that launched them and kept in a shared list through
 * which StopCoinFlights can end them. The dark overlay is shared by wins and features through two
 * separate holds.
 */
#include "Reels.h"

namespace Platform::Games::SL_SV {
namespace {

/// The frames of a jackpot coin of that tier, of the tier's symbol.
Frames JackpotCoinFrames(const std::string& tier) {
    // The tier must be one of TierNames, and the jackpot symbol ids must run on without gaps in
    // the same order: the third tier has index 2 and takes the first jackpot id plus 2.
    const auto index = std::ranges::find(MeterDeltaAllocator::TierNames, tier) - MeterDeltaAllocator::TierNames.begin();
    return Frames::Named(fmt::format("coin-spin/{}", Symbols::jackpotSymbolIds.front() + int(index)));
}

} // namespace

SlotView::SlotView(Node& area, GameAudio& audio, const StripOptions& options)
    : Presenter::SlotView(area, audio, options) {}

void SlotView::Awake() {
    Presenter::SlotView::Awake();
    // Under the lifted cells' frames, over the rest of the grid.
    winDarkenOverlay = Panel(GetNode(), "WinDarkenOverlay",
                             {.size = options.size + 16.0f, .fill = Color::Black.WithAlpha(0.6f), .radius = 12});
    // Taking over the frames' sibling index puts the overlay just beneath them; without a
    // WinAnimations node it stays where it was added.
    if (const Node* frames = GetNode().Find("WinAnimations")) winDarkenOverlay->SetSiblingIndex(frames->SiblingIndex());
    winDarkenOverlay->Add<CanvasGroup>();
    winDarkenOverlay->SetActive(false);
    overlayLayer = GetNode().AddChild("CellOverlays");
    const Vec2 size = CellSize();
    // Rows outside, columns inside: CellAt relies on this order, so cell (column 3, row 2) is
    // entry 2 * 5 + 3 = 13.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            Node& place =
                overlayLayer->AddChild(fmt::format("Cell{}_{}", row, column), {.at = PositionOf(column, row)});
            cells.emplace_back(place.Add<SlotSymbolView>(place, size));
        }
    // The amounts fade in at their own size.
    for (int position = 0; position < 15; ++position) Wins().CellAt(position).winTextGrows = false;
}

// Callers check column and row first. The bounds check of at() covers the flat index alone, so
// column 5 of row 0 would quietly give column 0 of row 1.
SlotSymbolView& SlotView::CellAt(int column, int row) const { return *cells.at(std::size_t(row * 5 + column)); }

// A position off the grid counts as unlocked; the range tests come first so that CellAt is not
// reached with it.
bool SlotView::IsLocked(int column, int row) const {
    return column >= 0 && column < 5 && row >= 0 && row < 3 && CellAt(column, row).IsLockerVisible();
}

// Darkening is unconditional, but a request to lighten is dropped while either hold stands.
// Callers therefore clear their own flag before they pass false.
void SlotView::SetWinOverlayActive(bool active) {
    if (active || (!winOverlayHeld && !featureOverlayHeld)) winDarkenOverlay->SetActive(active);
}

void SlotView::SettleSymbolsForFeature() {
    StopWins();
    featureOverlayHeld = true;
    // A fade still under way would go on lowering the alpha of an overlay that has to stay dark,
    // so it is killed before the alpha is set back.
    Tweens::Kill(*winDarkenOverlay);
    winDarkenOverlay->Require<CanvasGroup>().alpha = 1;
    SetWinOverlayActive(true);
}

Routine SlotView::FadeOutOverlay(float seconds) {
    // Both holds go before the fade starts. If a win or a feature takes a new hold while it runs,
    // the closing SetWinOverlayActive(false) leaves the overlay on.
    winOverlayHeld = featureOverlayHeld = false;
    if (!winDarkenOverlay->IsActiveSelf() || seconds <= 0) {
        SetWinOverlayActive(false);
        co_return;
    }
    co_await Tweens::Fade(*winDarkenOverlay, 0, seconds).SetEase(Ease::InQuad);
    SetWinOverlayActive(false);
    // The next show only activates the node, so the alpha must be back at 1 or the overlay would
    // come up invisible.
    winDarkenOverlay->Require<CanvasGroup>().alpha = 1;
}

void SlotView::ReleaseFeatureOverlay() {
    featureOverlayHeld = false;
    SetWinOverlayActive(false);
}

// Returns after the first pass and its pause, with the rest left to RunOn in a routine of its own.
// With the default delays that is 1 s, the pass, then 1 s more, after which the caller can
// continue.
Routine SlotView::ShowWins(std::vector<WinLine> lines, WinShow show) {
    StopWins();
    const std::vector<int> all = OnGrid(lines);
    if (winPresentationDelay > 0) co_await Wait(winPresentationDelay);
    winOverlayHeld = true;
    SetWinOverlayActive(true);
    co_await ShowAndPlay(all, false);
    co_await Wait(phaseGapDelay);
    // An unset showPopup counts as no popup, and RunOn then skips its wait for one.
    const bool popupDue = showPopup && showPopup(show.spinWin);
    // The round goes on while the presentation does.
    presentation = StartRoutine(RunOn(std::move(lines), show.isUnattended, popupDue));
}

Routine SlotView::RunOn(std::vector<WinLine> lines, bool unattended, bool popupDue) {
    const std::vector<int> all = OnGrid(lines);
    const auto popupShows = [this] { return isPopupShowing && isPopupShowing(); };
    // The popup opens on a frame of its own.
    if (popupDue) co_await WaitUntil(popupShows, 1);
    // Each pass while the popup stands is followed by its pause, also the one in which the popup closed.
    while (popupShows()) {
        co_await ShowAndPlay(all, false);
        co_await Wait(phaseGapDelay);
    }
    // An unattended round ends here, giving up the wins' hold; the grid still stays dark if a
    // feature holds it.
    if (unattended) {
        ClearWinLook();
        winOverlayHeld = false;
        SetWinOverlayActive(false);
        co_return;
    }
    // Lines without a cell on the grid would have nothing to play, so they are dropped before the
    // line-by-line passes. Three remaining lines at two repeats give six passes, in the order 1,
    // 2, 3, 1, 2, 3.
    std::erase_if(lines, [this](const WinLine& line) { return OnGrid({line}).empty(); });
    for (int repeat = 0; repeat < phase2Repeats; ++repeat)
        for (const WinLine& line : lines) {
            ShowAmount(LineCell(line), line.winAmount);
            co_await ShowAndPlay(OnGrid({line}), false);
            co_await Wait(winLook.phase2LineDelay);
        }
    ShowAmount(0, 0);
    co_await Wait(phaseGapDelay);
    // This loop has no exit of its own: manual play repeats the wins until the routine is stopped
    // from outside.
    while (true) {
        co_await ShowAndPlay(all, false);
        co_await Wait(phaseGapDelay);
    }
}

// Clears what the last round left on the cells before the base class starts the reels. The wins'
// hold is given up only when the reels are not turning yet, and a feature's hold survives, so its
// grid stays dark from spin to spin.
void SlotView::StartSpin() {
    if (!IsSpinning()) {
        winOverlayHeld = false;
        SetWinOverlayActive(false);
    }
    StopCoinFlights();
    for (const auto& [column, row] : std::exchange(activeLockers, {})) CellAt(column, row).HideLocker();
    Presenter::SlotView::StartSpin();
}

// The returned routine ends after the lockers, coin flights and jackpot fills, so a caller that
// awaits it does not go on while coins are in the air.
Routine SlotView::Land(Matrix matrix, Landing landing) {
    co_await Presenter::SlotView::Land(std::move(matrix), landing);
    co_await PlayStopAnimations();
}

// Replaces the lockers of an earlier call. The server gives positions as row, then column, while
// activeLockers holds column, then row; unusable entries are logged and skipped without holding up
// the others.
void SlotView::ShowMysteryLockers(const std::vector<ServerMysteryReveal>& reveals) {
    for (const auto& [column, row] : std::exchange(activeLockers, {})) CellAt(column, row).HideLocker();
    for (const ServerMysteryReveal& reveal : reveals) {
        if (reveal.position.size() < 2) {
            Log::Error("[SlotView] mysteryReveals entry has no usable [row, col] position.");
            continue;
        }
        const int row = reveal.position[0], column = reveal.position[1];
        if (row < 0 || row >= 3 || column < 0 || column >= 5) {
            Log::Error("[SlotView] Mystery reveal at row {0}, col {1} is outside the 5x3 grid.", row, column);
            continue;
        }
        CellAt(column, row).ShowLocker(Assets::GetSprite("locker"));
        activeLockers.emplace_back(column, row);
    }
}

void SlotView::ShowCoinOverlays(const std::vector<ServerCoinOverlay>& coins, const std::optional<ServerMeters>& meters,
                                bool defer) {
    // Must come first: it also empties the pending meters, the defer flag and the jackpot hits
    // that are filled in below.
    StopCoinFlights();
    pendingMeters = meters;
    deferMeterResync = defer;
    std::vector<ServerCoinOverlay> meterCoins = coins;
    // Works on a copy, since the jackpot coins are taken out of the list; what remains are the
    // coins that the meter plans are built from.
    StampJackpotCoins(meterCoins);
    // The plans start from the values on show now, so the texts can step from there towards the
    // server's meters as the coins land.
    const MeterSnapshot shown = pigMeters ? pigMeters->Snapshot() : MeterSnapshot();
    for (CoinPlan& plan : CoinPlanBuilder::Build(shown, meters, meterCoins)) {
        if (plan.row < 0 || plan.row >= 3 || plan.col < 0 || plan.col >= 5) {
            Log::Error("[SlotView] Coin overlay at row {0}, col {1} is outside the 5x3 grid.", plan.row, plan.col);
            continue;
        }
        SlotSymbolView& cell = CellAt(plan.col, plan.row);
        // The coin rests on its first frame until it leaves for its pig.
        cell.ShowCoin(Frames::Named(fmt::format("coin-spin/{}", plan.coinSymbolId)));
        activeCoinPlans.push_back(std::move(plan));
    }
}

// Removes the jackpot coins from the list and queues a hit for each that has a position. A coin
// off the grid keeps its hit, and RunJackpotHit fills its hole without a flight; a coin with fewer
// than two coordinates is dropped altogether.
std::vector<std::string> SlotView::StampJackpotCoins(std::vector<ServerCoinOverlay>& coins) {
    std::vector<std::string> tiers;
    std::erase_if(coins, [&](const ServerCoinOverlay& coin) {
        const std::string tier = JackpotTierOf(coin);
        if (tier.empty()) return false;
        if (coin.position.size() < 2) {
            Log::Error("[SlotView] Jackpot coin \"{0}\" has no usable [row, col] position.", tier);
            return true;
        }
        const int row = coin.position[0], column = coin.position[1];
        if (row >= 0 && row < 3 && column >= 0 && column < 5) {
            CellAt(column, row).ShowCoin(JackpotCoinFrames(tier));
        } else {
            Log::Error("[SlotView] Jackpot coin \"{0}\" at row {1}, col {2} could not be shown on its cell. Its hole "
                       "will still fill.",
                       tier, row, column);
        }
        pendingJackpotHits.push_back({row, column, tier});
        tiers.push_back(tier);
        return true;
    });
    return tiers;
}

void SlotView::ReturnCoinHome(int column, int row) {
    if (column < 0 || column >= 5 || row < 0 || row >= 3) return;
    CellAt(column, row).ReturnCoinHome();
}

// The routines stop before their coins are touched, or a flight could go on moving a coin that was
// just sent home or destroyed. Every cell is reset, whether its coin had left or not.
void SlotView::StopCoinFlights() {
    for (RoutineHandle& routine : coinRoutines) routine.Stop();
    coinRoutines.clear();
    for (const Ref<Node>& coin : std::exchange(spawnedJackpotCoins, {})) coin->Destroy();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) ReturnCoinHome(column, row);
    activeCoinPlans.clear();
    pendingJackpotHits.clear();
    pendingMeters.reset();
    deferMeterResync = false;
}

// At the default 1600 units per second a path of 800 takes 0.5 s; one of 400 would take 0.25 s and
// is raised to 0.35, and one of 3200 would take 2 s and is cut to 1.1. A speed of zero or less
// selects the fixed duration.
float SlotView::FlightDurationFor(Vec2 from, Vec2 to) const {
    if (coinFlightSpeed <= 0) return coinFlightDuration;
    return std::clamp(glm::length(to - from) / coinFlightSpeed, coinMinFlightDuration, coinMaxFlightDuration);
}

Routine SlotView::PlayStopAnimations() {
    co_await PlayMysteryReveal();
    co_await PlayCoinFlights();
    co_await PlayJackpotCollections();
}

Routine SlotView::PlayMysteryReveal() {
    if (activeLockers.empty()) co_return;
    if (lockerRevealDelay > 0) co_await Wait(lockerRevealDelay);
    audio->Play("mystery-reveal");
    // Every locker opens in the same frame, frame by frame.
    const Frames frames = Frames::Named("locker-reveal");
    int opening = 0;
    for (const auto& [column, row] : activeLockers) {
        SlotSymbolView& cell = CellAt(column, row);
        // Staging and starting are separate passes so that loading one locker cannot delay
        // another. Only a staged locker is counted, as one that failed would never report its end.
        if (cell.StageLockerReveal(frames, [&opening] { --opening; })) ++opening;
        else {
            Log::Error("[SlotView] A Mystery locker could not stage its reveal — check lockerRevealFrames on SlotView "
                       "and the locker wiring on SlotIcon. The cell will be uncovered without animating.");
            cell.HideLocker();
        }
    }
    for (const auto& [column, row] : activeLockers) CellAt(column, row).StartStagedLocker();
    // The limit, 0.4 + 1 = 1.4 s by default, keeps a locker that does not report its end from
    // holding up the round.
    co_await WaitUntil([&opening] { return opening <= 0; }, lockerOpenDuration + 1);
    for (const auto& [column, row] : std::exchange(activeLockers, {})) CellAt(column, row).HideLocker();
}

// Launches are spaced by the stagger without waiting for landings: three coins leave at 0, 1 and 2
// s. With no coins at all the step still hands the pending meters to the pigs, unless that is
// deferred.
Routine SlotView::PlayCoinFlights() {
    int running = 0;
    const std::vector<CoinPlan> plans = activeCoinPlans;
    for (std::size_t index = 0; index < plans.size(); ++index) {
        // Counted before the start, so a routine that finishes at once cannot leave the count
        // wrong.
        ++running;
        coinRoutines.push_back(StartRoutine(RunCoin(plans[index], [&running] { --running; })));
        if (index + 1 < plans.size() && coinLaunchStagger > 0) co_await Wait(coinLaunchStagger);
    }
    co_await WaitUntil([&running] { return running <= 0; });
    // Waits for all the coins, with the jackpot awards they send on, because RunCoin reports done
    // after its last award; an earlier resync would show the final values before the coins arrive.
    if (pigMeters && pendingMeters && !deferMeterResync) pigMeters->ResyncTo(pendingMeters);
    for (const CoinPlan& plan : plans) ReturnCoinHome(plan.col, plan.row);
    activeCoinPlans.clear();
    coinRoutines.clear();
    pendingMeters.reset();
    deferMeterResync = false;
}

Routine SlotView::RunCoin(CoinPlan plan, std::function<void()> onDone) {
    SlotSymbolView& cell = CellAt(plan.col, plan.row);
    cell.DetachCoin(*coinFlightLayer);
    Node& coin = cell.CoinRect();
    const int id = plan.coinSymbolId;
    // It spins its frames only while it flies.
    cell.StartCoinAnimation(Frames::Named(fmt::format("coin-spin/{}", id)));
    // Passed as a function, not a point, as the pig can move during the flight. The duration is
    // worked out once, from the distance at launch.
    const auto target = [this, id] { return pigMeters ? pigMeters->PigTarget(id) : Vec2{}; };
    co_await CoinFlyer::Fly(coin, target, FlightDurationFor(coin.WorldPosition(), target()), coinShrinkDuration,
                            [this, &plan, id, cell = Ref<SlotSymbolView>(cell)] {
                                cell->StopCoinAnimation();
                                if (!pigMeters) return;
                                pigMeters->PlayPigJump(id);
                                // The pig jumps for each coin, but its text changes only if the
                                // plan moves the meter. A yellow coin has no text here: its effect
                                // is in the awards below, which raise the tiers' values.
                                if (!plan.movesMeter || id == Symbols::yellowCoin) return;
                                if (id == Symbols::redCoin) pigMeters->SetRedText(plan.meterValueAfter);
                                else pigMeters->SetBlueText(plan.meterValueAfter);
                                pigMeters->PlayMeterEffect(id);
                                audio->Play("meter-add");
                            });
    ReturnCoinHome(plan.col, plan.row);
    // The awards go one after another, each leaving from the pig once the previous has reached its
    // tier, so the values rise in the order of the plan.
    for (const JackpotAward& award : plan.jackpotAwards) {
        if (jackpotCoinDelay > 0) co_await Wait(jackpotCoinDelay);
        co_await RunJackpotCoin(id, award);
    }
    onDone();
}

Routine SlotView::RunJackpotCoin(int pigCoinId, JackpotAward award) {
    if (!pigMeters) co_return;
    Image& coin = Picture(*coinFlightLayer, "JackpotCoin", {.size = CellSize() * 0.5f, .sprite = "coin/13"});
    Ref<Node> node = coin.GetNode();
    // Listed while it flies so that StopCoinFlights can destroy it if this routine is stopped
    // midway; it is taken off the list before the normal Destroy, so it is not destroyed twice.
    spawnedJackpotCoins.push_back(node);
    node->SetWorldPosition(pigMeters->PigTarget(pigCoinId));
    const std::string tier = award.tier;
    const auto target = [this, tier] { return pigMeters->JackpotTarget(tier); };
    co_await CoinFlyer::Fly(*node, target, FlightDurationFor(node->WorldPosition(), target()), coinShrinkDuration,
                            [this, &award] {
                                pigMeters->SetJackpotText(award.tier, award.valueAfter);
                                pigMeters->PlayJackpotShine(award.tier);
                                audio->Play("jackpot-increase");
                            });
    std::erase(spawnedJackpotCoins, node);
    node->Destroy();
}

Routine SlotView::PlayJackpotCollections() {
    // Takes the hits out of the member at once, so they are spent even when they cannot be played.
    const std::vector<JackpotHit> hits = std::exchange(pendingJackpotHits, {});
    if (!hits.empty() && (!pigMeters || !coinFlightLayer))
        Log::Error("[SlotView] Jackpot coins landed but pigMeters or coinFlightLayer is unassigned, so none can fly.");
    else {
        int running = 0;
        for (std::size_t index = 0; index < hits.size(); ++index) {
            ++running;
            coinRoutines.push_back(StartRoutine(RunJackpotHit(hits[index], [&running] { --running; })));
            if (index + 1 < hits.size() && coinLaunchStagger > 0) co_await Wait(coinLaunchStagger);
        }
        co_await WaitUntil([&running] { return running <= 0; });
        coinRoutines.clear();
    }
    // A tier that the server awarded shows every hole filled.
    if (pigMeters)
        for (const std::string& tier : pigMeters->PendingAwardedTiers()) pigMeters->ForceFillTier(tier);
}

Routine SlotView::RunJackpotHit(JackpotHit hit, std::function<void()> onDone) {
    // Reserved at launch, not at landing, so that two coins for the same tier in the air together
    // get different holes, in launch order. The result is -1 when the tier has none left.
    const int hole = pigMeters->ReserveHole(hit.tier);
    if (hit.row >= 0 && hit.row < 3 && hit.col >= 0 && hit.col < 5) {
        SlotSymbolView& cell = CellAt(hit.col, hit.row);
        cell.DetachCoin(*coinFlightLayer);
        Node& coin = cell.CoinRect();
        const std::string tier = hit.tier;
        cell.StartCoinAnimation(JackpotCoinFrames(tier));
        const auto target = [this, tier] { return pigMeters->JackpotTarget(tier); };
        co_await CoinFlyer::Fly(coin, target, FlightDurationFor(coin.WorldPosition(), target()), coinShrinkDuration,
                                [this, tier, hole, cell = Ref<SlotSymbolView>(cell)] {
                                    cell->StopCoinAnimation();
                                    pigMeters->PlayHoleFill(tier, hole);
                                });
        ReturnCoinHome(hit.col, hit.row);
    } else {
        // A hit off the grid has no cell to take a coin from, so its hole fills at once.
        pigMeters->PlayHoleFill(hit.tier, hole);
    }
    onDone();
}

} // namespace Platform::Games::SL_SV
