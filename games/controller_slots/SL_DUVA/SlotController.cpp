/*
 * Plays a round: it sets the reels in play turning, asks the server for a result, fills and stops
 * the reels, shows the win, then follows the answer's flags into a green respin, red respins or
 * both. Each respin is a further request, whose answer overwrites `payload` and `numbers`, so the
 * filling, stopping and win steps read the latest one. `FrozenList` decides which reels sit a
 * respin out. The red reels mirror the normal ones by index, and both sets are filled from the
 * same numbers.
 */
#include "Game.h"

namespace Platform::Games::SL_DUVA {
namespace {

// One symbol in each window: a pitch of 460 between cells, and the stop four cells up less the bounce's overshoot.
constexpr int iconSize = 172, spaceSize = 288;
constexpr float redStopStart = 2400;

// The stop target works out as -(172 + 576 - 2300 + 72 + 100) = 1380, which is three pitches of
// 460, so a strip resting at -1380 is a whole number of cells from its zero.
ReelOptions Geometry() {
    return {.IconSizeFactor = iconSize,
            .MidIconSizeFactor = iconSize,
            .pitch = iconSize + spaceSize,
            .stopTarget = -float(iconSize + 2 * spaceSize - 5 * (iconSize + spaceSize) + spaceSize / 4 + 100),
            .cycleSeconds = 1,
            .stopSeconds = 0.7f,
            .window = {300, 340},
            .symbolSize = 270,
            .columns = {-350, 0, 350},
            .blankSprite = 7,
            .hasWells = false};
}

} // namespace

SlotController::SlotController(Cabinet& cabinet, UIManager& ui)
    : Row::SlotController(cabinet, ui, Geometry()), RedSlot_Sprites(Assets::GetSprites("red-symbol")), game(ui) {
    RedSet = Group(*cabinet.reelArea, "RedSet");
    // One red reel for each column, at the same x, so that an index names the same place in
    // `reels` and `RedReels`.
    for (int index = 0; index < int(reelOptions.columns.size()); index++) {
        RedReels.push_back(strips.MakeReel(*RedSet, reelOptions.columns[index], fmt::format("RedReel{}", index),
                                           {Rgb(0x5c0b1e), Rgb(0x2a0410)}));
        // The red well takes the rounded corners of the plate it covers.
        Node& window = *RedReels.back().window;
        window["Well"].SetActive(false);
        Panel(window, "RoundWell",
              {.anchor = Anchor::Fill, .fill = Gradient::Vertical(Rgb(0x5c0b1e), Rgb(0x2a0410)), .radius = 24})
            .SetAsFirstSibling();
        Fill(RedReels.back(), 1 + index, true);
    }
    RedSet->SetActive(false);
    // One line, without its glow.
    Redline2->GetNode().SetActive(false);
    Redline2 = nullptr;
}

// A position needs two entries, row then column, and a shorter one freezes nothing. With {0, 2} in
// the list, column 2 is frozen; a repeated entry changes nothing.
bool SlotController::IsFrozen(int /*row*/, int column) const {
    return std::ranges::any_of(FrozenList, [column](const FrozenIndex& frozen) {
        return frozen.position.size() > 1 && frozen.position[1] == column;
    });
}

void SlotController::ReadInit(const Json& init) {
    const Result<GameData> game = init["gameData"].As<GameData>();
    const Result<Features> features = init["features"].As<Features>();
    // The rules' texts come from the first init alone; a later one's lists are those that the next spin's places
    // point into, so the bet window takes them and keeps the choice.
    if (std::exchange(SetInit, true)) {
        if (game && features) ui->betWindow.ReplaceBetLists(game->bets, features->levels);
        return;
    }
    // An unreadable record counts as an empty list here, while a later init replaces the lists
    // only if both records can be read.
    ui->betWindow.SetupBetWindow(game ? game->bets : std::vector<int>{},
                                 features ? features->levels : std::vector<int>{});
    ui->PopulateSymbolsPayout(init["uiData"]["paylines"]);
    session->ReportEntered();
}

// `SlotNumber` is the index of the last reel in play, not a count: at 2 the reels are 0, 1 and 2,
// and with column 1 frozen and `skipFrozen` set the result is {0, 2}.
std::vector<int> SlotController::ActiveReels(bool skipFrozen) const {
    std::vector<int> active;
    for (int reel = 0; reel <= SlotNumber && reel < int(reels.size()); reel++)
        if (!skipFrozen || !IsFrozen(0, reel)) active.push_back(reel);
    return active;
}

SpinOutcome SlotController::ReadResult(const Json& message) {
    const Json& row = message["matrix"][0];
    // The row must reach index `SlotNumber`, since the loop below reads one entry for each reel in
    // play. Numbers of reels out of play are left as they were.
    Expect(row.IsArray() && int(row.Size()) > SlotNumber, "a symbol for every reel in play");
    SpinOutcome read;
    for (int reel = 0; reel <= SlotNumber; reel++) {
        // Beyond the six symbols a number names one of the empty pictures, which then shows still.
        const std::optional<int> number = ParseInt(row[reel].AsString());
        Expect(number && *number >= 0 && *number < int(Slot_Sprites.size()), "a picture of the reels for each number");
        numbers[reel] = *number;
        read.values[reel] = *number;
    }
    const std::optional<Payload> given = PayloadOf<Payload>(message);
    // An answer without a payload counts as no win and no respin, which also ends a run of red
    // respins.
    payload = given.value_or(Payload{});
    read.hasPayload = given.has_value();
    read.winAmount = payload.currentWinning;
    return read;
}

Routine SlotController::AccumulateResult() {
    co_await HoldIfLost();
    // The server may have booked a spin whose answer came but could not be read.
    BalanceDoubt& doubt = *ui->Scene().doubt;
    // `SlotNumber` goes out as the level, so the level sent and the reels turned here agree. Once
    // the answer is read, `ReadResult` has replaced `numbers` and `payload`; callers that need the
    // older values must take them before this call.
    result = co_await doubt.Watch(session->Request<Json>("SPIN",
                                                         {{"betIndex", DenomCounter},
                                                          {"Event", ""},
                                                          {"levelIndex", SlotNumber},
                                                          {"index", Json::Array()},
                                                          {"option", 0}},
                                                         {.ids = {"ResultData"}}));
    outcome = doubt.Reading(result, [this](const Json& answer) { return ReadResult(answer); });
}

// The reels

void SlotController::Fill(Reel& reel, int number, bool red) {
    // By the server's number: the frames of each symbol, and the speed they play at.
    constexpr std::array<int, 7> frames{-1, 2, 3, 4, 5, 1, 0};
    const std::vector<Sprite>& pictures = red ? RedSlot_Sprites : Slot_Sprites;
    ImageAnimation& animation = *reel.stopAnim;
    animation.textureArray.clear();
    animation.textureArray.shrink_to_fit();
    animation.AnimationSpeed = number == 4 ? 6 : 8;
    // Numbers 1 to 6 pick their list through `frames`: 1 takes list 2, 5 takes list 1 and 6 takes
    // list 0. Other numbers leave the animation empty, which `StartAnimation` checks before it
    // plays a reel.
    if (number >= 1 && number <= 6) {
        const std::vector<Sprite>& list = (red ? RedSymbols : Symbols)[frames[number]];
        animation.textureArray.insert(animation.textureArray.end(), list.begin(), list.end());
    }
    // Checked against the set in use, as the red pictures may differ in number from the normal
    // ones that `ReadResult` checks against. A number outside the set keeps the picture already
    // there.
    if (number >= 0 && number < int(pictures.size())) strips.SetStopSprite(reel, pictures[number]);
}

void SlotController::PopulateNormalSpin() {
    for (const int reel : ActiveReels(true)) {
        int number = NumberOf(reel);
        // The drawn picture is remembered so that the red set can show the same one. `numbers`
        // itself stays 0, which is how `StartAnimation` still knows the reel is empty.
        if (number == 0) number = RandomEmptyIndex[reel] = Random::Range(7, 10);
        Fill(reels[reel], number, false);
    }
}

// Draws no empty picture of its own but reuses the one `PopulateNormalSpin` chose, so it has to
// run after that method for the same answer.
void SlotController::PopulateRedSpin(bool skipFrozen) {
    for (const int reel : ActiveReels(skipFrozen)) {
        const int number = NumberOf(reel);
        Fill(RedReels[reel], number == 0 ? RandomEmptyIndex[reel] : number, true);
    }
}

void SlotController::InitializeTweening(int index, bool red) {
    if (!red) return Row::SlotController::InitializeTweening(index);
    // The red strip runs the other way.
    Reel& reel = RedReels.at(index);
    reel.tween.Kill();
    strips.FillStrip(reel, RedSlot_Sprites);
    // The strip climbs from -tweenHeight to 0 at an even speed and jumps back to the start with
    // each loop.
    reel.strip->SetY(float(-tweenHeight));
    reel.tween =
        Tweens::MoveY(*reel.strip, 0, reelOptions.cycleSeconds).SetEase(Ease::Linear).SetLoops(-1, Loop::Restart);
}

Routine SlotController::StopTweening(int index, bool red, int winning) {
    Reel& reel = (red ? RedReels : reels).at(index);
    // Outside turbo the strip finishes its cycle before it is moved to the start of the stop.
    if (!IsTurboOn) co_await strips.WaitCycleEnd(reel);
    ui->Scene().hud.StopSpin_Button->GetNode().SetActive(false);
    reel.tween.Kill();
    // Both sets come to rest at -1380, from opposite sides: a normal strip drops from 0, a red one
    // climbs from -2400.
    reel.strip->SetY(red ? -redStopStart : 0);
    reel.tween = Tweens::MoveY(*reel.strip, -reelOptions.stopTarget, reelOptions.stopSeconds).SetEase(Ease::OutBounce);
    // Normal reels land one after another. A red reel, or one stopped by the player, is not waited
    // for, so the caller must await the last landing before it kills the tweens.
    if (!red && !StopSpinToggle) co_await reel.tween;
    audio->PlayWLAudio(winning > 0 ? "win" : "dot");
}

void SlotController::ResetAnims(std::vector<Reel>& set) {
    for (Reel& reel : set) reel.stopAnim->StopAnimation();
}

void SlotController::KillTweens(std::vector<Reel>& set) {
    for (Reel& reel : set) reel.tween.Kill();
}

void SlotController::StartAnimation(bool red) {
    if (payload.currentWinning < 1) return;
    // Clears the tints first, so that a reel which is empty in this result does not keep the
    // colour of an earlier win.
    ui->resetWinColor();
    for (const int reel : ActiveReels(false)) {
        ImageAnimation& animation = *(red ? RedReels : reels)[reel].stopAnim;
        if (!animation.textureArray.empty()) animation.StartAnimation();
        if (NumberOf(reel) != 0) ui->AddWinColor(reel);
    }
}

Routine SlotController::PresentWin(bool red) {
    if (payload.currentWinning > 0) {
        StartAnimation(red);
        co_await ui->wins.UpdateWinnings(session->ServerBalance(), payload.currentWinning, BigWin);
    } else {
        ui->wins.ResetWinText();
        ui->wins.UpdateBalance(session->ServerBalance());
    }
}

// The spin and its respins

Routine SlotController::TweenRoutine() {
    const Hud& hud = ui->Scene().hud;
    // The freezes of the last round must not hold reels in this one.
    FrozenList.clear();
    ui->wins.ResetWinText();
    // Too low a balance leaves before `IsSpinning` is set and before a request is sent, and gives
    // the buttons back.
    if (!ui->CheckBalance(CurrentBet)) {
        ui->TogglePopup(*ui->LBPopup_Object, true);
        StopAutoSpin();
        ui->controls.ToggleButtonGrp(true);
        co_return;
    }
    if (!IsTurboOn) hud.StopSpin_Button->GetNode().SetActive(true);
    IsSpinning = true;
    ResetAnims(reels);
    ResetAnims(RedReels);
    ui->resetWinColor();
    ui->wins.UpdateTweenBalance(CurrentBet);
    for (const int reel : ActiveReels(false)) {
        InitializeTweening(reel, false);
        co_await Wait(0.1);
    }
    audio->PlayWLAudio("spin");
    co_await AccumulateResult();
    // The frozen list is still empty here, so every reel in play takes its new picture. The reels
    // this answer freezes are added afterwards and count from the respin on.
    PopulateNormalSpin();
    FrozenList.insert(FrozenList.end(), payload.frozenIndices.begin(), payload.frozenIndices.end());

    if (IsTurboOn) co_await Wait(0.1);
    else
        for (int frame = 0; frame < 10 && !StopSpinToggle; frame++) co_await NextFrame();
    for (const int reel : ActiveReels(false)) co_await StopTweening(reel, false, payload.currentWinning);
    StopSpinToggle = false;
    // After the player's stop the landings overlap. The last reel started last and takes as long
    // as the others, so once it rests the kill below cuts none short.
    if (reels[SlotNumber].tween.IsActive()) co_await reels[SlotNumber].tween;
    KillTweens(reels);
    co_await PresentWin(false);

    if (payload.isZeroRespin) {
        co_await GreenRespinLogic();
        // This reads the green respin's answer, not the first spin's, because `GreenRespinLogic`
        // has replaced the payload.
        if (payload.isRedRespin) co_await RedSpinLogic();
    } else if (payload.isRedRespin) {
        co_await RedSpinLogic();
    }
    // During an auto-spin run the buttons stay off between rounds.
    if (!IsAutoSpin) ui->controls.ToggleButtonGrp(true);
    IsSpinning = false;
}

Routine SlotController::GreenRespinLogic() {
    game->GreenRespin(true);
    audio->PlayWLAudio("respin");
    // The frozen reels are those of the spin that led here.
    const std::vector<int> moving = ActiveReels(true);
    for (const int reel : moving) {
        InitializeTweening(reel, false);
        co_await Wait(0.1);
    }
    audio->PlayWLAudio("spin");
    co_await AccumulateResult();
    PopulateNormalSpin();
    if (IsTurboOn) co_await NextFrame();
    else co_await Wait(0.8);
    // The reels stopped are the very ones set turning above; the frozen ones have no new tween to
    // end.
    for (const int reel : moving) co_await StopTweening(reel, false, payload.currentWinning);
    KillTweens(reels);
    co_await PresentWin(false);
    co_await Wait(1);
    game->GreenRespin(false);
}

Routine SlotController::RedSpinLogic() {
    RedSet->SetActive(true);
    // Each pass is one request, and the answer's own `isRedRespin` decides whether another
    // follows, so there is at least one pass.
    do {
        // The red set takes over the symbols just shown.
        PopulateRedSpin(false);
        audio->PlayWLAudio("respin");
        game->GreenRespin(true);
        co_await Wait(1);
        game->RedRespin(true);
        co_await Wait(2);
        // Taken before the answer, which may freeze more reels: those set turning still have to be
        // stopped in this pass.
        const std::vector<int> moving = ActiveReels(true);
        for (const int reel : moving) {
            InitializeTweening(reel, true);
            co_await Wait(0.1);
        }
        audio->PlayWLAudio("spin");
        co_await AccumulateResult();
        ResetAnims(reels);
        // Both sets are filled before the frozen list grows, so a reel that this answer freezes
        // still gets its new picture.
        PopulateNormalSpin();
        PopulateRedSpin(true);
        // The frozen set only grows.
        if (payload.frozenIndices.size() > FrozenList.size())
            FrozenList.insert(FrozenList.end(), payload.frozenIndices.begin(), payload.frozenIndices.end());
        if (IsTurboOn) co_await NextFrame();
        else co_await Wait(0.8);
        for (const int reel : moving) co_await StopTweening(reel, true, payload.currentWinning);
        // `moving` is empty when every reel in play is frozen, and then there is no last reel to
        // wait for.
        if (!moving.empty() && RedReels[moving.back()].tween.IsActive()) co_await RedReels[moving.back()].tween;
        KillTweens(RedReels);
        co_await PresentWin(true);
        co_await Wait(1);
    } while (payload.isRedRespin);
    game->GreenRespin(false);
    game->RedRespin(false);
    RedSet->SetActive(false);
    // The red set is hidden now, so the last win, if there was one, plays on the normal reels in
    // its place.
    StartAnimation(false);
}

// A round may break off in the middle of a respin and miss its closing steps, so the red reels are
// stopped and hidden and both signs taken down here. After a plain spin this changes nothing that
// shows.
void SlotController::AfterFailedRound() {
    KillTweens(RedReels);
    RedSet->SetActive(false);
    game->GreenRespin(false);
    game->RedRespin(false);
}

} // namespace Platform::Games::SL_DUVA
