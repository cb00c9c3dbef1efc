#pragma once

#include "kit/Kit.h"

namespace Kit {

enum class ImageState { NONE, PLAYING, PAUSED };
enum class AnimationMode { SINGLE_PHASE, TWO_PHASE };

/// Pictures with the speed that they play at. Each shows for (their number / 24 / `AnimationSpeed`) seconds.
struct Frames {
    /// A sequence of the bundle, at the rate that it was drawn for; empty when there is none.
    static Frames Named(std::string_view sequence);
    /// A sequence of the bundle at a speed of the game's own, whatever the rate that it was drawn for: a shorter one
    /// runs faster.
    static Frames Paced(std::string_view sequence, float speed = 5);
    bool IsEmpty() const { return textureArray.empty(); }

    std::vector<Sprite> textureArray;
    float AnimationSpeed = 5;
};

/// Plays a list of pictures on an image. The fields may be changed between runs. It stops when it is disabled.
class ImageAnimation : public Component {
public:
    static constexpr bool copyable = true;

    /// Adds one to the image's node that goes back to a rest picture when it stops, the image's own or else the first
    /// frame, and only rewinds what has been stopped. With `startsWhenShown` it starts whenever its node is shown.
    static ImageAnimation& On(Image& image, Frames frames = {}, bool loop = true, bool startsWhenShown = false);

    enum class Restart {
        /// A start always begins a new run, and a run that has ended is `NONE`.
        Always,
        /// A start only rewinds what is not stopped, and a run that has ended stays `PLAYING` until it is stopped.
        OnlyWhenStopped,
    };

    explicit ImageAnimation(std::vector<Sprite> frames = {}, Restart restart = Restart::Always)
        : textureArray(std::move(frames)), restart(restart) {}
    /// As `On` makes it.
    ImageAnimation(Image& image, Frames frames, bool loop, bool startsWhenShown);

    /// The animation on an image's node, added with that restart rule when it has none.
    static ImageAnimation& Of(Image& image, Restart restart = Restart::Always);
    /// Adds one that steps a named sequence's frames one at a time, at the pace its pictures were drawn for, where
    /// `SetSequence` follows the clock: its first frame stands for two steps at the start.
    static ImageAnimation& Stepped(Node& node, std::string_view sequence);

    /// Takes a sequence of the bundle, time-locked to the rate that it was drawn for.
    void SetSequence(std::string_view name);
    /// Stops, takes a sequence of the bundle for its own and starts it from its first frame: each frame shows for
    /// (frames / 24 / `speed`) seconds, or at the rate that it was drawn for without a speed.
    void Load(std::string_view sequence, std::optional<float> speed, bool loop);

    /// Without frames it does nothing.
    void StartAnimation();
    /// As a start does, but from that frame (counted round the frames), so that new frames take over the cycle of the
    /// old ones where it stands.
    void StartAnimationAt(int frame);
    /// From the last frame to the first, at the fixed rate. Start, stop and pause cancel only forward runs, so this one
    /// goes on until it ends or the animation is disabled.
    void StartReverseAnimation();
    /// Shows the rest picture, unless it holds its last frame. The frame that would have come next is left for the
    /// next start to rewind.
    void StopAnimation();
    /// Sets its node's scale to `ScaleSize`, for frames that play larger than the picture at rest.
    void ScaleUp() { GetNode().SetScale(ScaleSize); }
    void PauseAnimation();
    void ResumeAnimation();
    /// Back to the first frame, in whatever state it is.
    void RevertToInitialState();
    /// Drops every step still to come and a start still to come, and counts no loops: it is stopped, but keeps the
    /// frame that it shows.
    void CancelAllPending();
    /// One pass over the frames at the speed that a start would take.
    float GetSequenceDuration() const;
    /// Stops and starts again, from the first frame.
    void PlayAgain();
    /// In place of whatever plays, from its first frame, whatever the state. Without frames it does nothing.
    void PlaySequence(const Frames& sequence, bool loop);
    /// Driven from outside, so that many animations show the same frame at one moment: it stops stepping by itself and
    /// shows the first frame; each time set then shows the frame of that moment in a loop of so many seconds; the end
    /// leaves the frame shown. Without frames these do nothing.
    void BeginSynchronizedPlayback();
    void SetSynchronizedTime(double elapsed, float loopSeconds);
    void EndSynchronizedPlayback();
    /// `endTextureArray`, once, at the speed of its own frames; what is shown stays until the first step shows frame 0.
    void PlayEndSequence();
    float GetEndSequenceDuration() const;
    /// Takes back its own frames, speed and looping from a borrowed sequence, and shows the rest picture.
    void ResetToFirstFrame();
    ImageState State() const { return currentAnimationState; }
    /// A run is under way, or paused: it is neither stopped nor at its end.
    bool IsPlaying() const;
    WaitUntil UntilDone() const;
    /// The frame that the image shows, from 0; -1 for the rest picture or any other.
    int CurrentFrame() const;
    /// A loop has ended since the last start.
    bool HasCompletedLoop() const { return currentLoopCount > 0; }
    /// From 0 to 1 through the frames, and 0 again when a run has ended.
    float Progress() const;
    /// At a fixed rate this grows with the number of frames: frames / 24 / `AnimationSpeed` seconds.
    float CalculateFrameDelay() const;

    std::vector<Sprite> textureArray;
    Restart restart;
    /// By default the image on its own node.
    Ref<Image> rendererDelegate;
    bool doLoopAnimation = true;
    float AnimationSpeed = 5;
    /// What `ScaleUp` applies.
    float ScaleSize = 1;
    float delayBetweenLoop = 0;
    /// Starts when it is created, and whenever it is enabled.
    bool StartOnWake = false;
    bool StartonShow = false;
    /// How long such a start waits.
    float animationStartDelay = 0;
    /// Shown when it stops; without one, the first frame.
    Sprite restPicture;
    /// Keeps the frame that it ends or is stopped on, and a single run that ends counts as stopped.
    bool holdAtLastFrame = false;
    /// A stop without frames leaves the state as it is; otherwise it clears it.
    bool stopNeedsFrames = false;
    /// Deactivates its node at the end of a single run.
    bool deactivatesWhenDone = false;
    /// Logged, followed by its node's name, as a run or a held end is stopped; nothing without it.
    std::string stopLog;
    std::vector<Sprite> endTextureArray;

    /// Time lock: one loop lasts `dynamicLoopDuration` whatever the frames, skipping some if it must. Single phase
    /// only.
    bool useDynamicFramerate = false;
    float dynamicLoopDuration = 1;

    /// Two phases: the frames before `phase2StartIndex`, then the rest, each so many times (-1 is endless). A start
    /// whose `phase2StartIndex` leaves no frames before it or none after it warns, and plays the phase that there is.
    AnimationMode animationMode = AnimationMode::SINGLE_PHASE;
    int phase2StartIndex = 0;
    int phase1LoopCount = 1;
    int phase2LoopCount = -1;
    std::optional<float> phase2AnimationSpeed;
    /// The first frame of the second phase: `phase2StartIndex` within 0 and the number of frames.
    int Phase2Start() const { return std::clamp(phase2StartIndex, 0, FrameCount()); }

    /// With the loops completed so far, before the run goes on or ends: a listener that stops, pauses or starts it has
    /// the last word. Single phase only.
    Event<int> onLoopComplete;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override {
        selfStart.Cancel();
        StopAnimation();
    }
    void Update() override;

    struct Own {
        std::vector<Sprite> frames;
        float speed = 0;
        bool loops = false;
        bool timeLocked = false;
    };

    int FrameCount() const { return int(textureArray.size()); }
    /// Takes `sequence` in place of its own frames, which `ResetToFirstFrame` gives back.
    void Borrow(const Frames& sequence, bool loop);
    /// From the first frame, shown at once unless `showsFirstFrame` is off.
    void Begin(bool showsFirstFrame = true);
    void StartBySelf();
    void ShowRest();
    bool IsTimeLocked() const;
    void Show(int index);
    void FollowClock();
    void AnimationProcess();
    Routine ReverseAnimationProcess();
    void HandleTwoPhaseAnimation();
    bool HasSecondPhase() const { return phase2LoopCount != 0 && Phase2Start() < FrameCount(); }
    void WarnOfAMissingPhase() const;
    void Schedule(float delay);
    void Finish();
    /// Tells of a loop's end; false when the listeners stopped or paused the run, or began another.
    bool HeardLoopEnd(int loops);

    ImageState currentAnimationState = ImageState::NONE;
    int indexOfTexture = 0;
    /// The frame last put on the image, or -1 for the rest picture.
    int shownFrame = -1;
    int currentLoopCount = 0;
    int currentPhase = 1;
    float delayBetweenAnimation = 0;
    /// Seconds played of this run, and when its next step is due.
    double time = 0;
    std::optional<double> nextStep;
    std::uint64_t startFrame = 0;
    /// Counts the runs begun, so that a loop's end knows whether its listeners began another.
    std::uint64_t run = 0;
    /// What a borrowed sequence stands in for.
    std::optional<Own> own;
    Timer selfStart;
};

} // namespace Kit
