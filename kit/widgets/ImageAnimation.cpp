/*
 * Plays a list of sprites on an Image. A start goes through Begin, which resets the counters and
 * sets `nextStep`; Update then advances `time` and either picks the frame from the clock
 * (FollowClock) or shows one frame per due step (AnimationProcess). Reverse and synchronized
 * playback clear `nextStep`, so that Update leaves the picture to the routine or to the caller.
 * PlaySequence and PlayEndSequence borrow other frames, and ResetToFirstFrame gives the component
 * its own back.
 */
#include "kit/widgets/ImageAnimation.h"

#include "engine/drive/DriveCommand.h"

namespace Kit {
namespace {
constexpr float idealFrameRate = 1.0f / 24;

const DriveDetail shownFrame{[](const Node& node, Json& about) {
    if (const auto* animation = node.Get<ImageAnimation>()) {
        about.Set("frame", animation->CurrentFrame());
        about.Set("frames", animation->textureArray.size());
    }
}};
} // namespace

Frames Frames::Named(std::string_view sequence) {
    Frames frames{Assets::FindSequence(sequence)};
    // This speed makes the delay in CalculateFrameDelay come out as one over the sequence's rate:
    // 12 frames at rate 24 give speed 12, and 1/24 * 12 / 12 is 1/24 of a second.
    if (!frames.IsEmpty())
        frames.AnimationSpeed = float(frames.textureArray.size()) / 24 * Assets::SequenceRate(sequence);
    return frames;
}

Frames Frames::Paced(std::string_view sequence, float speed) { return {Assets::FindSequence(sequence), speed}; }

ImageAnimation& ImageAnimation::On(Image& image, Frames frames, bool loop, bool startsWhenShown) {
    // Must come before the constructor, which keeps the image's sprite of that moment as the rest
    // picture.
    if (!image.GetSprite() && !frames.IsEmpty()) image.SetSprite(frames.textureArray.front());
    return image.GetNode().Add<ImageAnimation>(image, std::move(frames), loop, startsWhenShown);
}

ImageAnimation::ImageAnimation(Image& image, Frames frames, bool loop, bool startsWhenShown)
    : textureArray(std::move(frames.textureArray)), restart(Restart::OnlyWhenStopped), rendererDelegate(image),
      doLoopAnimation(loop), AnimationSpeed(frames.AnimationSpeed), StartonShow(startsWhenShown),
      restPicture(image.GetSprite()) {}

ImageAnimation& ImageAnimation::Stepped(Node& node, std::string_view sequence) {
    Frames frames = Frames::Named(sequence);
    ImageAnimation& animation = node.Add<ImageAnimation>(std::move(frames.textureArray));
    animation.AnimationSpeed = frames.AnimationSpeed;
    return animation;
}

// An animation already on the node is returned as it is, and `restart` then has no effect.
ImageAnimation& ImageAnimation::Of(Image& image, Restart restart) {
    Node& node = image.GetNode();
    if (ImageAnimation* frames = node.Get<ImageAnimation>()) return *frames;
    ImageAnimation& frames = node.Add<ImageAnimation>(std::vector<Sprite>{}, restart);
    frames.rendererDelegate = image;
    return frames;
}

void ImageAnimation::Load(std::string_view sequence, std::optional<float> speed, bool loop) {
    // Under Restart::OnlyWhenStopped the start below would be refused while the state is still
    // PLAYING, which it can be even after a run has ended.
    StopAnimation();
    const Frames named = Frames::Named(sequence);
    textureArray = named.textureArray;
    useDynamicFramerate = false;
    AnimationSpeed = speed.value_or(named.AnimationSpeed);
    doLoopAnimation = loop;
    StartAnimation();
}

void ImageAnimation::SetSequence(std::string_view name) {
    textureArray = Assets::GetSequence(name);
    useDynamicFramerate = true;
    // A loop of 12 frames at rate 24 lasts 0.5 seconds. The floor of 1 keeps a rate of 0 from
    // dividing by zero.
    dynamicLoopDuration = float(FrameCount()) / std::max(Assets::SequenceRate(name), 1.0f);
}

void ImageAnimation::Awake() {
    if (StartOnWake) StartBySelf();
}

void ImageAnimation::OnEnable() {
    if (StartonShow) StartBySelf();
}

void ImageAnimation::StartBySelf() {
    // Keeps at most one delayed start pending, also when the node is shown again during the delay.
    selfStart.Cancel();
    if (animationStartDelay > 0) selfStart = After(this, animationStartDelay, [this] { StartAnimation(); });
    else StartAnimation();
}

// A time-locked run takes its frame from the elapsed time, so a slow screen skips frames and the
// loop keeps its length. The check for a positive duration guards the division in FollowClock.
bool ImageAnimation::IsTimeLocked() const {
    return useDynamicFramerate && dynamicLoopDuration > 0 && animationMode == AnimationMode::SINGLE_PHASE;
}

float ImageAnimation::CalculateFrameDelay() const {
    if (textureArray.empty()) return idealFrameRate;
    if (IsTimeLocked()) return dynamicLoopDuration / float(FrameCount());
    const float speed = currentPhase == 2 ? phase2AnimationSpeed.value_or(AnimationSpeed) : AnimationSpeed;
    // A speed that cannot pace the frames steps at a steady 20 a second.
    if (speed <= 0) return 0.05f;
    // The speed counts for the whole sequence, so more frames at the same speed step more slowly:
    // 12 frames at speed 6 wait 1/12 of a second each, 24 frames 1/6.
    return idealFrameRate * float(FrameCount()) / speed;
}

void ImageAnimation::StartAnimation() {
    if (textureArray.empty()) return;
    // Comes before the refusal on purpose of order: a stepped run already under way goes back to
    // its first frame at its next step, without a new run.
    indexOfTexture = 0;
    if (restart == Restart::OnlyWhenStopped && currentAnimationState != ImageState::NONE) return;
    Begin();
}

void ImageAnimation::StartAnimationAt(int frame) {
    if (textureArray.empty()) return;
    if (restart == Restart::OnlyWhenStopped && currentAnimationState != ImageState::NONE) return;
    Begin();
    // Wraps in both directions: of 8 frames, 10 becomes 2 and -1 becomes 7.
    indexOfTexture = (frame % FrameCount() + FrameCount()) % FrameCount();
    // Moves the clock along with the frame; otherwise FollowClock would jump back to the first
    // one.
    if (IsTimeLocked()) time = dynamicLoopDuration * float(indexOfTexture) / float(FrameCount());
    Show(indexOfTexture);
}

void ImageAnimation::Begin(bool showsFirstFrame) {
    if (showsFirstFrame) {
        RevertToInitialState();
    } else {
        indexOfTexture = 0;
        currentLoopCount = 0;
        currentPhase = 1;
        shownFrame = -1;
    }
    currentAnimationState = ImageState::PLAYING;
    // Lets HeardLoopEnd notice that a listener has started another run.
    ++run;
    if (animationMode == AnimationMode::TWO_PHASE) {
        WarnOfAMissingPhase();
        // Without an opening to play, the loop starts with the first step; what shows stays until then.
        if (phase1LoopCount == 0 || Phase2Start() == 0) {
            currentPhase = 2;
            indexOfTexture = Phase2Start();
        }
    }
    delayBetweenAnimation = CalculateFrameDelay();
    // Update skips the frame in which the run began, so that frame's delta time does not shorten
    // the first step.
    startFrame = Clock::FrameCount();
    time = 0;
    nextStep = delayBetweenAnimation;
    if (currentPhase == 2 && !HasSecondPhase()) Finish();
}

void ImageAnimation::WarnOfAMissingPhase() const {
    // An index from 1 to FrameCount() - 1 leaves each phase at least one frame.
    if (phase2StartIndex >= 1 && phase2StartIndex < FrameCount()) return;
    Log::Warning("[ImageAnimation] '{0}' is TWO_PHASE but phase2StartIndex is {1} for {2} frames — {3}",
                 GetNode().Name(), phase2StartIndex, FrameCount(),
                 phase2StartIndex < 1 ? "there is no opening, only the loop will play."
                                      : "there is no loop, only the opening will play.");
}

void ImageAnimation::StartReverseAnimation() {
    if (textureArray.empty()) return;
    nextStep.reset();
    currentAnimationState = ImageState::PLAYING;
    delayBetweenAnimation = CalculateFrameDelay();
    Show(FrameCount() - 1);
    StartRoutine(ReverseAnimationProcess());
}

Routine ImageAnimation::ReverseAnimationProcess() {
    for (int loops = 1;; ++loops) {
        for (int index = FrameCount() - 1; index >= 0; --index) {
            co_await Wait(delayBetweenAnimation);
            Show(index);
        }
        // A reverse run that does not loop has finished before its listeners hear of it; a forward
        // run finishes after them.
        if (!doLoopAnimation) Finish();
        onLoopComplete.Raise(loops);
        if (!doLoopAnimation) co_return;
        if (delayBetweenLoop > 0) co_await Wait(delayBetweenLoop);
    }
}

void ImageAnimation::StopAnimation() {
    // A second stop returns here, so it neither puts the rest picture back again nor logs.
    if (currentAnimationState == ImageState::NONE || (stopNeedsFrames && textureArray.empty())) return;
    currentAnimationState = ImageState::NONE;
    nextStep.reset();
    if (!holdAtLastFrame) {
        currentLoopCount = 0;
        currentPhase = 1;
        ShowRest();
    }
    if (!stopLog.empty()) Log::Info("{}{}", stopLog, GetNode().Name());
}

void ImageAnimation::PlayAgain() {
    StopAnimation();
    StartAnimation();
}

void ImageAnimation::BeginSynchronizedPlayback() {
    if (textureArray.empty()) return;
    nextStep.reset();
    currentLoopCount = 0;
    currentAnimationState = ImageState::PLAYING;
    indexOfTexture = 0;
    Show(0);
}

void ImageAnimation::SetSynchronizedTime(double elapsed, float loopSeconds) {
    if (textureArray.empty()) return;
    const double loop = std::max(double(loopSeconds), 0.01);
    const double phase = std::fmod(std::max(elapsed, 0.0), loop);
    // With 10 frames and a loop of 1 second, 2.65 seconds give phase 0.65 and frame 6. The cap
    // keeps rounding from reaching FrameCount().
    indexOfTexture = std::min(FrameCount() - 1, int(phase / loop * FrameCount()));
    Show(indexOfTexture);
}

// The last picture stays, unlike after StopAnimation, which can bring back the rest picture.
void ImageAnimation::EndSynchronizedPlayback() {
    if (textureArray.empty()) return;
    nextStep.reset();
    currentAnimationState = ImageState::NONE;
    currentLoopCount = 0;
}

void ImageAnimation::ShowRest() {
    if (!restPicture) return Show(0);
    if (!rendererDelegate) rendererDelegate = GetNode().Get<Image>();
    if (rendererDelegate) rendererDelegate->SetSprite(restPicture);
    // The rest picture does not count as a frame, so CurrentFrame() gives -1.
    shownFrame = -1;
}

void ImageAnimation::Borrow(const Frames& sequence, bool loop) {
    // Saved on the first borrowing only, or a second one would save borrowed frames as the
    // component's own.
    if (!own) own = Own{textureArray, AnimationSpeed, doLoopAnimation, useDynamicFramerate};
    textureArray = sequence.textureArray;
    AnimationSpeed = sequence.AnimationSpeed;
    doLoopAnimation = loop;
    useDynamicFramerate = false;
}

void ImageAnimation::PlaySequence(const Frames& sequence, bool loop) {
    if (sequence.IsEmpty()) return;
    Borrow(sequence, loop);
    // Calls Begin directly, so a run under way is replaced whatever `restart` says.
    Begin();
}

void ImageAnimation::PlayEndSequence() {
    if (endTextureArray.empty()) return;
    Borrow({endTextureArray, own ? own->speed : AnimationSpeed}, false);
    // The picture that shows now stays until the first step brings the end sequence's first frame.
    Begin(false);
}

float ImageAnimation::GetEndSequenceDuration() const {
    const float speed = own ? own->speed : AnimationSpeed;
    const float count = float(endTextureArray.size());
    // The delay per frame already contains the count, hence its square: 6 frames at speed 3 wait
    // 1/12 of a second each, 0.5 in all.
    return idealFrameRate * count * count / std::max(speed, 0.001f);
}

void ImageAnimation::ResetToFirstFrame() {
    if (own) {
        textureArray = std::move(own->frames);
        AnimationSpeed = own->speed;
        doLoopAnimation = own->loops;
        useDynamicFramerate = own->timeLocked;
        own.reset();
    }
    if (textureArray.empty()) StopAnimation();
    RevertToInitialState();
    ShowRest();
}

bool ImageAnimation::IsPlaying() const {
    // PLAYING alone is not enough, as the state can outlast the run; an empty `nextStep` tells
    // that Update no longer drives it.
    return currentAnimationState == ImageState::PAUSED ||
           (currentAnimationState == ImageState::PLAYING && nextStep.has_value());
}

WaitUntil ImageAnimation::UntilDone() const {
    return WaitWhile([self = Ref(this)] { return self && self->IsPlaying(); });
}

int ImageAnimation::CurrentFrame() const {
    // Unless something else has put another picture on the image since.
    const Image* image = rendererDelegate ? rendererDelegate.Get() : GetNode().Get<Image>();
    const bool stands = image && shownFrame >= 0 && shownFrame < FrameCount() &&
                        image->GetSprite() == textureArray[std::size_t(shownFrame)];
    return stands ? shownFrame : -1;
}

float ImageAnimation::Progress() const { return FrameCount() > 0 ? float(indexOfTexture) / float(FrameCount()) : 0; }

void ImageAnimation::PauseAnimation() {
    if (currentAnimationState == ImageState::PLAYING) currentAnimationState = ImageState::PAUSED;
}

void ImageAnimation::ResumeAnimation() {
    if (currentAnimationState != ImageState::PAUSED) return;
    currentAnimationState = ImageState::PLAYING;
    // Time stands still during a pause, and a stepped run waits a full delay again after it.
    nextStep = time + delayBetweenAnimation;
}

void ImageAnimation::RevertToInitialState() {
    indexOfTexture = 0;
    currentLoopCount = 0;
    currentPhase = 1;
    Show(0);
}

// Also ends a delayed start and the routine of a reverse run, and leaves the picture as it is.
void ImageAnimation::CancelAllPending() {
    selfStart.Cancel();
    nextStep.reset();
    StopAllRoutines();
    currentLoopCount = 0;
    currentAnimationState = ImageState::NONE;
}

float ImageAnimation::GetSequenceDuration() const {
    return textureArray.empty() ? 0 : CalculateFrameDelay() * float(FrameCount());
}

void ImageAnimation::Show(int index) {
    if (!rendererDelegate) rendererDelegate = GetNode().Get<Image>();
    if (!rendererDelegate || index < 0 || index >= FrameCount()) return;
    rendererDelegate->SetSprite(textureArray[index]);
    shownFrame = index;
}

void ImageAnimation::Update() {
    if (currentAnimationState != ImageState::PLAYING || !nextStep || Clock::FrameCount() == startFrame) return;
    time += Clock::DeltaTime();
    if (IsTimeLocked()) FollowClock();
    else if (time + 1e-5 >= *nextStep) AnimationProcess();
}

void ImageAnimation::FollowClock() {
    const double loops = time / dynamicLoopDuration;
    const bool looped = int(loops) > currentLoopCount;
    // A stall across several loops is heard once, with the latest count: in a 0.5 second loop,
    // going from 0.4 to 1.6 seconds raises 3 alone.
    currentLoopCount = int(loops);
    if (looped && !HeardLoopEnd(currentLoopCount)) return;
    if (looped && !doLoopAnimation) {
        Show(FrameCount() - 1);
        Finish();
    } else {
        // At 0.8 seconds into 12 frames of a 0.5 second loop, `loops` is 1.6, and 0.6 * 12 gives
        // frame 7.
        Show(int((loops - currentLoopCount) * FrameCount()));
    }
}

void ImageAnimation::AnimationProcess() {
    // Begin has already shown frame 0, and the first step shows it again, so it stands for two
    // delays at the start. The loop ends as its last frame appears, not a delay later.
    Show(indexOfTexture++);
    if (animationMode == AnimationMode::TWO_PHASE) return HandleTwoPhaseAnimation();
    if (indexOfTexture < FrameCount()) return Schedule(delayBetweenAnimation);

    indexOfTexture = 0;
    if (!HeardLoopEnd(++currentLoopCount)) return;
    if (doLoopAnimation) Schedule(delayBetweenAnimation + delayBetweenLoop);
    else Finish();
}

// The listeners come first: what they leave decides whether the run goes on. One that stopped or paused it, or started
// a run of its own, has the last word.
bool ImageAnimation::HeardLoopEnd(int loops) {
    const std::uint64_t heard = run;
    onLoopComplete.Raise(loops);
    // The state alone would not reveal a restart, since the new run is PLAYING too.
    return run == heard && currentAnimationState == ImageState::PLAYING;
}

void ImageAnimation::HandleTwoPhaseAnimation() {
    const bool opening = currentPhase == 1;
    if (indexOfTexture < (opening ? Phase2Start() : FrameCount())) return Schedule(delayBetweenAnimation);

    const int wanted = opening ? phase1LoopCount : phase2LoopCount;
    // Counts decide here, not doLoopAnimation, and onLoopComplete is not raised. A count of -1
    // repeats without end; 0 in the second phase still plays it once, as the count is checked
    // after the frames.
    if (++currentLoopCount < wanted || wanted == -1) {
        indexOfTexture = opening ? 0 : Phase2Start();
    } else if (opening && HasSecondPhase()) {
        currentPhase = 2;
        currentLoopCount = 0;
        indexOfTexture = Phase2Start();
        // The second phase may have a speed of its own.
        delayBetweenAnimation = CalculateFrameDelay();
    } else {
        return Finish();
    }
    Schedule(delayBetweenAnimation + delayBetweenLoop);
}

// Counted from when the step was due, so that the rate does not depend on the screen's; a stall is not caught up.
void ImageAnimation::Schedule(float delay) { nextStep = std::max(*nextStep + delay, time); }

void ImageAnimation::Finish() {
    nextStep.reset();
    // Otherwise the state stays PLAYING with no step due: IsPlaying() is false, yet StartAnimation
    // refuses a new run until StopAnimation is called.
    if (restart == Restart::Always || holdAtLastFrame) currentAnimationState = ImageState::NONE;
    if (deactivatesWhenDone && !holdAtLastFrame) GetNode().SetActive(false);
}

} // namespace Kit
