#include "SlotView.h"

namespace Platform::Games::SL_DUKI {
namespace {

constexpr int symbolPictures = 8;

/// A symbol's frames, at the rate that they were drawn for; none for the blank.
Frames WinFrames(int id) {
    return id >= 0 && id < symbolPictures - 1 ? Frames::Named(fmt::format("win/{}", id)) : Frames{};
}

/// The rows of the way with that index, one for each reel: 0 to 26 count through them as a three-digit number.
std::array<int, 3> WayRows(int index) { return {index / 9 % 3, index / 3 % 3, index % 3}; }

} // namespace

SlotView& SlotView::Build(Node& board, GameAudio& audio, Slot::SymbolInfoCard& card, ViewOptions options) {
    const float width = 3 * (options.reelWidth + options.reelGap) - options.reelGap;
    Node& area = board.AddChild("Reels", {.size = {width, 3 * options.symbolHeight}});
    return area.Add<SlotView>(area, audio, card, options);
}

SlotView::SlotView(Node& area, GameAudio& sounds, Slot::SymbolInfoCard& infoCard, ViewOptions chosen)
    : LineReelView({.loopSeconds = chosen.winFramesLoopDuration,
                    .phaseOneLoops = chosen.winSymbolLoopCount,
                    .triggerLoops = chosen.winSymbolLoopCount,
                    .lineLoops = chosen.winSymbolLoopCount,
                    .lastStageAllCells = false,
                    .linesCycleEndlessly = true,
                    .unattendedLoops = 1,
                    .runStartDelay = chosen.winLineBoxToAnimationDelay},
                   infoCard, symbolPictures),
      options(chosen), audio(sounds) {
    for (int column = 0; column < 3; ++column) BuildReel(area, column);
    // Hidden until a landing teases their reel.
    BuildTeaseFrames(area, [this](int column) { return CellCentre(column, 1).x; },
                     {options.reelWidth + 40, 3 * options.symbolHeight + 40});

    winDimOverlay = Panel(area, "WinDim", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.55f)});
    winAnimationLayer = Group(area, "WinLayer");
    for (int column = 0; column < 3; ++column) {
        std::vector<Cell>& cells = overlay.emplace_back();
        for (int row = 0; row < 3; ++row) {
            Image& image = Picture(*winAnimationLayer, fmt::format("Win{}_{}", column, row),
                                   {.at = CellCentre(column, row), .size = options.normalSymbolSize});
            cells.push_back({image, image.GetNode().Add<ImageAnimation>()});
        }
    }
    BuildWays(area);
    phase1TotalWinText = Text(area, "Phase1Total", {.size = {900, 170}, .text = "", .fontSize = 140});
    SpriteDigits(*phase1TotalWinText, "digits");
    currentDisplayMatrix = Matrix(3, std::vector<int>(5, 0));
}

void SlotView::BuildReel(Node& area, int column) {
    Node& window = Panel(area, fmt::format("Reel{}", column),
                         {.at = {CellCentre(column, 1).x, 0},
                          .size = {options.reelWidth, 3 * options.symbolHeight},
                          .fill = Gradient::Vertical(Rgb(0x2a0f3d), Rgb(0x14081f)),
                          .clips = true});
    Reel& reel = reels.emplace_back();
    reel.strip = window.AddChild("Strip");
    for (int index = 0; index < fillerCount; ++index)
        reel.fillers.emplace_back(
            Picture(*reel.strip, fmt::format("Filler{}", index),
                    {.at = {0, float(3 + index) * options.symbolHeight}, .size = options.normalSymbolSize}));
    for (int row = 0; row < 5; ++row) {
        Image& image = Picture(*reel.strip, fmt::format("Cell{}", row),
                               {.at = {0, float(2 - row) * options.symbolHeight}, .size = options.normalSymbolSize});
        reel.block.push_back({image, image.GetNode().Add<ImageAnimation>()});
        const int visible = row - 1;
        if (visible >= 0 && visible < 3)
            image.GetNode().Add<PointerEvents>().onClick.Add(
                this, [this, column, visible] { OnSymbolClicked(column, visible); });
    }
}

void SlotView::BuildWays(Node& area) {
    const Color gold = Rgb(0xffd34d);
    for (int index = 0; index < wayCount; ++index) {
        Node& line = Group(area, fmt::format("Way{}", index), {});
        const std::array<int, 3> rows = WayRows(index);
        for (int column = 0; column < 2; ++column) {
            const Vec2 from = CellCentre(column, rows[column]);
            const Vec2 to = CellCentre(column + 1, rows[column + 1]);
            const Vec2 span = to - from;
            Node& segment = Panel(line, "Segment",
                                  {.at = (from + to) / 2.0f,
                                   .size = {glm::length(span) + 12, 12},
                                   .fill = gold,
                                   .radius = 6,
                                   .glow = gold});
            segment.SetRotation(glm::degrees(std::atan2(span.y, span.x)));
        }
        // On a plate of its own, as it may lie over the drawing.
        Node& plate = Panel(line, "Plate",
                            {.at = CellCentre(1, rows[1]) + Vec2(0, -options.symbolHeight * 0.36f),
                             .size = {220, 70},
                             .fill = Color::Black.WithAlpha(0.75f),
                             .radius = 35,
                             .border = gold,
                             .borderWidth = 3});
        Label& amount = Text(plate, "Amount",
                             {.size = {200, 60}, .text = "0.00", .fontSize = 52, .font = Font::Bold, .color = gold});
        ways.push_back({line, amount});
    }
}

void SlotView::Start() { KillWinTweens(); }

void SlotView::OnDestroy() {
    for (Reel& reel : reels) reel.motion.Kill();
    KillWinTweens();
}

int SlotView::ActiveRowStart() const { return (Config().totalResponseRowCount - Config().rowCount) / 2; }

Vec2 SlotView::CellCentre(int column, int row) const {
    return {float(column - 1) * (options.reelWidth + options.reelGap), float(1 - row) * options.symbolHeight};
}

void SlotView::ApplySymbol(Image& image, int id) const {
    image.SetSprite(SymbolSprite(id));
    image.GetNode().SetSize(id == BonusId() ? options.bonusSymbolSize : options.normalSymbolSize);
    image.SetAlpha(id == BlankId() ? 0 : 1);
}

void SlotView::SetReelSymbols(int column, const std::vector<int>& ids, bool isInitial) {
    if (column < 0 || column >= int(reels.size()))
        return Log::Error("SetReelSymbols: Invalid column index {}, max is {}", column, int(reels.size()) - 1);
    if (int(ids.size()) != Config().totalResponseRowCount)
        return Log::Error("SetReelSymbols: Invalid visibleSymbolIds count {}, expected {}", ids.size(),
                          Config().totalResponseRowCount);
    Reel& reel = reels[column];
    for (std::size_t row = 0; row < reel.block.size() && row < ids.size(); ++row)
        ApplySymbol(*reel.block[row].image, ids[row]);
    for (const Ref<Image>& filler : reel.fillers) ApplySymbol(*filler, Random::Range(0, 7));
    if (isInitial) reel.strip->SetY(0);
}

void SlotView::SetInitialMatrix(const Matrix& matrix) {
    if (int(matrix.size()) != int(reels.size())) return;
    if (std::ranges::any_of(matrix, [this](const std::vector<int>& column) {
            return int(column.size()) != Config().totalResponseRowCount;
        }))
        return;
    currentDisplayMatrix = matrix;
    for (int column = 0; column < int(matrix.size()); ++column) SetReelSymbols(column, matrix[column], true);
}

// Turning

void SlotView::StartSpin() {
    if (isSpinning) return;
    card->HideCard();
    isSpinning = true;
    for (Reel& reel : reels) reel.motion.Kill();
    KillWinTweens();
    for (int column = 1; column < setup.reelCount; ++column) TeaseFrame(column).SetActive(false);
    anticipationReelIndex = -1;
    for (int column = 0; column < int(reels.size()); ++column) {
        Reel& reel = reels[column];
        for (const Ref<Image>& filler : reel.fillers) ApplySymbol(*filler, Random::Range(0, 7));
        const float lift = options.anticipationUpDuration;
        Tween windUp = Tweens::Sequence(this);
        if (column > 0) windUp = windUp.AppendInterval(float(column) * options.reelStartStagger);
        reel.motion =
            windUp.Append(Tweens::MoveY(*reel.strip, options.anticipationUpDistance, lift).SetEase(Ease::OutQuad))
                .Append(Tweens::MoveY(*reel.strip, 0, lift / 2).SetEase(Ease::InQuad))
                .OnComplete([this, column] {
                    if (isSpinning) StartContinuousLoop(column);
                });
    }
}

void SlotView::StartContinuousLoop(int column) {
    Reel& reel = reels.at(column);
    const float travel = options.symbolHeight * float(options.bufferRowsAbove);
    reel.strip->SetY(0);
    reel.motion = Tweens::MoveY(*reel.strip, -travel, travel / options.spinSpeed)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, Loop::Restart);
}

int SlotView::ComputeAnticipationReel() const {
    if (currentDisplayMatrix.size() < 2) return -1;
    const int start = ActiveRowStart();
    const auto bonuses = [&](int column) {
        const std::vector<int>& ids = currentDisplayMatrix[column];
        int count = 0;
        for (int row = 0; row < Config().rowCount && start + row < int(ids.size()); ++row)
            count += ids[start + row] == BonusId() ? 1 : 0;
        return BonusId() < 0 ? 0 : count;
    };
    const int first = bonuses(0), second = bonuses(1);
    const int count = int(currentDisplayMatrix.size());
    if (first >= 2 && second >= 1) return 1;
    if (first >= 2) return count >= 3 ? 2 : -1;
    if (first + second >= 2 && count >= 3) return 2;
    return -1;
}

Routine SlotView::Land(Matrix matrix, Landing landing) {
    currentDisplayMatrix = std::move(matrix);
    const bool quick = landing == Landing::Quick;
    if (!isSpinning) {
        for (int column = 0; column < std::min(int(currentDisplayMatrix.size()), int(reels.size())); ++column) {
            SetReelSymbols(column, currentDisplayMatrix[column], false);
            if (quick) {
                reels[column].strip->SetY(0);
                PlayStopAnimationsForColumn(column);
            }
        }
        co_return;
    }
    co_await StopSpinSequence(quick);
}

Routine SlotView::StopSpinSequence(bool quick) {
    const int count = std::min(int(currentDisplayMatrix.size()), int(reels.size()));
    const float stagger = quick ? options.quickStopStagger : options.reelStopStagger;
    anticipationReelIndex = quick ? -1 : ComputeAnticipationReel();
    const float hold =
        round.speed() == SpinSpeed::Turbo ? options.anticipationExtraTimeTurbo : options.anticipationExtraTime;
    const bool teases = anticipationReelIndex >= 0;
    for (int column = 0; column < count; ++column) {
        const float delay = stagger * float(column) + (teases && column >= anticipationReelIndex ? hold : 0);
        StartRoutine(StopSingleReel(column, delay, quick));
    }
    const float fall = quick ? options.quickStopDuration : options.stopDuration;
    co_await Wait((teases ? hold : 0) + fall + stagger * float(count - 1));
    isSpinning = false;
    audio->Stop("spin-start");
}

Routine SlotView::StopSingleReel(int column, float delay, bool quick) {
    if (delay > 0) co_await Wait(delay);
    Reel& reel = reels.at(column);
    reel.motion.Kill();
    const std::vector<int>& ids = currentDisplayMatrix.at(column);
    SetReelSymbols(column, ids, false);
    reel.strip->SetY(options.symbolHeight);
    audio->Play("reel-stop");
    const int start = ActiveRowStart();
    const auto shows = [&](int id) {
        for (int row = 0; row < Config().rowCount && start + row < int(ids.size()); ++row)
            if (ids[start + row] == id) return true;
        return false;
    };
    if (shows(WildId())) audio->Play("wild-land");
    if (shows(BonusId())) audio->Play("bonus-land");
    if (anticipationReelIndex >= 0 && anticipationReelIndex == column + 1)
        TeaseFrame(anticipationReelIndex).SetActive(true);

    if (quick) {
        reel.motion = DropStrip(*this, *reel.strip, 0, options.symbolHeight, options.quickStopOvershoot,
                                options.quickStopDuration * 0.3f, options.quickStopDuration * 0.7f)
                          .OnComplete([this, column] { PlayStopAnimationsForColumn(column); });
        co_return;
    }
    reel.motion = Tweens::MoveY(*reel.strip, 0, options.stopDuration)
                      .SetEase(Ease::OutBack, options.stopEaseOvershoot)
                      .OnComplete([this, column] {
                          if (anticipationReelIndex == column) {
                              TeaseFrame(column).SetActive(false);
                              anticipationReelIndex = -1;
                          }
                          PlayStopAnimationsForColumn(column);
                      });
}

void SlotView::PlayStopAnimationsForColumn(int column) {
    if (column >= int(currentDisplayMatrix.size())) return;
    const int start = ActiveRowStart();
    for (int row = 0; row < Config().rowCount; ++row)
        if (start + row < int(currentDisplayMatrix[column].size()) &&
            currentDisplayMatrix[column][start + row] == WildId())
            AnimateCell(column, row, 1);
}

void SlotView::AnimateCell(int column, int row, int loops) {
    const int index = ActiveRowStart() + row;
    if (column >= int(reels.size()) || index >= int(reels[column].block.size())) return;
    const int id = currentDisplayMatrix.at(column).at(index);
    const Frames frames = WinFrames(id);
    if (frames.IsEmpty()) return;
    Cell& cell = reels[column].block[index];
    Tweens::Kill(cell.image->GetNode());
    cell.image->SetAlpha(1);
    cell.animation->textureArray = frames.textureArray;
    cell.animation->AnimationSpeed = frames.AnimationSpeed;
    cell.animation->StartAnimation();
    if (loops > 0)
        winTweens.push_back(
            Tweens::Delay(this, options.winSymbolLoopDuration * float(loops)).OnComplete([animation = cell.animation] {
                if (animation) animation->StopAnimation();
            }));
}

void SlotView::AnimateAllScatters(int loopCount) {
    KillWinTweens();
    if (BonusId() < 0) return;
    const int start = ActiveRowStart();
    for (int column = 0; column < int(currentDisplayMatrix.size()); ++column)
        for (int row = 0; row < Config().rowCount; ++row)
            if (start + row < int(currentDisplayMatrix[column].size()) &&
                currentDisplayMatrix[column][start + row] == BonusId())
                AnimateCell(column, row, loopCount);
}

// Wins

void SlotView::OnPhaseOneStarted(const std::vector<WinLine>& lines) {
    double total = 0;
    for (const WinLine& line : lines) total += line.winAmount;
    ShowPhase1TotalWin(total > 0 ? total : resultWin().value_or(total));
    audio->Play("win-phase1");
}

void SlotView::ShowPhase1TotalWin(double total) {
    Node& text = phase1TotalWinText->GetNode();
    phase1TotalWinText->SetText(ToSpriteText(FormatNumber(total, "0.00"), "0123456789.,"));
    Tweens::Kill(text);
    text.SetScale(0);
    text.SetActive(true);
    winTweens.push_back(Tweens::Sequence(this)
                            .Append(Tweens::Scale(text, 1.2f, 0.15f).SetEase(Ease::OutQuad))
                            .Append(Tweens::Scale(text, 1, 0.1f).SetEase(Ease::InQuad)));
}

void SlotView::OnPhaseOneEnded() {
    Tweens::Kill(phase1TotalWinText->GetNode());
    phase1TotalWinText->GetNode().SetScale(1);
    phase1TotalWinText->GetNode().SetActive(false);
}

bool SlotView::BeginWinCell(int position, int) {
    const int column = position % 3, row = position / 3;
    const int start = ActiveRowStart();
    if (row >= Config().rowCount || column >= int(overlay.size()) || column >= int(currentDisplayMatrix.size()) ||
        start + row >= int(currentDisplayMatrix[column].size()))
        return false;
    const int id = currentDisplayMatrix[column][start + row];
    if (id == BonusId()) return false;
    Cell& cell = overlay[column][row];
    Tweens::Kill(cell.image->GetNode());
    ApplySymbol(*cell.image, id);
    cell.image->GetNode().SetScale(1);
    cell.image->SetAlpha(1);
    cell.image->GetNode().SetActive(true);
    cell.animation->textureArray = WinFrames(id).textureArray;
    cell.animation->BeginSynchronizedPlayback();
    winDimOverlay->SetActive(true);
    winAnimationLayer->SetActive(true);
    return true;
}

void SlotView::SetWinCellTime(int position, double elapsed, float loopSeconds) {
    overlay.at(position % 3).at(position / 3).animation->SetSynchronizedTime(elapsed, loopSeconds);
}

void SlotView::EndWinCell(int position) {
    if (position < 0 || position >= 3 * int(overlay.size())) return;
    Cell& cell = overlay[position % 3][position / 3];
    Tweens::Kill(cell.image->GetNode());
    cell.animation->EndSynchronizedPlayback();
    cell.animation->StopAnimation();
    cell.image->GetNode().SetActive(false);
    // The reels stay dimmed while any cell shows over them.
    if (std::ranges::none_of(overlay, [](const std::vector<Cell>& column) {
            return std::ranges::any_of(column, [](const Cell& each) { return each.image->GetNode().IsActiveSelf(); });
        }))
        winDimOverlay->SetActive(false);
}

void SlotView::ShowLinePresentation(const WinLine& line) {
    HideLinePresentation();
    if (line.lineId < 0 || line.lineId >= int(ways.size()))
        return Log::Warning("[SlotView] Win line index {} is outside winLineVisuals ({} entries) — no line shown.",
                            line.lineId, ways.size());
    ways[line.lineId].line->SetActive(true);
    ways[line.lineId].amount->SetText(FormatNumber(line.winAmount, "0.00"));
}

void SlotView::HideLinePresentation() {
    for (const WayDrawing& way : ways) way.line->SetActive(false);
}

void SlotView::KillWinTweens() {
    for (const Tween& tween : std::exchange(winTweens, {})) tween.Kill();
    StopWinPresentation();
    OnPhaseOneEnded();
    for (Reel& reel : reels)
        for (Cell& cell : reel.block) {
            cell.image->GetNode().SetScale(1);
            cell.animation->StopAnimation();
        }
    winDimOverlay->SetActive(false);
    winAnimationLayer->SetActive(false);
}

void SlotView::OnSymbolClicked(int column, int row) {
    if (isSpinning) return card->HideCard();
    if (column >= int(currentDisplayMatrix.size())) return;
    const int index = ActiveRowStart() + row;
    if (index < 0 || index >= int(currentDisplayMatrix[column].size())) return;
    const int id = currentDisplayMatrix[column][index];
    if (id == BlankId()) return card->HideCard();
    card->ShowCard({.column = column, .row = row, .symbolId = id, .cell = reels[column].block[index].image->GetNode()});
}

} // namespace Platform::Games::SL_DUKI
