/*
 * Runs the hold and win round, from its trigger until the base grid is handed back. StartBonus
 * drives it: the intro, then one respin after another until none are left or a grand comes, then
 * the closing popup and HandBack. Within a respin the order matters: the strips turn, the reply is
 * written into them, they land, slides fly to the new moons and boosts, the new queue is merged,
 * and the held overlays are refreshed. `snapshotSlideQueue` and `slideQueueConsumedCount` together
 * tell which prize the front slide carries, and `isSlideFinished` hands control back from a
 * slide's own routine.
 */
#include "BonusManger.h"

#include "kit/slot_manager/SpriteAmounts.h"
#include "kit/slot_manager/StripWindow.h"
#include "kit/slot_manager/UIManager.h"
#include "kit/widgets/GroupAlpha.h"
#include "kit/widgets/ImageAnimation.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_ZEXA {
namespace {

// The pitch of the grid. Wells, windows and masks are 12 smaller each way, 218 by 168, which
// leaves a gap of 12 between neighbours.
const Vec2 bonusCell{230, 180};
/// A cell's strip passes its window endlessly, from its rest down by two pictures, and starts over; it comes to rest
/// from above, its result settling into the window.
Managed::StripWindowOptions CellStrip(const std::string& suffix) {
    // Distances along the strip belong together: two fillers at a pitch of 200 make the 400 of
    // `rest` and `loopFrom`. A change to the pitch or to the number of fillers has to change those
    // as well, or the strip no longer rests on its result.
    return {.size = bonusCell - Vec2(12),
            .fillersAbove = 2,
            .pitch = 200,
            .picture = {150, 150},
            .sprite = "bonus-blank",
            .rest = 400,
            .loopFrom = 400,
            .loopTo = 0,
            .loopDuration = 0.8f,
            .loopEase = Ease::Flash,
            .settleFrom = 700,
            .settleDuration = 0.5f,
            .settleEase = Ease::OutSine,
            .resultName = [suffix](int) { return "Result" + suffix; },
            .fillerName = [](int index) { return fmt::format("Strip{}", index + 1); }};
}
constexpr float slideFlight = 0.6f;

Vec2 CellCentre(int reel, int row) {
    // Centres the grid on the panel, with row 0 at the top. With five reels and three rows, reel 0
    // of row 0 stands at (-460, 180) and reel 2 of row 1 at (0, 0).
    return bonusCell * Vec2(float(reel) - (ReelCount - 1) / 2.0f, (RowCount - 1) / 2.0f - float(row));
}

std::string SymbolSprite(int id) { return fmt::format("symbol/{}", id); }

} // namespace

// BuildSide writes into the animation manager, so `parts` must already hold it when the panels are
// built.
BonusManger::BonusManger(Node& board, Node& layer, Parts chosen) : parts(std::move(chosen)) {
    bonusSlotPanel = Group(board, "BonusSlotPanel");
    BuildGrid(*bonusSlotPanel);
    bonusSlotPanel->SetActive(false);
    BuildSide(layer);
    BuildIntro(layer);
}

void BonusManger::BuildGrid(Node& panel) {
    Panel(panel, "BonusSlotPlate",
          {.size = bonusCell * Vec2(ReelCount, RowCount) + Vec2(30),
           .fill = Gradient::Vertical(Rgb(0x1a0f3d, 0.92f), Rgb(0x0b0a24, 0.95f)),
           .radius = 24.0f,
           .border = Gradient(Rgb(0x9b5cff)),
           .glow = Rgb(0x9b5cff)});
    bonusSlotBG = Picture(
        panel, "BonusSlotBG",
        {.size = bonusCell * Vec2(ReelCount, RowCount) + Vec2(90), .sprite = "bonus-bg", .blend = Blend::Additive});
    // The cells are stored row by row, each row from left to right. StartBonus lands them in this
    // order and then waits for the last one.
    for (int row = 0; row < RowCount; ++row)
        for (int reel = 0; reel < ReelCount; ++reel) {
            const Vec2 at = CellCentre(reel, row);
            const std::string suffix = fmt::format("{}{}", row, reel);
            Panel(panel, "Well" + suffix,
                  {.at = at, .size = bonusCell - Vec2(12), .fill = Gradient(Rgb(0x2a1f5e, 0.6f)), .radius = 18.0f});
            BonusCell cell;
            // The strip turns behind the well's window; at rest its result stands in the window.
            cell.strip = Managed::StripWindow::Build(panel, "Window" + suffix, at, CellStrip(suffix));
            cell.result = cell.strip->Result(0);
            // The value is a child of the result picture and so travels with the strip, while the
            // overlay below stands on the panel. A held symbol therefore stays in place while the
            // strip behind it turns.
            cell.value = Managed::AmountLabel(cell.result->GetNode(), "Value", {0, -46}, {190, 54});
            Image& overlay = Picture(panel, "Held" + suffix,
                                     {.at = at, .size = {160, 160}, .sprite = SymbolSprite(YellowMoonSymbolId)});
            cell.overlay = overlay;
            cell.overlayLabel =
                Picture(overlay.GetNode(), "Tier", {.at = {0, -50}, .size = {170, 70}, .sprite = "label-plain"});
            cell.overlayValue = Managed::AmountLabel(overlay.GetNode(), "Value", {0, -46}, {190, 54});
            overlay.GetNode().SetActive(false);
            // Dims a cell once its value is on its way to the counter. It is built after the
            // overlay so that it darkens the held symbol too.
            cell.mask = Panel(panel, "Mask" + suffix,
                              {.at = at,
                               .size = bonusCell - Vec2(12),
                               .fill = Gradient(Color::Black.WithAlpha(0.6f)),
                               .radius = 18.0f});
            cell.mask->SetActive(false);
            cell.boostMark =
                Picture(panel, "BonusBoost" + suffix, {.at = at, .size = {200, 200}, .sprite = "boost-mark"});
            cell.boostMark->GetNode().SetActive(false);
            cells.push_back(std::move(cell));
        }
    slideAnimationObject =
        Picture(panel, "SlideAnimationObject", {.size = {260, 260}, .sprite = "blast", .blend = Blend::Additive});
    slideAnimationObject->GetNode().SetActive(false);
}

void BonusManger::BuildSide(Node& layer) {
    // The lamps and the collect counter stand on one side, the stack of slides on the other, each whole between the
    // grid and the window's edge.
    Node& right = layer.AddChild("BonusRight", {.at = {sideCounterX, 40}});
    spinIndicatorObject = Group(right, "SpinIndicatorObject", {.at = {0, 200}, .size = {330, 130}});
    Panel(*spinIndicatorObject, "Plate",
          {.size = {330, 130},
           .fill = Gradient(Rgb(0x120b30, 0.85f)),
           .radius = 40.0f,
           .border = Gradient(Rgb(0x9b5cff))});
    spinIndicatorGlowObject =
        Picture(*spinIndicatorObject, "SpinIndicatorGlowObject",
                {.size = {420, 220}, .sprite = "fx/glow", .color = Rgb(0xffdf6a, 0.5f), .blend = Blend::Additive})
            .GetNode();
    spinIndicatorGlowObject->SetActive(false);
    // The offset centres three lamps: they stand at -100, 0 and 100.
    for (int index = 0; index < lampCount; ++index) {
        Image& lampImage = Picture(*spinIndicatorObject, fmt::format("Lamp{}", index),
                                   {.at = {float(index - 1) * 100, 0}, .size = {90, 90}, .sprite = "lamp-off"});
        // A lamp keeps the last frame of its run and so stays out, until LampOn plays the same
        // frames backwards.
        ImageAnimation& frames = ImageAnimation::Of(lampImage);
        frames.textureArray = Assets::GetSequence("lamp-out");
        frames.doLoopAnimation = false;
        frames.holdAtLastFrame = true;
        Node& lamp = lampImage.GetNode();
        // This must remain the lamp's first child, because InitializeBonusUI, LampOut and LampOn
        // all reach it as `Child(0)`.
        Node& lit = Picture(lamp, "Lit", {.size = {90, 90}, .sprite = "lamp-on"}).GetNode();
        SetGroupAlpha(lit, 1);
        spinIndicators.emplace_back(lamp);
    }
    spinIndicatorAnimationObject =
        Picture(*spinIndicatorObject, "SpinIndicatorAnimationObject",
                {.size = {460, 260}, .sprite = "fx/rays", .color = Rgb(0xffdf6a), .blend = Blend::Additive});
    spinIndicatorAnimationObject->GetNode().SetActive(false);
    spinIndicatorObject->SetActive(false);

    Node& counter = Group(right, "MultiplierPanel", {.at = {0, -60}, .size = {330, 190}});
    Panel(counter, "Plate",
          {.size = {330, 190},
           .fill = Gradient(Rgb(0x1f0f48, 0.9f)),
           .radius = 36.0f,
           .border = Gradient(Rgb(0xffd76a)),
           .glow = Rgb(0x9b5cff)});
    Picture(counter, "Frames", {.size = {sideCounterFrameWidth, sideCounterFrameHeight}, .sprite = "counter-glow"});
    Title(counter, "Caption",
          {.at = {0, 50}, .size = {300, 50}, .text = "COLLECT", .fontSize = 44, .color = Rgb(0xffd76a)});
    // The collect counter stands here but is counted by the animation manager, which gets its
    // label, blast and panel from these lines. Its collect routines use the panel without a test.
    parts.animationManager->multiplierText = Managed::AmountLabel(counter, "MultiplierText", {0, -26}, {290, 76});
    parts.animationManager->bonusBoostAnimationObject =
        AnimationManager::CounterBlast(counter, "BonusBoostAnimationObject");
    parts.animationManager->multiplierPanel = counter;
    counter.SetActive(false);

    Node& left = layer.AddChild("BonusLeft", {.at = {-800, 40}});
    slideParentObject = Group(left, "SlideParentObject", {.size = {260, 640}});
    // The front slide's glow as it leaves: at its place, and behind the stack, so that the prizes still waiting read
    // through it.
    firstSlideOverlayAnimation = Picture(
        left, "FirstSlideOverlayAnimation",
        {.at = PlaceOf(0), .size = {420, 280}, .sprite = "fx/glow", .color = Rgb(0xffd76a), .blend = Blend::Additive});
    firstSlideOverlayAnimation->GetNode().SetAsFirstSibling();
    firstSlideOverlayAnimation->GetNode().SetActive(false);
    // A slide in flight moves to this parent, out of the stack whose sibling order it would
    // otherwise still be part of.
    slideAnimationParent = Group(layer, "SlideAnimationParent");
}

void BonusManger::BuildIntro(Node& layer) {
    Node& figures = layer.AddChild("BonusIntro");
    moonImage = Picture(figures, "MoonImage", {.size = {700, 700}, .sprite = "big-moon"}).GetNode();
    leftTree = Picture(figures, "LeftTree", {.size = {520, 520}, .sprite = "tree"}).GetNode();
    rightTree = Picture(figures, "RightTree", {.size = {520, 520}, .sprite = "tree"}).GetNode();
    wolfImage = Picture(figures, "WolfImage", {.size = {620, 620}, .sprite = "wolf"}).GetNode();
    for (const Ref<Node>& figure : {moonImage, leftTree, rightTree, wolfImage}) {
        SetGroupAlpha(*figure, 0);
        figure->SetActive(false);
    }

    bonusIntroPage = Panel(layer, "BonusIntroPage",
                           {.anchor = Anchor::Fill, .fill = Gradient(Rgb(0x0b0a24, 0.78f)), .blocksInput = true});
    Node& page = bonusIntroPage->AddChild("Content");
    transitionAnimationObject = CelebrationRays(page, {.name = "TransitionAnimationObject",
                                                       .at = {0, 230},
                                                       .size = 900,
                                                       .color = Rgb(0x9b5cff),
                                                       .degreesPerSecond = 0,
                                                       .blend = Blend::Additive});
    Picture(page, "Title", {.at = {0, 230}, .size = {760, 380}, .sprite = "hold-title"});
    boostSymbol = Picture(page, "BoostSymbol", {.at = {-470, 230}, .size = {200, 200}, .sprite = "symbol/10"});
    Text(page, "Info",
         {.at = {0, 10},
          .size = {1000, 110},
          .text = "Moons stay where they land. Every new moon or boost takes the next prize of the slides, "
                  "and sets the respins back to three.",
          .wrap = true});
    timerText =
        Title(page, "TimerText", {.at = {0, -150}, .size = {200, 150}, .fontSize = 140, .color = Rgb(0xffd76a)});
    Button& skip = TextButton(page, "TimerSkipButton", {.at = {0, -320}, .size = {300, 96}, .text = "START"});
    // The skip is silent: it only ends the countdown at its next second.
    skip.onClick.Add(this, [this] { timerSkipped = true; });
    bonusIntroPage->SetActive(false);
}

// Takes the result that triggered the bonus and returns the last one received, so the caller sees
// the final payload and balance. With no respins in the trigger the loop is passed over, and the
// closing animation runs straight away.
Task<BonusResult> BonusManger::StartBonus(BonusResult trigger) {
    RoutineHandle intro = StartRoutine(BonusIntroAnimation());
    // The grid is swapped in 3 s into the intro: the figures have finished arriving by 2.2 s, and
    // the page opens at 4.2 s. The intro runs as its own routine so that both can go on together,
    // and is awaited afterwards.
    co_await Wait(3);
    InitializeBonusUI(trigger);
    co_await intro;
    co_await Wait(1);

    // Moved only now, because InitializeBonusUI still needed the trigger's payload.
    BonusResult result = std::move(trigger);
    currentSpinCount = result.payload.state.respinsLeft;
    while (result.payload.state.respinsLeft >= 1) {
        // Held cells turn as well; their overlays cover it.
        for (BonusCell& cell : cells) InitializeTweening(cell);
        // `currentSpinCount` is the number of lit lamps. With 3 lit, lamp 2 goes out and 2 remain,
        // before the server has answered.
        if (currentSpinCount > 0) {
            LampOut(std::min(currentSpinCount, lampCount) - 1);
            --currentSpinCount;
            co_await Wait(0.5);
        }
        result = co_await parts.respin();

        const Payload& payload = result.payload;
        // The matrix is read as rows of reels, and only as far as both it and the grid reach, so a
        // short or ragged reply leaves the remaining cells as they were.
        for (int row = 0; row < std::ssize(result.matrix) && row < RowCount; ++row)
            for (int reel = 0; reel < std::ssize(result.matrix[row]) && reel < ReelCount; ++reel) {
                const std::string& entry = result.matrix[row][reel];
                BonusCell& cell = CellAt(reel, row);
                if (entry == "Blank") {
                    cell.result->SetSprite(Assets::GetSprite("bonus-blank"));
                } else if (const std::optional<int> id = ParseInt(entry); id && *id >= 0 && *id <= ScatterSymbolId) {
                    // The old amount is cleared together with the new picture, which is why
                    // amounts are written only after this loop. An entry that is neither "Blank"
                    // nor a known id changes nothing.
                    cell.result->SetSprite(Assets::GetSprite(SymbolSprite(*id)));
                    cell.value->SetText("");
                }
            }
        if (payload.bs_count > 0)
            for (const B& label : payload.bs)
                if (Has(label.reel, label.position))
                    CellAt(label.reel, label.position).value->SetText(Managed::ToSpriteString(label.value, "F2"));
        // One frame between the cells makes them land as a ripple rather than all at once.
        for (BonusCell& cell : cells) {
            StopTweening(cell);
            co_await NextFrame();
        }
        parts.client.audio->Play("ReelHit");
        const int spinsAfter = payload.state.respinsLeft;
        co_await Wait(1);
        // The server's count is higher only when the respins were set back. With 2 lamps lit and 3
        // respins left, lamp 2 is lit again; with 2 left nothing happens, as the lamp went out
        // before the respin.
        if (currentSpinCount < spinsAfter) {
            spinIndicatorGlowObject->SetActive(true);
            for (int index = currentSpinCount; index < spinsAfter && index < lampCount; ++index) {
                StartRoutine(LampOn(index));
                co_await Wait(0.6);
            }
            currentSpinCount = spinsAfter;
            spinIndicatorGlowObject->SetActive(false);
        }
        // The last cell was stopped last, so once its strip has settled the others have too.
        if (!cells.empty()) co_await cells.back().strip->Motion();

        // The slides go first, as they use up entries of the old queue and move the consumed count
        // on. The new queue is then laid in from that count; merged earlier, it would overwrite
        // prizes that are still to be handed out.
        co_await FortuneSlideAnimation(result);
        if (payload.state.fortuneSlideQueue) MergeQueue(*payload.state.fortuneSlideQueue);
        RefreshLockedSymbols(payload);
        if (payload.is_boost) co_await BonusBoostSequence(payload);
        // A grand ends the round at once, even with respins left, and its popup takes the place of
        // the wolf and the collect.
        if (payload.is_grand) break;
    }

    if (result.payload.is_grand) {
        co_await parts.winPopupAnimation->ShowBonusWinPopup(result.payload.grand_win, true);
    } else {
        co_await parts.animationManager->BonusWolfAnimation();
        co_await MultiplierAnimation(result.payload);
    }
    HandBack(result.balance);
    co_return result;
}

Routine BonusManger::BonusIntroAnimation() {
    timerSkipped = false;
    Node& mainBG = *parts.mainBG;
    moonImage->SetPosition({540, 1000});
    wolfImage->SetPosition({46, -100});
    leftTree->SetPosition({-900, 100});
    rightTree->SetPosition({900, 100});
    moonImage->SetScale(0.6f);
    wolfImage->SetScale(0.8f);
    for (const Ref<Node>& figure : {moonImage, leftTree, rightTree, wolfImage}) {
        SetGroupAlpha(*figure, 0);
        figure->SetActive(true);
    }
    parts.client.audio->Play("WolfAppear");
    // The forest of the day slides away under the bonus night.
    parts.bonusBG->SetActive(true);
    Tweens::MoveY(mainBG, -1080, 2.2f).SetEase(Ease::InOutSine);
    co_await Wait(0.8);
    const std::array<std::pair<Ref<Node>, Vec2>, 4> finals{
        {{moonImage, {380, 240}}, {wolfImage, {0, -60}}, {leftTree, {-640, -120}}, {rightTree, {640, -120}}}};
    for (const auto& [figure, to] : finals) {
        Tweens::Fade(*figure, 1, 1.2f).SetEase(Ease::InOutSine);
        Tweens::Move(*figure, to, 1.2f).SetEase(Ease::InOutSine);
    }
    Tweens::Scale(*moonImage, 1, 1.2f).SetEase(Ease::OutCubic);
    Tweens::Scale(*wolfImage, 1, 1.2f).SetEase(Ease::OutCubic);
    co_await Wait(1.4);
    // This callback may be left empty by the owner.
    if (parts.hideFreeSpins) parts.hideFreeSpins();
    co_await Wait(2);

    bonusIntroPage->SetActive(true);
    SetGroupAlpha(*bonusIntroPage, 0);
    Tweens::Fade(*bonusIntroPage, 1, 1).SetEase(Ease::InOutSine);
    PlayOn(*boostSymbol, "boost-loop", {}, true);
    PlayOn(*transitionAnimationObject, "intro-rays", {}, true);
    // Counts 5, 4, 3, 2, 1, 0, a second each, so the page stays for about 6 s. A skip is noticed
    // at the end of the running second.
    for (int count = 5; count >= 0 && !timerSkipped; --count) {
        timerText->SetText(std::to_string(count));
        co_await Wait(1);
    }
    co_await Tweens::Fade(*bonusIntroPage, 0, 0.5f).SetEase(Ease::InOutSine);
    co_await Wait(0.1);

    parts.client.audio->Play("bonusMusic");
    // The background has slid down by 1080. It is put back to its origin while hidden, so HandBack
    // only has to switch it on.
    Tweens::Kill(mainBG);
    mainBG.SetPosition({0, 0});
    mainBG.SetActive(false);
    for (const Ref<Node>& figure : {moonImage, leftTree, rightTree, wolfImage}) {
        Tweens::Kill(*figure);
        figure->SetActive(false);
    }
    bonusIntroPage->SetActive(false);
}

// Swaps the base grid for the bonus grid. The overlays of the symbols that triggered the bonus are
// set before the panel shows, and the collect counter stays hidden until something is collected.
void BonusManger::InitializeBonusUI(const BonusResult& trigger) {
    RefreshLockedSymbols(trigger.payload);
    parts.normalSlotPanel->SetActive(false);
    parts.moonMeter->SetActive(false);
    bonusSlotPanel->SetActive(true);
    parts.animationManager->multiplierPanel->SetActive(false);
    spinIndicatorObject->SetActive(true);
    // Without a queue the stack stays empty, and FortuneSlideAnimation then leaves the landed
    // symbols as they are.
    InitializeSlide(trigger.payload.state.fortuneSlideQueue.value_or(std::vector<std::string>{}));
    BlankFill();
    PlayOn(*bonusSlotBG, "bonus-bg", {}, true);
    // The lamps may still be dark, or part way through a fade, from an earlier bonus. Ending the
    // tweens first keeps an old fade from dimming them again.
    for (const Ref<Node>& lamp : spinIndicators) {
        lamp->SetActive(true);
        Node& lit = lamp->Child(0);
        Tweens::Kill(lit);
        lit.SetScale(1);
        SetGroupAlpha(lit, 1);
    }
    for (BonusCell& cell : cells) cell.mask->SetActive(false);
}

void BonusManger::BlankFill() {
    const Sprite blank = Assets::GetSprite("bonus-blank");
    // Clears only what lies in the strips; the held symbols are on overlays and remain.
    for (BonusCell& cell : cells) {
        for (const Ref<Image>& image : cell.strip->Fillers()) image->SetSprite(blank);
        cell.result->SetSprite(blank);
        cell.value->SetText("");
    }
}

void BonusManger::InitializeTweening(BonusCell& cell) { cell.strip->Turn(); }

void BonusManger::StopTweening(BonusCell& cell) { cell.strip->Land(); }

// A lamp plays its frames as it goes out, and the same backwards as it is lit again.
void BonusManger::LampOut(int index) {
    if (index < 0 || index >= std::ssize(spinIndicators)) return;
    Node& lamp = *spinIndicators[std::size_t(index)];
    lamp.Require<ImageAnimation>().StartAnimation();
    Node& lit = lamp.Child(0);
    // A lamp can be put out while it is still being lit, so the running tweens are ended before
    // the new fade, and LampOn does the same the other way round.
    Tweens::Kill(lit);
    Tweens::Fade(lit, 0, 0.5f).SetDelay(0.2f).SetEase(Ease::InOutSine);
}

Routine BonusManger::LampOn(int index) {
    if (index < 0 || index >= std::ssize(spinIndicators)) co_return;
    Node& lamp = *spinIndicators[std::size_t(index)];
    Node& lit = lamp.Child(0);
    Tweens::Kill(lit);
    lit.SetScale(2.5f);
    SetGroupAlpha(lit, 0);
    lamp.Require<ImageAnimation>().StartReverseAnimation();
    Tweens::Scale(lit, 1, 0.5f).SetEase(Ease::InOutSine);
    co_await Tweens::Fade(lit, 1, 0.2f).SetEase(Ease::InOutSine);
}

// Switches overlays on but never off: a cell that has dropped out of the list keeps its overlay
// until BonusBoostSequence or HandBack hides it.
void BonusManger::RefreshLockedSymbols(const Payload& payload) {
    for (const LockedSymbol& held : payload.state.lockedSymbols) {
        if (!Has(held.reel, held.position)) continue;
        BonusCell& cell = CellAt(held.reel, held.position);
        Image& overlay = *cell.overlay;
        overlay.SetColor(Color::White);
        // A prize named BOOST shows the boost without a figure, as one of a tier shows its label.
        const bool namedBoost = held.isJackpot && TierSprite("slide", held.jackpotName, true) == "slide-boost";
        overlay.SetSprite(
            Assets::GetSprite(SymbolSprite(held.isBoost || namedBoost ? BoostSymbolId : YellowMoonSymbolId)));
        overlay.GetNode().SetActive(true);
        // Every held cell shows its label; a tier puts its own picture on it.
        cell.overlayLabel->GetNode().SetActive(true);
        // An empty name means that the prize has no label of its own, and the cell shows its
        // figure instead. A tier's picture replaces the figure, so the text is cleared then.
        const std::string tier = held.isJackpot ? TierSprite("label", held.jackpotName, false) : "";
        if (!tier.empty()) {
            cell.overlayLabel->SetSprite(Assets::GetSprite(tier));
            cell.overlayValue->SetText("");
        } else if (namedBoost) {
            cell.overlayValue->SetText("");
        } else {
            cell.overlayValue->SetText(Managed::ToSpriteString(held.value, "F2"));
        }
    }
}

// A boost gathers every other held value into the counter, which the boost popup then shows.
Routine BonusManger::BonusBoostSequence(const Payload& payload) {
    AnimationManager& animations = *parts.animationManager;
    // The marks light up one after another, 0.3 s apart, before the counter appears.
    for (const BoostPosition& position : payload.boost_positions) {
        if (!Has(position.reel, position.position)) continue;
        Image& mark = *CellAt(position.reel, position.position).boostMark;
        mark.SetSprite(Assets::GetSprite("boost-mark-lit"));
        mark.GetNode().SetActive(true);
        co_await Wait(0.3);
    }
    animations.multiplierPanel->SetActive(true);
    PlayOn(animations.multiplierPanel->Find("Frames")->Require<Image>(), "counter-glow", {}, true);
    // The trails add to whatever the label shows, so it has to start from zero.
    animations.multiplierText->SetText(Managed::ToSpriteString(0.0, "F3"));

    for (const BoostPosition& position : payload.boost_positions) {
        if (!Has(position.reel, position.position)) continue;
        BonusCell& cell = CellAt(position.reel, position.position);
        // The boost goes into the counter and leaves a blank well behind it.
        cell.result->SetSprite(Assets::GetSprite("bonus-blank"));
        cell.overlay->GetNode().SetActive(false);
        cell.overlayValue->SetText("");
    }
    for (const LockedSymbol& held : payload.state.lockedSymbols) {
        // Boosts have no trail of their own. The routine waits for each of the others, so the
        // values arrive one by one and no two counts run on the label together.
        if (held.isBoost || !Has(held.reel, held.position)) continue;
        BonusCell& cell = CellAt(held.reel, held.position);
        cell.mask->SetActive(true);
        parts.client.audio->Play("LightSound");
        co_await animations.StartMultiplierAnimation(cell.overlay->GetNode(), held.value);
    }
    // The popup gets the sum as the counter shows it, read back from the label and not from the
    // payload.
    co_await parts.winPopupAnimation->ShowBoostWinPopup(Managed::FromSpriteString(animations.multiplierText->GetText()),
                                                        false);

    Log::Info("Resetting Bonus Boost Animation");
    animations.multiplierPanel->SetActive(false);
    // The round goes on after a boost, so the dimming and the marks are undone here, and the mark
    // gets its unlit picture back for the next time.
    for (BonusCell& cell : cells) {
        cell.mask->SetActive(false);
        cell.boostMark->GetNode().SetActive(false);
        cell.boostMark->SetSprite(Assets::GetSprite("boost-mark"));
    }
    parts.trails->ResetTrail();
}

// The final collect. Unlike BonusBoostSequence it sends every held value inside the grid, boosts
// included, and leaves the masks and the counter as they are, because HandBack clears them right
// after.
Routine BonusManger::MultiplierAnimation(const Payload& payload) {
    AnimationManager& animations = *parts.animationManager;
    animations.multiplierPanel->SetActive(true);
    PlayOn(animations.multiplierPanel->Find("Frames")->Require<Image>(), "counter-glow", {}, true);
    animations.multiplierText->SetText(Managed::ToSpriteString(0.0, "F3"));
    for (const LockedSymbol& held : payload.state.lockedSymbols) {
        if (!Has(held.reel, held.position)) continue;
        BonusCell& cell = CellAt(held.reel, held.position);
        cell.mask->SetActive(true);
        parts.client.audio->Play("LightSound");
        co_await animations.StartMultiplierAnimation(cell.overlay->GetNode(), held.value);
    }
    const double total = Managed::FromSpriteString(animations.multiplierText->GetText());
    co_await parts.winPopupAnimation->ShowBonusWinPopup(total);
}

// Undoes what the round has switched on, so that the next bonus starts from a clean grid. The
// overlays have to be hidden here, since RefreshLockedSymbols would not hide them.
void BonusManger::HandBack(double balance) {
    for (const Ref<Node>& slide : currentSlideObjects)
        if (slide) slide->Destroy();
    currentSlideObjects.clear();
    for (BonusCell& cell : cells) {
        cell.strip->Rest();
        cell.overlay->GetNode().SetActive(false);
        cell.overlayValue->SetText("");
        cell.mask->SetActive(false);
        cell.boostMark->GetNode().SetActive(false);
    }
    parts.trails->ResetTrail();
    bonusSlotPanel->SetActive(false);
    parts.normalSlotPanel->SetActive(true);
    parts.moonMeter->SetActive(true);
    parts.animationManager->multiplierPanel->SetActive(false);
    spinIndicatorObject->SetActive(false);
    for (const Ref<Node>& lamp : spinIndicators) lamp->Require<ImageAnimation>().StopAnimation();
    parts.bonusBG->SetActive(false);
    parts.mainBG->SetActive(true);
    // Sets the figure directly, replacing whatever the popups have added to it on the way with the
    // balance of the last result.
    parts.client.ui->currentBalance = balance;
}

// The prize slides

// A column beside the grid; the front slide is the one nearest the grid.
Vec2 BonusManger::PlaceOf(int place) const { return {0, -250 + float(place) * 125}; }

// Past either end of the queue the entry is empty, so a slide can join the back of the stack even
// when no prize is known for it yet.
std::string BonusManger::EntryAt(int entry) const {
    return entry >= 0 && entry < std::ssize(snapshotSlideQueue) ? snapshotSlideQueue[std::size_t(entry)] : "";
}

void BonusManger::InitializeSlide(const std::vector<std::string>& queue) {
    for (const Ref<Node>& slide : currentSlideObjects)
        if (slide) slide->Destroy();
    currentSlideObjects.clear();
    snapshotSlideQueue = queue;
    // Has to be 0 before the slides are made, as CreateSlide works out each slide's prize from it.
    slideQueueConsumedCount = 0;
    for (int place = 0; place < std::min<int>(int(queue.size()), placeCount); ++place)
        currentSlideObjects.emplace_back(CreateSlide(place));
}

Node& BonusManger::CreateSlide(int place) {
    Image& image =
        Picture(*slideParentObject, "Slide", {.at = PlaceOf(place), .size = {240, 150}, .sprite = "slide-plain"});
    Node& slide = image.GetNode();
    // Slides are made from front to back, and each new one goes behind those already there. With
    // the steps of 125 and 0.1, place 0 stands at -250 in full size and place 2 at 0 with scale
    // 0.8.
    slide.SetAsFirstSibling();
    slide.SetScale(std::max(0.0f, 1 - 0.1f * float(place)));
    Managed::AmountLabel(slide, "Value", {40, -4}, {140, 60});
    ConfigureSlide(slide, place, slideQueueConsumedCount + place);
    return slide;
}

void BonusManger::ConfigureSlide(Node& slide, int, int entry) {
    const std::string text = EntryAt(entry);
    // A prize with a picture of its own shows only that; any other entry is written as an amount
    // on the plain slide.
    const std::string sprite = TierSprite("slide", text, true);
    slide.Require<Image>().SetSprite(Assets::GetSprite(sprite.empty() ? "slide-plain" : sprite));
    Label& value = *slide.Find("Value")->Get<Label>();
    value.SetText(sprite.empty() ? Managed::ToSpriteString(std::string_view(text)) : "");
}

void BonusManger::RefreshSlideSprites() {
    for (int place = 0; place < std::ssize(currentSlideObjects); ++place)
        if (currentSlideObjects[std::size_t(place)])
            ConfigureSlide(*currentSlideObjects[std::size_t(place)], place, slideQueueConsumedCount + place);
}

// The queue received starts at the next unused prize, so it is laid over the snapshot from the
// consumed count on. With 5 entries and 2 consumed, a queue of 4 replaces entries 2, 3 and 4 and
// appends one. Used entries stay, so that the indices do not shift.
void BonusManger::MergeQueue(const std::vector<std::string>& queue) {
    for (std::size_t index = 0; index < queue.size(); ++index) {
        const std::size_t at = std::size_t(slideQueueConsumedCount) + index;
        if (at < snapshotSlideQueue.size()) snapshotSlideQueue[at] = queue[index];
        else snapshotSlideQueue.push_back(queue[index]);
    }
    RefreshSlideSprites();
}

// The front slide flies to every purple moon or boost that landed, reel by reel and top down; the cell turns as it
// comes, and takes its prize when it lands.
Routine BonusManger::FortuneSlideAnimation(const BonusResult& result) {
    bool isSpinIndicatorAnimationdone = false;
    for (int reel = 0; reel < ReelCount; ++reel)
        for (int row = 0; row < RowCount; ++row) {
            if (row >= std::ssize(result.matrix) || reel >= std::ssize(result.matrix[row])) continue;
            // Entries that are no number, such as "Blank", give an empty id and are passed over.
            const std::optional<int> id = ParseInt(result.matrix[row][reel]);
            if (!id || (*id != PurpleMoonSymbolId && *id != BoostSymbolId)) continue;
            if (currentSlideObjects.empty() || !currentSlideObjects.front()) continue;
            // The burst over the lamps plays once per respin, for the first symbol that takes a
            // slide.
            if (!std::exchange(isSpinIndicatorAnimationdone, true))
                PlayOn(*spinIndicatorAnimationObject, "indicator-burst", {}, false).deactivatesWhenDone = true;
            co_await Wait(0.4);

            Ref<Node> slide = currentSlideObjects.front();
            // The slide leaves the list before its flight, so the others already count from the
            // new front when SlideMoveAnimation moves them up.
            currentSlideObjects.erase(currentSlideObjects.begin());
            // Cleared before the flight starts and set at the end of SlideMoveAnimation. Only one
            // slide is under way at a time, so a single flag is enough.
            isSlideFinished = false;
            PlayOn(*firstSlideOverlayAnimation, "slide-leave", {}, false).deactivatesWhenDone = true;
            const Vec2 from = slide->WorldPosition();
            slide->SetParent(*slideAnimationParent);
            slide->SetAsLastSibling();
            // Read before the flight ends, because SlideMoveAnimation then raises the consumed
            // count and the same index would name the next prize.
            const std::string entry = EntryAt(slideQueueConsumedCount);
            const std::string sprite = TierSprite("slide", entry, true);
            const std::string text = sprite.empty() ? entry : "";
            BonusCell& cell = CellAt(reel, row);
            const Vec2 to = cell.strip->GetNode().WorldPosition();
            const Vec2 span = to - from;

            co_await Wait(0.1);
            Log::Info("Start Playing");
            // The slide flies in an arc whose middle point lies 220 above the midpoint of the way.
            // Landing starts the routine that closes up the stack.
            Tweens::MoveAlongWorld(*slide, {from, from + span * 0.5f + Vec2(0, 220), to}, slideFlight)
                .SetEase(Ease::InOutSine)
                .OnComplete([this, slide] { StartRoutine(SlideMoveAnimation(slide)); });
            Log::Info("Started Playing....");
            // The cell starts to turn 0.1 s before the slide's flight of 0.6 s is over.
            co_await Wait(0.5);
            if (sprite != "slide-boost") PlayOn(*cell.result, "purple-to-yellow", 25, false);
            else PlayOn(*cell.result, "purple-to-boost", 25, false);
            // Waits until the stack has closed up, so the next symbol finds a settled front slide
            // and a consumed count that includes this prize.
            co_await WaitUntil([this] { return isSlideFinished; });

            cell.result->SetSprite(
                Assets::GetSprite(SymbolSprite(sprite == "slide-boost" ? BoostSymbolId : YellowMoonSymbolId)));
            cell.value->SetText(Managed::ToSpriteString(std::string_view(text)));
            UpdateWinSlotImageFromSlide(reel, row, result.payload);
        }
}

// The stack moves up behind the landed slide, and a new one joins at the back.
Routine BonusManger::SlideMoveAnimation(Ref<Node> slide) {
    if (slide) {
        Node& burst = slideAnimationObject->GetNode();
        burst.SetWorldPosition(slide->WorldPosition());
        PlayOn(*slideAnimationObject, "moon-blast", {}, false).deactivatesWhenDone = true;
    }
    for (int place = 0; place < std::ssize(currentSlideObjects); ++place) {
        Node& waiting = *currentSlideObjects[std::size_t(place)];
        Tweens::Move(waiting, PlaceOf(place), 0.3f).SetEase(Ease::OutQuad);
        Tweens::Scale(waiting, std::max(0.0f, 1 - 0.1f * float(place)), 0.3f).SetEase(Ease::OutQuad);
        // The count does not include the landed slide yet, hence the extra 1: with 0 consumed, the
        // slide now at the front shows entry 1.
        ConfigureSlide(waiting, place, place + slideQueueConsumedCount + 1);
    }
    const int count = int(currentSlideObjects.size());
    if (count < placeCount) {
        // CreateSlide adds the place to the consumed count, so the count is raised for the call
        // and put back. With 0 consumed and 3 slides waiting, the new one gets entry 4, right
        // after their 1, 2 and 3.
        ++slideQueueConsumedCount;
        currentSlideObjects.emplace_back(CreateSlide(count));
        --slideQueueConsumedCount;
    }
    ++slideQueueConsumedCount;
    co_await NextFrame();
    if (slide) slide->Destroy();
    co_await Wait(0.3);
    // Set last, after the 0.3 s in which the stack moves up; this lets FortuneSlideAnimation go
    // on.
    isSlideFinished = true;
}

// The overlay takes the prize just used: its tier, or the held value that the server gave this cell.
void BonusManger::UpdateWinSlotImageFromSlide(int reel, int row, const Payload& payload) {
    // SlideMoveAnimation has counted this prize already, so it lies one back: with 3 consumed it
    // is entry 2.
    const std::string entry = EntryAt(slideQueueConsumedCount - 1);
    const bool isBoost = TierSprite("slide", entry, true) == "slide-boost";
    const std::string tier = TierSprite("label", entry, false);
    BonusCell& cell = CellAt(reel, row);
    Image& overlay = *cell.overlay;
    overlay.SetSprite(Assets::GetSprite(SymbolSprite(isBoost ? BoostSymbolId : YellowMoonSymbolId)));
    overlay.GetNode().SetActive(true);
    if (!tier.empty()) {
        cell.overlayLabel->SetSprite(Assets::GetSprite(tier));
        cell.overlayValue->SetText("");
        return;
    }
    // The figure comes from the held symbol at this cell, not from the slide's text. If the
    // payload lists none here, the overlay keeps the text it had.
    const auto held = std::ranges::find_if(payload.state.lockedSymbols, [reel, row](const LockedSymbol& locked) {
        return locked.reel == reel && locked.position == row;
    });
    if (held != payload.state.lockedSymbols.end())
        cell.overlayValue->SetText(isBoost ? "" : Managed::ToSpriteString(held->value, "F2"));
}

} // namespace Platform::Games::SL_ZEXA
