/*
 * Builds the journey's scene once, hidden, and replays it for each train that pays.
 * TryStartTrainJourneyPresentation checks that the scene can play and starts the main routine,
 * which resets the visuals, sets the train rolling and lets the collection routine watch the
 * wagons' positions and drive the counter. Afterwards the actors leave, a copy of the amount flies
 * to the board's label, and the same reset hides the scene again. The routines share the active
 * train, the handle of the running count and a flag telling whether the journey itself darkened
 * the background. BuildJourney must have run before a journey starts.
 */
#include "TrainJourney.h"
#include "TransitionController.h"

// The journey of a train at the end of the respins: it rolls across the screen from left to right, and as each wagon
// passes the win box a line of gold rises into it and the box counts the wagon's amount up.

namespace Platform::Games::SL_YUXI {
namespace {

const Color journeyGold = Color::Parse("#ffd25a").value();
constexpr float trainY = -150;
// Distance between the centres of neighbouring wagons. The bodies are 232 wide, so 18 is left
// between them; a wider body needs a larger pitch.
constexpr float wagonPitch = 250;
constexpr int wagonsPerTrain = 4;
constexpr float trainStartX = -1750;
constexpr Vec2 winBoxAt = {0, 250};

// The name becomes part of the train's node name. The colour must be one that parses, as
// BuildJourney takes its value without testing it.
struct JourneyLook {
    TrainVisualType type;
    std::string_view name;
    std::string_view color;
};

// VerticalPurple has no row here, because BuildJourney gives it the train of HorizontalPurple.
constexpr std::array journeyLooks = {
    JourneyLook{TrainVisualType::Green, "Green", "#1f9d55"},
    JourneyLook{TrainVisualType::HorizontalPurple, "Purple", "#7e3fbf"},
    JourneyLook{TrainVisualType::Red, "Red", "#c0262d"},
    JourneyLook{TrainVisualType::Golden, "Golden", "#d99a06"},
};

} // namespace

// The actors

void PlayTrainJourneyActor(SkeletalGraphic& actor) {
    actor.GetNode().SetActive(true);
    actor.SetFrozen(false);
    if (actor.HasAnimation("enter")) {
        actor.Play("enter", false);
        if (actor.HasAnimation("Ideal")) actor.Queue("Ideal", true);
    } else if (actor.HasAnimation("Ideal")) {
        actor.Play("Ideal", true);
    }
}

Routine PlayTrainJourneyActorJumpAndExit(Component& owner, std::vector<Ref<SkeletalGraphic>> actors, float exitLeadTime,
                                         float exitDistance, std::function<void()> onExit) {
    float jump = 0;
    for (const Ref<SkeletalGraphic>& actor : actors)
        if (actor && actor->GetNode().IsActive() && actor->HasAnimation("Jump")) {
            actor->SetFrozen(false);
            actor->Play("Jump", false);
            jump = std::max(jump, actor->Duration("Jump"));
        }
    // The actors sink out of view as their jump ends.
    const float lead = std::max(exitLeadTime, 0.01f);
    // The sinking can't take longer than the jump. When no actor has a "Jump", jump stays 0, the
    // wait below is passed over and the actors sink at once over the lead time.
    const float exit = std::min(lead, jump > 0 ? jump : exitLeadTime);
    if (jump - exit > 0) co_await WaitRealtime(jump - exit);
    Tween sinking = Tweens::Sequence(&owner).SetRealTime();
    bool moves = false;
    // Actors without a "Jump" sink too; only missing or hidden ones are left out.
    for (const Ref<SkeletalGraphic>& actor : actors) {
        if (!actor || !actor->GetNode().IsActive()) continue;
        Node& node = actor->GetNode();
        // A tween still running on the node would pull against the sinking.
        Tweens::Kill(node);
        sinking.Join(Tweens::MoveY(node, node.Position().y - exitDistance, exit).SetEase(Ease::InQuad));
        moves = true;
    }
    if (moves) {
        // Runs once for the whole group, before the wait, so that a cue played here is heard as
        // the movement begins. With no actor to move it is not called.
        if (onExit) onExit();
        co_await sinking;
    } else {
        sinking.Kill();
        // With nobody to move, the empty sequence is dropped but the time is still spent, which
        // keeps the pace the same for the caller.
        if (exit > 0) co_await WaitRealtime(exit);
    }
}

// Building

void TransitionController::BuildJourney() {
    // Everything made here is kept and reused by later journeys. It is left inactive, and
    // PlayTrainJourneyPresentation switches on what it needs.
    journey = Group(*screen, "TrainJourney", {});
    // The journey plays over a shaded board.
    Backdrop(*journey, "Shade", {.color = Color(0.02f, 0, 0.05f, 0.72f)}).Add<CanvasGroup>();
    rails = Picture(*journey, "Rails", {.at = {0, trainY - 95}, .size = {2400, 90}, .sprite = "rails"}).GetNode();
    for (const JourneyLook& look : journeyLooks) {
        Node& visual = journey->AddChild(fmt::format("JourneyTrain{}", look.name), {.at = {trainStartX, trainY}});
        const Color color = Color::Parse(look.color).value();
        // The start is read back from the node, and each reset returns the train to it.
        JourneyTrain train{.visual = visual, .startPosition = visual.Position()};
        // The engine leads to the right, its wagons behind it, the front one first.
        for (int wagon = 0; wagon < wagonsPerTrain; ++wagon) {
            // Wagon 0 stands at 160, the next ones at -90, -340 and -590. As the train runs to the
            // right, wagon 0 reaches the win box first, which matches the order of the amounts in
            // trainJourney.
            Node& car = visual.AddChild(fmt::format("Wagon{}", wagon), {.at = {160 - float(wagon) * wagonPitch, 0}});
            Panel(car, "Body",
                  {.size = {232, 120}, .fill = color, .radius = 22, .border = journeyGold, .borderWidth = 5});
            Picture(car, "Car", {.at = {0, 30}, .size = {170, 150}, .sprite = "wagon"});
            // A label's index is its wagon's index, and the playing code pairs it with the amount
            // of the same index.
            train.wagonAmounts.emplace_back(
                Title(car, "Winamount",
                      {.at = {0, -18}, .size = {210, 64}, .text = "0", .fontSize = 50, .color = Color::White}));
        }
        Image& engine = Picture(visual, "Engine", {.at = {430, 20}, .size = {300, 280}, .sprite = "train-engine"});
        // The locomotive's picture faces left; this one runs to the right.
        engine.GetNode().SetScale({-1, 1});
        train.animation = ImageAnimation::On(engine, Frames::Named("journey-chug"), true);
        visual.SetActive(false);
        trainJourneyTrains[look.type] = std::move(train);
    }
    // Both keys lead to the same nodes, so the reset passes this train twice and sets the same
    // values again. The line has to stay after the loop, which fills the entry it copies.
    trainJourneyTrains[TrainVisualType::VerticalPurple] = trainJourneyTrains[TrainVisualType::HorizontalPurple];

    trainJourneyWinBox = journey->AddChild("TrainJourneyWinBox", {.at = winBoxAt});
    trainJourneyWinBoxImage = Picture(*trainJourneyWinBox, "Box", {.size = {560, 210}, .sprite = "journey-win-box"});
    // The line hangs under the win box, so its place is counted from there: -250 - 150 + 170 =
    // -230, which is y 20 in the journey. That puts it between the wagons at -150 and the box at
    // 250.
    Image& line = Picture(*trainJourneyWinBox, "LineAnimation",
                          {.at = {0, -winBoxAt.y + trainY + 170}, .size = {150, 420}, .sprite = "gold-beam"});
    trainJourneyLineAnimation = ImageAnimation::On(line, Frames::Named("journey-line"), false);
    line.GetNode().SetActive(false);
    Image& flash = Picture(*trainJourneyWinBox, "BoxAnimations",
                           {.size = {560, 210}, .sprite = "journey-win-box", .blend = Blend::Additive});
    trainJourneyBoxAnimation = ImageAnimation::On(flash, Frames::Named("journey-box"), false);
    flash.GetNode().SetActive(false);
    Title(*trainJourneyWinBox, "Caption",
          {.at = {0, 58}, .size = {420, 50}, .text = "TRAIN WIN", .fontSize = 40, .color = journeyGold});
    trainJourneyWinAmount =
        Title(*trainJourneyWinBox, "Amount",
              {.at = {0, -22}, .size = {480, 110}, .text = "0.00", .fontSize = 96, .color = Color::White});
    trainJourneyWinBox->SetActive(false);

    // These places, and the size of 380 below, hold only until ApplyTrainJourneyActorLayout at the
    // end of this method overwrites them. The order matters, as index 0 takes the first actor's
    // layout and index 1 the second's.
    const std::array<std::pair<std::string_view, Vec2>, 2> actors = {std::pair{"Actor_Miner", Vec2(-640, 170)},
                                                                     std::pair{"Actor_Donkey", Vec2(640, 170)}};
    for (std::size_t index = 0; index < actors.size(); ++index) {
        const auto& [rig, at] = actors[index];
        Image& image = Picture(*journey, fmt::format("JourneyActor{}", index), {.at = at, .size = {380, 380}});
        trainJourneyActors[index] = image.GetNode().Add<SkeletalGraphic>(image);
        trainJourneyActors[index]->SetAsset(std::string(rig));
        image.GetNode().SetActive(false);
    }
    ApplyTrainJourneyActorLayout(false);
    rails->SetActive(false);
    journey->SetActive(false);
}

// Sets place and size outright, with no tween, so it would tear an actor out of its sinking; the
// layout listener in the constructor holds back for that reason.
void TransitionController::ApplyTrainJourneyActorLayout(bool portrait) {
    // Paired with trainJourneyActors by index, so a further actor needs an entry here as well.
    const std::array<std::pair<Vec2, Vec2>, 2> places = {
        portrait ? std::pair(portraitTrainJourneyActorPosition, portraitTrainJourneyActorSize)
                 : std::pair(trainJourneyActorPosition, trainJourneyActorSize),
        portrait ? std::pair(portraitTrainJourneySecondActorPosition, portraitTrainJourneySecondActorSize)
                 : std::pair(trainJourneySecondActorPosition, trainJourneySecondActorSize)};
    for (std::size_t index = 0; index < trainJourneyActors.size(); ++index) {
        if (!trainJourneyActors[index]) continue;
        Node& actor = trainJourneyActors[index]->GetNode();
        actor.SetPosition(places[index].first);
        actor.SetSize(places[index].second);
    }
}

// PlayTrainJourneyCollectionEffect bounds its wait with this. No frames give 0, and the floor of
// 0.01 keeps the division defined at a speed of 0.
float TransitionController::GetImageAnimationDuration(const ImageAnimation& animation) {
    const float frames = float(animation.textureArray.size());
    return frames * (1.0f / 24) * frames / std::max(animation.AnimationSpeed, 0.01f);
}

// The journey

double TransitionController::GetTrainPayout(const TrainPlacement& train) {
    // A payout above 0 wins over the wagons' sum. With a payout of 0 and wagons of 1.5 and 2 the
    // result is 3.5; a sum that is not above 0 gives 0, so callers never get a negative amount.
    if (train.payout > 0) return train.payout;
    const double sum = std::accumulate(train.trainJourney.begin(), train.trainJourney.end(), 0.0);
    return sum > 0 ? sum : 0;
}

// One living label is enough, since the playing code passes over missing ones. The train's own
// amounts are not looked at: a train without any still plays, and its payout is counted over the
// whole ride.
bool TransitionController::CanPlayTrainJourneyPresentation(const TrainPlacement& train) const {
    const auto found = trainJourneyTrains.find(train.type);
    return trainJourneyWinBox && found != trainJourneyTrains.end() && found->second.visual &&
           std::ranges::any_of(found->second.wagonAmounts, [](const Ref<Label>& text) { return bool(text); });
}

// False means that nothing was started and onComplete will not be called, so the caller has to
// carry on by itself. The destination may be null; the amount then fades out with no flight to the
// board.
bool TransitionController::TryStartTrainJourneyPresentation(const TrainPlacement& train, Label* destination,
                                                            Vec2 destinationScale, std::function<void()> onComplete) {
    if (!CanPlayTrainJourneyPresentation(train)) return false;
    RestartRoutine(trainJourneyRoutine,
                   PlayTrainJourneyPresentation(train, destination ? Ref(*destination) : Ref<Label>(), destinationScale,
                                                std::move(onComplete)));
    return true;
}

void TransitionController::ResetTrainJourneyPresentation() {
    // The routines stop before the visuals are reset, or they would go on moving and writing to
    // nodes that have just been put back. A journey ended this way does not reach its onComplete.
    trainJourneyRoutine.Stop();
    trainJourneyCountRoutine.Stop();
    ResetTrainJourneyVisuals();
}

void TransitionController::ShowJourneyAmount(double amount) {
    if (trainJourneyWinAmount) trainJourneyWinAmount->SetText(FormatNumber(std::max(amount, 0.0), "0.00"));
}

// The train is taken by value because the routine runs on long after the caller's own data may
// have gone.
Routine TransitionController::PlayTrainJourneyPresentation(TrainPlacement train, Ref<Label> destination,
                                                           Vec2 destinationScale, std::function<void()> onComplete) {
    // Clears whatever an interrupted journey left behind, so that each run starts from the same
    // state.
    ResetTrainJourneyVisuals();
    const auto found = trainJourneyTrains.find(train.type);
    if (found == trainJourneyTrains.end()) {
        if (onComplete) onComplete();
        co_return;
    }
    // Points into the map and must be set before AnimateTrainJourneyCollections starts, which
    // reads it without a test. The reset clears it.
    activeTrainJourneyTrain = &found->second;
    JourneyTrain& active = *activeTrainJourneyTrain;
    journey->SetActive(true);
    rails->SetActive(true);
    audio->Play("journey-depart");
    const double payout = GetTrainPayout(train);
    for (std::size_t index = 0; index < active.wagonAmounts.size(); ++index) {
        const Ref<Label>& text = active.wagonAmounts[index];
        if (!text) continue;
        // A wagon without an amount rolls along with its label hidden. Amounts of 2 and 5 fill
        // wagons 0 and 1 and hide the labels of wagons 2 and 3.
        const bool carries = index < train.trainJourney.size();
        text->GetNode().SetActive(carries);
        if (carries) text->SetText(FormatNumber(std::max(train.trainJourney[index], 0.0), "0.00"));
    }
    ShowJourneyAmount(0);
    trainJourneyWinAmount->GetNode().SetActive(true);
    trainJourneyWinBoxImage->SetAlpha(1);
    // The background is claimed only if it was off. One that was already on belongs to someone
    // else, and the journey must not switch it off at its end.
    if (!darkBackground->IsActive()) {
        SetDarkBackground(true);
        trainJourneyOwnsDarkBackground = true;
    }
    trainJourneyWinBox->SetActive(true);
    // The reset above has put the actors in their landscape places, so the current layout has to
    // be applied again before they show.
    ApplyTrainJourneyActorLayout(layoutController && layoutController->IsPortrait());
    for (const Ref<SkeletalGraphic>& actor : trainJourneyActors)
        if (actor) PlayTrainJourneyActor(*actor);

    active.animation->StopAnimation();
    active.animation->doLoopAnimation = true;
    // One even run covers both the phase and the exit, so settings of 4 s and 1 s give a ride of 5
    // s. The floor keeps the speed worked out from it finite.
    const float travel = std::max(trainJourneyPhaseDuration + trainJourneyExitDuration, 0.2f);
    active.visual->SetPosition(active.startPosition);
    if (trainJourneySettleDelay > 0) co_await WaitRealtime(trainJourneySettleDelay);

    active.visual->SetActive(true);
    active.animation->StartAnimation();
    // The ease must stay linear, because the collection routine works out its trigger line from a
    // constant speed. The tween is not awaited here, so that the collections run while the train
    // rolls.
    Tween rolling = Tweens::MoveX(*active.visual, trainJourneyExitX, travel).SetEase(Ease::Linear).SetRealTime();
    co_await AnimateTrainJourneyCollections(train.trainJourney, payout, travel);
    // The last collection may finish before the train has gone, so the rest of the ride is waited
    // out.
    if (rolling.IsActive()) co_await rolling;
    if (trainJourneyResultHold > 0) co_await WaitRealtime(trainJourneyResultHold);

    co_await PlayTrainJourneyActorJumpAndExit(*this, {trainJourneyActors.begin(), trainJourneyActors.end()},
                                              trainJourneyActorExitLeadTime, trainJourneyActorExitDistance,
                                              // The actors leave to the autoplay panel's cue, having none of their own.
                                              [this] { audio->Play("autoplay-open"); });
    co_await PlayTrainJourneyResultHandoff(destination, destinationScale, payout);
    ResetTrainJourneyVisuals();
    // The handle is emptied before the callback, so that a journey started from within onComplete
    // keeps its own handle.
    trainJourneyRoutine = {};
    if (onComplete) onComplete();
}

Routine TransitionController::AnimateTrainJourneyCollections(std::vector<double> amounts, double payout, float travel) {
    JourneyTrain& active = *activeTrainJourneyTrain;
    // Amounts beyond the last wagon get no collection of their own; they still reach the counter,
    // since the last wagon counts up to the full payout.
    const int count = std::min(int(amounts.size()), int(active.wagonAmounts.size()));
    if (count < 1) {
        co_await CountTrainJourneyWinAmount(0, payout, travel);
        co_return;
    }
    // A wagon is collected as it comes to the win box, a little before, so that its line rises as it passes.
    const float boxX = trainJourneyWinBox->WorldPosition().x + trainJourneyCollectionXOffset;
    const float from = active.visual->WorldPosition().x;
    // The tween moves in the parent's units while the labels are compared in world units, so the
    // remaining distance is multiplied by the parent's world scale.
    const float to = from + (trainJourneyExitX - active.visual->Position().x) * active.visual->Parent()->WorldScale().x;
    const float speed = travel > 0 ? (to - from) / travel : 0;
    const float line = boxX - speed * trainJourneyLineActivationLead;
    // One limit for all wagons, half a second after the ride should end, so that a label that
    // never reaches the line can't hold the journey up.
    const double timeout = Clock::RealTime() + travel + 0.5;
    double shown = 0;
    bool counted = false;
    for (int index = 0; index < count; ++index) {
        const Ref<Label> text = active.wagonAmounts[std::size_t(index)];
        if (!text) continue;
        co_await WaitUntil(
            [&] { return !text || text->GetNode().WorldPosition().x >= line || Clock::RealTime() >= timeout; });
        // A label that vanished or ran out of time gets no effect. Its amount is made good by the
        // last ShowJourneyAmount.
        if (!text || text->GetNode().WorldPosition().x < line) continue;
        // The effect is awaited, so two collections never overlap. If the next wagon has crossed
        // the line meanwhile, its wait ends at once.
        co_await PlayTrainJourneyCollectionEffect();
        // The last wagon counts to the payout and not to the running sum, so the counter ends on
        // what is paid. Amounts of 2, 3 and 5 with a payout of 12 give the targets 2, 5 and 12.
        const double target = index == count - 1 ? payout : shown + std::max(0.0, amounts[std::size_t(index)]);
        // The count runs beside the loop. If the next wagon comes early, the new count starts from
        // the previous target and not from the number on screen, so no part of an amount is lost.
        RestartRoutine(trainJourneyCountRoutine,
                       CountTrainJourneyWinAmount(shown, target, trainJourneyCollectionCountDuration));
        shown = target;
        counted = true;
    }
    if (counted) co_await WaitUntil([this] { return !trainJourneyCountRoutine; });
    ShowJourneyAmount(payout);
}

Routine TransitionController::CountTrainJourneyWinAmount(double from, double to, float duration) {
    const float length = std::max(duration, 0.01f);
    float elapsed = 0;
    while (elapsed < length) {
        // The count is fast at first and slows towards the end: from 2 to 10, half the time
        // already shows 2 + 8 * 0.875 = 9.
        ShowJourneyAmount(from + (to - from) * EaseOutCubic(std::clamp(elapsed / length, 0.0f, 1.0f)));
        co_await NextFrame();
        elapsed += float(Clock::RealDeltaTime());
    }
    ShowJourneyAmount(to);
    // AnimateTrainJourneyCollections waits for this handle to become empty, so the count must
    // clear it as its last step.
    trainJourneyCountRoutine = {};
}

Routine TransitionController::PlayTrainJourneyCollectionEffect() {
    if (!trainJourneyLineAnimation) {
        PlayTrainJourneyBoxAnimation();
        co_return;
    }
    ImageAnimation& rising = *trainJourneyLineAnimation;
    rising.doLoopAnimation = false;
    rising.StopAnimation();
    rising.RevertToInitialState();
    // At least 1, because the clamp below needs an upper bound that is not under its lower one,
    // even when there are no frames.
    const int frames = std::max(int(rising.textureArray.size()), 1);
    // The setting counts frames from 1 and CurrentFrame is compared from 0. With 12 frames, a
    // setting of 5 lights the box at frame 4, and a setting of 40 becomes 12 and lights it at
    // frame 11.
    const int boxStart = std::clamp(trainJourneyBoxStartAfterLineFrames, 1, frames);
    rising.GetNode().SetActive(true);
    audio->Play("journey-gold");
    rising.StartAnimation();
    const double timeout = Clock::RealTime() + GetImageAnimationDuration(rising) + 0.25;
    bool boxStarted = false;
    co_await WaitUntil([&] {
        // The box lights as the line reaches it.
        if (!boxStarted && rising.CurrentFrame() >= boxStart - 1) {
            boxStarted = true;
            PlayTrainJourneyBoxAnimation();
        }
        return rising.HasCompletedLoop() || !rising.IsPlaying() || Clock::RealTime() >= timeout;
    });
    rising.StopAnimation();
    rising.GetNode().SetActive(false);
    // The line can end before the chosen frame was seen, for instance when a slow frame skips it;
    // the box lights all the same.
    if (!boxStarted) PlayTrainJourneyBoxAnimation();
}

void TransitionController::PlayTrainJourneyBoxAnimation() {
    if (!trainJourneyBoxAnimation) return;
    ImageAnimation& box = *trainJourneyBoxAnimation;
    box.doLoopAnimation = false;
    box.deactivatesWhenDone = true;
    // A flash still running from the wagon before is cut off and begins anew.
    box.StopAnimation();
    box.GetNode().SetActive(true);
    box.StartAnimation();
}

Routine TransitionController::PlayTrainJourneyResultHandoff(Ref<Label> destination, Vec2 destinationScale,
                                                            double payout) {
    const std::string amount = FormatNumber(payout, "0.00");
    // Without a box there is nothing to fly from, so the amount is written straight to the board.
    if (!trainJourneyWinBox || !trainJourneyWinAmount) {
        if (destination) {
            destination->SetText(amount);
            destination->GetNode().SetActive(true);
        }
        co_return;
    }
    // A copy of the amount leaves the box for the train on the board.
    if (activeTrainJourneyTransferAmount) activeTrainJourneyTransferAmount->Destroy();
    Node& copy =
        Title(*journey, "TrainJourneyAmountTransfer",
              {.size = {480, 110}, .text = FormatNumber(payout, "0.00"), .fontSize = 96, .color = Color::White})
            .GetNode();
    copy.SetWorldPosition(trainJourneyWinAmount->GetNode().WorldPosition());
    // Kept in a member so that the reset can remove the copy if the journey is stopped in
    // mid-flight.
    activeTrainJourneyTransferAmount = copy;
    trainJourneyWinBoxImage->SetAlpha(1);
    // The shade lifts with the box, so that the amount flies to the board in view.
    co_await Tweens::Sequence(this)
        .SetRealTime()
        .Append(Tweens::Fade(*trainJourneyWinBoxImage, 0, trainJourneyWinBoxFadeDuration).SetEase(Ease::InOutSine))
        .Join(Tweens::Fade((*journey)["Shade"].Require<CanvasGroup>(), 0, trainJourneyWinBoxFadeDuration));
    trainJourneyWinAmount->GetNode().SetActive(false);
    // Given back before the flight rather than in the final reset, and the flag is cleared so that
    // the reset doesn't do it again.
    if (trainJourneyOwnsDarkBackground) {
        SetDarkBackground(false);
        trainJourneyOwnsDarkBackground = false;
    }
    if (!destination) {
        trainJourneyWinBox->SetActive(false);
        copy.Destroy();
        co_return;
    }
    const Vec2 start = copy.WorldPosition();
    const Vec2 end = destination->GetNode().WorldPosition();
    // The copy stops at nine tenths of the way and shrinks to 0.8, and the board's own label takes
    // over from there. From (0, 250) to (400, -150) it ends at (360, -110).
    co_await Tweens::Sequence(this)
        .SetRealTime()
        .Append(Tweens::MoveWorld(copy, start + (end - start) * 0.9f, trainJourneyAmountTransferDuration)
                    .SetEase(Ease::InOutCubic))
        .Join(Tweens::Scale(copy, copy.Scale() * 0.8f, trainJourneyAmountTransferDuration).SetEase(Ease::InOutSine));
    trainJourneyWinBox->SetActive(false);
    copy.Destroy();
    // The board's amount pops in with the payout.
    Node& target = destination->GetNode();
    Tweens::Kill(target);
    destination->SetText(amount);
    // Scaled to nothing before it is switched on, or the label would show at full size before the
    // pop begins.
    target.SetScale(0);
    target.SetActive(true);
    // With a pop duration of 0.5 s the label grows past its size for 0.3 s and settles for 0.2 s.
    // It ends on the scale handed in, since its own was just set to 0.
    co_await Tweens::Sequence(this)
        .SetRealTime()
        .Append(
            Tweens::Scale(target, destinationScale * trainJourneyAmountPopScale, 0.6f * trainJourneyAmountPopDuration)
                .SetEase(Ease::OutBack))
        .Append(Tweens::Scale(target, destinationScale, 0.4f * trainJourneyAmountPopDuration).SetEase(Ease::OutSine));
}

// Runs before a journey, after it and when one is stopped, so it must cope with any stage,
// including one where nothing was started.
void TransitionController::ResetTrainJourneyVisuals() {
    if (activeTrainJourneyTransferAmount) activeTrainJourneyTransferAmount->Destroy();
    activeTrainJourneyTransferAmount = {};
    for (auto& [type, train] : trainJourneyTrains) {
        if (!train.visual) continue;
        // The rolling tween has to go first, or it would carry the train away from the start
        // position set below.
        Tweens::Kill(*train.visual);
        if (train.animation) {
            train.animation->StopAnimation();
            train.animation->RevertToInitialState();
        }
        train.visual->SetPosition(train.startPosition);
        train.visual->SetActive(false);
    }
    activeTrainJourneyTrain = nullptr;
    for (const Ref<SkeletalGraphic>& actor : trainJourneyActors) {
        if (!actor) continue;
        // Ends the sinking before the layout call below brings the actors back up to their places.
        Tweens::Kill(actor->GetNode());
        actor->SetToSetupPose();
        actor->GetNode().SetActive(false);
    }
    ApplyTrainJourneyActorLayout(false);
    // The box stands for its parts here: BuildJourney makes the image and both animations along
    // with it, so they are used without a test of their own.
    if (trainJourneyWinBox) {
        trainJourneyWinBoxImage->SetAlpha(1);
        Tweens::Kill(*trainJourneyWinBoxImage);
        trainJourneyLineAnimation->StopAnimation();
        trainJourneyLineAnimation->GetNode().SetActive(false);
        trainJourneyBoxAnimation->StopAnimation();
        trainJourneyBoxAnimation->GetNode().SetActive(false);
        trainJourneyWinBox->SetActive(false);
    }
    if (rails) rails->SetActive(false);
    // The handoff fades the shade to 0, so its alpha is put back for the next journey.
    if (journey) {
        (*journey)["Shade"].Require<CanvasGroup>().alpha = 1;
        journey->SetActive(false);
    }
    // Still set only if the journey ended before the handoff gave the background back.
    if (trainJourneyOwnsDarkBackground) {
        SetDarkBackground(false);
        trainJourneyOwnsDarkBackground = false;
    }
}

} // namespace Platform::Games::SL_YUXI
