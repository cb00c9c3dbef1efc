#include "kit/row_slot/SlotController.h"

#include "engine/base/Multiples.h"

namespace Kit::Row {
namespace {

const auto info = Reflect<SlotController>("Kit.Row", "SlotController")
                      .Field("IsSpinning", &SlotController::IsSpinning)
                      .Field("IsAutoSpin", &SlotController::IsAutoSpin)
                      .Field("isThirdRowLocked", &SlotController::isThirdRowLocked)
                      .Field("CurrentBet", &SlotController::CurrentBet)
                      .Field("count", &SlotController::count);

} // namespace

std::string Plain(double value) { return fmt::format("{:.15g}", value); }

SlotController::SlotController(Cabinet& cabinet, UIManager& ui, ReelOptions reels, SpinOptions options)
    : session(cabinet.session), ui(ui), audio(cabinet.audio), reelOptions(std::move(reels)), options(options) {
    tweenHeight = reelOptions.IconSizeFactor * 15 - 280;
    MidtweenHeight = reelOptions.MidIconSizeFactor * 15 - 280;
    Node& area = *cabinet.reelArea;
    for (int index = 0; index < int(reelOptions.columns.size()); index++)
        BuildReel(area, reelOptions.columns[index], index);
    const float left = reelOptions.columns.front() - reelOptions.window.x / 2;
    const float right = reelOptions.columns.back() + reelOptions.window.x / 2;
    Image& line =
        Picture(area, "PayLine", {.at = {(left + right) / 2, 0}, .size = {right - left + 40, 24}, .sprite = "payline"});
    Redline = ImageAnimation::On(line, Frames::Named("payline"), true);
    Image& glow = Picture(area, "PayLineGlow",
                          {.at = {(left + right) / 2, 0}, .size = {right - left + 80, 90}, .sprite = "payline-glow"});
    Redline2 = ImageAnimation::On(glow, Frames::Named("payline-glow"), true);
    Image& full = Picture(area, "FullSlotAnim",
                          {.at = {(left + right) / 2, 0},
                           .size = {right - left + 120, reelOptions.window.y + 120},
                           .sprite = "full-slot"});
    FullSlotAnim = ImageAnimation::On(full, Frames::Named("full-slot"), true);
    full.GetNode().SetActive(false);
}

void SlotController::BuildReel(Node& parent, float x, int index) {
    const ReelOptions& geometry = reelOptions;
    Reel reel = strips.MakeReel(parent, x, fmt::format("Reel{}", index), {Rgb(0xfff7e6), Rgb(0xf1dcb4)});
    Node& window = *reel.window;
    if (geometry.hasWells) {
        Panel(window, "Shade",
              {.anchor = Anchor::Fill, .fill = Gradient::Vertical(Rgb(0x2b1405, 0.3f), Rgb(0x2b1405, 0.3f))});
        ui->Slots_image[index] = Picture(window, "Veil", {.anchor = Anchor::Fill, .color = Rgb(0x1a0f07, 0.2f)});
    } else {
        window["Well"].SetActive(false);
    }
    Image& border = Picture(parent, fmt::format("Border{}", index),
                            {.at = {x, 0}, .size = geometry.window + 40.0f, .sprite = "reel-border"});
    reel.border = ImageAnimation::On(border, Frames::Named("reel-border"), true);
    border.GetNode().SetActive(false);
    reels.push_back(reel);
}

void SlotController::Start() {
    // Nothing more is played once the link is given up: the run ends with the spin that is out, if any.
    session->onLost.Add(this, [this](LinkLoss) {
        if (!std::exchange(IsAutoSpin, false)) return;
        ui->StopAutoSpin();
    });
    Slot_Sprites = Assets::GetSprites("symbol");
    for (Reel& reel : reels) {
        if (Slot_Sprites.size() > 1) reel.stop->SetSprite(Slot_Sprites[Random::Range(1, int(Slot_Sprites.size()) - 1)]);
        strips.FillStrip(reel, Slot_Sprites);
        for (const Ref<Image>& extra : reel.extras) extra->GetNode().SetActive(false);
    }

    session->onConnected.Add(this, [this] { initOfLink = false; });
    session->OnInit<Json>(this, [this](const Json& init) {
        std::vector<double> list;
        for (const Json& bet : init["gameData"]["bets"].Items()) list.push_back(bet.AsDouble());
        Expect(!list.empty(), "a bet");
        InitialData = init;
        bets = std::move(list);
        // An init that carries a balance is the server's word on one that was in doubt.
        BalanceDoubt& doubt = *ui->Scene().doubt;
        if (doubt.IsInDoubt() && session->BalanceIn(init)) {
            doubt.End();
            if (!IsSpinning) ui->wins.UpdateBalance(init["player"]["balance"].AsDouble());
        }
        // A later init of the link shows nothing of its own, but the next spin sends a place in its bets: the bar
        // keeps the stake chosen where they still offer it and shows the stake that goes out.
        if (std::exchange(initOfLink, true) && !UpdatesOnEveryInit()) return KeepChosenBet();
        // The balance of an init during a spin may already hold its win: the spin ends on the server's as its result
        // shows, with the bet that it staked.
        if (!IsSpinning) UpdateUI(init["player"]["balance"].AsDouble());
        ReadInit(init);
    });
    session->onBalanceSync.Add(this, [this](double balance) { UpdateBalanceDisplay(balance); });
    ui->Scene().doubt->onBegun.Add(this, &SlotController::TellUnreadRound);
    // A word of the server's outside a spin, such as a refused decision's balance, shows at once; a spin's answer
    // shows it with the spin's result.
    ui->Scene().doubt->onSettled.Add(this, [this](double balance) {
        if (!IsSpinning) ui->wins.UpdateBalance(balance);
    });
    session->OnMessage<Json>("BonusResult", this, [this](const Json& message) {
        // Only the answer to a decision goes on with the bonus; one sent again, or out of a bonus, changes nothing.
        if (!std::exchange(awaitingBonusResult, false))
            return Log::Warning("[Bonus] A bonus result without a decision");
        BonusData = message;
        if (const Json& balance = message["player"]["balance"]; balance.IsNumber())
            session->SetServerBalance(balance.AsDouble());
        if (message["payload"]["isBonusFeatureActive"].AsBool()) switchtoBonusGame(true);
        else Bonusover();
    });
}

std::vector<std::string> SlotController::BetTexts() const {
    std::vector<std::string> texts;
    for (const double bet : bets) texts.push_back(Plain(bet));
    return texts;
}

void SlotController::ShowBet() {
    CurrentBet = bets.at(BetCounter);
    ui->Scene().hud.totalBet_text->SetText(Plain(CurrentBet));
    ShowJackpotValues();
}

void SlotController::KeepChosenBet() {
    BetCounter = KeptPlace(bets, CurrentBet);
    ShowBet();
}

void SlotController::UpdateUI(double balance) {
    ui->wins.UpdateBalance(balance);
    BetCounter = 0;
    ShowBet();
}

void SlotController::ChangeBet(bool IncDec) {
    if (bets.empty()) return;
    const int size = int(bets.size());
    BetCounter = IncDec ? (BetCounter + 1) % size : (BetCounter - 1 + size) % size;
    ShowBet();
}

void SlotController::MaxBet() {
    if (bets.empty()) return;
    BetCounter = int(bets.size()) - 1;
    ShowBet();
}

void SlotController::UpdateBalanceDisplay(double newBalance) {
    ui->wins.UpdateBalance(newBalance);
    if (!ui->CheckBalance(CurrentBet)) ui->TogglePopup(*ui->LBPopup_Object, true);
}

void SlotController::ApplyFocusState(bool focus) { audio->SetMuteAll(!focus); }

void SlotController::OnApplicationFocus(bool focused) {
    // Otherwise the sound follows focus by itself.
    if (audio->Focus() == FocusRule::ReportedByGame) ApplyFocusState(focused);
}

// The reels

std::array<int, 3> SlotController::ReadRow(const Json& message) const {
    const Json& row = message["matrix"][0];
    Expect(row.IsArray() && row.Size() >= 3, "three symbols in the first row");
    std::array<int, 3> values{};
    for (int reel = 0; reel < 3; reel++) {
        const std::optional<int> value = ParseInt(row[reel].AsString());
        Expect(value && *value >= 0 && *value < int(Slot_Sprites.size()) && *value != reelOptions.blankSprite,
               "a symbol with a picture");
        values[reel] = *value;
    }
    return values;
}

void SlotController::InitializeTweening(int index) {
    Reel& reel = reels.at(index);
    reel.tween.Kill();
    strips.FillStrip(reel, Slot_Sprites);
    reel.strip->SetY(0);
    reel.tween = Tweens::MoveY(*reel.strip, float(-tweenHeight), reelOptions.cycleSeconds)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, Loop::Restart);
}

Routine SlotController::StopTweening(int index) {
    Reel& reel = reels.at(index);
    // The running cycle ends first.
    if (!IsTurboOn) co_await strips.WaitCycleEnd(reel);
    ui->Scene().hud.StopSpin_Button->GetNode().SetActive(false);
    reel.tween.Kill();
    reel.strip->SetY(0);
    reel.tween = Tweens::MoveY(*reel.strip, -reelOptions.stopTarget, reelOptions.stopSeconds).SetEase(Ease::OutQuad);
    if (!StopSpinToggle) co_await reel.tween;
    audio->PlayWLAudio("dot");
}

void SlotController::KillAllTweens() {
    for (Reel& reel : reels) {
        reel.tween.Kill(true);
        reel.strip->SetY(-reelOptions.stopTarget);
    }
}

void SlotController::PopulateAnimationSprites(int reel, int value) {
    Reel& target = reels.at(reel);
    target.stopAnim->textureArray.clear();
    if (value >= 0 && value < int(Slot_Sprites.size())) target.stop->SetSprite(Slot_Sprites[value]);
}

void SlotController::PopulateNormalSpin() {
    for (int index = 0; index < int(reels.size()); index++) {
        const int value = outcome.values[index];
        PopulateAnimationSprites(index, value);
        Reel& reel = reels[index];
        const bool blank = value == 0;
        for (const Ref<Image>& extra : reel.extras) {
            extra->GetNode().SetActive(blank);
            if (blank)
                extra->SetSprite(Slot_Sprites.at(Random::Range(reelOptions.firstPartial, reelOptions.lastPartial + 1)));
        }
        if (blank) reel.stop->SetSprite(Slot_Sprites.at(reelOptions.blankSprite));
        strips.SetStopSprite(reel, reel.stop->GetSprite());
    }
}

void SlotController::StartNormalAnimation() {
    if (outcome.winAmount <= 0) return;
    ui->resetWinColor();
    for (int index = 0; index < int(reels.size()); index++) {
        if (!reels[index].stopAnim->textureArray.empty()) reels[index].stopAnim->StartAnimation();
        if (outcome.values[index] != 0) ui->AddWinColor(index);
    }
    Redline->StartAnimation();
    if (Redline2) Redline2->StartAnimation();
}

void SlotController::StartborderAnimation() {
    int first = -1;
    for (int index = 0; index < int(reels.size()) && first < 0; index++)
        if (outcome.values[index] >= 1 && outcome.values[index] <= 4) first = index;
    const auto start = [this](int index) {
        reels[index].border->GetNode().SetActive(true);
        reels[index].border->StartAnimation();
    };
    if (first < 0) start(int(reels.size()) - 1);
    else
        for (int index = first; index < int(reels.size()); index++) start(index);
}

void SlotController::ResetAllAnims() {
    for (Reel& reel : reels) {
        reel.stopAnim->StopAnimation();
        reel.border->StopAnimation();
        reel.border->GetNode().SetActive(false);
    }
    Redline->StopAnimation();
    if (Redline2) Redline2->StopAnimation();
}

// The spin

void SlotController::StartSpin() {
    // Behind the disconnection popup no spin starts, whatever reaches the controls.
    if (session->IsLost()) return;
    tweenroutine.Stop();
    tweenroutine = StartRoutine(SpinOrFail());
}

Routine SlotController::SpinOrFail() {
    co_await GuardRound(TweenRoutine(), [this](const RoundFailure&) {
        // A result that cannot be used ends the round with the server's balance and stops auto spin.
        KillAllTweens();
        for (Reel& reel : reels) reel.silver->SetActive(false);
        audio->StopWLAaudio();
        ui->Scene().hud.StopSpin_Button->GetNode().SetActive(false);
        ui->wins.UpdateBalance(session->ServerBalance());
        isThirdRowLocked = false;
        StopSpinToggle = false;
        AfterFailedRound();
        IsSpinning = false;
        if (IsAutoSpin) StopAutoSpin();
        else {
            ui->controls.ToggleButtonGrp(true);
            ui->StopAutoSpin();
        }
    });
}

void SlotController::TellUnreadRound() {
    ui->wins.UpdateBalance(session->ServerBalance());
    // A lost link leads out as it is, and the relaunch reads the server's balance.
    if (!session->IsLost()) ui->ShowMessage(std::string(unreadRoundTitle), std::string(unreadRoundText));
}

Routine SlotController::TweenRoutine() {
    const Hud& hud = ui->Scene().hud;
    ui->wins.ResetWinText();
    ResetForSpin();
    // A locked respin takes no stake, so a short balance does not refuse it.
    if (!isThirdRowLocked && !ui->CheckBalance(CurrentBet)) {
        ui->TogglePopup(*ui->LBPopup_Object, true);
        StopAutoSpin();
        ui->controls.ToggleButtonGrp(true);
        co_return;
    }
    if (!IsTurboOn && !IsAutoSpin) hud.StopSpin_Button->GetNode().SetActive(true);
    IsSpinning = true;
    ResetAllAnims();
    ui->resetWinColor();
    if (!isThirdRowLocked) ui->wins.UpdateTweenBalance(CurrentBet);

    const int movable = isThirdRowLocked ? 2 : 3;
    for (int index = 0; index < movable; index++) {
        InitializeTweening(index);
        co_await Wait(0.1);
        reels[index].silver->SetActive(true);
    }
    audio->PlayWLAudio("spin");
    hasResult = false;
    co_await HoldIfLost();
    // The server may have booked a spin whose answer came but could not be read.
    BalanceDoubt& doubt = *ui->Scene().doubt;
    ResultData = co_await doubt.Watch(
        session->Request<Json>("SPIN", {{"betIndex", BetCounter}, {"decision", ""}}, {.ids = {"ResultData"}}));
    outcome = doubt.Reading(ResultData, [this](const Json& answer) { return ReadResult(answer); });
    hasResult = true;
    PopulateNormalSpin();

    if (IsTurboOn) co_await Wait(0.1);
    else
        for (int frame = 0; frame < 10 && !StopSpinToggle; frame++) co_await NextFrame();
    for (int index = 0; index < movable; index++) {
        co_await StopTweening(index);
        reels[index].silver->SetActive(false);
    }

    if (outcome.winAmount > 0) co_await PresentWinFrame();
    StopSpinToggle = false;
    if (outcome.winAmount > 0) audio->PlayWLAudio("win");
    if (reels[movable - 1].tween.IsActive()) co_await reels[movable - 1].tween;
    KillAllTweens();
    if (outcome.locked) PlayLock();

    co_await WinPresentation();
    if (outcome.startsBonus) {
        co_await Wait(options.bonusStartWait);
        isBonusdone = false;
        switchtoBonusGame(false);
        co_await WaitUntil([this] { return isBonusdone; });
        co_await Wait(1);
        co_await Wait(1);
    }
    isThirdRowLocked = outcome.hasPayload && outcome.locked;
    if (!IsAutoSpin && !isThirdRowLocked) {
        ui->controls.ToggleButtonGrp(true);
        hud.AutoSpin_Button->GetNode().SetActive(true);
        hud.AutoSpinStop_Button->GetNode().SetActive(false);
    }
    IsSpinning = false;
    if (isThirdRowLocked) StartSpin();
}

Routine SlotController::WinPresentation() {
    // Read as each count begins: a balance pushed while a popup waits is newer than the result's.
    const auto balance = [this] { return session->ServerBalance(); };
    if (outcome.hasPayload && outcome.winAmount > 0) {
        StartNormalAnimation();
        StartborderAnimation();
        if (!ReachesMultiple(outcome.winAmount, 5, CurrentBet)) {
            ui->ToggleWinPopup(true, std::nearbyint(outcome.winAmount * 100) / 100, SimpleWin);
            co_await Wait(options.popupWait);
            co_await ui->wins.UpdateWinnings(balance(), outcome.winAmount, BigWin);
            ui->ToggleWinPopup(false, 0, 0);
        } else {
            co_await ui->wins.UpdateWinnings(balance(), outcome.winAmount, BigWin);
        }
    } else {
        ui->wins.ResetWinText();
        ui->wins.UpdateBalance(balance());
    }
    if (outcome.isJackpot) {
        ui->ToggleWinPopup(true, std::nearbyint(outcome.winAmount * 10000) / 10000, SimpleWin);
        co_await Wait(options.popupWait);
        co_await ui->wins.UpdateWinnings(balance(), outcome.winAmount, BigWin);
        ui->ToggleWinPopup(false, 0, 0);
    }
}

// A spin whose link was given up as its reels started asks for nothing: its reels turn on behind the popup.
Routine SlotController::HoldIfLost() {
    if (session->IsLost()) co_await WaitUntil([] { return false; });
}

// Auto spin

void SlotController::AutoSpin(int spins) {
    if (IsAutoSpin || session->IsLost()) return;
    IsAutoSpin = true;
    AutoSpinRoutineHandle.Stop();
    AutoSpinRoutineHandle = StartRoutine(AutoSpinRoutine(spins));
}

Routine SlotController::AutoSpinRoutine(int remaining) {
    while (IsAutoSpin && remaining > 0) {
        StartSpin();
        remaining--;
        ui->controls.updateAutoCount(remaining);
        co_await NextFrame();
        co_await WaitWhile([this] { return IsSpinning; });
    }
    if (!std::exchange(IsAutoSpin, false)) co_return;
    ui->controls.ToggleButtonGrp(true);
    ui->StopAutoSpin();
}

void SlotController::StopAutoSpin() {
    if (!IsAutoSpin) return;
    IsAutoSpin = false;
    StartRoutine(StopAutoSpinRoutine());
}

Routine SlotController::StopAutoSpinRoutine() {
    co_await WaitWhile([this] { return IsSpinning; });
    AutoSpinRoutineHandle.Stop();
    // However the run ended, the controls come back with the auto-spin buttons.
    ui->controls.ToggleButtonGrp(true);
    ui->StopAutoSpin();
}

// The bonus

void SlotController::OpenBonus() {
    audio->PlayWLAudio("bonusStart");
    ui->bonus.MoveToBonus();
    count = 0;
}

void SlotController::switchtoBonusGame(bool isBonus) {
    if (!isBonus) OpenBonus();
    ui->bonus.setallBonusfalse();
    count++;
    StretchText(fmt::format("{} OF 5 OFFER", count));
    MarkOffer(isBonus);
}

void SlotController::StretchText(const std::string& value) {
    Label& title = *ui->Scene().BonusCenterText;
    title.SetText(value);
    Node& node = title.GetNode();
    stretchTween.Kill();
    node.SetScale(1);
    stretchTween = Tweens::Sequence(node)
                       .Append(Tweens::Scale(node, Vec2(1.3f, 0.8f), 0.15f).SetEase(Ease::OutExpo))
                       .Append(Tweens::Scale(node, Vec2(1), 0.15f).SetEase(Ease::OutBounce));
}

void SlotController::OfferShown() {
    if (count == 5) {
        lastBonus = StartRoutine(LastBonus());
        return;
    }
    ui->bonus.AllowDecision();
    ui->bonus.BonusButtonToggle(true);
}

Routine SlotController::LastBonus() {
    ui->bonus.BonusButtonToggle(false);
    co_await Wait(2);
    AccumulateBonus("ACCEPT");
    ui->bonus.ScaleEffect();
}

void SlotController::AccumulateBonus(const std::string& type) {
    awaitingBonusResult = true;
    RestartRoutine(decision, GuardRound(Decide(type), [this](const RoundFailure& failure) {
                       // The offer stands as it was: the buttons take a decision again, the fifth is taken again.
                       awaitingBonusResult = false;
                       OfferShown();
                       // A decision that the server may have booked, whose answer could not be read, is told.
                       if (failure.unread) ui->Scene().doubt->Begin(failure.message);
                   }));
}

// A bonus result goes on with the bonus through its message; this waits for an answer that says no or cannot be read,
// with the id of a bonus result or of a spin's.
Routine SlotController::Decide(std::string type) {
    co_await session->Request<Json>("BONUS_DECISION", {{"betIndex", 0}, {"decision", type}},
                                    {.ids = {"BonusResult", "ResultData"}});
}

void SlotController::Bonusover() {
    ui->bonus.BonusButtonToggle(false);
    bonusEnd = StartRoutine(BonusEnd());
}

} // namespace Kit::Row
