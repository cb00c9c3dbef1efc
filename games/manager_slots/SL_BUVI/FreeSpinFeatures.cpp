/*
 * Stages the sequences of free spins as coroutines. The dice and the flying ticket are built once,
 * hidden, and reused, while lasers and the joined ticket are made for a single run and destroyed.
 * The scatter halves borrow the win overlays of TycoonWins, so PlayScatterSymbolsCombineIntro has
 * to be followed by StopScatterSymbolsCombineIntro, which puts them back. The sideways slide of
 * the reels is remembered, so that a turn of the window can restore it in landscape.
 */
#include "FreeSpinFeatures.h"

namespace Platform::Games::SL_BUVI {
namespace {

// Held by each laser at its die before the burst, and counted in the wait before the unhit dice
// shrink, which keeps the two in step.
constexpr float laserPause = 0.35f;
// A die is built at 0.42 of a cell, so at this scale it spans 0.84 of the cell each way.
constexpr float diceGrownScale = 2;
constexpr float characterIntroHold = 0.7f;

} // namespace

FreeSpinFeatures::FreeSpinFeatures(Node& board, OCController& layout, Managed::Reels& reels, TycoonWins& wins,
                                   TycoonCharacter& character, GameAudio& audio)
    : mainSlotTransform(board), layout(layout), reels(reels), wins(wins), character(character), audio(audio) {
    Node& dice = board.AddChild("Dice");
    const Vec2 dieSize = reels.Options().cell * 0.42f;
    for (int row = 0; row < reels.Options().rowCount; ++row) {
        std::vector<Ref<ImageAnimation>>& line = DiceImages.emplace_back();
        for (int col = 0; col < reels.Options().reelCount; ++col) {
            const Cell cell{row, col};
            Node& die = Picture(dice, fmt::format("Die{}{}", row, col),
                                {.at = reels.CentreOf(cell), .size = dieSize, .sprite = "dice/1"})
                            .GetNode();
            die.SetActive(false);
            line.emplace_back(die.Add<ImageAnimation>());
        }
    }
    // A turn of the window puts the reels where its layout has them; in landscape the free spins' slide holds.
    layout.onChanged.Add(this, [this](LayoutKind kind) {
        // A running slide is stopped first, or it would go on writing x against the new layout. In
        // portrait none replaces it, but landscapeX is kept for the turn back.
        slide.Kill();
        if (kind == LayoutKind::Landscape && landscapeX)
            slide = Tweens::MoveX(*mainSlotTransform, *landscapeX, this->layout->transitionDuration)
                        .SetEase(Ease::OutCubic);
    });
    LaserParent = board.AddChild("Lasers");
    scatterTicketImage = Picture(board, "ScatterTicket", {.size = {420, 250}, .sprite = "ticket"});
    _scatterTicketInitialLocalPos = {-760, 330};
    _scatterTicketInitialLocalRot = -24;
    scatterTicketImage->GetNode().SetActive(false);
}

Routine FreeSpinFeatures::PlayMagicDiceSequence(const Payload& payload) {
    if (!payload.freeGames) co_return;
    // The remaining count already leaves out the spin just played: 4 spins with 3 remaining give
    // row 0, with 0 remaining row 3.
    const int spinIndex = payload.freeGames->totalSpins - payload.freeGames->spinsRemaining - 1;
    // 10 spins with 5 remaining give index 4, which has no dice on a grid of four rows, so nothing
    // plays.
    if (spinIndex < 0 || spinIndex >= std::ssize(DiceImages)) co_return;

    const std::vector<MagicDiceMultiplier>& multipliers = payload.magicDiceMultipliers;
    std::set<int> multiplierColumns;
    for (const MagicDiceMultiplier& entry : multipliers) multiplierColumns.insert(entry.col);
    const int columns = int(DiceImages[std::size_t(spinIndex)].size());
    for (int col = 0; col < columns; ++col) {
        ImageAnimation& die = Die(spinIndex, col);
        Image& image = die.GetNode().Require<Image>();
        die.GetNode().SetActive(true);
        // A burst leaves the die at its grown scale and a shrink leaves it at 0, so alpha and
        // scale are set anew before the tweens.
        image.SetAlpha(0);
        die.GetNode().SetScale(0);
        die.SetSequence("dice-rolling");
        die.doLoopAnimation = true;
        die.StartAnimation();
        Tweens::Fade(image, 1, diceFadeScaleDuration);
        const Cell cell{spinIndex, col};
        // The symbol is hidden only once the die has grown over it, so the cell does not stand
        // empty meanwhile. The cell is captured by value because the callback runs after this loop
        // pass has ended.
        Tweens::Scale(die.GetNode(), diceGrownScale, diceFadeScaleDuration).OnComplete([this, cell] {
            reels->SetResultImageVisible(cell, false);
        });
    }
    // Counted from the start of the growth: by default 0.4 of these 2 seconds go to growing. A
    // wait shorter than the growth would let the later steps overlap it.
    co_await Wait(diceRollDuration);
    if (!multipliers.empty()) {
        co_await character->PlayCharacterAnim("snap_left", false);
        character->PlayCharacterAnimLoop("idle_left");
    }

    // Every shot flies parallel to the first die's, from as far away.
    Vec2 direction{};
    float distance = 0;
    if (character->IsShown()) {
        const Vec2 reach = Die(0, 0).GetNode().WorldPosition() - character->LaserShootPosition();
        // A reach of (300, 400) gives distance 500 and direction (0.6, 0.8). Near zero length
        // there is no division, the direction stays zero, and DestroyDiceAtColumn starts its shot
        // from the character instead.
        if (glm::dot(reach, reach) > 0.0001f) {
            distance = glm::length(reach);
            direction = reach / distance;
        }
    }
    // The shots run side by side. Their handles are kept so that the sequence ends only after the
    // last hit die has become a multiplier.
    std::vector<RoutineHandle> destructions;
    for (const MagicDiceMultiplier& entry : multipliers)
        if (entry.col >= 0 && entry.col < columns)
            destructions.push_back(StartRoutine(DestroyDiceAtColumn(Die(spinIndex, entry.col), entry.multiplier,
                                                                    {spinIndex, entry.col}, direction, distance)));
    // Matches a shot's flight and rest, 0.5 + 0.35 = 0.85 seconds by default, so the unhit dice
    // shrink as the hit ones burst.
    co_await Wait(laserTravelDuration + laserPause);
    for (int col = 0; col < columns; ++col) {
        if (multiplierColumns.contains(col)) continue;
        ImageAnimation& die = Die(spinIndex, col);
        die.StopAnimation();
        // The symbol returns before its die shrinks, so it is uncovered instead of popping in.
        reels->SetResultImageVisible({spinIndex, col}, true);
        Tweens::Scale(die.GetNode(), 0, laserTravelDuration).OnComplete([node = Ref(die.GetNode())] {
            node->SetActive(false);
        });
    }
    for (const RoutineHandle& destruction : destructions) co_await destruction;
}

Routine FreeSpinFeatures::DestroyDiceAtColumn(ImageAnimation& die, int multiplier, Cell cell, Vec2 direction,
                                              float distance) {
    // With the character hidden there is no laser, and the die bursts at once.
    if (character->IsShown()) {
        const Vec2 target = die.GetNode().WorldPosition();
        // Steps back from the target along the shared direction: target (300, 100), direction
        // (0.6, 0.8) and distance 500 start at (0, -300).
        const Vec2 start = direction == Vec2{} ? character->LaserShootPosition() : target - direction * distance;
        Node& laser = Picture(*LaserParent, "Laser", {.size = {150, 60}, .sprite = "laser"}).GetNode();
        laser.SetWorldPosition(start);
        const Vec2 way = target - start;
        laser.SetRotation(glm::degrees(std::atan2(way.y, way.x)));
        co_await Tweens::MoveWorld(laser, target, laserTravelDuration);
        co_await Wait(laserPause);
        laser.Destroy();
    }
    die.SetSequence("dice-burst");
    die.doLoopAnimation = false;
    die.StartAnimation();
    co_await UntilFinished(die);
    co_await Wait(0.1);
    die.GetNode().SetActive(false);
    // The cell was hidden when the die grew over it, so it has to be made visible again once it
    // has its multiplier.
    reels->ShowPicture(cell, Assets::GetSprite(MultiplierName(multiplier)), 1, MultiplierSymbolId);
    reels->SetResultImageVisible(cell, true);
}

Routine FreeSpinFeatures::PlayScatterSymbolsCombineIntro(std::optional<int> reel3Row, std::optional<int> reel4Row) {
    if (!reel3Row || !reel4Row) co_return;
    wins->SetOverlaysVisible(true);
    halves.clear();
    const std::array<std::pair<Cell, const char*>, 2> pieces{
        std::pair{Cell{*reel3Row, RightHalfReel}, "scatter-half/0"}, {Cell{*reel4Row, LeftHalfReel}, "scatter-half/1"}};
    for (const auto& [cell, sprite] : pieces) {
        // A cell off the grid ends the intro. A half set up before it stays in the list, so
        // StopScatterSymbolsCombineIntro still puts it back.
        if (!reels->Has(cell)) co_return;
        ImageAnimation& frames = wins->WinAnimation(cell);
        Image& image = wins->WinImage(cell);
        frames.StopAnimation();
        image.SetSprite(Assets::GetSprite(sprite));
        image.GetNode().SetSize(image.GetSprite().Size() * reels->Options().artScale);
        image.GetNode().SetScale(TycoonWins::AnimationScale(ScatterSymbolId));
        image.GetNode().SetActive(true);
        reels->SetResultImageVisible(cell, false);
        halves.push_back({cell, image.GetNode().WorldPosition()});
    }
    // Only the height is shared: halves at heights 100 and 300 both go to 200, and each keeps its
    // own x, so they end side by side.
    const Vec2 meeting = (halves[0].originalPosition + halves[1].originalPosition) / 2.0f;
    std::vector<Tween> moves;
    for (const Half& half : halves) {
        Node& node = wins->WinImage(half.cell).GetNode();
        moves.push_back(Tweens::MoveWorld(node, {half.originalPosition.x, meeting.y}, scatterCombineMoveDuration)
                            .SetEase(Ease::OutQuad));
    }
    // The moves are all running already, so awaiting them in turn takes as long as the longest,
    // not their sum.
    for (const Tween& move : moves) co_await move;
    co_await Wait(0.5);

    const Vec2 left = wins->WinImage(halves[0].cell).GetNode().Size();
    const Vec2 right = wins->WinImage(halves[1].cell).GetNode().Size();
    Image& ticket =
        Picture(*mainSlotTransform, "CombinedTicket", {.size = {left.x + right.x, left.y}, .sprite = "ticket"});
    ticket.GetNode().SetWorldPosition(meeting);
    _spawnedScatterCombineObject = ticket.GetNode();
    ImageAnimation& glow = ticket.GetNode().Add<ImageAnimation>();
    glow.SetSequence("ticket-glow");
    glow.StartAnimation();
    // The ticket stays up after this wait, until StopScatterSymbolsCombineIntro destroys it.
    co_await Wait(2);
}

void FreeSpinFeatures::StopScatterSymbolsCombineIntro() {
    if (_spawnedScatterCombineObject) _spawnedScatterCombineObject->Destroy();
    // Has to come before the list is cleared, as it alone records where the overlays stood.
    for (const Half& half : halves) wins->WinImage(half.cell).GetNode().SetWorldPosition(half.originalPosition);
    wins->ResetOverlays();
    wins->SetOverlaysVisible(true);
    halves.clear();
}

Routine FreeSpinFeatures::PlayFreeSpinCharacterIntro() {
    character->SetCharacterOrientationState(CharacterAnimState::Normal);
    co_await character->PlayCharacterAnim("pop_left", false);
    co_await character->PlayCharacterAnim("toss_left", false);
    character->PlayCharacterAnimLoop("idle_left");
    co_await Wait(characterIntroHold);
}

Routine FreeSpinFeatures::PlayScatterTicketSequence(float targetX, bool hidesCharacter) {
    Node& ticket = scatterTicketImage->GetNode();
    ticket.SetActive(true);
    ticket.SetPosition(_scatterTicketInitialLocalPos);
    ticket.SetRotation(_scatterTicketInitialLocalRot);
    ticket.SetScale(1);
    // One even turn on the way in, which ends upright.
    const Tween turn = Tweens::RotateFull(ticket, 360, scatterTicketFlyDuration).SetEase(Ease::Linear);
    co_await Tweens::Move(ticket, {}, scatterTicketFlyDuration).SetEase(Ease::OutQuad);
    // The turn started just before the move and lasts as long. It is awaited so that it cannot
    // write over the upright rotation set next.
    co_await turn;
    ticket.SetRotation(0);
    co_await Wait(scatterTicketWaitDuration);
    co_await Tweens::Scale(ticket, scatterTicketScaleUpTarget, scatterTicketScaleUpDuration);
    if (hidesCharacter) character->DeactivateCharacterAnimation();
    // Recorded in portrait too, where nothing slides now: the layout handler uses it at the next
    // turn to landscape.
    landscapeX = targetX;
    slide.Kill();
    if (!layout->IsPortrait()) slide = Tweens::MoveX(*mainSlotTransform, targetX, scatterTicketScaleDownDuration);
    co_await Tweens::Scale(ticket, 0, scatterTicketScaleDownDuration);
    ticket.SetActive(false);
}

} // namespace Platform::Games::SL_BUVI
