#include "HoldAndSpinView.h"
#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::SL_MIXO {
namespace {

std::string Plain(double amount) { return FormatNumber(amount, "0.00"); }

Node& Plate(Node& parent, std::string name, Vec2 size, Color border) {
    return Panel(parent, std::move(name),
                 {.size = size,
                  .fill = Gradient::Vertical(Assets::GetColor("primary"), Assets::GetColor("dark")),
                  .radius = Shape::round,
                  .border = border,
                  .borderWidth = 6,
                  .glow = border.WithAlpha(0.5f)});
}

} // namespace

HoldAndSpinCell::HoldAndSpinCell(Node& cell, Vec2 size, float cellHeight)
    : spinStrip(cell.AddChild("Strip")), cellHeight(cellHeight) {
    cell.Add<RectMask>();
    for (int index = 0; index < stripLength; ++index)
        stripSymbols.emplace_back(
            Picture(*spinStrip, fmt::format("Symbol{}", index), {.at = {0, float(index) * cellHeight}, .size = size}));
}

void HoldAndSpinCell::StartSpin() {
    if (isLocked) return;
    spinTween.Kill();
    spinStrip->SetY(0);
    const float travel = float(stripSymbols.size() - 1) * cellHeight;
    spinTween = Tweens::MoveY(*spinStrip, -travel, travel / scrollSpeed).SetEase(Ease::Linear).SetLoops(-1);
}

void HoldAndSpinCell::Stop() {
    if (isLocked) return;
    spinTween.Kill();
    spinStrip->SetY(cellHeight);
    spinTween = Tweens::MoveY(*spinStrip, 0, landDuration).SetEase(Ease::Linear);
}

void HoldAndSpinCell::Freeze() {
    isLocked = true;
    spinTween.Kill();
    spinStrip->SetY(0);
    // The orb layer shows the held orb in its place.
    spinStrip->SetActive(false);
}

void HoldAndSpinCell::ResetCell() {
    isLocked = false;
    spinTween.Kill();
    spinStrip->SetY(0);
    spinStrip->SetActive(true);
}

DragonFlyer::DragonFlyer(Node& layer) : dragon(layer.AddChild("Dragon", {.size = {200, 200}})) {
    for (int index = 0; index < 5; ++index) {
        Image& spark =
            Picture(layer, fmt::format("Trail{}", index),
                    {.size = Vec2(90 - 12 * index), .sprite = "fx/glow", .color = Assets::GetColor("accent")});
        spark.GetNode().SetActive(false);
        trail.emplace_back(spark.GetNode());
    }
    Picture(*dragon, "Picture", {.size = {200, 200}, .sprite = "dragon"});
    dragon->SetAsLastSibling();
    dragon->SetActive(false);
}

Routine DragonFlyer::FlyTo(Vec2 fromWorld, Vec2 toWorld, float seconds, std::function<void()> arrived) {
    dragon->SetActive(true);
    dragon->SetWorldPosition(fromWorld);
    const Vec2 middle = (fromWorld + toWorld) / 2.0f + Vec2(fromWorld.x < toWorld.x ? -160 : 160, 120);
    flight = Tweens::MoveAlongWorld(*dragon, {middle, toWorld}, seconds).SetEase(Ease::InOutSine);
    // The trail follows where the dragon has been.
    std::vector<Vec2> past;
    while (flight.IsPlaying()) {
        past.insert(past.begin(), dragon->WorldPosition());
        for (std::size_t index = 0; index < trail.size(); ++index) {
            const std::size_t step = std::min(past.size() - 1, index * 3 + 2);
            trail[index]->SetActive(true);
            trail[index]->SetWorldPosition(past[step]);
        }
        co_await NextFrame();
    }
    // The head leaves the box it reached, so that the amount it brought reads; its trail fades behind it.
    dragon->SetActive(false);
    if (arrived) arrived();
    for (const Ref<Node>& spark : trail) {
        spark->SetActive(false);
        co_await Wait(0.03f);
    }
}

void DragonFlyer::CancelFlight() {
    flight.Kill();
    StopAllRoutines();
    dragon->SetActive(false);
    for (const Ref<Node>& spark : trail) spark->SetActive(false);
}

HoldAndSpinView::HoldAndSpinView(const Slot::Client& client, MixoReels& reels)
    : client(client), reels(reels), cellLayer(reels.CellLayer()),
      slotShedImage((*client.board)["Frame"].Require<Image>()),
      backgroundImage(client.orientation->Stage()["Background"].Require<Image>()) {
    const BufferReelOptions& look = reels.Options();
    const Vec2 cellSize(look.columnWidth, look.symbolHeight);
    for (int row = 0; row < look.rowCount; ++row)
        for (int column = 0; column < look.reelCount; ++column) {
            Node& cell = cellLayer->AddChild(fmt::format("Cell{}", row * look.reelCount + column),
                                             {.at = reels.PositionOf(column, row), .size = cellSize});
            cells.emplace_back(cell.Add<HoldAndSpinCell>(cell, look.symbols.normalSymbolSize, look.symbolHeight));
        }

    const Color light = Assets::GetColor("accent");
    const Slot::LayoutOptions layout;
    Node& place = client.layout->Arrange(client.logo->Parent()->AddChild("HoldAndSpinTexts"), layout.landscapeLogo,
                                         layout.portraitLogo);
    place.SetSiblingIndex(client.logo->SiblingIndex() + 1);
    prompt = Plate(place, "HoldPressStart", {820, 130}, light);
    Title(*prompt, "Text", {.size = {740, 96}, .text = "PRESS START", .fontSize = 80});
    counterPanel = Plate(place, "HoldCounters", {820, 130}, light);
    Title(*counterPanel, "OrbsCaption",
          {.at = {-290, 0}, .size = {180, 60}, .text = "PEARLS", .fontSize = 48, .color = Color::White});
    orbCountText =
        SpriteDigits(Title(*counterPanel, "Orbs", {.at = {-120, 0}, .size = {130, 96}, .fontSize = 88}), "digits");
    orbCountGhost =
        SpriteDigits(Title(*counterPanel, "OrbsGhost", {.at = {-120, 0}, .size = {130, 96}, .fontSize = 88}), "digits");
    Title(*counterPanel, "SpinsCaption",
          {.at = {110, 0}, .size = {240, 60}, .text = "RESPINS", .fontSize = 48, .color = Color::White});
    spinsRemainingCount =
        SpriteDigits(Title(*counterPanel, "Respins", {.at = {300, 0}, .size = {100, 96}, .fontSize = 88}), "digits");
    winnerPanel = Group(place, "Winner", {.size = {820, 130}});
    blueBox = Plate(*winnerPanel, "WinnerBlue", {820, 130}, Rgb(0x38bdf8));
    Image& burst = Picture(*blueBox, "Burst", {.size = {820, 256}, .sprite = "winner-burst"});
    blueBurstAnim = ImageAnimation::On(burst, Frames::Named("winner-burst"), false);
    blueText = Title(*blueBox, "Amount", {.size = {700, 100}, .fontSize = 88});
    redBox = Plate(*winnerPanel, "WinnerRed", {820, 130}, Rgb(0xef4444));
    redEffectsGroup = Group(*redBox, "Effects", {.size = {820, 130}});
    for (const float x : {-290.0f, 290.0f}) {
        Image& flare = Picture(*redEffectsGroup, fmt::format("Flare{}", redEffectAnims.size()),
                               {.at = {x, 0}, .size = {220, 110}, .sprite = "winner-flare"});
        redEffectAnims.emplace_back(ImageAnimation::On(flare, Frames::Named("winner-flare")));
    }
    redWinGroup = Group(*redBox, "RoundWin", {.size = {820, 130}});
    redText = Title(*redWinGroup, "Amount", {.size = {700, 100}, .fontSize = 88});

    dragon = Group(*client.celebrations, "Flight").Add<DragonFlyer>(*client.celebrations);
    blackout = Panel(*client.celebrations, "Blackout", {.anchor = Anchor::Fill, .fill = Color::Black});
    startButton = SpinPlaceButtons(client, "HoldAndSpinStart", "START");
    startButton.OnClick(this, [this] {
        if (!std::exchange(isAwaitingStart, false)) return;
        this->client.audio->Play("spin-button");
        startButton.SetActive(false);
    });
    takeButton = SpinPlaceButtons(client, "HoldAndSpinTake", "TAKE");
    takeButton.OnClick(this, [this] {
        if (!std::exchange(isAwaitingTake, false)) return;
        this->client.audio->Play("take");
        takeButton.SetActive(false);
    });
    ResetToDefault();
}

HoldAndSpinCell* HoldAndSpinView::GetCell(int position) const {
    return position >= 0 && position < int(cells.size()) ? &*cells[position] : nullptr;
}

void HoldAndSpinView::ResetToDefault() {
    pulse.Kill();
    StopRedPulse();
    for (const Ref<ImageAnimation>& flare : redEffectAnims) flare->StopAnimation();
    StopBlueBurst();
    count.Kill();
    ResetOrbCountGhost();
    dragon->CancelFlight();
    heldCells.clear();
    lastOrbCountShown = 0;
    isAwaitingStart = isAwaitingTake = false;
    for (const Ref<HoldAndSpinCell>& cell : cells) cell->ResetCell();
    for (const Ref<Node>& node : {cellLayer, prompt, counterPanel, winnerPanel, blackout}) node->SetActive(false);
    startButton.SetActive(false);
    takeButton.SetActive(false);
    RestoreBoardDressing();
    reels->SetColumnReelsVisible(true);
    reels->SetFeatureDim(false);
}

void HoldAndSpinView::ApplyBoardDressing() {
    if (!dressingCaptured) {
        slotShedOriginalColour = slotShedImage->GetColor();
        backgroundOriginalSprite = std::string(backgroundImage->GetSprite().Name());
        dressingCaptured = true;
    }
    slotShedImage->SetColor(featureSlotShedColour);
    if (!featureBackgroundSprite.empty()) backgroundImage->SetSprite(featureBackgroundSprite);
}

void HoldAndSpinView::RestoreBoardDressing() {
    if (!dressingCaptured) return;
    slotShedImage->SetColor(slotShedOriginalColour);
    backgroundImage->SetSprite(backgroundOriginalSprite);
}

Routine HoldAndSpinView::BeginTrigger(std::map<int, double> orbPrizes) {
    heldCells.clear();
    triggerOrbPrizes = orbPrizes;
    for (const auto& [cell, prize] : orbPrizes) heldCells.insert(cell);
    reels->SetFeatureDim(true);
    client.audio->Play("hold-trigger");
    co_await Wait(triggerOrbHold);
    ApplyBoardDressing();
    PrepareCellLayer();
    for (const auto& [cell, prize] : orbPrizes) reels->HoldOrb(cell, prize);
    client.logo->SetActive(false);
    prompt->SetActive(true);
    Node& text = (*prompt)["Text"];
    pulse = Tweens::Fade(text, promptPulseAlpha, promptPulseDuration).SetEase(Ease::InOutSine).SetLoops(-1, Loop::Yoyo);
    isAwaitingStart = true;
    startButton.SetActive(true);
    startButton.SetInteractable(true);
    co_await WaitUntil([this] { return !isAwaitingStart; });
}

void HoldAndSpinView::PrepareCellLayer() {
    reels->SetColumnReelsVisible(false);
    cellLayer->SetActive(true);
    const Matrix& board = reels->DisplayMatrix();
    for (int position = 0; position < int(cells.size()); ++position) {
        HoldAndSpinCell& cell = *cells[position];
        cell.ResetCell();
        const int column = position % reels->ReelCount();
        const int row = position / reels->ReelCount();
        if (heldCells.contains(position)) {
            cell.Freeze();
        } else {
            reels->ApplySymbol(cell.RestingImage(), board.at(column).at(row));
        }
    }
}

void HoldAndSpinView::StartRound(int spinsRemaining) {
    pulse.Kill();
    prompt->SetActive(false);
    counterPanel->SetActive(true);
    UpdateCounters(spinsRemaining);
}

void HoldAndSpinView::UpdateCounters(int spinsRemaining) {
    const int held = int(heldCells.size());
    orbCountText.SetText(std::to_string(held));
    spinsRemainingCount.SetText(std::to_string(std::max(spinsRemaining, 0)));
    if (held != lastOrbCountShown) PlayOrbCountGhost(held);
    lastOrbCountShown = held;
}

void HoldAndSpinView::PlayOrbCountGhost(int count) {
    ResetOrbCountGhost();
    Node& node = orbCountGhost.GetLabel().GetNode();
    orbCountGhost.SetText(std::to_string(count));
    node.SetActive(true);
    ghost = Tweens::Sequence(node)
                .Append(Tweens::Scale(node, orbCountGhostScale, orbCountGhostDuration).SetEase(Ease::OutQuad))
                .Join(Tweens::Fade(node, 0, orbCountGhostDuration).SetEase(Ease::InQuad))
                .OnComplete([this] { ResetOrbCountGhost(); });
}

void HoldAndSpinView::ResetOrbCountGhost() {
    ghost.Kill();
    Node& node = orbCountGhost.GetLabel().GetNode();
    node.SetScale(1);
    SetGroupAlpha(node, 1);
    node.SetActive(false);
}

void HoldAndSpinView::StartRedPulse() {
    StopRedPulse();
    SetGroupAlpha(*redEffectsGroup, 1);
    SetGroupAlpha(*redWinGroup, redWinMinAlpha);
    redPulse = Tweens::Number(this, 1, 0, redPulseDuration,
                              [this](double flare) {
                                  SetGroupAlpha(*redEffectsGroup, float(flare));
                                  SetGroupAlpha(*redWinGroup, redWinMinAlpha + (1 - redWinMinAlpha) * float(1 - flare));
                              })
                   .SetEase(Ease::InOutSine)
                   .SetLoops(-1, Loop::Yoyo);
}

void HoldAndSpinView::StopRedPulse() {
    redPulse.Kill();
    SetGroupAlpha(*redEffectsGroup, 1);
    SetGroupAlpha(*redWinGroup, 1);
}

void HoldAndSpinView::PulseWinnerBlue() {
    Tweens::PunchScale(*blueBox, 0.12f, 0.3f);
    StopBlueBurst();
    blueBurstAnim->GetNode().SetActive(true);
    blueBurstAnim->PlayAgain();
    blueBurstRun = StartRoutine([this]() -> Routine {
        co_await blueBurstAnim->UntilDone();
        blueBurstAnim->GetNode().SetActive(false);
    });
}

void HoldAndSpinView::StopBlueBurst() {
    blueBurstRun.Stop();
    blueBurstAnim->StopAnimation();
    blueBurstAnim->GetNode().SetActive(false);
}

void HoldAndSpinView::StartCellSpin() {
    // The orb passes by too.
    std::vector<int> fillers = reels->Fillers();
    fillers.push_back(2);
    for (const Ref<HoldAndSpinCell>& cell : cells) {
        if (cell->IsLocked()) continue;
        for (const Ref<Image>& image : cell->StripImages())
            reels->ApplySymbol(*image, fillers.empty() ? 0 : fillers[Random::Range(0, int(fillers.size()))]);
        cell->StartSpin();
    }
}

Routine HoldAndSpinView::RunSpin(Matrix resultMatrix, std::map<int, double> orbPrizes, int spinsRemaining) {
    const int reelCount = reels->ReelCount();
    for (int column = 0; column < reelCount; ++column)
        for (int row = 0; row < reels->RowCount(); ++row) {
            const int position = column + row * reelCount;
            HoldAndSpinCell* cell = GetCell(position);
            if (!cell || cell->IsLocked()) continue;
            if (column < int(resultMatrix.size()) && row < int(resultMatrix[column].size()))
                reels->ApplySymbol(cell->RestingImage(), resultMatrix[column][row]);
            cell->Stop();
            // An orb that is already held is not held again.
            if (const auto prize = orbPrizes.find(position);
                prize != orbPrizes.end() && !heldCells.contains(position)) {
                heldCells.insert(position);
                cell->Freeze();
                client.audio->Play("hold-orb");
                reels->HoldOrb(position, prize->second);
                UpdateCounters(spinsRemaining);
            }
            co_await Wait(cellStopStagger);
        }
    UpdateCounters(spinsRemaining);
}

Routine HoldAndSpinView::PlayOutro(double roundWin, std::map<int, double> orbPrizes, Matrix baseMatrix) {
    counterPanel->SetActive(false);
    winnerPanel->SetActive(true);
    redBox->SetActive(false);
    blueBox->SetActive(true);
    blueText->SetText(Plain(0));
    // Ascending cells: row by row from the top, left to right.
    double collected = 0;
    for (const int position : heldCells) {
        const auto prize = orbPrizes.find(position);
        if (prize == orbPrizes.end()) continue;
        reels->PlayOrbCollectTransition(position);
        client.audio->Play("dragon");
        co_await dragon->FlyTo(reels->OrbPosition(position), blueBox->WorldPosition(), dragonFlightDuration,
                               [this, &collected, amount = prize->second] {
                                   collected += amount;
                                   blueText->SetText(Plain(collected));
                                   PulseWinnerBlue();
                               });
    }
    dragon->CancelFlight();
    blueText->SetText(Plain(roundWin));
    if (heldCells.empty()) co_await Wait(payoutHoldBeforeCountUp);

    StopBlueBurst();
    blueBox->SetActive(false);
    redBox->SetActive(true);
    redText->SetText(Plain(0));
    client.audio->Play("winner");
    for (const Ref<ImageAnimation>& flare : redEffectAnims) {
        flare->doLoopAnimation = true;
        flare->PlayAgain();
    }
    StartRedPulse();
    if (roundWin > 0) {
        count = Tweens::Number(this, 0, roundWin, payoutCountUpDuration, [this](double shown) {
                    redText->SetText(Plain(shown));
                }).SetEase(Ease::OutQuad);
        co_await count;
    }
    redText->SetText(Plain(roundWin));

    blackout->SetActive(true);
    co_await Tweens::Fade(*blackout, 0, 0);
    co_await Tweens::Fade(*blackout, 1, blackoutFadeDuration);
    for (const Ref<HoldAndSpinCell>& cell : cells) cell->ResetCell();
    heldCells.clear();
    lastOrbCountShown = 0;
    cellLayer->SetActive(false);
    RestoreBoardDressing();
    reels->SetColumnReelsVisible(true);
    reels->SetFeatureDim(false);
    reels->RestoreBoard(baseMatrix);
    reels->ApplyOrbLayer(triggerOrbPrizes);
    co_await Tweens::Fade(*blackout, 0, blackoutFadeDuration);
    blackout->SetActive(false);

    isAwaitingTake = true;
    takeButton.SetActive(true);
    takeButton.SetInteractable(true);
    co_await WaitUntil([this] { return !isAwaitingTake; });
    winnerPanel->SetActive(false);
    client.logo->SetActive(true);
}

} // namespace Platform::Games::SL_MIXO
