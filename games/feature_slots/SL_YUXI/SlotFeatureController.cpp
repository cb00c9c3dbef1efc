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
        const float top = view->CellSize().y * float(train.rowCount) / 2;
        const double pays = GetTrainPayout(train);
        Label& payout = Title(node, "Payout",
                              {.at = {0, -top + 40},
                               .size = {240, 64},
                               .text = FormatNumber(pays, "0.##"),
                               .fontSize = 48,
                               .color = Color::White});
        payout.GetNode().SetActive(pays > 0);
        Button& press = RoundButton(node, "PressPlay",
                                    {.at = {0, 10},
                                     .size = Vec2(std::min(150.0f, view->CellSize().y * 0.8f)),
                                     .icon = "play",
                                     .color = Color::Parse("#1f9d55").value()});
        press.GetNode().SetActive(false);
        const std::size_t index = shown.size();
        press.onClick.Add(this, [this, index] { OnZazuVudorPressPlayClicked(index); });
        shown.push_back({.node = node,
                         .startCol = train.startCol,
                         .columnCount = train.columnCount,
                         .startRow = train.startRow,
                         .rowCount = train.rowCount,
                         .isTrain = true,
                         .train = train,
                         .pressPlay = press,
                         .payout = payout});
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
    ResetTrainJourneyPresentation();
    completedTrainJourneys.clear();
    isTrainJourneyPlaying = false;
    pressPlayAction = {};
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

Routine SlotFeatureController::PlayZazuVudorFinalPresentation(double total, std::function<void()> collected) {
    // The boxes light up, the first board's before the second's.
    if (boxes)
        for (const Ref<Node>& box : boxes->Children()) {
            audio->Play("coin");
            co_await Tweens::PunchScale(*box, 0.2f, 0.3f).SetRealTime();
        }
    // Each train waits for the player's press and makes its journey; without trains the board holds a moment.
    const auto journeysDone = std::make_shared<bool>(false);
    if (ShowZazuVudorPressPlay([journeysDone] { *journeysDone = true; }))
        co_await WaitUntil([journeysDone] { return *journeysDone; });
    else if (noTrainHold > 0) co_await WaitRealtime(noTrainHold);
    // The readout adds each prize as its first spark lands.
    const auto collectedSoFar = std::make_shared<double>(0);
    const auto addToWin = [ui = ui, collectedSoFar](double amount) {
        *collectedSoFar += amount;
        if (ui) ui->UpdateWinDisplay(*collectedSoFar);
    };
    for (const Shown& piece : shown) {
        if (!piece.isTrain || !piece.train || !piece.node || !piece.node->IsActive()) continue;
        const double pays = GetTrainPayout(*piece.train);
        co_await trail->Fly(piece.node->WorldPosition(), ui->hud.winAmountText->GetNode().WorldPosition(),
                            [addToWin, pays] { addToWin(pays); });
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

// Press play

bool SlotFeatureController::ShowZazuVudorPressPlay(std::function<void()> onAllJourneysDone) {
    completedTrainJourneys.clear();
    isTrainJourneyPlaying = false;
    pressPlayAction = std::move(onAllJourneysDone);
    for (Shown& piece : shown) ResetPressPlay(piece);
    const bool any = ShowRemainingPressPlay();
    if (!any) pressPlayAction = {};
    return any;
}

bool SlotFeatureController::ShowRemainingPressPlay() {
    bool any = false;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        Shown& piece = shown[index];
        if (!piece.isTrain || !piece.train || !piece.pressPlay || !piece.node || !piece.node->IsActive() ||
            completedTrainJourneys.contains(index))
            continue;
        any = true;
        // The button pops up and then beats like a heart until it is pressed.
        Node& button = piece.pressPlay->GetNode();
        Tweens::Kill(button);
        button.SetScale(0);
        button.SetActive(true);
        piece.pressPlay->SetInteractable(true);
        const float half = pressPlayHeartbeatHalfCycle;
        const float large = pressPlayHeartbeatLargeScale, small = pressPlayHeartbeatSmallScale;
        Tweens::Sequence(button)
            .SetRealTime()
            .Append(Tweens::Scale(button, pressPlayPopupScale, pressPlayPopupDuration).SetEase(Ease::OutCubic))
            .Append(Tweens::Scale(button, 1, pressPlaySettleDuration).SetEase(Ease::OutSine))
            .OnComplete([beating = Ref(button), half, large, small] {
                if (!beating || !beating->IsActive()) return;
                Tweens::Sequence(*beating)
                    .SetRealTime()
                    .Append(Tweens::Scale(*beating, large, half).SetEase(Ease::InOutSine))
                    .Append(Tweens::Scale(*beating, small, half).SetEase(Ease::InOutSine))
                    .SetLoops(-1);
            });
    }
    return any;
}

void SlotFeatureController::ResetPressPlay(Shown& piece) {
    if (!piece.pressPlay) return;
    Node& button = piece.pressPlay->GetNode();
    Tweens::Kill(button);
    button.SetScale(1);
    button.SetActive(false);
}

void SlotFeatureController::OnZazuVudorPressPlayClicked(std::size_t index) {
    if (isTrainJourneyPlaying || index >= shown.size() || !shown[index].train || completedTrainJourneys.contains(index))
        return;
    Shown& piece = shown[index];
    isTrainJourneyPlaying = true;
    audio->Play("button");
    ResetPressPlay(piece);
    if (piece.payout) {
        Tweens::Kill(piece.payout->GetNode());
        piece.payout->GetNode().SetActive(false);
    }
    if (!TryStartTrainJourneyPresentation(*piece.train, piece.payout.Get(), {1, 1},
                                          [this, index] { OnTrainJourneyComplete(index); }))
        OnTrainJourneyComplete(index);
}

void SlotFeatureController::OnTrainJourneyComplete(std::size_t index) {
    completedTrainJourneys.insert(index);
    isTrainJourneyPlaying = false;
    if (ShowRemainingPressPlay()) return;
    if (auto action = std::exchange(pressPlayAction, {})) action();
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
