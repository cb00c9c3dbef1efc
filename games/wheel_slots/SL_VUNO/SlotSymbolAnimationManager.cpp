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
    HideCaptionImmediate();
}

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
    activeAnticipations[&image] = StartRoutine(Anticipate(image, std::move(frames)));
    return true;
}

void SlotSymbolAnimationManager::StopAnticipation(Image& image) {
    if (const auto found = activeAnticipations.find(&image); found != activeAnticipations.end()) {
        found->second.Stop();
        activeAnticipations.erase(found);
    }
    SetAlpha(image, 0);
    image.GetNode().SetActive(false);
}

Routine SlotSymbolAnimationManager::Anticipate(Ref<Image> image, std::vector<Sprite> frames) {
    const float pass = std::max(anticipationLoopDuration, 0.05f);
    for (double start = Clock::RealTime(); image;) {
        const double elapsed = std::fmod(Clock::RealTime() - start, pass);
        const int index = std::min(int(elapsed / pass * double(frames.size())), int(frames.size()) - 1);
        image->SetSprite(frames[index]);
        co_await NextFrame();
    }
}

// The transition into the ultra slot

bool SlotSymbolAnimationManager::PlayUltraEntryTransition(std::function<void()> onMidpoint,
                                                          std::function<void()> onComplete) {
    StopUltraEntryTransition();
    if (Assets::FindSequence("ultra-entry").empty()) {
        Log::Error(
            "[SlotSymbolAnimationManager] Assign the Ultra Entry Transition Image and its ordered sprite frames.");
        return false;
    }
    ultraEntryTransitionRoutine = StartRoutine(EntryTransition(std::move(onMidpoint), std::move(onComplete)));
    return true;
}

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
    captionRoutine = StartRoutine(ScaleCaption(0, 1));

    const float frameTime = std::max(ultraEntryTransitionFrameDuration, 0.001f);
    const std::size_t midpoint = frames.size() < 2 ? 1 : frames.size() / 2;
    bool signalled = false;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        if (index >= midpoint && !std::exchange(signalled, true) && onMidpoint) onMidpoint();
        image.SetSprite(frames[index]);
        co_await WaitRealtime(frameTime);
    }
    if (!signalled && onMidpoint) onMidpoint();
    SetAlpha(image, 0);
    image.GetNode().SetActive(false);
    captionRoutine.Stop();
    co_await ScaleCaption(ultraWheelBonusText->Scale().x, 0);
    ultraWheelBonusText->SetActive(false);
    if (onComplete) onComplete();
}

Routine SlotSymbolAnimationManager::ScaleCaption(float from, float to) {
    const float duration = std::max(ultraWheelBonusTextScaleDuration, 0.01f);
    Node& caption = *ultraWheelBonusText;
    for (double start = Clock::RealTime();;) {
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
    StopUltraWinningSymbolAnimations();
    std::set<int> missing;
    for (UltraWinningSymbolAnimationTarget& target : targets) {
        if (!target.baseImage || !target.animationImage) continue;
        if (Assets::FindSequence(fmt::format("ultra-win/{}", target.symbolId)).empty()) missing.insert(target.symbolId);
        else activeUltraWinningTargets.push_back(std::move(target));
    }
    for (const int id : missing)
        Log::Warning(
            "[SlotSymbolAnimationManager] Assign winning animation frames for the {0} Ultra wheel symbol ({1}).",
            GetUltraWheelColorName(id), id);
    if (activeUltraWinningTargets.empty()) return false;
    ultraWinningSymbolRoutine = StartRoutine(WinningSymbols(std::move(onComplete)));
    return true;
}

Routine SlotSymbolAnimationManager::WinningSymbols(std::function<void()> onComplete) {
    std::vector<std::vector<Sprite>> frames;
    std::size_t longest = 0;
    for (const UltraWinningSymbolAnimationTarget& target : activeUltraWinningTargets) {
        frames.push_back(Assets::FindSequence(fmt::format("ultra-win/{}", target.symbolId)));
        longest = std::max(longest, frames.back().size());
        target.animationImage->GetNode().SetActive(true);
        SetAlpha(*target.baseImage, 0);
        SetAlpha(*target.animationImage, 1);
    }
    const float frameTime = std::max(ultraWinningSymbolFrameDuration, 0.001f);
    for (int pass = 0; pass < std::max(ultraWinningSymbolLoopCount, 1); ++pass)
        for (std::size_t frame = 0; frame < longest; ++frame) {
            // A shorter sequence holds its last picture.
            for (std::size_t at = 0; at < activeUltraWinningTargets.size(); ++at)
                if (const Ref<Image>& image = activeUltraWinningTargets[at].animationImage)
                    image->SetSprite(frames[at][std::min(frame, frames[at].size() - 1)]);
            co_await WaitRealtime(frameTime);
        }
    RestoreUltraWinningSymbolTargets();
    if (onComplete) onComplete();
}

void SlotSymbolAnimationManager::StopUltraWinningSymbolAnimations() {
    ultraWinningSymbolRoutine.Stop();
    RestoreUltraWinningSymbolTargets();
}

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

// The prize wheels' flourish

bool SlotSymbolAnimationManager::PlayUltraWheelStopResultAnimation(int wheelNumber, Image& image,
                                                                   std::function<void()> onComplete) {
    if (wheelNumber != 2 && wheelNumber != 3) return false;
    std::vector<Sprite> frames = Assets::FindSequence("ultra-stop");
    if (frames.empty()) {
        Log::Warning("[SlotSymbolAnimationManager] Assign the {0} Ultra wheel Stop Result Image and ordered frames.",
                     GetUltraWheelColorName(wheelNumber));
        return false;
    }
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
        if (!image) co_return;
        image->SetSprite(frame);
        co_await WaitRealtime(frameTime);
    }
    SetAlpha(*image, 0);
    image->GetNode().SetActive(false);
    if (onComplete) onComplete();
}

void SlotSymbolAnimationManager::StopUltraWheelStopResultAnimations() {
    for (const auto& [image, routine] : std::exchange(stopResults, {})) {
        routine.Stop();
        if (!image) continue;
        SetAlpha(*image, 0);
        image->GetNode().SetActive(false);
    }
}

} // namespace Platform::Games::SL_VUNO
