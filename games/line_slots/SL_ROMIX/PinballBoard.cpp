#include "PinballBoard.h"

#include "kit/popups/UnreadRound.h"

namespace Platform::Games::SL_ROMIX {
namespace {

constexpr float scrollDistance = 1080;
constexpr float scrollDuration = 1;
constexpr float fadeDuration = 0.4f;
constexpr float startPromptFadeDuration = 0.4f;
constexpr float startButtonPulseScale = 1.1f;
constexpr float startButtonPulseDuration = 0.7f;
constexpr float bonusWinOverlayHold = 2;
constexpr float chaseStepInterval = 0.1f;
constexpr float ufoChaseDuration = 1.5f;
constexpr int outerMarbleLeadCount = 3;
constexpr float perCircleLightDuration = 0.05f;
constexpr float perCircleLightDurationInner = 0.1f;
constexpr int outerTrailMax = 2;
constexpr float marbleLandHold = 0.5f;
constexpr int prizeFlashCount = 4;
constexpr float prizeFlashHalfCycle = 0.15f;
constexpr float endHoldDuration = 1.5f;

/// Tall enough that the bar along the bottom stands clear of the rim.
const Vec2 boardSize{1500, 940};
/// Where the ball leaves the outer lane for the inner routes: the top right of the board.
const Vec2 laneEnd{470, 330};

/// The UFOs: nine targets over the middle of the board.
const std::array<Vec2, 9> ufoPlaces{Vec2{-420, 170}, {-150, 230}, {120, 170},   {-520, -80}, {-260, 0},
                                    {0, -60},        {260, 0},    {-330, -250}, {90, -250}};
constexpr int chuteCount = 5;

Image& Lamp(Node& parent, std::string name, Vec2 at) {
    return Picture(parent, std::move(name), {.at = at, .size = {60, 60}, .sprite = "lamp-dark"});
}

/// Rounds halves to the even neighbour, as the trail's width does.
int RoundHalfEven(float value) { return int(std::nearbyint(value)); }

} // namespace

PinballBoard& PinballBoard::Build(Node& features, Node& gameContent, Node& baseGameUI, Session& session,
                                  GameAudio& audio, UIManager& ui) {
    Node& holder = Group(features, "Pinball");
    PinballBoard& board = holder.Add<PinballBoard>(session, audio, ui);
    board.gameContent = gameContent;
    board.baseGameUI = baseGameUI;
    baseGameUI.GetOrAdd<CanvasGroup>();
    // The board comes down with a night sky of its own, which covers the base game's bar while it plays.
    // It fills the screen, so that the way out on it stands where the slot's own does in any shape of window.
    Node& special = Group(holder, "PinballBoard", {Anchor::Fill, {0, scrollDistance}});
    // Beyond the window on every side, however tall it is.
    Panel(special, "Sky",
          {.anchor = Anchor::Fill, .size = {600, 600}, .fill = Rgb(0x07031c, 0.9f), .blocksInput = true});
    Node& back = Group(special, "BonusDecorations", {Anchor::Fill});
    Node& table = Group(special, "Table", {Anchor::Center, {0, 0}, boardSize});
    board.pinballSpecialUI = special;
    board.BuildBoard(table);
    board.BuildDecorations(back, Group(table, "BonusFrontDecorations", {Anchor::Fill}));
    board.BuildOverlay(table);
    // Over the start and the total too, where the slot's own way out stands: the player can always leave, once the
    // quit popup has asked.
    ui.AddBonusExit(special);
    special.SetActive(false);
    return board;
}

PinballBoard::PinballBoard(Session& session, GameAudio& audio, UIManager& ui)
    : session(session), audio(audio), ui(ui) {}

void PinballBoard::BuildBoard(Node& board) {
    Picture(board, "Felt", {.anchor = Anchor::Fill, .sprite = "board", .fit = Fit::Stretch});
    Node& shade = Panel(board, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0, 0.0f), .blocksInput = true});
    (void)shade;

    // The outer lane: from the launcher at the bottom left, up the left side and along the top.
    for (int index = 0; index < 16; ++index) {
        const Vec2 at = index < 7 ? Vec2{-680, -330 + float(index) * 100} : Vec2{-620 + float(index - 7) * 136, 370};
        outerPath.emplace_back(Lamp(board, fmt::format("Lane{}", index), at));
    }
    for (int index = 0; index < int(ufoPlaces.size()); ++index) {
        const Vec2 place = ufoPlaces[index];
        Node& node = Group(board, fmt::format("Ufo{}", index), {Anchor::Center, place, {200, 170}});
        Ufo ufo{.node = node};
        ufo.group = node.Add<CanvasGroup>();
        ufo.image = Picture(node, "Saucer", {.at = {0, 20}, .size = {170, 130}, .sprite = "ufo-dim"});
        Node& plate = Panel(node, "Plate",
                            {.at = {0, -58},
                             .size = {170, 50},
                             .fill = Rgb(0x120a36, 0.85f),
                             .radius = 25,
                             .border = Rgb(0x8f7cff),
                             .borderWidth = 3});
        ufo.prizeAmount = Title(plate, "Prize", {.size = {150, 40}, .fontSize = 32});
        Node& badge = Panel(node, "PlusShot", {.at = {74, 66}, .size = {70, 44}, .fill = Rgb(0xff4fd8), .radius = 22});
        Title(badge, "Text", {.size = {60, 34}, .text = "+1", .fontSize = 28});
        ufo.plusShotLabel = badge;
        // Two routes to each UFO from the end of the lane, each over lamps of its own; the middle lamp of each is a
        // bounce peg.
        for (const float bend : {-70.0f, 70.0f}) {
            BallRoute route;
            for (int step = 1; step <= 3; ++step) {
                const float t = float(step) / 4;
                const Vec2 at = laneEnd + (place - laneEnd) * t + Vec2{bend * std::sin(t * 3.14159f), 0};
                Image& lamp = Lamp(board, fmt::format("Route{}_{}_{}", index, bend < 0 ? 0 : 1, step), at);
                route.circles.emplace_back(lamp);
                if (step == 2) bouncePegCircles.emplace_back(lamp);
            }
            ufo.routes.push_back(std::move(route));
        }
        ufos.push_back(std::move(ufo));
    }
    // The chute at the right, marble 0 at the bottom; the ball comes in from the top.
    Node& chute = Group(board, "Chute", {Anchor::Center, {595, -20}, {150, 640}});
    for (int index = 0; index < chuteCount; ++index) {
        Node& node =
            Group(chute, fmt::format("Marble{}", index), {Anchor::Center, {0, -240 + index * 120.0f}, {140, 110}});
        Marble marble{.image = Picture(node, "Ball", {.at = {-28, 0}, .size = {76, 76}, .sprite = "marble-dark"})};
        marble.boardImage = Picture(chute, fmt::format("Rail{}", index),
                                    {.at = {-66, -240 + index * 120.0f}, .size = {16, 96}, .sprite = "rail-dark"});
        marble.group = node.Add<CanvasGroup>();
        marble.prizeAmount = Title(node, "Prize", {.at = {40, 0}, .size = {90, 40}, .fontSize = 28});
        marbles.push_back(marble);
    }
    for (const float bend : {-40.0f, 40.0f}) {
        BallRoute route;
        for (int step = 1; step <= 2; ++step)
            route.circles.emplace_back(Lamp(board, fmt::format("ChuteRoute{}_{}", bend < 0 ? 0 : 1, step),
                                            laneEnd + Vec2{40.0f * step, -30.0f * step + bend * 0.3f}));
        marbleApproachRoutes.push_back(std::move(route));
    }
    // The chase of the intro: each step lights a UFO and its neighbour across the board.
    for (int step = 0; step < int(ufos.size()); ++step) ufoChaseSteps.push_back({step, (step + 4) % int(ufos.size())});

    // The bar along the bottom: shots, total bet, bonus win and the shoot button.
    Node& bar = Panel(board, "Bar", {.at = {-40, -388}, .size = {1160, 76}, .fill = Rgb(0x0d0828, 0.9f), .radius = 38});
    shotsAmount = Readout(bar, "Shots", {.at = {-430, 0}, .size = {200, 70}, .caption = "SHOTS"});
    totalBetAmount = Readout(bar, "TotalBet", {.at = {-180, 0}, .size = {220, 70}, .caption = "TOTAL BET"});
    bonusWinAmount = Readout(bar, "BonusWin", {.at = {100, 0}, .size = {260, 70}, .caption = "BONUS WIN"});
    shootButton = TextButton(
        bar, "Shoot", {.at = {420, 0}, .size = {240, 70}, .text = "SHOOT", .style = ButtonStyle::Main(Rgb(0xff4fd8))});
    shootButton->onClick.Add(this, &PinballBoard::OnShootPressed);
}

void PinballBoard::BuildOverlay(Node& board) {
    Node& group = Group(board, "BonusStart");
    group.Add<CanvasGroup>();
    Panel(group, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0x05021a, 0.72f), .radius = 60, .blocksInput = true});
    Node& triggered = Group(group, "Triggered");
    Picture(triggered, "Title", {.at = {0, 120}, .size = {820, 260}, .sprite = "bonus-title"});
    Text(triggered, "Hint",
         {.at = {0, -40}, .size = {900, 50}, .text = "Fire the ball at the UFOs and the chute", .fontSize = 36});
    bonusTriggeredText = triggered;
    Node& total = Group(group, "Total");
    Picture(total, "Title", {.at = {0, 130}, .size = {700, 220}, .sprite = "total-title"});
    bonusWinTotalAmount =
        SpriteDigits(Title(total, "Amount", {.at = {0, -60}, .size = {900, 140}, .fontSize = 120}), "digits");
    bonusWinTotal = total;
    bonusStartButton =
        TextButton(group, "Start",
                   {.at = {0, -210}, .size = {320, 100}, .text = "START", .style = ButtonStyle::Main(Rgb(0xff4fd8))});
    bonusStartButton->onClick.Add(this, [this] { _startPressed = true; });
    startPulse = bonusStartButton->GetNode().Add<Pulse>();
    bonusStartGroup = group;
    group.SetActive(false);
}

Routine PinballBoard::Play(BonusStart start, PinballConfig pinball) {
    if (_featureActive) co_return;
    bonus = start;
    config = std::move(pinball);
    _shotsRemaining = start.shots;
    // The total of a bonus that fires no shot is nothing.
    _totalBonusWin = 0;
    _featureActive = true;
    _shotInFlight = false;
    ended = false;

    audio->Play("bonusMusic");
    ShowLabels();
    RandomizeUfoAssignments();
    RefreshPrizeLabels();
    for (const Ufo& ufo : ufos) ufo.plusShotLabel->SetActive(ufo.isSpecial);
    ClearAllLights();
    shootButton->SetInteractable(false);
    co_await TransitionToBonus();
    co_await ShowBonusOverlayAndWait(false, 0);
    co_await UfoChaseRoutine();
    co_await LightOuterPath(false);
    // A bonus without a shot has nothing to wait for.
    if (_shotsRemaining <= 0) co_await EndBonus();
    else shootButton->SetInteractable(true);
    co_await WaitUntil([this] { return ended; });
}

void PinballBoard::ShowLabels() {
    shotsAmount->SetText(std::to_string(_shotsRemaining));
    bonusWinAmount->SetText(FormatNumber(_totalBonusWin, "F2"));
    totalBetAmount->SetText(FormatNumber(bonus.totalBet, "F2"));
}

void PinballBoard::RandomizeUfoAssignments() {
    const int specials = int(config.specialPrizes.size());
    const int normals = int(config.prizes.size());
    if (int(ufos.size()) < specials + normals) {
        Log::Warning("[PinballBonus] {0} UFOs wired, but config needs {1} normal + {2} special.", ufos.size(), normals,
                     specials);
        return;
    }
    std::vector<int> order(ufos.size());
    std::iota(order.begin(), order.end(), 0);
    Random::Shuffle(order);
    for (int position = 0; position < int(order.size()); ++position) {
        Ufo& ufo = ufos[order[position]];
        ufo.isSpecial = position < specials;
        ufo.prizeIndex = position < specials ? position : position < specials + normals ? position - specials : -1;
    }
}

// The labels are the line bet times the prizes.
void PinballBoard::RefreshPrizeLabels() {
    for (Ufo& ufo : ufos) {
        if (ufo.prizeIndex < 0) {
            ufo.prizeAmount->SetText("");
            continue;
        }
        if (ufo.isSpecial && ufo.prizeIndex < int(config.specialPrizes.size()))
            ufo.prizeAmount->SetText(FormatNumber(bonus.lineBet * config.specialPrizes[ufo.prizeIndex].prize, "F2"));
        else if (!ufo.isSpecial && ufo.prizeIndex < int(config.prizes.size()))
            ufo.prizeAmount->SetText(FormatNumber(bonus.lineBet * config.prizes[ufo.prizeIndex], "F2"));
    }
    for (int index = 0; index < int(marbles.size()); ++index)
        marbles[index].prizeAmount->SetText(index < int(config.chutePrizes.size())
                                                ? FormatNumber(bonus.lineBet * config.chutePrizes[index], "F2")
                                                : "");
}

void PinballBoard::ClearAllLights() {
    ClearLight();
    for (int index = 0; index < int(outerPath.size()); ++index) SetOuterLight(index, false);
    for (const auto& route : marbleApproachRoutes)
        for (const auto& circle : route.circles) circle->SetSprite("lamp-dark");
    for (Ufo& ufo : ufos) {
        ufo.group->alpha = 1;
        ufo.image->SetSprite("ufo-dim");
        for (const auto& route : ufo.routes)
            for (const auto& circle : route.circles) circle->SetSprite("lamp-dark");
    }
    for (Marble& marble : marbles) {
        marble.group->alpha = 1;
        LightMarble(marble, false);
    }
}

void PinballBoard::SetAllUfos(bool lit) {
    for (Ufo& ufo : ufos) ufo.image->SetSprite(lit ? "ufo-lit" : "ufo-dim");
}

void PinballBoard::LightMarble(Marble& marble, bool lit) {
    marble.image->SetSprite(lit ? "marble-lit" : "marble-dark");
    marble.boardImage->SetSprite(lit ? marble.boardLitSprite : marble.boardUnlitSprite);
}

// Two pop bumpers at the sides of the table, whole between it and the edges of a 16:9 window; a neon rim and sparks
// over its edge, which take no press.
void PinballBoard::BuildDecorations(Node& back, Node& front) {
    Picture(back, "Bumper", {.at = {-853, 320}, .size = {184, 184}, .sprite = "bumper-pink"});
    Picture(back, "SecondBumper", {.at = {853, -320}, .size = {168, 168}, .sprite = "bumper-teal"});
    Picture(front, "Rim", {.anchor = Anchor::Fill, .sprite = "board-rim", .fit = Fit::Stretch});
    bonusDecorations = back.Add<CanvasGroup>();
    bonusFrontDecorations = front.Add<CanvasGroup>();
}

Tween PinballBoard::FadeDecorations(float to) {
    Tweens::Fade(*bonusFrontDecorations, to, fadeDuration);
    return Tweens::Fade(*bonusDecorations, to, fadeDuration);
}

void PinballBoard::SetOuterLight(int index, bool lit) {
    if (index < 0 || index >= int(outerPath.size())) return;
    if (index < outerMarbleLeadCount) outerPath[index]->SetSprite(lit ? "marble-lit" : "marble-dark");
    else outerPath[index]->SetSprite(lit ? "lamp-lit" : "lamp-dark");
}

// The base game's controls fade and let go of the pointer, the reels and the board scroll together, and the board's
// lights come up: 1.8 s.
Routine PinballBoard::TransitionToBonus() {
    Node& board = *pinballSpecialUI;
    board.SetActive(true);
    board.SetLocalPosition({0, scrollDistance});
    bonusDecorations->alpha = bonusFrontDecorations->alpha = 0;
    CanvasGroup& controls = baseGameUI->GetOrAdd<CanvasGroup>();
    co_await Tweens::Fade(controls, 0, fadeDuration);
    controls.interactable = controls.blocksRaycasts = false;
    Tweens::MoveY(*gameContent, -scrollDistance, scrollDuration).SetEase(Ease::InOutCubic);
    co_await Tweens::MoveY(board, 0, scrollDuration).SetEase(Ease::InOutCubic);
    for (CanvasGroup* group : {bonusDecorations.Get(), bonusFrontDecorations.Get()})
        group->interactable = group->blocksRaycasts = true;
    co_await FadeDecorations(1);
}

// The same way back, in reverse: 1.8 s.
Routine PinballBoard::TransitionFromBonus() {
    Node& board = *pinballSpecialUI;
    co_await FadeDecorations(0);
    for (CanvasGroup* group : {bonusDecorations.Get(), bonusFrontDecorations.Get()})
        group->interactable = group->blocksRaycasts = false;
    Tweens::MoveY(*gameContent, 0, scrollDuration).SetEase(Ease::InOutCubic);
    co_await Tweens::MoveY(board, scrollDistance, scrollDuration).SetEase(Ease::InOutCubic);
    CanvasGroup& controls = baseGameUI->GetOrAdd<CanvasGroup>();
    controls.interactable = controls.blocksRaycasts = true;
    co_await Tweens::Fade(controls, 1, fadeDuration);
    board.SetActive(false);
}

// The start waits for the press however long it takes; the total goes by itself.
Routine PinballBoard::ShowBonusOverlayAndWait(bool total, float autoDismissHold) {
    bonusTriggeredText->SetActive(!total);
    bonusWinTotal->SetActive(total);
    bonusStartButton->GetNode().SetActive(!total);
    _startPressed = false;
    Node& group = *bonusStartGroup;
    CanvasGroup& fade = *group.Get<CanvasGroup>();
    fade.alpha = 0;
    group.SetActive(true);
    co_await Tweens::Fade(fade, 1, startPromptFadeDuration);
    if (autoDismissHold > 0) {
        co_await Wait(autoDismissHold);
    } else {
        startPulse->StartPulse(startButtonPulseScale, startButtonPulseDuration, Ease::InOutSine);
        co_await WaitUntil([this] { return _startPressed; });
        startPulse->StopPulse();
    }
    group.SetActive(false);
}

Routine PinballBoard::UfoChaseRoutine() {
    float elapsed = 0;
    int step = 0;
    while (elapsed < ufoChaseDuration) {
        SetAllUfos(false);
        for (const int lit : ufoChaseSteps.at(step)) ufos.at(lit).image->SetSprite("ufo-lit");
        step = (step + 1) % int(ufoChaseSteps.size());
        co_await Wait(chaseStepInterval);
        elapsed += chaseStepInterval;
    }
    SetAllUfos(true);
}

// A trail that narrows as it runs: from the launcher to the end of the lane, or back at the end of the intro.
Routine PinballBoard::LightOuterPath(bool forward) {
    const int count = int(outerPath.size());
    for (int step = 0; step < count; ++step) {
        const int index = forward ? step : count - 1 - step;
        const float f = count < 2 ? 1.0f : float(step) / float(count - 1);
        const int width = RoundHalfEven((1 - f) * float(outerTrailMax));
        for (int light = 0; light < count; ++light) SetOuterLight(light, std::abs(light - index) <= width);
        co_await Wait(perCircleLightDuration);
    }
    if (forward && count > 0) _litCircle = outerPath.back();
}

void PinballBoard::OnShootPressed() {
    if (!_featureActive || _shotInFlight || _shotsRemaining <= 0) return;
    audio->Play("shoot");
    // An answer that cannot be used ends the bonus at once, with the total it had.
    StartRoutine(GuardRound(ShootRoutine(), [this](const RoundFailure&) {
        _shotInFlight = false;
        StartRoutine(EndBonus());
    }));
}

Routine PinballBoard::ShootRoutine() {
    _shotInFlight = true;
    shootButton->SetInteractable(false);
    // The server may have booked a shot whose answer came but could not be read: the slot tells of it.
    const Json answer = co_await BalanceDoubt::Of(*session)->Watch(
        session->Request<Json>("BONUS", JsonCodec<Data>::Write({.betIndex = bonus.betIndex}), {.ids = {"ResultData"}}));
    Expect(!answer["payload"].IsNull(), "payload");
    const ShotPayload shot = ReadMessage<ShotPayload>(answer["payload"]);
    co_await AnimateShot(shot);
    _shotsRemaining = shot.bonusState.shotsRemaining;
    _totalBonusWin = shot.bonusState.totalBonusWin;
    ShowLabels();
    _shotInFlight = false;
    // A bonus that is not over but has no shot left could go no further: it ends as if it were over.
    if (shot.isOver || _shotsRemaining <= 0) co_await EndBonus();
    else shootButton->SetInteractable(true);
}

Routine PinballBoard::AnimateShot(const ShotPayload& shot) {
    co_await LightOuterPath(true);
    audio->Play("ballEntered");
    if (shot.isChute) {
        co_await LightSequence(marbleApproachRoutes.empty() ? nullptr : &Random::Pick(marbleApproachRoutes));
        ClearLight();
        for (int index = int(marbles.size()) - 1; index > shot.selectedIndex; --index) {
            LightMarble(marbles[index], true);
            co_await Wait(perCircleLightDurationInner);
            LightMarble(marbles[index], false);
        }
        if (shot.selectedIndex < 0 || shot.selectedIndex >= int(marbles.size())) {
            Log::Warning("[PinballBonus] Chute shot for marble index {0}, but no such marble is wired.",
                         shot.selectedIndex);
            co_return;
        }
        Marble& marble = marbles[shot.selectedIndex];
        LightMarble(marble, true);
        co_await FlashPrize(marble.group.Get());
        co_await Wait(marbleLandHold);
        co_return;
    }
    const auto found = std::ranges::find_if(
        ufos, [&](const Ufo& ufo) { return ufo.isSpecial == shot.isSpecial && ufo.prizeIndex == shot.selectedIndex; });
    if (found == ufos.end()) {
        ClearLight();
        Log::Warning("[PinballBonus] No UFO wired for isSpecial={0}, selectedIndex={1}.",
                     shot.isSpecial ? "True" : "False", shot.selectedIndex);
        co_return;
    }
    co_await LightSequence(found->routes.empty() ? nullptr : &Random::Pick(found->routes));
    ClearLight();
    SetAllUfos(false);
    found->image->SetSprite("ufo-lit");
    co_await FlashPrize(found->group.Get());
    SetAllUfos(true);
    ClearLight();
}

Routine PinballBoard::LightSequence(const BallRoute* route) {
    if (!route) co_return;
    for (const Ref<Image>& circle : route->circles) {
        if (!circle) continue;
        MoveLightTo(*circle);
        co_await Wait(perCircleLightDurationInner);
    }
}

void PinballBoard::MoveLightTo(Image& circle) {
    if (_litCircle && _litCircle.Get() != &circle) {
        const auto lane = std::ranges::find(outerPath, _litCircle);
        if (lane != outerPath.end()) SetOuterLight(int(lane - outerPath.begin()), false);
        else _litCircle->SetSprite("lamp-dark");
    }
    circle.SetSprite("lamp-lit");
    _litCircle = circle;
    if (std::ranges::find(bouncePegCircles, Ref(circle)) != bouncePegCircles.end()) audio->Play("ballHitting");
}

void PinballBoard::ClearLight() {
    if (_litCircle) {
        const auto lane = std::ranges::find(outerPath, _litCircle);
        if (lane != outerPath.end()) SetOuterLight(int(lane - outerPath.begin()), false);
        else _litCircle->SetSprite("lamp-dark");
    }
    _litCircle = {};
}

Routine PinballBoard::FlashPrize(CanvasGroup* group) {
    if (!group) co_return;
    audio->Play("hitAmount");
    group->alpha = 1;
    for (int flash = 0; flash < prizeFlashCount; ++flash) {
        group->alpha = 0;
        co_await Wait(prizeFlashHalfCycle);
        group->alpha = 1;
        co_await Wait(prizeFlashHalfCycle);
    }
    audio->Play("hitSuccess");
}

Routine PinballBoard::EndBonus() {
    shootButton->SetInteractable(false);
    co_await Wait(endHoldDuration);
    audio->Play("sting");
    bonusWinTotalAmount.SetText(FormatNumber(_totalBonusWin, "F2"));
    co_await ShowBonusOverlayAndWait(true, bonusWinOverlayHold);
    bonusStartButton->GetNode().SetActive(true);
    co_await TransitionFromBonus();
    audio->Stop("bonusMusic");
    _featureActive = false;
    ended = true;
}

} // namespace Platform::Games::SL_ROMIX
