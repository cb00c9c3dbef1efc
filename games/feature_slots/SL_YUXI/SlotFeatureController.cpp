#include "SlotFeatureController.h"

#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_YUXI {

SlotFeatureController::SlotFeatureController(const Slot::Client& client, const Slot::LayoutOptions& poses,
                                             SlotView& view, PrizeTrail& trail)
    : TransitionController(client, poses), view(view), trail(trail) {}

std::string_view SlotFeatureController::TrainSprite(TrainVisualType type) {
    switch (type) {
    case TrainVisualType::Red: return "train-red";
    case TrainVisualType::HorizontalPurple: return "train-purple";
    case TrainVisualType::VerticalPurple: return "train-purple-tall";
    case TrainVisualType::Golden: return "train-golden";
    default: return "train-green";
    }
}

Node& SlotFeatureController::BuildPiece(const std::string& name, SpriteOrName sprite, int startCol, int startRow,
                                        int columns, int rows) {
    if (!pieces || !pieces->IsInside(view->Overlay())) pieces = Group(view->Overlay(), "Features", {});
    const Vec2 first = view->CellCenter(startCol, startRow);
    const Vec2 last = view->CellCenter(startCol + columns - 1, startRow + rows - 1);
    const Vec2 size = view->CellSize() * Vec2(float(columns), float(rows)) - 8.0f;
    Node& piece = pieces->AddChild(name, {.at = (first + last) / 2.0f});
    piece.Add<CanvasGroup>();
    Picture(piece, "Picture", {.size = size, .sprite = std::move(sprite), .fit = Fit::Stretch, .radius = 18});
    piece.SetActive(false);
    return piece;
}

void SlotFeatureController::Prepare(const Placements& placements) {
    ResetFeatures();
    for (const TwoSlotBarrelPlacement& barrel : placements.twoSlotBarrels) {
        if (barrel.reelIndex >= view->ReelCount()) continue;
        Node& node =
            BuildPiece(fmt::format("Barrel{}", barrel.reelIndex), "barrel-2", barrel.reelIndex, barrel.startRow, 1, 2);
        shown.push_back({node, barrel.reelIndex, 1, barrel.startRow, 2});
    }
    for (const ThreeSlotBarrelPlacement& barrel : placements.threeSlotBarrels) {
        if (barrel.reelIndex >= view->ReelCount()) continue;
        Node& node = BuildPiece(fmt::format("Barrel{}", barrel.reelIndex), "barrel-3", barrel.reelIndex, 0, 1, 3);
        shown.push_back({node, barrel.reelIndex, 1, 0, 3});
    }
    if (trainsHeldBack) return;
    for (const TrainPlacement& train : placements.trains) {
        if (train.startCol + train.columnCount > view->ReelCount()) continue;
        Node& node = BuildPiece(fmt::format("Train{}", shown.size()), TrainSprite(train.type), train.startCol,
                                train.startRow, train.columnCount, train.rowCount);
        if (train.payout > 0)
            Title(node, "Payout",
                  {.at = {0, -view->CellSize().y * float(train.rowCount) / 2 + 40},
                   .size = {240, 64},
                   .text = FormatNumber(train.payout, "0.##"),
                   .fontSize = 48,
                   .color = Color::White});
        shown.push_back({node, train.startCol, train.columnCount, train.startRow, train.rowCount, true});
    }
}

bool SlotFeatureController::CoversCell(int column, int row) const {
    return std::ranges::any_of(shown, [&](const Shown& piece) {
        return piece.node && column >= piece.startCol && column < piece.startCol + piece.columnCount &&
               row >= piece.startRow && row < piece.startRow + piece.rowCount;
    });
}

void SlotFeatureController::BeginSpinPresentation() {
    for (const Shown& piece : shown) FadeCells(piece, 1);
    ResetFeatures();
}

void SlotFeatureController::ResetFeatures() {
    StopAllRoutines();
    activeLandings = 0;
    for (const Shown& piece : shown)
        if (piece.node) piece.node->Destroy();
    shown.clear();
    stoppedColumns.assign(std::size_t(std::max(view->ReelCount(), 1)), false);
}

void SlotFeatureController::OnReelStopped(int column) {
    if (column >= 0 && column < int(stoppedColumns.size())) stoppedColumns[column] = true;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const Shown& piece = shown[index];
        if (piece.revealed) continue;
        bool landed = true;
        for (int covered = piece.startCol; covered < piece.startCol + piece.columnCount; ++covered)
            landed &= covered < int(stoppedColumns.size()) && stoppedColumns[covered];
        if (landed) StartRoutine(Reveal(index));
    }
}

void SlotFeatureController::RevealAllFeatures() {
    for (std::size_t index = 0; index < shown.size(); ++index)
        if (!shown[index].revealed) StartRoutine(Reveal(index));
}

void SlotFeatureController::FadeCells(const Shown& piece, float alpha) {
    for (int column = piece.startCol; column < piece.startCol + piece.columnCount; ++column)
        for (int row = piece.startRow; row < piece.startRow + piece.rowCount; ++row)
            if (Image* image = view->CellImage(column, row)) image->SetAlpha(alpha);
}

Routine SlotFeatureController::Reveal(std::size_t index) {
    shown[index].revealed = true;
    ++activeLandings;
    const Shown piece = shown[index];
    co_await WaitRealtime(landingHold);
    // The cells under it fade out; a barrel comes in with them, a train after them from the left.
    std::vector<Tween> fades;
    for (int column = piece.startCol; column < piece.startCol + piece.columnCount; ++column)
        for (int row = piece.startRow; row < piece.startRow + piece.rowCount; ++row)
            if (Image* image = view->CellImage(column, row))
                fades.push_back(Tweens::Fade(*image, 0, cellFadeDuration).SetRealTime());
    if (!piece.node) co_return;
    CanvasGroup& group = piece.node->Require<CanvasGroup>();
    group.alpha = 0;
    piece.node->SetActive(true);
    if (!piece.isTrain) {
        audio->Play("barrel");
        co_await Tweens::Fade(group, 1, cellFadeDuration).SetRealTime();
    } else {
        for (const Tween& fade : fades) co_await fade;
        audio->Play("train");
        const Vec2 at = piece.node->Position();
        piece.node->SetPosition(at - Vec2(trainSlideDistance, 0));
        co_await Tweens::Fade(group, 1, cellFadeDuration)
            .SetRealTime()
            .Join(Tweens::Move(*piece.node, at, cellFadeDuration).SetEase(Ease::OutCubic));
        co_await Tweens::Scale(*piece.node, trainPopScale, 0.15f).SetEase(Ease::OutQuad).SetRealTime();
        co_await Tweens::Scale(*piece.node, 1, 0.15f).SetEase(Ease::InQuad).SetRealTime();
    }
    --activeLandings;
}

// Respins

Task<bool> SlotFeatureController::PlayZazuVudorTriggerPresentation(ZazuVudorTier tier, Matrix entry) {
    // The barrels that carried the trigger blast open, twice through their frames.
    std::vector<Ref<ImageAnimation>> blasts;
    for (const Shown& piece : shown) {
        if (piece.isTrain || !piece.node || !piece.node->IsActive()) continue;
        const Frames frames = Frames::Named(piece.rowCount == 3 ? "barrel-blast-3" : "barrel-blast-2");
        if (frames.IsEmpty()) continue;
        ImageAnimation& blast = ImageAnimation::On((*piece.node)["Picture"].Require<Image>(), frames, true);
        blast.useDynamicFramerate = true;
        blast.dynamicLoopDuration = blastDuration;
        blast.StartAnimation();
        blasts.emplace_back(blast);
    }
    if (!blasts.empty()) {
        audio->Play("blast");
        co_await WaitRealtime(blastDuration * float(blastLoops));
    }
    for (const Shown& piece : shown) FadeCells(piece, 1);
    ResetFeatures();

    SetDarkBackground(true);
    ui->UpdateWinDisplay(0);
    audio->Stop("music");
    audio->Play("respin-music");
    co_await PlayZazuVudorIntro(tier);
    co_await PlayTrolley();
    view->SetLayout(tier == ZazuVudorTier::Mega       ? GridLayout::Mega
                    : tier == ZazuVudorTier::Ultimate ? GridLayout::Ultimate
                                                      : GridLayout::Base);
    stoppedColumns.assign(std::size_t(view->ReelCount()), false);
    const bool applied = view->ApplyMatrix(entry);
    if (!applied) Log::Error("[SlotView] Server-provided Zazu Vudor entry matrix does not match the activated layout.");
    // The new grid merges in.
    Node& grid = *view->Overlay().Parent();
    grid.SetScale(grid.Scale() * 0.9f);
    co_await Tweens::Scale(grid, grid.Scale() / 0.9f, 0.35f).SetEase(Ease::OutBack).SetRealTime();
    co_return applied;
}

void SlotFeatureController::ShowPrizes(const std::vector<ZazuVudorPrizePlacement>& newPrizes) {
    prizes = newPrizes;
    if (!boxes || !boxes->IsInside(view->Overlay())) boxes = Group(view->Overlay(), "GoldBoxes", {});
    boxes->DestroyChildren();
    for (const ZazuVudorPrizePlacement& prize : prizes) {
        if (prize.startCol + prize.columnCount > view->ReelCount()) continue;
        const Vec2 first = view->CellCenter(prize.startCol, prize.startRow);
        const Vec2 last = view->CellCenter(prize.startCol + prize.columnCount - 1, prize.startRow + prize.rowCount - 1);
        Node& box = boxes->AddChild(fmt::format("GoldBox{}", prize.startRow * 2 * boardReels + prize.startCol),
                                    {.at = (first + last) / 2.0f});
        Picture(box, "Box",
                {.size = view->CellSize() * Vec2(float(prize.columnCount), float(prize.rowCount)) - 10.0f,
                 .sprite = "gold-box",
                 .fit = Fit::Stretch,
                 .radius = 16});
        Title(box, "Amount",
              {.size = {view->CellSize().x - 16, 60},
               .text = fmt::format("{:.2f}", prize.amount),
               .fontSize = std::min(52.0f, view->CellSize().x * 0.3f),
               .color = Color::White});
    }
}

Routine SlotFeatureController::PlayZazuVudorFinalPresentation(std::vector<TrainPlacement> trains, double total,
                                                              std::function<void()> collected) {
    // The boxes light up, the first board's before the second's.
    if (boxes)
        for (const Ref<Node>& box : boxes->Children()) {
            audio->Play("coin");
            co_await Tweens::PunchScale(*box, 0.2f, 0.3f).SetRealTime();
        }
    if (trains.empty()) co_await WaitRealtime(noTrainHold);
    // The readout adds each prize as its first spark lands.
    const auto collectedSoFar = std::make_shared<double>(0);
    const auto addToWin = [ui = ui, collectedSoFar](double amount) {
        *collectedSoFar += amount;
        if (ui) ui->UpdateWinDisplay(*collectedSoFar);
    };
    for (const TrainPlacement& train : trains) {
        co_await PlayTrainJourney(train);
        const double pays = train.payout > 0
                                ? train.payout
                                : std::accumulate(train.trainJourney.begin(), train.trainJourney.end(), 0.0);
        if (train.startCol + train.columnCount <= view->ReelCount()) {
            const Vec2 at = view->CellCenter(train.startCol, train.startRow);
            Node& flash = view->Overlay().AddChild("TrainPayout", {.at = at});
            Title(flash, "Amount",
                  {.size = {260, 80}, .text = FormatNumber(pays, "0.##"), .fontSize = 64, .color = Color::White});
            co_await Tweens::PunchScale(flash, 0.4f, 0.4f).SetRealTime();
            co_await trail->Fly(flash.WorldPosition(), ui->hud.winAmountText->GetNode().WorldPosition(),
                                [addToWin, pays] { addToWin(pays); });
            flash.Destroy();
        }
    }
    if (boxes)
        for (std::size_t index = 0; index < prizes.size() && index < std::size_t(boxes->ChildCount()); ++index) {
            const double amount = prizes[index].amount;
            co_await trail->Fly(boxes->Child(int(index)).WorldPosition(),
                                ui->hud.winAmountText->GetNode().WorldPosition(),
                                [addToWin, amount] { addToWin(amount); });
        }
    co_await PlayCollectPanel(std::max(total, *collectedSoFar));
    if (collected) collected();
}

Routine SlotFeatureController::EndZazuVudorPresentation() {
    co_await PlayTrolley();
    const Matrix last = view->DisplayMatrix();
    if (boxes) boxes->DestroyChildren();
    prizes.clear();
    ResetFeatures();
    view->SetLayout(GridLayout::Base);
    stoppedColumns.assign(std::size_t(view->ReelCount()), false);
    view->ApplyMatrix(last);
    SetDarkBackground(false);
    SetRespinCount(-1);
    audio->Stop("respin-music");
    audio->Play("music");
}

} // namespace Platform::Games::SL_YUXI
