/*
 * Turns the names of a rig and an animation into a frame sequence of the asset bundle, and plays
 * such sequences on an image. The functions in Rigs find out what a rig can play by asking for
 * each sequence's frame rate, and the graphic checks with them before it plays. Playing, queueing
 * and resetting share the current name, one queued animation and one loop listener, and a new play
 * or a reset drops what the last one left there.
 */
#include "SkeletalAnimation.h"

namespace Platform::Games::SL_YUXI {

namespace Rigs {

std::string SequenceName(std::string_view asset, std::string_view animation) {
    return fmt::format("rig/{}/{}", asset, animation);
}

std::vector<std::string> Animations(std::string_view asset) {
    std::vector<std::string> found;
    if (asset.empty()) return found;
    for (const std::string& name : knownAnimations)
        if (HasAnimation(asset, name)) found.push_back(name);
    return found;
}

bool HasAnimation(std::string_view asset, std::string_view animation) {
    // A rate above 0 is the test for existence, so Duration can divide by the rate once this has
    // passed.
    return !asset.empty() && !animation.empty() && Assets::SequenceRate(SequenceName(asset, animation)) > 0;
}

float Duration(std::string_view asset, std::string_view animation) {
    if (!HasAnimation(asset, animation)) return 0;
    const std::string name = SequenceName(asset, animation);
    // A sequence of 24 frames at a rate of 12 lasts 2 s.
    return float(Assets::FindSequence(name).size()) / Assets::SequenceRate(name);
}

bool TryResolveAnimationName(std::string_view asset, std::string_view requested, std::string& resolved) {
    resolved = std::string(requested);
    if (asset.empty()) return false;
    const bool blank = Trim(requested).empty();
    if (!blank && HasAnimation(asset, requested)) return true;
    const std::vector<std::string> animations = Animations(asset);
    // With several animations only a blank request gets the first; an unknown name fails, and
    // resolved still holds the name as requested.
    if (animations.empty() || (!blank && animations.size() > 1)) return false;
    resolved = animations.front();
    return true;
}

bool SkeletalAssetMatchesAliases(std::string_view asset, const std::vector<std::string>& aliases) {
    if (asset.empty() || aliases.empty()) return false;
    std::string key = NormalizeSymbolName(asset);
    // Each search starts again from the front, so repeated words go too: "goldhelmetskeletondata"
    // leaves "goldhelmet".
    for (const std::string_view word : {"skeletondata", "frame", "render", "symbol"})
        for (std::size_t at = key.find(word); at != std::string::npos; at = key.find(word)) key.erase(at, word.size());
    for (const std::string& alias : aliases) {
        const std::string normal = NormalizeSymbolName(alias);
        if (normal.empty()) continue;
        // The alias "a" matches the key "a" but not "train", while "helmet" matches "goldhelmet".
        if (normal.size() == 1 ? key == normal : key.find(normal) != std::string::npos) return true;
    }
    return false;
}

} // namespace Rigs

SkeletalGraphic::SkeletalGraphic(Image& image) : image(image), animation(image.GetNode().GetOrAdd<ImageAnimation>()) {
    animation->rendererDelegate = image;
    animation->useDynamicFramerate = true;
    loops = animation->onLoopComplete.Add(this, [this](int count) {
        // The listener may play another animation, or stop this one.
        const std::function<void(int)> listener = onLoop;
        // A queued animation waits for as long as the current one loops; after SetLooping(false)
        // it starts at the end of the pass.
        if (queued && !animation->doLoopAnimation) {
            // Taken out as a copy first, because Play empties the queue while it still needs the
            // name.
            const auto [name, loop] = *std::exchange(queued, std::nullopt);
            Play(name, loop);
        }
        if (listener) listener(count);
    });
}

void SkeletalGraphic::SetAsset(std::string next) {
    asset = std::move(next);
    SetToSetupPose();
}

bool SkeletalGraphic::Play(std::string_view name, bool loop, float timeScale, std::function<void(int)> listener) {
    if (!HasAnimation(name)) return false;
    const std::string sequence = Rigs::SequenceName(asset, name);
    animation->StopAnimation();
    animation->textureArray = Assets::FindSequence(sequence);
    animation->doLoopAnimation = loop;
    animation->holdAtLastFrame = true;
    animation->useDynamicFramerate = true;
    // A pass of 2 s at a time scale of 0.5 takes 4 s; a scale of zero or less counts as 0.01.
    animation->dynamicLoopDuration = Duration(name) / std::max(timeScale, 0.01f);
    current = std::string(name);
    queued.reset();
    onLoop = std::move(listener);
    animation->StartAnimation();
    return true;
}

void SkeletalGraphic::Queue(std::string_view name, bool loop) {
    if (!animation->IsPlaying()) {
        Play(name, loop);
        return;
    }
    queued = {std::string(name), loop};
}

void SkeletalGraphic::SetLooping(bool loop) { animation->doLoopAnimation = loop; }

void SkeletalGraphic::SetFrozen(bool frozen) {
    if (frozen) animation->PauseAnimation();
    else animation->ResumeAnimation();
}

void SkeletalGraphic::SetToSetupPose() {
    animation->StopAnimation();
    onLoop = {};
    queued.reset();
    current.clear();
    const std::vector<std::string> animations = Rigs::Animations(asset);
    // A rig without known animations leaves the image with the sprite that it had.
    if (animations.empty()) return;
    const std::vector<Sprite> frames = Assets::FindSequence(Rigs::SequenceName(asset, animations.front()));
    if (!frames.empty()) image->SetSprite(frames.front());
}

} // namespace Platform::Games::SL_YUXI
