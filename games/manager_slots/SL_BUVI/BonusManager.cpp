/*
 * Plays a board bonus whose rolls, landing places and wins are all given in advance; the player
 * decides only when each roll starts. PlayBonusRound drives the whole sequence: clouds cover the
 * screen while the board is swapped in, each request plays one roll through AnimateRoll, and
 * clouds cover the way back before the win popup. Input reaches it only through _rollRequested,
 * which RequestRoll sets and the loop waits on. Shines and lasers run as separate routines beside
 * the loop, so they don't hold up the next roll.
 */
#include "BonusManager.h"

#include "kit/slot_manager/SpinControls.h"
#include "kit/slot_manager/SpriteAmounts.h"
#include "kit/slot_manager/UIManager.h"
#include "kit/slot_manager/UniversalWinPopup.h"

namespace Platform::Games::SL_BUVI {
namespace {

/// The ring of the board, from the start in the lower left corner, up and round clockwise.
std::vector<Vec2> RingPlaces() {
    // The loops share out the corners so that no place comes twice: 1 start, 3 up the left side, 7
    // along the top with both its corners, 3 down the right side and 6 along the bottom, 20 in
    // all. The last is {-400, -270}, next to the start.
    constexpr float left = -600, right = 600, top = 270, bottom = -270, step = 200, side = 135;
    std::vector<Vec2> places{{left, bottom}};
    for (float y = bottom + side; y < top; y += side) places.push_back({left, y});
    for (float x = left; x <= right; x += step) places.push_back({x, top});
    for (float y = top - side; y > bottom; y -= side) places.push_back({right, y});
    for (float x = right; x > left; x -= step) places.push_back({x, bottom});
    return places;
}

// Any face outside 1 to 5, such as 0, is drawn as a six, so the name always belongs to one of six
// sequences.
std::string FaceSequence(int face) { return fmt::format("die-face/{}", face >= 1 && face <= 5 ? face : 6); }

/// The decoration that a cell gets, by the first of its marks that holds.
std::optional<std::string> DecorationOf(const Board& cell) {
    // A cell with several marks shows only one picture: one that both adds rolls and has a
    // multiplier shows the rolls. Optional marks that are absent count as false or 0.
    if (cell.isEnd.value_or(false)) return "cell/end";
    if (cell.resetPosition.value_or(false)) return "cell/reset";
    if (cell.vault) return "cell/vault";
    if (cell.addRolls.value_or(0) > 0) return "cell/rolls";
    if (cell.multiplier > 0) return "cell/coin";
    return std::nullopt;
}

// Gives p[1] at t = 0 and p[2] at t = 1; the outer two points only shape the bend. Neighbouring
// segments therefore meet without a jump.
Vec2 CatmullRom(const std::array<Vec2, 4>& p, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p[1] + (p[2] - p[0]) * t + (2.0f * p[0] - 5.0f * p[1] + 4.0f * p[2] - p[3]) * t2 +
                   (3.0f * p[1] - p[0] - 3.0f * p[2] + p[3]) * t3);
}

} // namespace

// Either label may be missing. BuildDice fills only the landscape ones, and they serve both
// orientations.
void BonusManager::Twin::SetText(const std::string& text) const {
    for (const Ref<Label>& label : {landscape, portrait})
        if (label) label->SetText(text);
}

BonusManager::BonusManager(const Managed::Client& client, TycoonCharacter& character, Node& layer, Node& clouds)
    : client(client), character(character) {
    BuildPanel(layer, clouds);
    // The start button of the controls and the button over the dice both end in RequestRoll, so
    // the same conditions hold for both.
    client.controls->onStart.Add(this, [this] { RequestRoll(); });
    client.layout->onChanged.Add(this, [this](LayoutKind) { HandleOrientationChange(); });
    // Sets the backgrounds and the board's place for the layout in force now, without waiting for
    // a change.
    HandleOrientationChange();
}

void BonusManager::BuildPanel(Node& layer, Node& clouds) {
    BonusPanel = Group(layer, "BonusPanel");
    BonusPanel->SetActive(false);
    Node& backgrounds = Group(*BonusPanel, "Backgrounds");
    LandscapeBackground =
        Picture(backgrounds, "Landscape", {.anchor = Anchor::Fill, .sprite = "board-backdrop", .fit = Fit::Cover})
            .GetNode();
    PortraitBackground = Picture(backgrounds, "Portrait",
                                 {.anchor = Anchor::Fill, .sprite = "board-backdrop-portrait", .fit = Fit::Cover})
                             .GetNode();
    Panel(*BonusPanel, "Blocker", {.anchor = Anchor::Fill, .fill = Color::Clear, .blocksInput = true});
    boardGame = BonusPanel->AddChild("BoardGame", {.size = {1400, 760}});
    BuildBoard(*boardGame);
    BuildDice(*boardGame);

    EndBoardLogo = Picture(*BonusPanel, "EndBoardLogo", {.size = {760, 380}, .sprite = "board-complete"}).GetNode();
    EndBoardLogo->SetActive(false);
    // The clouds hang in their own layer and not in BonusPanel, so they can play while the panel
    // is inactive and cover the moment it is switched.
    cloudAnimationPlayer =
        BuildFrames(clouds, "Clouds", {.anchor = Anchor::Fill, .sprite = "clouds-cover", .fit = Fit::Cover}, false);
}

void BonusManager::BuildBoard(Node& board) {
    Picture(board, "Ground", {.size = {1400, 760}, .sprite = "board"});
    const std::vector<Vec2> ring = RingPlaces();
    Node& cells = board.AddChild("Cells");
    for (std::size_t index = 0; index < ring.size(); ++index)
        Picture(cells, "Tile", {.at = ring[index], .size = {184, 124}, .sprite = index == 0 ? "tile-start" : "tile"});
    Node& anchors = board.AddChild("Anchors");
    // There is one anchor more than there are tiles: with 20 tiles, anchors 0 and 20 both lie on
    // the start. The token is placed on the last one, and the cells' decorations begin at anchor
    // 1.
    for (std::size_t index = 0; index <= ring.size(); ++index)
        boardPositions.emplace_back(
            anchors.AddChild(fmt::format("Anchor{}", index), {.at = ring[index % ring.size()]}));

    // The parent travels over the board while the figure inside it jumps and squashes. The shadow
    // belongs to the parent, so it stays on the ground during a jump.
    CharacterParent = board.AddChild("Token", {.size = {150, 150}});
    CharacterBottomShadow =
        Picture(*CharacterParent, "Shadow", {.at = {0, -46}, .size = {120, 40}, .sprite = "shadow"}).GetNode();
    Character = CharacterParent->AddChild("Figure", {.size = {150, 150}});
    Picture(*Character, "Picture", {.at = {0, 20}, .size = {130, 130}, .sprite = "token"});
    LandingShineAnimation = BuildFrames(*CharacterParent, "Shine", {.size = {260, 260}, .sprite = "shine"}, false);
    CharacterParent->SetActive(false);

    WinLaser = Picture(board, "WinLaser", {.size = {90, 90}, .sprite = "fx/spark"}).GetNode();
    WinLaser->SetActive(false);
}

void BonusManager::BuildDice(Node& board) {
    // Builds one die and hands its parts back through the reference parameters. The resting
    // picture and the larger one for the jump are separate nodes, and RollDice shows one or the
    // other.
    const auto die = [&](std::string name, float x, Ref<Node>& rest, Ref<ImageAnimation>& restAnimation,
                         Ref<Node>& jump, Ref<ImageAnimation>& jumpAnimation, Ref<Node>& ring) {
        ring = Picture(board, name + "Ring", {.at = {x, -10}, .size = {150, 150}, .sprite = "fx/ring"}).GetNode();
        Image& image = Picture(board, name, {.at = {x, -10}, .size = {100, 100}, .sprite = "dice/1"});
        rest = image.GetNode();
        restAnimation = rest->Add<ImageAnimation>();
        // The sequence has to end, as RollDice waits for that, and the die then keeps showing its
        // last frame.
        restAnimation->doLoopAnimation = false;
        restAnimation->holdAtLastFrame = true;
        Image& air = Picture(board, name + "Jump", {.at = {x, -10}, .size = {150, 150}, .sprite = "dice/1"});
        jump = air.GetNode();
        jumpAnimation = jump->Add<ImageAnimation>();
        jumpAnimation->doLoopAnimation = false;
        jump->SetActive(false);
    };
    die("Dice1", -110, Dice1, Dice1Animation, Dice1Jump, Dice1JumpAnimation, RingDice1);
    die("Dice2", 110, Dice2, Dice2Animation, Dice2Jump, Dice2JumpAnimation, RingDice2);
    // One area, centred between the dice at -110 and 110, covers both.
    RollButton = ButtonArea(board, "Roll", {.at = {0, -10}, .size = {440, 180}});
    RollButton->onClick.Add(this, [this] { RequestRoll(); });
    PressToStart =
        Title(board, "PressToStart", {.at = {0, -120}, .size = {520, 56}, .text = "TAP TO ROLL", .fontSize = 44})
            .GetNode();

    RemainingRollsText.landscape = Managed::AmountLabel(board, "RollsLeft", {-330, 90}, {200, 80});
    Title(board, "RollsCaption", {.at = {-330, 150}, .size = {260, 40}, .text = "ROLLS", .fontSize = 34});
    Node& total = board.AddChild("TotalWin", {.at = {330, 100}, .size = {320, 130}});
    Title(total, "Caption", {.at = {0, 60}, .size = {300, 40}, .text = "BOARD WIN", .fontSize = 34});
    TotalWinText.landscape = Title(total, "Value", {.at = {0, -10}, .size = {300, 70}, .text = "0", .fontSize = 64});
    winTextPanel = BuildFrames(total, "Flash", {.size = {360, 160}, .sprite = "panel-flash"}, false);
    // Both orientations aim the laser at the same total.
    laserEndPointLandscape = total;
    laserEndPointPortrait = total;
}

void BonusManager::HandleOrientationChange() {
    const bool portrait = client.layout->IsPortrait();
    LandscapeBackground->SetActive(!portrait);
    PortraitBackground->SetActive(portrait);
    boardGame->SetPosition(portrait ? PortraitBoardPosition : LandscapeBoardPosition);
    boardGame->SetScale(portrait ? PortraitBoardScale : LandscapeBoardScale);
}

// Only leaves a note for the loop in PlayBonusRound. Requests outside a round or during a roll are
// dropped.
void BonusManager::RequestRoll() {
    if (isBonusRoundActive && !_isRolling) _rollRequested = true;
}

// `bonus` is taken by value, so it lives as long as the routine, across all its waits. The
// returned routine finishes only after the popup's callback has run, or straight after the clouds
// when there is no win.
Routine BonusManager::PlayBonusRound(CheckersBonus bonus, int startingRollsCount) {
    _bonusTotalWin = 0;
    isBonusRoundActive = true;
    _currentPosition = 0;
    // Everything up to the next cloud transition happens behind the closed clouds, so the swap
    // from the slot to the board isn't seen.
    co_await PlayCloudTransition(true, false);

    client.gameLogoObject->SetActive(false);
    character->DeactivateCharacterAnimation();
    CharacterParent->SetActive(true);
    BonusPanel->SetActive(true);
    boardLength = int(bonus.board.size());
    PopulateBoard(bonus.board);
    PlaceToken(int(boardPositions.size()) - 1);
    _rollsRemaining = startingRollsCount;
    ShowRollsRemaining();
    ShowTotal(0);
    // The end of a round shrinks the dice to nothing, so each round has to give them their size
    // again.
    Dice1->SetScale(1.5f);
    Dice2->SetScale(1.5f);
    co_await PlayCloudTransition(false, false);

    client.controls->ShowStartButton(false);
    SetRollButtonsInteractable(true);
    bool ended = false;
    // Stops at an end roll, at a count of 0 or at the end of the list, whichever comes first.
    // Starting with 1 roll, a first roll that adds none ends the round even if the list goes on.
    for (std::size_t index = 0; index < bonus.rolls.size() && !ended;) {
        // Forgets a request made while the clouds were clearing, so that the roll waits for a new
        // one.
        _rollRequested = false;
        co_await WaitUntil([this] { return _rollRequested; });
        SetRollButtonsInteractable(false);
        const Roll roll = bonus.rolls[index];
        // The roll is taken off before the dice move, and any extra rolls are added after the
        // token has landed: 5 becomes 4, and then 6 if the roll adds 2.
        _rollsRemaining = std::max(_rollsRemaining - 1, 0);
        ShowRollsRemaining();
        co_await AnimateRoll(roll);
        if (roll.rollsAdded) _rollsRemaining = std::max(_rollsRemaining + *roll.rollsAdded, 0);
        ShowRollsRemaining();
        ++index;
        ended = roll.isEnd || _rollsRemaining < 1;
        if (!ended) SetRollButtonsInteractable(true);
    }
    // Needed when the list runs out with rolls still on the counter, since the loop has then just
    // switched the buttons on again.
    SetRollButtonsInteractable(false);

    client.controls->HideStartButton();
    co_await Wait(postBonusPause);
    // Not awaited, so that both dice shrink together over the same second.
    Tweens::Scale(*Dice1, 0, 1).SetEase(Ease::InSine);
    co_await Tweens::Scale(*Dice2, 0, 1).SetEase(Ease::InSine);
    client.audio->Play("ludoRoundEnd");
    EndBoardLogo->SetScale(0);
    EndBoardLogo->SetActive(true);
    Tweens::Scale(*EndBoardLogo, 1, 1).SetEase(Ease::InSine);
    co_await Wait(postBonusPause);

    CharacterParent->SetActive(false);
    character->SetCharacterOrientationState(CharacterAnimState::Bonus);
    co_await character->PlayCharacterAnim("pop_left", false);
    co_await character->PlayCharacterAnim("action_left", false);
    // Again the scene changes behind closed clouds, this time mirrored.
    co_await PlayCloudTransition(true, true);
    EndBoardLogo->SetActive(false);
    BonusPanel->SetActive(false);
    character->DeactivateCharacterAnimation();
    client.gameLogoObject->SetActive(true);
    co_await PlayCloudTransition(false, true);
    isBonusRoundActive = false;
    // An empty board only removes the old decorations.
    PopulateBoard({});

    // The payout uses the bonus's own total. The running sum in _bonusTotalWin feeds only the
    // display during the round.
    if (bonus.winInCash <= 0) co_return;
    Managed::UIManager& ui = *client.ui;
    // A win that fits none of the popup's types is still shown, as a BigWin.
    const Managed::WinPopupType type =
        Managed::GetWinPopupType(bonus.winInCash, ui.CurrentTotalBet()).value_or(Managed::WinPopupType::BigWin);
    // Cleared before the popup opens; otherwise the flag from an earlier round would end the wait
    // below at once.
    isWinTaken = false;
    client.winPopup->ShowUniversalWinPopup(type, bonus.winInCash, false, [this, win = bonus.winInCash] {
        Managed::UIManager& shown = *client.ui;
        // The new sum is passed while currentBalance still holds the old one. Raising the field
        // first would count the win twice in this call.
        shown.UpdateBalance(shown.currentBalance + win, true);
        shown.currentBalance += win;
        isWinTaken = true;
    });
    co_await WaitUntil([this] { return isWinTaken; });
}

// Covers the screen when `fullScreen` is true and clears it otherwise. After covering, the clouds
// stay active on their last frame's node, so the caller can change the scene and then call again
// to clear.
Routine BonusManager::PlayCloudTransition(bool fullScreen, bool mirrored) {
    ImageAnimation& clouds = *cloudAnimationPlayer;
    clouds.SetSequence(fullScreen ? "clouds-cover" : "clouds-clear");
    // Without frames there is nothing to wait for, and the round goes on without the effect.
    if (clouds.textureArray.empty()) co_return;
    clouds.GetNode().Require<Image>().flipX = mirrored;
    PlayFrames(clouds);
    co_await UntilFinished(clouds);
    if (!fullScreen) clouds.GetNode().SetActive(false);
}

void BonusManager::PopulateBoard(const std::vector<Board>& cells) {
    for (const Ref<Node>& decoration : _spawnedDecorations)
        if (decoration) decoration->Destroy();
    _spawnedDecorations.clear();
    // Cell i is drawn at anchor i + 1, so one anchor fewer than there are can take a cell; cells
    // beyond that get no decoration.
    const std::size_t count = std::min(cells.size(), boardPositions.size() - 1);
    for (std::size_t index = 0; index < count; ++index) {
        const std::optional<std::string> sprite = DecorationOf(cells[index]);
        if (!sprite) continue;
        Node& anchor = *boardPositions[index + 1];
        Node& decoration = Picture(anchor, "Decoration", {.size = {110, 110}, .sprite = *sprite}).GetNode();
        // DecorationOf picks this sprite only when addRolls holds a number above 0, so it can be
        // read directly here.
        if (*sprite == "cell/rolls")
            Managed::AmountLabel(decoration, "Value", {0, -6}, {90, 56})
                .SetText(Managed::ToSpriteString(fmt::format("+{}", *cells[index].addRolls)));
        _spawnedDecorations.emplace_back(decoration);
    }
}

// Puts the token down at once and clears what a hop may have left on the figure and its shadow. A
// number out of range goes to the nearest anchor.
void BonusManager::PlaceToken(int anchor) {
    const int index = std::clamp(anchor, 0, int(boardPositions.size()) - 1);
    CharacterParent->SetPosition(boardPositions[std::size_t(index)]->Position());
    Tweens::Kill(*Character);
    Character->SetPosition({});
    Character->SetScale(1);
    Tweens::Kill(*CharacterBottomShadow);
    CharacterBottomShadow->SetScale(1);
}

// Keeps the button on the board, the controls' start button, the prompt and the pulsing rings in
// step, so they all show together whether a roll can be requested.
void BonusManager::SetRollButtonsInteractable(bool interactable) {
    RollButton->SetInteractable(interactable);
    client.controls->ShowStartButton(interactable);
    for (const Ref<Node>& shown : {PressToStart, RingDice1, RingDice2}) shown->SetActive(interactable);
    if (interactable) StartRingPulse();
    else StopRingPulse();
}

void BonusManager::StartRingPulse() {
    // Running pulses are ended first, so repeated calls don't pile up endless tweens on the same
    // rings.
    StopRingPulse();
    for (const Ref<Node>& ring : {RingDice1, RingDice2}) {
        ring->SetScale(1);
        Image& image = ring->Require<Image>();
        image.SetAlpha(1);
        _ringPulseSequence.push_back(
            Tweens::Sequence(this)
                .Append(Tweens::Scale(*ring, ringPulseMaxScale, ringPulseDuration).SetEase(Ease::OutSine))
                .Join(Tweens::Fade(image, 0, ringPulseDuration).SetEase(Ease::OutSine))
                .SetLoops(Tween::endless));
    }
}

void BonusManager::StopRingPulse() {
    for (Tween& pulse : _ringPulseSequence) pulse.Kill();
    _ringPulseSequence.clear();
    // A killed tween can leave a ring half grown and half faded, so both values are set back.
    for (const Ref<Node>& ring : {RingDice1, RingDice2}) {
        ring->SetScale(1);
        ring->Require<Image>().SetAlpha(1);
    }
}

void BonusManager::ShowRollsRemaining() {
    RemainingRollsText.SetText(Managed::ToSpriteString(fmt::format("+{}", std::max(_rollsRemaining, 0))));
}

// Shows up to three decimals and drops trailing zeros: 2.5 reads "2.5".
void BonusManager::ShowTotal(double total) { TotalWinText.SetText(FormatNumber(total, "0.###")); }

Routine BonusManager::AnimateRoll(const Roll& roll) {
    _isRolling = true;
    co_await RollDice(roll);
    // Walks one cell at a time and wraps at the board's length: with 20 cells, a sum of 4 from
    // position 18 visits 19, 0, 1 and 2. An empty board gives no hops, which also keeps the
    // remainder from dividing by 0.
    for (int hop = 0; hop < roll.sum && boardLength > 0; ++hop) {
        _currentPosition = (_currentPosition + 1) % boardLength;
        // A board longer than the ring has positions without an anchor; they are counted but not
        // hopped to.
        if (_currentPosition >= std::ssize(boardPositions)) continue;
        co_await Hop(*boardPositions[std::size_t(_currentPosition)]);
    }
    // The roll's own position has the last word over the one counted here, and the next walk
    // starts from it.
    _currentPosition = roll.position;
    ApplyReward(roll);
    if (roll.isReset.value_or(false)) {
        co_await Wait(0.3);
        // The last anchor lies on the start tile, the same place as position 0, so the next walk
        // begins where the token is drawn.
        Tweens::Move(*CharacterParent, boardPositions.back()->Position(), 0.7f).SetEase(Ease::InOutSine);
        _currentPosition = 0;
    }
    _isRolling = false;
}

// Plays three stages: the sequence of the face now showing, the jump, then the sequence of the new
// face. The last stage isn't awaited, so the token sets off while the new faces play.
Routine BonusManager::RollDice(const Roll& roll) {
    Dice1Animation->PlaySequence(Frames::Named(FaceSequence(_dice1CurrentFace)), false);
    Dice2Animation->PlaySequence(Frames::Named(FaceSequence(_dice2CurrentFace)), false);
    // Both animations are already running, so waiting for one after the other takes only as long
    // as the longer one.
    co_await UntilFinished(*Dice1Animation);
    co_await UntilFinished(*Dice2Animation);
    Dice1->SetActive(false);
    Dice2->SetActive(false);
    Dice1Jump->SetActive(true);
    Dice2Jump->SetActive(true);
    client.audio->Play("diceJump");
    Dice1JumpAnimation->PlaySequence(Frames::Named("dice-jump"), false);
    Dice2JumpAnimation->PlaySequence(Frames::Named("dice-jump"), false);
    co_await UntilFinished(*Dice1JumpAnimation);
    co_await UntilFinished(*Dice2JumpAnimation);
    Dice1Jump->SetActive(false);
    Dice2Jump->SetActive(false);
    Dice1->SetActive(true);
    Dice2->SetActive(true);
    Dice1Animation->PlaySequence(Frames::Named(FaceSequence(roll.dice1)), false);
    Dice2Animation->PlaySequence(Frames::Named(FaceSequence(roll.dice2)), false);
    // Kept for the next roll, which opens with the sequence of these faces.
    _dice1CurrentFace = roll.dice1;
    _dice2CurrentFace = roll.dice2;
}

// Runs four movements side by side: the parent's travel, the figure's jump, its squash and the
// shadow. It ends when the longest of them does.
Routine BonusManager::Hop(Node& target) {
    client.audio->Play("ludoCharacterMove");
    const float d = hopDuration;
    const Tween move = Tweens::Move(*CharacterParent, target.Position(), d).SetEase(Ease::Linear);
    Character->SetPosition({});
    const Tween jump = Tweens::Sequence(this)
                           .Append(Tweens::MoveY(*Character, hopJumpPower, d / 2).SetEase(Ease::OutQuad))
                           .Append(Tweens::MoveY(*Character, 0, d / 2).SetEase(Ease::InQuad));
    const Tween squash =
        Tweens::Sequence(this)
            .Append(Tweens::Scale(*Character, squishAscendScale, d * squishAscendFraction).SetEase(Ease::OutSine))
            .Append(Tweens::Scale(*Character, squishDescendScale, d * squishDescendFraction).SetEase(Ease::InSine))
            .Append(Tweens::Scale(*Character, squishLandScale,
                                  std::max(d * (1 - squishAscendFraction - squishDescendFraction), 0.01f))
                        .SetEase(Ease::OutQuad))
            .Append(Tweens::Scale(*Character, 1, squishReboundDuration).SetEase(Ease::OutBack));
    const Tween shadow =
        Tweens::Sequence(this)
            .Append(Tweens::Scale(*CharacterBottomShadow, shadowMinScale, d / 2).SetEase(Ease::OutSine))
            .Append(Tweens::Scale(*CharacterBottomShadow, 1, d / 2).SetEase(Ease::InSine));
    for (const Tween& part : {move, jump, squash, shadow}) co_await part;
}

// Starts the effects of a landing without waiting for them. The extra rolls are only announced
// here; PlayBonusRound adds them to the counter.
void BonusManager::ApplyReward(const Roll& roll) {
    if (roll.winInCash > 0) {
        _bonusTotalWin += roll.winInCash;
        StartRoutine(PlayLandingShine());
        // The sum goes along by value, so each laser writes the total of its own landing: wins of
        // 2 and then 3 give 2 and 5.
        StartRoutine(PlayWinLaser(_bonusTotalWin));
    }
    if (roll.rollsAdded.value_or(0) >= 1) {
        client.audio->Play("ludoAddRolls");
        for (const Ref<Label>& text : {RemainingRollsText.landscape, RemainingRollsText.portrait})
            if (text) Tweens::PunchScale(text->GetNode(), 0.35f, 1, 0, 1);
    }
}

Routine BonusManager::PlayLandingShine() {
    PlayFrames(*LandingShineAnimation);
    client.audio->Play("ludoGoldenMagic");
    co_await UntilFinished(*LandingShineAnimation);
    LandingShineAnimation->GetNode().SetActive(false);
}

// Flies a spark from the token to the total and changes the figure only when it arrives.
Routine BonusManager::PlayWinLaser(double total) {
    Node& end = client.layout->IsPortrait() ? *laserEndPointPortrait : *laserEndPointLandscape;
    WinLaser->SetActive(true);
    // The token and the laser share the board as parent, so the local position carries over. It is
    // read back in world units because the end point may lie under another node.
    WinLaser->SetPosition(CharacterParent->Position());
    const Vec2 start = WinLaser->WorldPosition();
    const Vec2 finish = end.WorldPosition();
    const float length = glm::length(finish - start);
    // With start and finish on the same spot there is no direction, and dividing by the length
    // would fail; a zero vector then leaves the path without a bend.
    const Vec2 unit = length > 0.00001f ? (finish - start) / length : Vec2{};
    // Pushes the midpoint sideways in proportion to the distance: from {0, 0} to {10, 0} the bend
    // lies at {5, -10 * laserCurveAmount}.
    const Vec2 bend = (start + finish) / 2.0f + Vec2(unit.y, -unit.x) * length * laserCurveAmount;
    const std::array<Vec2, 5> points{start, start + Vec2(1.7f, 1.7f), start + Vec2(-4, 2), bend, finish};
    // The laser and the points are captured by value, since the step function works from its own
    // copies.
    co_await Tweens::Custom(this, laserTravelDuration, [laser = WinLaser, points] {
        return [laser, points](double progress) {
            if (!laser) return;
            // Along the curve through all five points, at an even pace of its segments.
            const float along = float(progress) * float(points.size() - 1);
            // Five points make four segments: progress 0.6 gives 2.4, which is 0.4 of the way
            // through segment 2. At progress 1 the limit keeps segment 3 with a remainder of 1,
            // which is exactly the finish.
            const int segment = std::min(int(along), int(points.size()) - 2);
            const auto at = [&](int index) {
                // The first and last segments lack an outer neighbour, so the end point is used
                // twice.
                return points[std::size_t(std::clamp(index, 0, int(points.size()) - 1))];
            };
            laser->SetWorldPosition(
                CatmullRom({at(segment - 1), at(segment), at(segment + 1), at(segment + 2)}, along - float(segment)));
        };
    }).SetEase(Ease::InOutSine);
    PlayFrames(*winTextPanel);
    ShowTotal(total);
    client.ui->UpdateWin(total, false);
    co_await Wait(laserArrivalWaitDuration);
    WinLaser->SetActive(false);
    WinLaser->SetPosition({});
}

} // namespace Platform::Games::SL_BUVI
