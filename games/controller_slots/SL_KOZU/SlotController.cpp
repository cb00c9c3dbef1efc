/*
 * Builds the reels and runs them through a spin, then lifts winning symbols over them. StartSpin
 * sets the strips turning over random symbols and empties `result`; PopulateSLotMatrix lays the
 * server's grid and fills `result`; StopSpin lands the reels one by one and reads `result` to pick
 * out those with coins. The grid must therefore be laid between the two. Symbols move between
 * their own parent, the layer over the window and the win layer, and have to be put back before
 * the next spin uses them.
 */
#include "SlotController.h"

namespace Platform::Games::SL_KOZU {

constexpr float restY = 0;
constexpr float landingRise = 265;

SlotController::SlotController(SpinState& state, AudioController& audio, KozuFlags& flags)
    : Controller::SlotController(state, audio,
                                 {.startSound = "",
                                  .landingSound = "spinstop",
                                  .stagger = 0.2f,
                                  .startStagger = 0.15f,
                                  // A turn takes 0.2 s in turbo, and 0.4 s otherwise.
                                  .turboPace = 0.5f}),
      flags(flags) {}

SlotController& SlotController::Build(const Cabinet& cabinet, KozuFlags& flags) {
    Node& board = cabinet.board->AddChild("Reels", {.at = {0, -6}});
    SlotController& reels = board.Add<SlotController>(*cabinet.state, *cabinet.audio, flags);
    Picture(
        board, "Frame",
        {.size = {cellSize.x * reelCount + 110, cellSize.y * rowCount + 96}, .sprite = "frame", .fit = Fit::Stretch});
    reels.originalReel = board.AddChild("Original");
    Node& strips = reels.originalReel->AddChild("Strips");
    const StripMotion motion{
        .SpinTopY = restY + 560,
        .SpinBottomY = restY - 560,
        .RestY = restY,
        .timed =
            TimedMotion{.loopDelay = 0.4f, .stopDelay = 0.2f, .landingStartY = restY + landingRise, .windsUp = false},
        .overshoot = 0.6f};
    // Each cell is made here as a SlotIconView, which is what makes the static_casts from SlotCell
    // further down valid.
    for (int reel = 0; reel < reelCount; ++reel)
        reels.AddStrip(strips,
                       {.at = {ReelX(reel), 0},
                        .window = {cellSize.x, cellSize.y * rowCount},
                        .pitch = cellSize.y,
                        .motion = motion},
                       [](Node& node) -> SlotCell& { return SlotIconView::Build(node, cellSize); });
    for (int reel = 0; reel < reelCount; ++reel) {
        Image& frame = Picture(board, fmt::format("NextReel{}", reel),
                               {.at = {ReelX(reel), 0},
                                .size = {cellSize.x + 20, cellSize.y * rowCount + 24},
                                .sprite = "reel-frame",
                                .fit = Fit::Stretch});
        // Hidden until StopSpin raises it over a reel that follows one with a coin.
        frame.GetNode().SetActive(false);
        reels.border[reel] = frame;
    }
    reels.overWindow = reels.originalReel->AddChild("OverWindow");
    reels.paylineSymbolAnimPanel = board.AddChild("WinLayer");
    return reels;
}

// The argument is ignored, so the reels share one range. It stays below FirstSpecialId, so neither
// specials nor coins turn up among the random symbols.
int SlotController::RandomId(int) const { return Random::Range(0, 8); }

// Coins are tested first and take in every id from 13 up; 10 gives "special10", and 8 falls
// through to "win-frame".
Frames SlotController::FramesOf(int id) {
    if (id >= CoinId) return Frames::Named("coin-shine");
    if (IsSpecial(id)) return Frames::Named(fmt::format("special{}", id));
    return Frames::Named("win-frame");
}

// Only entries whose symbol is "13" set a coin here, whereas PopulateSLotcoin takes every entry
// with a valid position.
void SlotController::PopulateSLotMatrix(const Matrix& matrix, const std::vector<FrozenIndex>& frozen) {
    for (const FrozenIndex& coin : frozen)
        if (const std::optional<Cell> cell = Helper::CellOf(coin.position); cell && coin.symbol == "13")
            if (SlotIconView* view = ViewAt(*cell)) view->SetCoin(coin.coinsvalue);
    for (int row = 0; row < std::ssize(matrix); ++row)
        for (int col = 0; col < std::ssize(matrix[row]); ++col)
            if (SlotIconView* view = ViewAt({row, col})) view->SetIcon(matrix[row][col]);
    // Kept for StopSpin, which looks in it for coins reel by reel.
    result = matrix;
}

void SlotController::PopulateSLotcoin(const std::vector<CoinsValue>& coins) {
    for (const CoinsValue& coin : coins)
        if (const std::optional<Cell> cell = Helper::CellOf(coin.position))
            if (SlotIconView* view = ViewAt(*cell)) view->SetCoin(coin.coinsvalue);
}

void SlotController::CLearAllCoins() {
    for (const Ref<Strip>& strip : strips)
        for (const Ref<SlotCell>& cell : strip->allImages) static_cast<SlotIconView&>(*cell).ClearCoin();
}

Routine SlotController::StartSpin() {
    // Each reel turns at its loop's pace as soon as it starts, and the spin goes on without waiting for a first pass.
    for (int reel = 0; reel < ReelCount(); ++reel) {
        // Undoes the IgnoreMask of the last landing, so that special symbols turn inside the
        // window again.
        RespectMask(reel);
        for (const Ref<SlotCell>& cell : strips[reel]->allImages) cell->Reset();
        strips[reel]->InitializeTweening(state->turboMode ? options.turboPace : 1);
        // An immediate stop ends the current wait and skips the later ones, so the remaining reels
        // start together. Turbo doesn't shorten this stagger.
        if (!state->immediateStop && reel + 1 < ReelCount())
            co_await WaitUntil([this] { return state->immediateStop; }, options.startStagger);
    }
    // They turn over random symbols, without coins, until the result is laid.
    shuffleInitialMatrix();
    // Without this, coins of the previous grid could raise a frame in the next StopSpin.
    result.clear();
}

// Lands the reels from left to right and returns once every strip's motion has ended. `mask`
// decides whether the symbols are lifted over the window after landing.
Routine SlotController::StopSpin(bool mask) {
    Ref<Image> shown;
    for (int reel = 0; reel < ReelCount(); ++reel) {
        // The frame raised during the previous pass stands over this reel, and goes as the reel
        // starts to land.
        if (shown) {
            shown->GetNode().SetActive(false);
            shown = {};
        }
        // Read once per reel, so a stop pressed during the landing doesn't change this reel's time
        // or silence its sound.
        const bool quick = state->immediateStop;
        const float landing = quick ? 0.05f : state->turboMode ? 0.1f : 0.2f;
        strips[reel]->StopTweening(restY, landing);
        // Each reel is heard as it comes to rest, and its special symbols then lie over the window.
        StartRoutine([this, landing, quick, mask, reel]() -> Routine {
            co_await Wait(landing);
            if (!quick && !flags->thunderFreeSpins) audio->Play(options.landingSound);
            if (mask) IgnoreMask(reel);
        });
        // The last reel is left out because there is no frame to its right. If reel 1 holds a 13
        // in any row, the frame of reel 2 grows from no height in 0.2 s, and reel 2 lands 1 + 0.2
        // = 1.2 s after reel 1 began to, instead of 0.2 s.
        if (!state->isFreeSpin && !state->turboMode && !state->immediateStop && reel + 1 < ReelCount()) {
            const bool coin = std::ranges::any_of(
                result, [reel](const std::vector<int>& row) { return reel < std::ssize(row) && row[reel] >= CoinId; });
            if (coin) {
                shown = border[reel + 1];
                Node& frame = shown->GetNode();
                frame.SetScale({1, 0});
                frame.SetActive(true);
                Tweens::ScaleY(frame, 1, 0.2f);
                co_await Wait(1);
            }
        }
        if (!state->immediateStop) co_await Wait(state->turboMode ? 0.1 : 0.2);
    }
    if (shown) shown->GetNode().SetActive(false);
    // Reels landed by an immediate stop play no sound of their own; this one sound stands for them
    // all.
    if (state->immediateStop && !flags->thunderFreeSpins) {
        audio->Play(options.landingSound);
        co_await Wait(0.15);
    }
    for (const Ref<Strip>& strip : strips) co_await strip->Motion();
}

void SlotController::RespectMask(int reel) {
    for (const Ref<SlotCell>& cell : strips.at(reel)->slotImages) static_cast<SlotIconView&>(*cell).RespectMask();
}

void SlotController::IgnoreMask(int reel) {
    for (const Ref<SlotCell>& cell : strips.at(reel)->slotImages)
        static_cast<SlotIconView&>(*cell).Ignoremask(*overWindow);
}

void SlotController::StartIconAnimation(const std::vector<Cell>& cells) {
    for (const Cell cell : cells)
        if (SlotIconView* view = ViewAt(cell)) {
            // The frames follow the id the cell shows now, so the final grid must be laid before
            // this call.
            view->StartAnim(FramesOf(view->id));
            // A cell that lies on two winning lines comes twice in `cells` but is listed once, so
            // it is stopped once.
            if (std::ranges::count(animatingIcons, Ref<SlotIconView>(*view)) == 0) animatingIcons.emplace_back(*view);
            view->SetParent(*paylineSymbolAnimPanel);
        }
}

void SlotController::StopIconAnimation() {
    for (const Ref<SlotIconView>& view : animatingIcons)
        if (view) view->StopAnim();
    animatingIcons.clear();
}

// Lifts the cells without animating them or adding them to `animatingIcons`, so StopIconAnimation
// doesn't reach them. StopSymbolAnim with the same cells, or ResetAllSymbols, puts them back.
void SlotController::PlaySymbolAnim(const std::vector<Cell>& cells) {
    for (const Cell cell : cells)
        if (SlotIconView* view = ViewAt(cell)) view->SetParent(*paylineSymbolAnimPanel);
}

void SlotController::StopSymbolAnim(const std::vector<Cell>& cells) {
    for (const Cell cell : cells)
        if (SlotIconView* view = ViewAt(cell)) view->ResetParent();
}

// Needs no list of cells, so it also returns symbols whose cells the caller hasn't kept.
void SlotController::ResetAllSymbols() {
    for (const Ref<Strip>& strip : strips)
        for (const Ref<SlotCell>& cell : strip->slotImages) static_cast<SlotIconView&>(*cell).ResetParent();
}

} // namespace Platform::Games::SL_KOZU
