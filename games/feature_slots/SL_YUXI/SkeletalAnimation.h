#pragma once

#include "Records.h"
#include "kit/slot_client/SymbolNames.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_YUXI {

/// Letters and digits only, in lower case: "Gold Helmet" and "GOLD_HELMET" are both "goldhelmet".
using Kit::Slot::NormalizeSymbolName;

/// The game's rigs are drawn as frame sequences: the animation "ANIMATION" of the rig "ASSET" is the bundle's
/// sequence "rig/ASSET/ANIMATION", a picture in a row of poses, at the rate that it was drawn for.
namespace Rigs {

/// The animations that the game plays, in the order in which a rig's first animation is chosen.
inline const std::vector<std::string> knownAnimations = {"animation",     "Symbol_1", "Symbol_2",      "Symbol_3",
                                                         "Symbol_3_Loop", "Symbol_4", "Symbol_4_Loop", "dissolved",
                                                         "enter",         "Ideal",    "Jump"};

std::string SequenceName(std::string_view asset, std::string_view animation);
/// Those of `knownAnimations` that the bundle holds for the rig; none for an empty name.
std::vector<std::string> Animations(std::string_view asset);
bool HasAnimation(std::string_view asset, std::string_view animation);
/// Seconds of one pass at a time scale of 1; 0 when there is no such animation.
float Duration(std::string_view asset, std::string_view animation);

/// A blank name takes the rig's first animation; a name that it lacks falls back only on a rig of one animation.
bool TryResolveAnimationName(std::string_view asset, std::string_view requested, std::string& resolved);
/// Whether the asset's name, without the words "skeletondata", "frame", "render" and "symbol", holds one of the
/// aliases: an alias of one letter must be the whole of it.
bool SkeletalAssetMatchesAliases(std::string_view asset, const std::vector<std::string>& aliases);

} // namespace Rigs

/// Which rig animation a symbol plays, and how fast. Without an asset it is looked for among the rigs of the base
/// board's cells, by the symbol's aliases.
struct SymbolSkeletalAnimation {
    std::string skeletalDataAsset;
    std::string animationName = "animation";
    float timeScale = 1;
};

/// Shows a rig on an image and plays one of its animations at a time, each loop's end raised as an event. It draws
/// with a frame animation on the same node, whose frames it sets.
class SkeletalGraphic : public Component {
public:
    explicit SkeletalGraphic(Image& image);

    /// Replaces the rig and goes to its setup pose.
    void SetAsset(std::string asset);
    const std::string& Asset() const { return asset; }
    bool HasData() const { return !Rigs::Animations(asset).empty(); }
    bool HasAnimation(std::string_view name) const { return Rigs::HasAnimation(asset, name); }
    float Duration(std::string_view name) const { return Rigs::Duration(asset, name); }

    /// Replaces what plays. False, and nothing shown, for an animation that the rig lacks.
    bool Play(std::string_view name, bool loop, float timeScale = 1, std::function<void(int loops)> onLoop = {});
    /// Follows the animation that plays once it ends a pass, or at once when nothing plays.
    void Queue(std::string_view name, bool loop);
    /// A looping animation that is told to stop looping ends its pass and holds its last pose.
    void SetLooping(bool loop);
    bool IsPlaying() const { return animation->IsPlaying(); }
    const std::string& Current() const { return current; }
    void SetFrozen(bool frozen);
    /// Nothing plays, and the rig stands in the first pose of its first animation.
    void SetToSetupPose();

    Image& GetImage() const { return *image; }
    ImageAnimation& Animation() const { return *animation; }

private:
    Ref<Image> image;
    Ref<ImageAnimation> animation;
    std::string asset, current;
    std::optional<std::pair<std::string, bool>> queued;
    std::function<void(int)> onLoop;
    Subscription loops;
};

} // namespace Platform::Games::SL_YUXI
