#pragma once

#include "Messages.h"
#include "kit/audio/GameAudio.h"
#include "kit/orientation/OCController.h"
#include "kit/widgets/FramePictures.h"
#include "kit/widgets/SkeletalAnimController.h"

namespace Platform::Games::SL_BUVI {

enum class CharacterAnimState { Normal, Bonus };

/// Where the character stands in one state and orientation.
struct CharacterPlace {
    Vec2 at;
    float scale = 1;
};

/// The tycoon who hands out the features: his named animations, and his place beside the reels or, in the bonus
/// state, beside the board, facing the other way then and in portrait.
class TycoonCharacter : public Component {
public:
    TycoonCharacter(Node& layer, OCController& layout, GameAudio& audio);

    /// Ends at once for a loop, otherwise when the animation has played.
    Routine PlayCharacterAnim(std::string animation, bool loop);
    void PlayCharacterAnimLoop(std::string animation);
    /// Shows him, placed for the state.
    void SetCharacterOrientationState(CharacterAnimState state);
    void DeactivateCharacterAnimation();
    bool IsShown() const { return characterAnimationParent->IsActiveSelf(); }
    /// Where his lasers start, in the window.
    Vec2 LaserShootPosition() const;

    CharacterPlace characterNormalAnimationLandscape{{-790, -90}, 1};
    // In portrait he stands on the bank, under the reels' frame.
    CharacterPlace characterNormalAnimationPortrait{{-410, -520}, 0.46f};
    CharacterPlace characterBonusAnimationLandscape{{-720, -60}, 1.1f};
    CharacterPlace characterBonusAnimationPortrait{{-380, -330}, 0.55f};

private:
    void HandleCharacterOrientationChanged();
    void ApplyPlacement();

    Ref<OCController> layout;
    Ref<GameAudio> audio;
    Ref<Node> characterAnimationParent;
    Ref<SkeletalAnimController> skeletalAnimController;
    std::optional<CharacterAnimState> _activeCharacterState;
};

} // namespace Platform::Games::SL_BUVI
