/*
 * Plays the game's picture sequences and its short scale and move animations, each as a routine. A
 * starter looks its pictures up by name, ends any run already on the same target, and keeps the
 * new handle in a member, in a map keyed by image or node, or in a list, where the matching stop
 * call finds it. A starter that returns false has started nothing and its callback never comes;
 * stopping a run drops its callback too. The ultra animations are timed in real time, the
 * anticipation and the scatter wheels by the clock that Base() names.
 */
#include "SlotSymbolAnimationManager.h"

namespace Platform::Games::SL_VUNO {
namespace {

void SetAlpha(Image& image, float alpha) { image.SetColor(image.GetColor().WithAlpha(alpha)); }

/// Smooth at both ends.
float SmoothStep(float u) { return u * u * (3 - 2 * u); }

} // namespace

SlotSymbolAnimationManager::SlotSymbolAnimationManager(Node& layer, Kit::OCController& layout) {
    Node& centre = layout.Arrange(layer.AddChild("UltraEntry"), {.at = {0, 20}}, {.at = {0, -40}, .scale = 0.8f});
    ultraEntryTransitionImage = Picture(centre, "UltraEntryTransition", {.size = {1300, 1300}});
    ultraEntryTransitionImage->GetNode().SetActive(false);
    ultraWheelBonusText =
        Title(centre, "UltraBonusCaption", {.size = {1400, 170}, .text = "ULTRA WHEEL BONUS", .fontSize = 130})
            .GetNode();
    // Needs ultraWheelBonusText, so it comes last; it leaves the caption at scale 0, from which
    // the transition grows it.
    HideCaptionImmediate();
}

// The routines work on this object's members, so none may resume once it is gone.
void SlotSymbolAnimationManager::OnDestroy() { StopAllRoutines(); }

const char* SlotSymbolAnimationManager::GetUltraWheelColorName(int id) {
    switch (id) {
    case 1: return "Green";
    case 2: return "Blue";
    case 3: return "Red";
    default: return "Unknown";
    }
}

// Anticipation

bool SlotSymbolAnimationManager::PlayAnticipation(Image& image) {
    // Ends an earlier run on this image, but also hides the image, so the lines below must show it
    // again.
    StopAnticipation(image);
    std::vector<Sprite> frames = Assets::FindSequence("anticipation");
    if (frames.empty()) {
        SetAlpha(image, 0);
        image.GetNode().SetActive(false);
        Log::Warning("[SlotSymbolAnimationManager] No anticipation frames are configured.");
        return false;
    }
    image.GetNode().SetActive(true);
    image.SetSprite(frames.front());
    SetAlpha(image, 1);
    // The loop has no end of its own while the image lives; this handle is how StopAnticipation
    // ends it.
    activeAnticipations[&image] = StartRoutine(Anticipate(image, std::move(frames)));
    return true;
}

// Hides the image even when it has no run, so it can also be called just to put the image at rest.
void SlotSymbolAnimationManager::StopAnticipation(Image& image) {
    if (const auto found = activeAnticipations.find(&image); found != activeAnticipations.end()) {
        found->second.Stop();
        activeAnticipations.erase(found);
    }
    SetAlpha(image, 0);
    image.GetNode().SetActive(false);
}

Routine SlotSymbolAnimationManager::Anticipate(Ref<Image> image, std::vector<Sprite> frames) {
    // The lower bound keeps fmod and the division below from a divisor of zero.
    const float pass = std::max(anticipationLoopDuration, 0.05f);
    for (double start = Clock::Time(Base()); image;) {
        const double elapsed = std::fmod(Clock::Time(Base()) - start, pass);
        // The picture follows from the time, so slow frames skip pictures instead of stretching
        // the pass: with 20 pictures, half a pass gives index 10. The bound catches a product that
        // rounds up to the size.
        const int index = std::min(int(elapsed / pass * double(frames.size())), int(frames.size()) - 1);
        image->SetSprite(frames[index]);
        co_await NextFrame();
    }
}

// The transition into the ultra slot

bool SlotSymbolAnimationManager::PlayUltraEntryTransition(std::function<void()> onMidpoint,
                                                          std::function<void()> onComplete) {
    // Comes before the check for pictures, so even a call that returns false leaves the transition
    // and its caption hidden.
    StopUltraEntryTransition();
    if (Assets::FindSequence("ultra-entry").empty()) {
        Log::Error(
            "[SlotSymbolAnimationManager] Assign the Ultra Entry Transition Image and its ordered sprite frames.");
        return false;
    }
    ultraEntryTransitionRoutine = StartRoutine(EntryTransition(std::move(onMidpoint), std::move(onComplete)));
    return true;
}

// Neither onMidpoint nor onComplete is called from here. The caption's growth is a routine of its
// own, which HideCaptionImmediate stops.
void SlotSymbolAnimationManager::StopUltraEntryTransition() {
    ultraEntryTransitionRoutine.Stop();
    HideCaptionImmediate();
    SetAlpha(*ultraEntryTransitionImage, 0);
    ultraEntryTransitionImage->GetNode().SetActive(false);
}

Routine SlotSymbolAnimationManager::EntryTransition(std::function<void()> onMidpoint,
                                                    std::function<void()> onComplete) {
    const std::vector<Sprite> frames = Assets::FindSequence("ultra-entry");
    Image& image = *ultraEntryTransitionImage;
    image.GetNode().SetActive(true);
    SetAlpha(image, 1);
    ultraWheelBonusText->SetActive(true);
    captionRoutine.Stop();
    // Runs beside the pictures, as the loop below must not wait for it; the shrinking at the end
    // is awaited instead.
    captionRoutine = StartRoutine(ScaleCaption(0, 1));

    const float frameTime = std::max(ultraEntryTransitionFrameDuration, 0.001f);
    // Ten pictures give 5, so the signal comes just before the sixth is set. A single picture
    // gives 1, an index that the loop never reaches.
    const std::size_t midpoint = frames.size() < 2 ? 1 : frames.size() / 2;
    bool signalled = false;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // The exchange marks the signal as given at the first index that qualifies, so the
        // callback comes once though every later index passes the first test.
        if (index >= midpoint && !std::exchange(signalled, true) && onMidpoint) onMidpoint();
        image.SetSprite(frames[index]);
        co_await WaitRealtime(frameTime);
    }
    // Reached unsignalled with a single picture: the callback then comes after that picture has
    // had its time.
    if (!signalled && onMidpoint) onMidpoint();
    SetAlpha(image, 0);
    image.GetNode().SetActive(false);
    // Growth may still be going when there are few pictures; left running, it would set the same
    // scale as the shrinking. Shrinking starts from the scale reached, say 0.6, so the caption
    // doesn't jump, and onComplete waits until it has gone.
    captionRoutine.Stop();
    co_await ScaleCaption(ultraWheelBonusText->Scale().x, 0);
    ultraWheelBonusText->SetActive(false);
    if (onComplete) onComplete();
}

Routine SlotSymbolAnimationManager::ScaleCaption(float from, float to) {
    const float duration = std::max(ultraWheelBonusTextScaleDuration, 0.01f);
    Node& caption = *ultraWheelBonusText;
    for (double start = Clock::RealTime();;) {
        // Clamped to 1 before the test that ends the loop, so the last step sets the final scale
        // however late the frame comes. From 0 to 1, a quarter of the time gives 0.0625 * 2.5,
        // about 0.16.
        const float u = std::clamp(float(Clock::RealTime() - start) / duration, 0.0f, 1.0f);
        caption.SetScale(from + (to - from) * SmoothStep(u));
        if (u >= 1) break;
        co_await NextFrame();
    }
}

void SlotSymbolAnimationManager::HideCaptionImmediate() {
    captionRoutine.Stop();
    ultraWheelBonusText->SetScale(0);
    ultraWheelBonusText->SetActive(false);
}

// The ultra board's winning symbols

bool SlotSymbolAnimationManager::PlayUltraWinningSymbolAnimations(
    std::vector<UltraWinningSymbolAnimationTarget> targets, std::function<void()> onComplete) {
    // Puts the targets of an earlier run back and empties the list, to which the loop below
    // appends.
    StopUltraWinningSymbolAnimations();
    // A set, so that a symbol on several cells is warned of once.
    std::set<int> missing;
    for (UltraWinningSymbolAnimationTarget& target : targets) {
        // Both images are needed, as the run hides one and shows the other; a target without them
        // is passed over silently.
        if (!target.baseImage || !target.animationImage) continue;
        if (Assets::FindSequence(fmt::format("ultra-win/{}", target.symbolId)).empty()) missing.insert(target.symbolId);
        else activeUltraWinningTargets.push_back(std::move(target));
    }
    for (const int id : missing)
        Log::Warning(
            "[SlotSymbolAnimationManager] Assign winning animation frames for the {0} Ultra wheel symbol ({1}).",
            GetUltraWheelColorName(id), id);
    // One playable target is enough for true. Targets without pictures are left out and keep their
    // base image as it is.
    if (activeUltraWinningTargets.empty()) return false;
    ultraWinningSymbolRoutine = StartRoutine(WinningSymbols(std::move(onComplete)));
    return true;
}

Routine SlotSymbolAnimationManager::WinningSymbols(std::function<void()> onComplete) {
    std::vector<std::vector<Sprite>> frames;
    std::size_t longest = 0;
    for (const UltraWinningSymbolAnimationTarget& target : activeUltraWinningTargets) {
        // Stays parallel to activeUltraWinningTargets, as the loops below use one index for both.
        // The list is therefore emptied only after the run has been stopped or has shown its last
        // picture.
        frames.push_back(Assets::FindSequence(fmt::format("ultra-win/{}", target.symbolId)));
        longest = std::max(longest, frames.back().size());
        target.animationImage->GetNode().SetActive(true);
        SetAlpha(*target.baseImage, 0);
        SetAlpha(*target.animationImage, 1);
    }
    const float frameTime = std::max(ultraWinningSymbolFrameDuration, 0.001f);
    // Plays at least one pass, whatever the count. With sequences of 12 and 20 pictures a pass has
    // 20 steps, and from step 12 on the shorter one stays at index 11.
    for (int pass = 0; pass < std::max(ultraWinningSymbolLoopCount, 1); ++pass)
        for (std::size_t frame = 0; frame < longest; ++frame) {
            // A shorter sequence holds its last picture.
            for (std::size_t at = 0; at < activeUltraWinningTargets.size(); ++at)
                if (const Ref<Image>& image = activeUltraWinningTargets[at].animationImage)
                    image->SetSprite(frames[at][std::min(frame, frames[at].size() - 1)]);
            co_await WaitRealtime(frameTime);
        }
    // Comes before the callback, which thus finds the base images visible and the list empty.
    RestoreUltraWinningSymbolTargets();
    if (onComplete) onComplete();
}

void SlotSymbolAnimationManager::StopUltraWinningSymbolAnimations() {
    ultraWinningSymbolRoutine.Stop();
    RestoreUltraWinningSymbolTargets();
}

// Gives the base images full alpha, not the alpha they had before. Emptying the list makes a
// second call do nothing.
void SlotSymbolAnimationManager::RestoreUltraWinningSymbolTargets() {
    for (const UltraWinningSymbolAnimationTarget& target : activeUltraWinningTargets) {
        if (target.baseImage) SetAlpha(*target.baseImage, 1);
        if (target.animationImage) {
            SetAlpha(*target.animationImage, 0);
            target.animationImage->GetNode().SetActive(false);
        }
    }
    activeUltraWinningTargets.clear();
}

// The scatter wheels

int SlotSymbolAnimationManager::GetScatterWheelMainFrameCount() const {
    return int(Assets::FindSequence("scatter-intro").size());
}

// The main sequence is required, the background one is not: without its image or pictures a
// warning is logged and the intro plays alone.
bool SlotSymbolAnimationManager::PlayScatterWheelIntro(Image& base, Image& main, Image* backgroundFx,
                                                       std::function<void()> onComplete) {
    std::vector<Sprite> frames = Assets::FindSequence("scatter-intro");
    // Comes before the check for pictures, so a call that returns false leaves the base symbol
    // visible.
    StopScatterWheelIntro(base, main, backgroundFx);
    if (frames.empty()) {
        Log::Warning("[SlotSymbolAnimationManager] No Main Scatter Wheel sequence frames are configured.");
        return false;
    }
    std::vector<Sprite> backgroundFrames;
    if (!backgroundFx)
        Log::Warning("[SlotSymbolAnimationManager] The Scatter Wheel Background FX Image could not be found on the "
                     "symbol.");
    else if ((backgroundFrames = Assets::FindSequence("scatter-intro-fx")).empty())
        Log::Warning("[SlotSymbolAnimationManager] No Scatter Wheel Background FX sequence frames are configured.");
    main.GetNode().SetActive(true);
    main.SetSprite(frames.front());
    SetAlpha(base, 1);
    SetAlpha(main, 0);
    if (backgroundFx && !backgroundFrames.empty()) {
        backgroundFx->SetSprite(backgroundFrames.front());
        SetAlpha(*backgroundFx, 0);
    }
    // The entry is found by the main image's address, so stopping needs the same image that was
    // given here.
    activeScatterWheelIntros[&main] = StartRoutine(ScatterWheelIntro(
        base, main, backgroundFx, std::move(frames), std::move(backgroundFrames), std::move(onComplete)));
    return true;
}

Routine SlotSymbolAnimationManager::ScatterWheelIntro(Ref<Image> base, Ref<Image> main, Ref<Image> backgroundFx,
                                                      std::vector<Sprite> frames, std::vector<Sprite> backgroundFrames,
                                                      std::function<void()> onComplete) {
    // Taken now because the image may be gone by the end; the address serves just as the map's
    // key.
    Image* const key = main.Get();
    SetAlpha(*base, 0);
    SetAlpha(*main, 1);
    const bool hasBackground = backgroundFx && !backgroundFrames.empty();
    if (hasBackground) {
        backgroundFx->GetNode().SetActive(true);
        SetAlpha(*backgroundFx, 1);
    }
    const float duration = GetScatterWheelIntroDuration();
    // The background loops at its own pace: a duration of 2 s and a multiplier of 4 give a pass of
    // 0.5 s, so four passes in the intro.
    const float pass = duration / std::max(scatterWheelBackgroundFxSpeedMultiplier, 0.01f);
    // Turns a share of the sequence into a picture: of 24, a share of 0.5 gives index 12, and a
    // share of 1 is held at 23. The sequence must not be empty, or size() - 1 wraps round; both
    // uses are guarded by earlier checks.
    const auto pick = [](const std::vector<Sprite>& sequence, float share) {
        return sequence[std::min(std::size_t(std::max(share, 0.0f) * float(sequence.size())), sequence.size() - 1)];
    };
    bool mainDone = false;
    for (const double start = Clock::Time(Base());;) {
        const float elapsed = float(Clock::Time(Base()) - start);
        if (hasBackground && backgroundFx)
            backgroundFx->SetSprite(pick(backgroundFrames, std::fmod(elapsed, pass) / pass));
        if (!mainDone) {
            if (main) main->SetSprite(pick(frames, std::min(elapsed / duration, 1.0f)));
            // The main part ends once, but a background goes on looping after onComplete, until
            // StopScatterWheelIntro ends it. Without a background the routine ends here.
            if (elapsed >= duration) {
                mainDone = true;
                // The base symbol returns before the callback, and this routine doesn't touch it
                // again, so what the callback sets on it stands.
                if (base) SetAlpha(*base, 1);
                if (main) {
                    SetAlpha(*main, 0);
                    main->GetNode().SetActive(false);
                }
                if (onComplete) onComplete();
                if (!hasBackground) break;
            }
        }
        co_await NextFrame();
    }
    if (main) main->GetNode().SetActive(false);
    activeScatterWheelIntros.erase(key);
}

// Also needed after onComplete, to end the looping background. Without a run it just puts the
// images at rest.
void SlotSymbolAnimationManager::StopScatterWheelIntro(Image& base, Image& main, Image* backgroundFx) {
    if (const auto found = activeScatterWheelIntros.find(&main); found != activeScatterWheelIntros.end()) {
        found->second.Stop();
        activeScatterWheelIntros.erase(found);
    }
    SetAlpha(base, 1);
    SetAlpha(main, 0);
    main.GetNode().SetActive(false);
    if (backgroundFx) {
        SetAlpha(*backgroundFx, 0);
        backgroundFx->GetNode().SetActive(false);
    }
}

// The scales belong to wheel, rim and leaf in that order; rim and leaf may be null and are then
// skipped. The run is filed under the wheel alone.
void SlotSymbolAnimationManager::PlayScatterWheelHandoff(Node& wheel, Node* rim, Node* leaf,
                                                         std::array<Vec2, 3> targetScales) {
    StopScatterWheelHandoff(wheel);
    const std::array<Ref<Node>, 3> nodes{Ref(wheel), Ref<Node>(rim), Ref<Node>(leaf)};
    const float from = std::max(scatterWheelHandoffStartScale, 0.01f);
    // Sets the first scale at once, so the nodes don't appear at full size: a target of 1.5 with a
    // start factor of 0.8 shows 1.2.
    for (std::size_t at = 0; at < nodes.size(); ++at)
        if (nodes[at]) {
            nodes[at]->SetActive(true);
            nodes[at]->SetScale(targetScales[at] * from);
        }
    activeScatterWheelHandoffs[&wheel] = StartRoutine(ScatterWheelHandoff(nodes, targetScales));
}

Routine SlotSymbolAnimationManager::ScatterWheelHandoff(std::array<Ref<Node>, 3> nodes,
                                                        std::array<Vec2, 3> targetScales) {
    const float duration = std::max(scatterWheelHandoffScaleDuration, 0.01f);
    const float from = std::max(scatterWheelHandoffStartScale, 0.01f);
    // A factor on the target scales, not a scale itself: the nodes come to rest exactly at their
    // targets when it is 1.
    const float to = std::max(scatterWheelHandoffEndScale, 0.01f);
    for (const double start = Clock::Time(Base());;) {
        const float u = std::clamp(float(Clock::Time(Base()) - start) / duration, 0.0f, 1.0f);
        const float factor = from + (to - from) * SmoothStep(u);
        for (std::size_t at = 0; at < nodes.size(); ++at)
            if (nodes[at]) nodes[at]->SetScale(targetScales[at] * factor);
        if (u >= 1) break;
        co_await NextFrame();
    }
    activeScatterWheelHandoffs.erase(nodes[0].Get());
}

// Leaves the nodes at the scale they have reached; a caller that wants them at rest must set it.
void SlotSymbolAnimationManager::StopScatterWheelHandoff(Node& wheel) {
    if (const auto found = activeScatterWheelHandoffs.find(&wheel); found != activeScatterWheelHandoffs.end()) {
        found->second.Stop();
        activeScatterWheelHandoffs.erase(found);
    }
}

// Moves the text in height alone, from wherever it stands when the run starts.
bool SlotSymbolAnimationManager::PlayScatterWheelResultTextMove(Node* text, float targetY,
                                                                std::function<void()> onComplete) {
    if (!text) return false;
    StopScatterWheelResultTextMove(*text);
    activeScatterWheelResultTextMoves[text] =
        StartRoutine(ScatterWheelResultTextMove(*text, targetY, std::move(onComplete)));
    return true;
}

Routine SlotSymbolAnimationManager::ScatterWheelResultTextMove(Ref<Node> text, float targetY,
                                                               std::function<void()> onComplete) {
    Node* key = text.Get();
    const float fromY = text->Position().y;
    const float duration = std::max(scatterWheelResultTextMoveDuration, 0.01f);
    for (const double start = Clock::Time(Base()); text;) {
        const float u = std::clamp(float(Clock::Time(Base()) - start) / duration, 0.0f, 1.0f);
        // Fast at first, then slowing: from 100 to 20, half the time covers 1 - 0.125 = 0.875 of
        // the way, which gives 30.
        text->SetY(fromY + (targetY - fromY) * (1 - (1 - u) * (1 - u) * (1 - u)));
        if (u >= 1) break;
        co_await NextFrame();
    }
    if (text) text->SetY(targetY);
    // Erased before the callback, so that a move which the callback starts on the same text keeps
    // its own entry.
    activeScatterWheelResultTextMoves.erase(key);
    if (onComplete) onComplete();
}

// The text stays at the height it has reached, and the move's callback doesn't come.
void SlotSymbolAnimationManager::StopScatterWheelResultTextMove(Node& text) {
    if (const auto found = activeScatterWheelResultTextMoves.find(&text);
        found != activeScatterWheelResultTextMoves.end()) {
        found->second.Stop();
        activeScatterWheelResultTextMoves.erase(found);
    }
}

// The prize wheels' flourish

bool SlotSymbolAnimationManager::PlayUltraWheelStopResultAnimation(int wheelNumber, Image& image,
                                                                   std::function<void()> onComplete) {
    // Wheel 1 has no flourish: false comes without a warning, and the caller must go on by itself,
    // as when the pictures are missing.
    if (wheelNumber != 2 && wheelNumber != 3) return false;
    std::vector<Sprite> frames = Assets::FindSequence("ultra-stop");
    if (frames.empty()) {
        Log::Warning("[SlotSymbolAnimationManager] Assign the {0} Ultra wheel Stop Result Image and ordered frames.",
                     GetUltraWheelColorName(wheelNumber));
        return false;
    }
    // Drops the entry of an earlier run on this image and stops it, so two runs don't set pictures
    // on one image.
    std::erase_if(stopResults, [&image](const auto& entry) {
        if (entry.first != Ref(image)) return false;
        entry.second.Stop();
        return true;
    });
    stopResults.emplace_back(image, StartRoutine(StopResult(image, std::move(frames), std::move(onComplete))));
    return true;
}

Routine SlotSymbolAnimationManager::StopResult(Ref<Image> image, std::vector<Sprite> frames,
                                               std::function<void()> onComplete) {
    image->GetNode().SetActive(true);
    SetAlpha(*image, 1);
    const float frameTime = std::max(ultraWheelStopResultFrameDuration, 0.001f);
    for (const Sprite& frame : frames) {
        // An image that went away during the wait ends the run here, without the callback.
        if (!image) co_return;
        image->SetSprite(frame);
        co_await WaitRealtime(frameTime);
    }
    SetAlpha(*image, 0);
    image->GetNode().SetActive(false);
    if (onComplete) onComplete();
}

void SlotSymbolAnimationManager::StopUltraWheelStopResultAnimations() {
    // The member is emptied first and the loop walks the list taken out of it. Entries of finished
    // runs are in it too; for them this just hides the image again.
    for (const auto& [image, routine] : std::exchange(stopResults, {})) {
        routine.Stop();
        if (!image) continue;
        SetAlpha(*image, 0);
        image->GetNode().SetActive(false);
    }
}

} // namespace Platform::Games::SL_VUNO
