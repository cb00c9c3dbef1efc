/*
 * Plays the tycoon's rig animations and places him on the screen. One optional state drives the
 * placing: showing him sets it, hiding him clears it, and a layout change applies it again only
 * while it is set. His facing is held as the sign of the parent node's x scale, which the laser
 * origin reads back, so the two have to change together.
 */
#include "Character.h"

namespace Platform::Games::SL_BUVI {

TycoonCharacter::TycoonCharacter(Node& layer, OCController& layout, GameAudio& audio) : layout(layout), audio(audio) {
    characterAnimationParent = layer.AddChild("Character");
    characterAnimationParent->SetActive(false);
    Node& rig = characterAnimationParent->AddChild("Rig");
    skeletalAnimController = rig.Add<SkeletalAnimController>(rig.Add<RigGraphic>(), 1.0f);
    skeletalAnimController->SetBoneData(Assets::GetRig("tycoon"), "idle_left");
    layout.onChanged.Add(this, [this](LayoutKind) { HandleCharacterOrientationChanged(); });
}

// The name is taken by value because the coroutine can outlive the caller's argument and needs its
// own copy.
Routine TycoonCharacter::PlayCharacterAnim(std::string animation, bool loop) {
    if (animation == "pop_left") audio->Play("characterAppear");
    if (animation == "action_left") audio->Play("characterSmoke");
    skeletalAnimController->SetBoneData(Assets::GetRig("tycoon"), animation);
    skeletalAnimController->Restart(loop);
    if (loop) co_return;
    co_await Wait(skeletalAnimController->GetAnimationDuration());
}

void TycoonCharacter::PlayCharacterAnimLoop(std::string animation) {
    skeletalAnimController->SetBoneData(Assets::GetRig("tycoon"), animation);
    skeletalAnimController->Restart(true);
}

void TycoonCharacter::SetCharacterOrientationState(CharacterAnimState state) {
    _activeCharacterState = state;
    characterAnimationParent->SetActive(true);
    ApplyPlacement();
}

void TycoonCharacter::DeactivateCharacterAnimation() {
    characterAnimationParent->SetActive(false);
    // Without a state, later layout changes leave the hidden node alone.
    _activeCharacterState.reset();
}

// The offset follows his facing and size: at world scale 1 it is (110, 150), mirrored at world
// scale 0.55 it is (-60.5, 82.5). Size is read from y because ApplyPlacement puts the mirroring
// sign in x alone.
Vec2 TycoonCharacter::LaserShootPosition() const {
    const float facing = characterAnimationParent->Scale().x < 0 ? -1.0f : 1.0f;
    return characterAnimationParent->WorldPosition() +
           Vec2(110 * facing, 150) * characterAnimationParent->WorldScale().y;
}

void TycoonCharacter::HandleCharacterOrientationChanged() {
    if (_activeCharacterState) ApplyPlacement();
}

void TycoonCharacter::ApplyPlacement() {
    const bool portrait = layout->IsPortrait();
    const bool bonus = _activeCharacterState == CharacterAnimState::Bonus;
    const CharacterPlace& place =
        bonus ? (portrait ? characterBonusAnimationPortrait : characterBonusAnimationLandscape)
              : (portrait ? characterNormalAnimationPortrait : characterNormalAnimationLandscape);
    characterAnimationParent->SetPosition(place.at);
    // He faces the other way in portrait and in the bonus state.
    const float facing = portrait || bonus ? -1.0f : 1.0f;
    characterAnimationParent->SetScale(Vec2(place.scale * facing, place.scale));
}

} // namespace Platform::Games::SL_BUVI
