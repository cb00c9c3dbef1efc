#include "kit/presenter_slot/Round.h"

#include "engine/anim/RigData.h"
#include "engine/render/Mask.h"

namespace Kit::Presenter {
namespace {

/// A column's first fall from its rest: 1,900 units at 2,857 a second.
constexpr float columnFallSeconds = 1900.0f / 2857;

} // namespace

SessionOptions StandardSession() {
    SessionOptions options = Slot::StandardSession();
    options.checksHandOff = false;
    options.repeatedHandOff = RepeatedHandOff::SameLogin;
    options.connectTimeout = 3;
    options.entering = Entering::EveryInit;
    options.heartbeat.startsWithInit = false;
    options.background = {.source = FocusSource::HostMessage, .limit = 60, .clock = TimeBase::Game};
    options.exitWait = 0.5;
    options.log.authReceived = "[SocketIO] Auth received";
    options.log.newHandOff = renewedLinkLine;
    options.log.backgroundTimeout = "[SOCKET] Background timeout — closing connection";
    return options;
}

Slot::RoundOptions StandardRules() {
    Slot::RoundOptions rules = Slot::ReadoutRound();
    rules.stake = Slot::Stake::BetTimesDivisor;
    rules.failedRound = Slot::FailedRound::EndsGame;
    rules.resumesAutoPlay = false;
    rules.firstFreeSpinDelay = 0.3f;
    // Free spins start on the win that their trigger left on the readout, until their first game lands.
    rules.clearsWinForFreeSpins = false;
    // The free games' total stays on the win readout after their end screen, until the next spin.
    rules.clearsWinAfterFreeSpins = false;
    // A stop press ends the least spin at once: the reels land as soon as the answer is in.
    rules.stopDelay = 0;
    return rules;
}

FreeGameRound FreeGameRound::FromTrigger(int totalSpins, double triggerWin, int multiplier) {
    return {.totalSpins = std::max(totalSpins, 0),
            .multiplier = multiplier >= 2 ? multiplier : 1,
            .accumulatedWin = triggerWin,
            .triggerWin = triggerWin};
}

void FreeGameRound::AddSpins(int spins) { totalSpins += std::max(spins, 0); }

void FreeGameRound::RecordSpin(double winAmount, int serverSpinsRemaining, std::optional<double> serverTotalRoundWin,
                               bool countsSpinPlayed) {
    accumulatedWin += winAmount;
    featureWins += winAmount;
    if (serverTotalRoundWin && std::isfinite(*serverTotalRoundWin) && *serverTotalRoundWin > accumulatedWin)
        accumulatedWin = *serverTotalRoundWin;
    const int remaining = std::max(serverSpinsRemaining, 0);
    if (countsSpinPlayed) totalSpins = std::max(totalSpins, spinsUsed + remaining + 1);
    else if (totalSpins - spinsUsed < remaining) totalSpins = spinsUsed + remaining;
    spinsUsed = std::clamp(totalSpins - remaining, 0, totalSpins);
}

void StopWin(GameAudio& audio, const WinChannel& channel) {
    for (const std::string& cue : channel.cues) audio.FadeOut(cue, channel.sfxFadeOutDuration);
}

// The reels

SlotView::SlotView(Node& area, GameAudio& audio, const StripOptions& options)
    : StripReels(area, audio, options), sound(AudioManager::Of(audio)), squareWinHolder(Group(area, "SquareWinHolder")),
      pictureCount(int(Assets::GetSprites("symbol").size())) {
    // Over the cells' frames, under their amounts.
    if (const Node* amounts = area.Find("WinAmounts")) squareWinHolder->SetSiblingIndex(amounts->SiblingIndex());
    const int symbols = int(Assets::GetSprites("symbol").size());
    for (int id = 0; id < symbols; ++id) {
        Rig rig = Assets::FindRig(fmt::format("symbol/{}", id));
        const std::string frames = fmt::format("win/{}", id);
        if (rig) symbolWinAnims.push_back({.symbolId = id, .useSkeletal = true});
        // Stepped on timed calls at the pace that the frames were drawn for, so that the first frame stands for two
        // steps at the start of a pass.
        else if (Assets::SequenceRate(frames) > 0)
            symbolWinAnims.push_back(
                {.symbolId = id, .frames = frames, .animationSpeed = Frames::Named(frames).AnimationSpeed});
        symbolSkeletons.push_back(std::move(rig));
    }
}

const SymbolWinAnim* SlotView::WinAnimFor(int symbolId) {
    if (winAnimById.empty())
        for (const SymbolWinAnim& entry : symbolWinAnims) winAnimById.insert_or_assign(entry.symbolId, entry);
    const auto found = winAnimById.find(symbolId);
    return found == winAnimById.end() ? nullptr : &found->second;
}

Rig SlotView::SkeletonOf(int symbolId) const {
    return symbolId >= 0 && symbolId < int(symbolSkeletons.size()) ? symbolSkeletons[symbolId] : Rig();
}

void SlotView::StartSpin() {
    if (!IsSpinning()) {
        StopWins();
        StopWin();
        reelLoopFade.Stop();
        fallsEndAt = Clock::Time() + options.reelStartStagger * float(setup.reelCount - 1) + columnFallSeconds;
    }
    StripReels::StartSpin();
}

Sprite SlotView::GetSymbolSprite(int column, int id) const {
    if (id < 0 || id >= pictureCount) {
        Log::Warning("[SlotView] symbolId {0} is outside symbolSprites (length {1}).", id, pictureCount);
        id = 0;
    }
    return StripReels::GetSymbolSprite(column, id);
}

void SlotView::SetInitialMatrix(const Matrix& matrix) {
    if (IsSpinning()) sound->StopReelSpin(true);
    StripReels::SetInitialMatrix(matrix);
}

Routine SlotView::StopSingleReel(int column, Landing landing) {
    // The spin's start ends as its last column has fallen from its rest; its stop, even a hurried one, begins after.
    if (Clock::Time() < fallsEndAt) co_await WaitUntil([this] { return Clock::Time() >= fallsEndAt; });
    if (column == 0) stopsFrom = Clock::Time();
    const float delay = StopDelay(column, landing);
    if (column == setup.reelCount - 1) reelLoopFade = StartRoutine(FadeReelLoop(delay, landing));
    if (ringsBonusInReel && std::ranges::find(held, column) != held.end()) StartRoutine(RingOut(column, delay));
    if (delay > 0) (void)co_await WaitUntil([this] { return IsCut(); }, delay);
    SetReelSymbols(column);
    // Columns that land together thud once.
    const bool together = IsCut() || landing == Landing::Quick;
    if (!together || !std::exchange(hasThudded, true)) OnReelStopping(column);
    co_await StripAt(column).Land(IsCut() || landing != Landing::Normal);
    PlayStopAnimationsForColumn(column);
}

void SlotView::Hurry() {
    if (!IsSpinning() || isHurried) return;
    isHurried = true;
    pressedAt = Clock::Time();
    cutOff = StartRoutine(CutOff());
}

/// As the hold is cut, the held columns and those still to come land in that frame, with one thud, their glow and
/// sound cut off.
Routine SlotView::CutOff() {
    co_await WaitUntil([this] { return IsCut(); });
    sound->StopAnticipationSpin(!anticipationRunsWithTheReels);
    for (const Ref<Node>& glow : glows) {
        Tweens::Kill(*glow);
        glow->SetActive(false);
    }
}

bool SlotView::IsCut() const {
    if (!isHurried || !stopsFrom) return false;
    // A press ends the hold under way, or else the next one as it begins; the pauses between columns run on.
    const double now = Clock::Time() - *stopsFrom;
    const double pressed = std::max(pressedAt - *stopsFrom, 0.0);
    const float hold = landingNow == Landing::Normal ? anticipation : turboAnticipation;
    for (const int column : held) {
        const double ends = StopDelay(column, landingNow);
        if (pressed < ends) return now >= std::max(pressed, ends - hold);
    }
    return false;
}

/// A held column rings out as it starts to land with what it was held for.
Routine SlotView::RingOut(int column, float after) {
    if (after > 0) (void)co_await WaitUntil([this] { return IsCut(); }, after);
    const std::vector<int>& symbols = DisplayMatrix().at(column);
    const auto anticipated = [this](int id) {
        return std::ranges::find(anticipatedSymbols, id) != anticipatedSymbols.end();
    };
    if (std::ranges::any_of(symbols, anticipated)) sound->PlayBonusInReel();
}

/// The reels' sound fades out once the last reel has started to land and the pause after a reel has passed; at once,
/// with no pause, when a stop press cuts a hold.
Routine SlotView::FadeReelLoop(float after, Landing landing) {
    const auto hurried = [this] { return IsCut(); };
    if (after > 0) (void)co_await WaitUntil(hurried, after);
    if (const float pause = PauseAfterReel(landing); pause > 0 && !IsCut()) (void)co_await WaitUntil(hurried, pause);
    sound->StopReelSpin();
}

/// Until `at` seconds after `start`, or a stop press's cut.
Routine SlotView::HeldUntil(double start, float at) {
    if (const double wait = at - (Clock::Time() - start); wait > 0)
        (void)co_await WaitUntil([this] { return IsCut(); }, wait);
}

float SlotView::PauseAfterReel(Landing landing) const { return StripReels::StopDelay(1, landing); }

void SlotView::StopSpinSound() {
    if (silencesReelsAtRest) sound->StopReelSpin(true);
}

void SlotView::StopWin() { Presenter::StopWin(*audio, winChannel); }

void SlotView::StopWins() {
    presentation.Stop();
    ClearWinLook();
}

Routine SlotView::PlayTriggerAnimation(int symbolId, std::string cue, bool holds, float duration) {
    StopWins();
    const std::vector<int> positions = PositionsOf(symbolId);
    if (positions.empty()) co_return;
    StopWin();
    if (!cue.empty()) audio->Play(cue);
    if (duration > 0) {
        presentation = StartRoutine(ShowAndPlay(positions, !winLook.marksSquares, true));
        co_await Wait(duration);
    } else {
        co_await ShowAndPlay(positions, !winLook.marksSquares, true);
    }
    if (!holds) StopWins();
}

std::vector<int> SlotView::OnGrid(const std::vector<WinLine>& lines) const {
    std::set<int> positions;
    const int cells = setup.reelCount * setup.rowCount;
    for (const WinLine& line : lines)
        for (const int position : line.positions)
            if (position >= 0 && position < cells) positions.insert(position);
    return {positions.begin(), positions.end()};
}

int SlotView::TotalCell() const {
    const int column = std::clamp(winLook.winTextColumnIndex, 0, setup.reelCount - 1);
    return (setup.rowCount / 2) * setup.reelCount + column;
}

int SlotView::LineCell(const WinLine& line) const {
    const int cells = setup.reelCount * setup.rowCount;
    const int column = std::clamp(winLook.winTextColumnIndex, 0, setup.reelCount - 1);
    std::optional<int> last;
    for (const int position : line.positions) {
        if (position < 0 || position >= cells) continue;
        if (position % setup.reelCount == column) return position;
        last = position;
    }
    if (!last) return TotalCell();
    // A line without a cell in that column: its own last cell, or that column's cell on the row of it.
    return winLook.amountsOnLastCell ? *last : (*last / setup.reelCount) * setup.reelCount + column;
}

void SlotView::ShowAmount(int cell, double amount) {
    const int cells = setup.reelCount * setup.rowCount;
    for (int position = 0; position < cells; ++position)
        if (position != cell || amount <= 0) Wins().CellAt(position).HideWinText();
    if (amount > 0) Wins().CellAt(cell).ShowWinText(amount);
}

void SlotView::MarkSquares(const std::vector<int>& positions) {
    if (!winLook.marksSquares || (squares.empty() && positions.empty())) return;
    const int cells = setup.reelCount * setup.rowCount;
    if (int(squares.size()) != cells) {
        squareWinHolder->DestroyChildren();
        squares.clear();
        const float side = std::min(CellSize().x, CellSize().y);
        for (int column = 0; column < setup.reelCount; ++column)
            for (int row = 0; row < setup.rowCount; ++row) {
                Node& square = Picture(*squareWinHolder, fmt::format("Square{}{}", column, row),
                                       {.at = PositionOf(column, row), .size = {side, side}, .sprite = "win-square"})
                                   .GetNode();
                square.SetActive(false);
                squares.emplace_back(square);
            }
    }
    for (int column = 0; column < setup.reelCount; ++column)
        for (int row = 0; row < setup.rowCount; ++row) {
            const bool lit = std::ranges::find(positions, row * setup.reelCount + column) != positions.end();
            squares.at(column * setup.rowCount + row)->SetActive(lit);
        }
}

void SlotView::ClearWinLook() {
    MarkSquares({});
    Wins().KillWinTweens();
    onLinesShown.Raise({});
}

Routine SlotView::ShowAndPlay(std::vector<int> positions, bool boxes, bool loopSkeletal) {
    const int cells = setup.reelCount * setup.rowCount;
    for (int position = 0; position < cells; ++position) {
        StripCell& cell = Wins().CellAt(position);
        if (std::ranges::find(positions, position) == positions.end()) cell.Lower();
        cell.Dim(options.wins.bystanders);
    }
    for (const int position : positions) {
        StripCell& cell = Wins().CellAt(position);
        cell.Dim(Color::White);
        // A sticky wild stands over its cell on its own.
        if (boxes && !stickyWilds.contains(position)) cell.EnableWinBox();
    }
    if (winLook.marksSquares) MarkSquares(positions);
    co_await PlayWinPass(std::move(positions), loopSkeletal);
}

Routine SlotView::PlayWinPass(std::vector<int> positions, bool loopSkeletal) {
    const auto pending = std::make_shared<int>(0);
    std::vector<int> staged;
    for (const int position : positions) {
        if (stickyWilds.contains(position)) continue;
        const int id = DisplayMatrix().at(position % setup.reelCount).at(position / setup.reelCount);
        const SymbolWinAnim* entry = WinAnimFor(id);
        if (!entry) {
            Log::Error("[SlotView] Symbol {0} won but has no symbolWinAnims entry, so it cannot animate. Add one on "
                       "SlotView.",
                       id);
            continue;
        }
        // Each cell counts once, whether its animation loops or not.
        const auto finished = [pending, done = std::make_shared<bool>(false)] {
            if (!std::exchange(*done, true)) --*pending;
        };
        StripCell& cell = Wins().CellAt(position);
        const bool isStaged =
            entry->useSkeletal ? cell.StageSkeletalAnimation(id, SkeletonOf(id), entry->skeletalAnimation,
                                                             entry->skeletalSkin, finished, loopSkeletal)
                               : cell.StageFrameAnimation(entry->frames, entry->animationSpeed, finished, loopSkeletal);
        if (!isStaged) {
            Log::Error("[SlotView] Symbol {0} could not stage its win animation (useSkeletal={1}). It will be shown "
                       "highlighted but static.",
                       id, entry->useSkeletal);
            continue;
        }
        ++*pending;
        staged.push_back(position);
    }
    if (staged.empty()) {
        co_await Wait(winLook.passSeconds);
        co_return;
    }
    if (winLook.winAnimationStartDelay > 0) co_await Wait(winLook.winAnimationStartDelay);
    // Every cell of the pass starts in the same frame.
    for (const int position : staged) Wins().CellAt(position).StartStagedAnimation();
    co_await WaitUntil([pending] { return *pending <= 0; }, winLook.longestPass);
}

Routine SlotView::ShowWins(std::vector<WinLine> lines, WinShow show) {
    StopWins();
    const std::vector<int> all = OnGrid(lines);
    if (all.empty()) co_return;
    // The round's own win, whatever its lines add up to: a pay beside them is in it.
    const double total = show.spinWin;
    const bool boxes = !winLook.marksSquares;
    if (winLook.winPresentationDelay > 0) co_await Wait(winLook.winPresentationDelay);
    if (!options.wins.phaseOneCue.empty() && total > 0 && SoundsWin(show)) audio->Play(options.wins.phaseOneCue);
    // The feature's symbols tell of the round; its lines animate nothing.
    if (show.featureFollows) co_return;
    if (show.isUnattended) {
        if (winLook.showsTotal) ShowAmount(TotalCell(), total);
        onLinesShown.Raise(lines);
        if (winLook.showsTotal && landingNow == Landing::Normal) co_await ShowAndPlay(all, boxes);
        else {
            // A faster landing with the total loops its rigs for the while; the lines in turn play theirs once.
            presentation = StartRoutine(ShowAndPlay(all, boxes, winLook.showsTotal));
            co_await Wait(winLook.shortSeconds);
        }
        StopWins();
        co_return;
    }
    if (winLook.showsTotal) {
        ShowAmount(TotalCell(), total);
        onLinesShown.Raise(lines);
        co_await ShowAndPlay(all, boxes);
    }
    // The round goes on while the presentation does.
    presentation = StartRoutine(GoOn(std::move(lines), total));
}

Routine SlotView::GoOn(std::vector<WinLine> lines, double total) {
    const float delay = winLook.phase2LineDelay > 0 ? winLook.phase2LineDelay : 1.2f;
    const bool boxes = !winLook.marksSquares;
    std::erase_if(lines, [this](const WinLine& line) { return OnGrid({line}).empty(); });
    if (winLook.showsTotal) co_await Wait(delay);
    const bool inTurn = !winLook.showsTotal || lines.size() >= 2;
    do {
        if (inTurn)
            for (const WinLine& line : lines) {
                ShowAmount(LineCell(line), line.winAmount);
                onLinesShown.Raise({line});
                if (!options.wins.lineCue.empty()) audio->Play(options.wins.lineCue);
                co_await ShowAndPlay(OnGrid({line}), boxes);
                co_await Wait(delay);
            }
    } while (!winLook.showsTotal);
    const std::vector<int> all = OnGrid(lines);
    while (true) {
        ShowAmount(TotalCell(), total);
        onLinesShown.Raise(lines);
        co_await ShowAndPlay(all, boxes);
    }
}

std::vector<int> SlotView::AnticipatedColumns(const Matrix& matrix) const {
    std::vector<int> columns;
    std::map<int, int> seen;
    bool holds = false;
    for (int column = 0; column < int(matrix.size()); ++column) {
        if (holds) columns.push_back(column);
        for (const int id : matrix[column])
            if (std::ranges::find(anticipatedSymbols, id) != anticipatedSymbols.end()) ++seen[id];
        const bool reached =
            std::ranges::any_of(seen, [this](const auto& entry) { return entry.second >= anticipationCount; });
        // By default the hold starts after the second column at the earliest, however many landed on the first.
        holds = holdsAfter ? holdsAfter(column, seen) : column >= 1 && reached;
    }
    return columns;
}

std::vector<int> SlotView::PositionsOf(int symbolId) const {
    std::vector<int> positions;
    const Matrix& matrix = DisplayMatrix();
    for (int column = 0; column < int(matrix.size()); ++column)
        for (int row = 0; row < int(matrix[column].size()); ++row)
            if (matrix[column][row] == symbolId) positions.push_back(row * int(matrix.size()) + column);
    std::ranges::sort(positions);
    return positions;
}

void SlotView::KeepWilds() {
    Node* parent = &GetNode();
    if (clipsStickyWilds) {
        if (!stickyLayer) {
            stickyLayer = Group(GetNode(), "StickyWilds");
            stickyLayer->Add<RectMask>();
        }
        stickyLayer->SetSize(CellSize() * Vec2(float(setup.reelCount), float(setup.rowCount)));
        parent = stickyLayer.Get();
    }
    const std::vector<int> wilds = stickySymbols.empty() ? std::vector<int>{setup.wildSymbolId} : stickySymbols;
    for (const int wild : wilds)
        for (const int position : PositionsOf(wild)) KeepWild(*parent, wild, position);
}

void SlotView::KeepWild(Node& parent, int wild, int position) {
    if (stickyWilds.contains(position)) return;
    const int column = position % setup.reelCount;
    const int row = position / setup.reelCount;
    const float side = std::min(CellSize().x, CellSize().y) * options.symbolShare;
    const std::string name = fmt::format("StickyWild{}", position);
    // A wild without a rig of its own wears the first symbol's.
    const Rig rig = SkeletonOf(wild) ? SkeletonOf(wild) : SkeletonOf(0);
    if (rig && !rig.Data()->animations.empty()) {
        // The wild's rig, looping its "animation", or its first one.
        Node& copy = parent.AddChild(name, {.at = PositionOf(column, row), .size = {side, side}});
        const std::string animation = rig.HasAnimation("animation") ? "animation" : rig.Data()->animations[0].name;
        copy.Add<RigGraphic>(rig, animation, true).Advance(0);
        stickyWilds.emplace(position, copy);
        return;
    }
    Node& copy =
        Picture(parent, name,
                {.at = PositionOf(column, row), .size = {side, side}, .sprite = fmt::format("symbol/{}", wild)})
            .GetNode();
    Tweens::Scale(copy, 1.06f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
    stickyWilds.emplace(position, copy);
}

void SlotView::ClearStickyWilds() {
    for (const auto& [position, copy] : stickyWilds) {
        Tweens::Kill(*copy);
        copy->Destroy();
    }
    stickyWilds.clear();
}

Routine SlotView::Land(Matrix matrix, Landing landing) {
    held = landing == Landing::Quick || !IsSpinning() ? std::vector<int>() : AnticipatedColumns(matrix);
    landingNow = landing;
    isHurried = hasThudded = false;
    stopsFrom.reset();
    cutOff.Stop();
    if (!held.empty()) StartRoutine(Glow(held, landing));
    co_await StripReels::Land(std::move(matrix), landing);
    cutOff.Stop();
    for (const Ref<Node>& glow : glows) glow->SetActive(false);
    held.clear();
}

int SlotView::RandomFiller() const {
    if (fillerSymbols.empty()) return StripReels::RandomFiller();
    return fillerSymbols[std::size_t(Random::Range(0, int(fillerSymbols.size())))];
}

void SlotView::SetReelSymbols(int column) {
    std::vector<int> ids = DisplayMatrix().at(column);
    for (const auto& [position, copy] : stickyWilds) {
        const int row = position / setup.reelCount;
        if (position % setup.reelCount != column || row >= int(ids.size())) continue;
        ids[row] = plainSymbols.empty() ? RandomFiller() : plainSymbols[Random::Range(0, int(plainSymbols.size()))];
    }
    StripAt(column).SetReelSymbols(ids);
}

float SlotView::StopDelay(int column, Landing landing) const {
    const float hold = landing == Landing::Normal ? anticipation : turboAnticipation;
    const auto before = std::ranges::count_if(held, [column](int heldColumn) { return heldColumn <= column; });
    return StripReels::StopDelay(column, landing) + float(before) * hold;
}

/// Each held column glows through its hold, from the pause after the column before it to its own stop, or on through
/// its own landing and the pause after it with `anticipationRunsWithTheReels`.
Routine SlotView::Glow(std::vector<int> columns, Landing landing) {
    while (int(glows.size()) < setup.reelCount) {
        const int column = int(glows.size());
        Image& glow = Picture(GetNode(), fmt::format("Anticipation{}", column),
                              {.at = {PositionOf(column, 0).x, 0},
                               .size = {CellSize().x * 1.08f, options.size.y * 1.04f},
                               .sprite = "anticipation"});
        // The golden light plays its frames, where the bundle has them, whenever its column is held.
        if (Frames frames = Frames::Named("golden-reel"); !frames.IsEmpty())
            ImageAnimation::On(glow, std::move(frames), true, true);
        glows.emplace_back(glow.GetNode());
        glow.GetNode().SetActive(false);
    }
    const double start = Clock::Time();
    const float pause = PauseAfterReel(landing);
    for (const int column : columns) {
        const float landed = column > 0 ? StopDelay(column - 1, landing) : 0;
        co_await HeldUntil(start, landed);
        if (IsCut()) co_return;
        // Running with the reels, the tension starts as the column before lands; otherwise with each hold, anew.
        if (anticipationRunsWithTheReels) sound->StartAnticipationSpin();
        co_await HeldUntil(start, column > 0 ? landed + pause : 0);
        if (IsCut()) co_return;
        Node& glow = *glows.at(column);
        glow.SetActive(true);
        glow.SetScale(1);
        Tweens::Kill(glow);
        Tweens::Scale(glow, 1.03f, 0.25f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
        if (!anticipationRunsWithTheReels) sound->StartAnticipationSpin();
        co_await HeldUntil(start, StopDelay(column, landing) + (anticipationRunsWithTheReels ? pause : 0));
        if (IsCut()) co_return;
        // The last reel's hold ends the tension at once.
        if (!anticipationRunsWithTheReels && column == setup.reelCount - 1) sound->StopAnticipationSpin(true);
        Tweens::Kill(glow);
        glow.SetActive(false);
    }
}

// The round

GameManager::GameManager(const Slot::Client& client, SlotView& reels, Slot::WinPopup& winPopup,
                         Slot::RoundOptions options)
    : Slot::GameManager(client, reels, winPopup, std::move(options)), slotView(reels) {}

void GameManager::SetFreeGameRules(int spinsAwarded, int retriggerSpins, int winMultiplier) {
    spinsPerTrigger = spinsAwarded > 0 ? spinsAwarded : 10;
    spinsPerRetrigger = retriggerSpins;
    multiplier = winMultiplier > 0 ? winMultiplier : 3;
    retriggers = true;
}

int GameManager::CountScatterSymbols(const Matrix& matrix) const {
    const int scatter = scatterSymbolId >= 0 ? scatterSymbolId : 1;
    int count = 0;
    for (const std::vector<int>& reel : matrix) count += int(std::ranges::count(reel, scatter));
    return count;
}

int GameManager::AwardedSpins(const Slot::SpinResult& result, const ResultFeatures& found) const {
    if (found.freeGamesTriggered) return found.spinsAwarded > 0 ? found.spinsAwarded : found.serverSpinsRemaining;
    // Unflagged, three scatters give the init's retrigger count first, in the base game as in free games.
    if (CountScatterSymbols(result.resultMatrix) >= 3)
        return spinsPerRetrigger > 0 ? spinsPerRetrigger : spinsPerTrigger;
    // A round that the server reports as still open.
    return !runs.IsInFreeSpins() && found.serverSpinsRemaining >= 1 ? found.serverSpinsRemaining : 0;
}

FreeGameRound GameManager::TakeBack(int left, const ResultFeatures& found) const {
    // The spin that brings the games back is not their trigger: its win is its own.
    FreeGameRound taken = FreeGameRound::FromTrigger(left, 0, multiplier);
    taken.takenBack = true;
    // The server tells the games left, not how many the run had: it had at least those of one trigger.
    if (retriggers) {
        taken.totalSpins = std::max(left, spinsPerTrigger);
        taken.spinsUsed = taken.totalSpins - left;
    }
    // They go on from what their games won before.
    if (found.featureWin > 0 && std::isfinite(found.featureWin)) {
        taken.featureWins = found.featureWin;
        taken.accumulatedWin = found.featureWin;
    }
    return taken;
}

Slot::SpinResult GameManager::ReadResult(const Json& message) {
    ResultFeatures found;
    Slot::SpinResult result = ReadSpin(message, found);
    int awarded = std::max(AwardedSpins(result, found), 0);
    // Free games that the server reports as still open, without a trigger on this board.
    bool takenBack = !runs.IsInFreeSpins() && awarded > 0 && !found.freeGamesTriggered &&
                     CountScatterSymbols(result.resultMatrix) < 3;
    const bool announcesBonus = found.bonusPicks > 0 && found.bonusPrizes > 0;
    if (!runs.IsInFreeSpins() && deferredFreeGames > 0) {
        awarded = std::exchange(deferredFreeGames, 0);
        takenBack = false;
    } else if (!runs.IsInFreeSpins() && awarded > 0 && announcesBonus && bonusGoesFirst)
        deferredFreeGames = std::exchange(awarded, 0);
    Slot::FreeSpinData& counts = result.freeSpinData;
    if (runs.IsInFreeSpins()) {
        FreeGameRound next = round;
        if (awarded > 0 && retriggers) next.AddSpins(awarded);
        if (next.takenBack && next.triggerWin <= 0 && found.gameWin > 0 && std::isfinite(found.gameWin)) {
            next.triggerWin = found.gameWin;
            next.accumulatedWin += found.gameWin;
        }
        next.RecordSpin(result.winAmount, found.serverSpinsRemaining, found.serverTotalRoundWin, countsSpinPlayed);
        counts = {.isTriggered = awarded > 0 && retriggers,
                  .spinsAwarded = next.totalSpins,
                  .spinsUsed = next.spinsUsed,
                  .spinsRemaining = next.Remaining(),
                  .totalRoundWin = next.accumulatedWin,
                  .isRoundOver = next.Remaining() == 0};
        round = next;
    } else if (awarded > 0) {
        if (takenBack) round = TakeBack(awarded, found);
        else round = FreeGameRound::FromTrigger(awarded, result.winAmount, multiplier);
        counts = {.isTriggered = true,
                  .spinsAwarded = awarded,
                  .spinsRemaining = awarded,
                  .totalRoundWin = round.accumulatedWin};
        // Free games that latch drop a bonus of the same result.
        found.bonusPicks = found.bonusPrizes = 0;
    }
    result.hasFeature = (runs.IsInFreeSpins() && counts.isTriggered) || (found.bonusPicks > 0 && found.bonusPrizes > 0);
    features = found;
    return result;
}

Answer<Json> GameManager::StartSpin() {
    slotView->SetBonusActive(isInBonus);
    slotView->fillerSymbols.clear();
    for (const Slot::SymbolInfo& symbol : gameConfig.symbols) slotView->fillerSymbols.push_back(symbol.id);
    return Slot::GameManager::StartSpin();
}

Routine GameManager::LandReels(Matrix matrix) {
    co_await Slot::GameManager::LandReels(std::move(matrix));
    if (lastResult && lastResult->winAmount > 0) holdsAutoPlayStop = true;
}

Routine GameManager::DelayBeforeNextRound() {
    holdsAutoPlayStop = false;
    co_await Slot::GameManager::DelayBeforeNextRound();
}

double GameManager::ShownWin(const Slot::SpinResult& result) const {
    return runs.IsInFreeSpins() ? round.accumulatedWin : std::max(result.winAmount, 0.0);
}

void GameManager::KeepDescriptions(const ServerUIData& uiData) {
    descriptions.clear();
    for (const ServerSymbolInfo& symbol : uiData.paylines.symbols) descriptions[symbol.id] = symbol.description;
}

std::string GameManager::DescriptionOf(int symbolId) const {
    const auto description = descriptions.find(symbolId);
    return description == descriptions.end() ? std::string() : description->second;
}

Slot::CardContent GameManager::DescribeSymbol(int symbolId) const {
    return Presenter::DescribeSymbol(gameConfig, symbolId, bonusSymbolId, DescriptionOf(symbolId), wallet.BetAmount(),
                                     cardTexts);
}

Slot::ControlState GameManager::Controls() const {
    if (isInBonus) return {Slot::ControlState::Shown::Spin, false};
    Slot::ControlState state = Slot::GameManager::Controls();
    // A stop already heard while the reels land is not pressed again.
    if (state.shown == Slot::ControlState::Shown::Stop && slotView->IsHurried()) state.interactable = false;
    return state;
}

void GameManager::RequestStop() {
    const Slot::ControlState shown = Controls();
    if (turns.State() == Slot::GameState::Stopping && shown.shown == Slot::ControlState::Shown::Stop &&
        shown.interactable) {
        slotView->Hurry();
        return;
    }
    Slot::GameManager::RequestStop();
}

Routine GameManager::PresentFeatures() {
    holdsAutoPlayStop = false;
    if (runs.IsInFreeSpins() && lastResult->freeSpinData.isTriggered) {
        slotView->StopWin();
        slotView->sound->PlayScatterTrigger();
        co_await PlayTrigger(scatterSymbolId);
    }
    if (features.bonusPicks > 0 && features.bonusPrizes > 0 && bonus)
        co_await PlayBonus(std::exchange(features.bonusPicks, 0), std::exchange(features.bonusPrizes, 0));
}

Routine GameManager::PlayBonus(int picks, int prizes, bool announced) {
    // A bonus ends autoplay.
    runs.StopAutoPlay();
    isInBonus = true;
    slotView->SetBonusActive(true);
    if (announced) co_await AnnounceBonus();
    bonusGaveBalance = false;
    pushedInBonus.reset();
    bonus->onBalance = [this](double amount) {
        bonusGaveBalance = true;
        pushedInBonus.reset();
        wallet.SetBalance(amount);
    };
    co_await bonus->Play(picks, prizes, runs.IsInFreeSpins());
    isInBonus = false;
    slotView->SetBonusActive(false);
    const double win = bonus->TotalWin();
    const std::optional<double> taken = BonusBalance();
    if (!lastResult) {
        // Resumed at the init, outside a round.
        if (taken) wallet.SetBalance(*taken);
        if (win > 0) client.ui->UpdateWinDisplay(win);
        co_return;
    }
    if (taken) lastResult->balance = *taken;
    if (runs.IsInFreeSpins()) {
        round.accumulatedWin += win;
        round.featureWins += win;
        lastResult->freeSpinData.totalRoundWin = round.accumulatedWin;
        client.ui->UpdateWinDisplay(round.accumulatedWin);
    } else {
        lastResult->winAmount += win;
        if (win > 0) client.ui->UpdateWinDisplay(lastResult->winAmount);
    }
    client.ui->UpdateBalanceDisplay(lastResult->balance, takeShowsBalance);
}

Routine GameManager::AnnounceBonus() {
    slotView->StopWin();
    slotView->sound->PlayBonusGameTriggered();
    co_await PlayTrigger(bonusSymbolId);
}

Routine GameManager::PlayTrigger(int symbolId) {
    if (slotView->PositionsOf(symbolId).empty()) co_await Wait(TriggerSeconds());
    else co_await slotView->PlayTriggerAnimation(symbolId, "", false, TriggerSeconds());
}

void GameManager::StartAfresh() {
    if (cancelPresentation) cancelPresentation();
    link.AbandonRound();
    if (bonus) bonus->Cancel();
    isInBonus = false;
    slotView->SetBonusActive(false);
    round = {};
    features = {};
    deferredFreeGames = 0;
    slotView->Wins().KillWinTweens();
    slotView->ClearStickyWilds();
}

void GameManager::OnRoundEnded(const Slot::SpinResult&) {
    if (!runs.IsInFreeSpins() && !lastResult) features = {};
}

void GameManager::OnServerBalanceSync(double amount) {
    if (isInBonus) pushedInBonus = amount;
    Slot::GameManager::OnServerBalanceSync(amount);
}

std::optional<double> GameManager::BonusBalance() const {
    std::optional<double> taken = bonus ? bonus->LastBalance() : std::nullopt;
    if (pushedInBonus && (bonusGaveBalance || !taken)) taken = pushedInBonus;
    return taken;
}

void GameManager::OnDisconnected() {
    // The take that would have shown the bonus's balance never comes: the popup stands over the server's last word
    // where the game shows it. Free games keep the readout as it stood through them, since nothing forces it before
    // their end screen.
    const std::optional<double> taken = isInBonus && lostLinkShowsBonusBalance ? BonusBalance() : std::nullopt;
    if (isInBonus && !lostLinkShowsBonusBalance) client.ui->ForgetHeldBalance();
    Slot::GameManager::OnDisconnected();
    isInBonus = false;
    if (taken) wallet.SetBalance(*taken);
}

void GameManager::EndFailedRound(const RoundFailure& failure) {
    Slot::GameManager::EndFailedRound(failure);
    isInBonus = false;
    slotView->SetBonusActive(false);
    // Free games that wait to play a refused one again keep their counts.
    if (!runs.IsFreeSpinHalted()) round = {};
    features = {};
    deferredFreeGames = 0;
}

bool TellFeatureUnread(const Slot::Client& client, const RoundFailure& failure, bool leadsOut) {
    if (failure.kind != RoundFailure::Kind::Unusable || !client.session->IsBalanceUnknown()) return false;
    if (leadsOut)
        client.popups->ShowServerError("The outcome of the bonus could not be read. Please restart the game.");
    else
        client.popups->ShowErrorPopup(
            "Server Error",
            "The outcome of the pick could not be read. Your balance is updated by the server's next answer.", false);
    return true;
}

} // namespace Kit::Presenter
