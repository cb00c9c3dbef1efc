#pragma once

#include "engine/anim/Rig.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/base/Result.h"
#include "engine/content/GlyphSheet.h"
#include "engine/media/Film.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class Bundle;
}

/// Pictures, sounds and animation data by name, from the mounted bundles, the latest first. Built-in names carry a
/// prefix ("ui/panel"); a game's own have none.
///
/// Everything is returned as a cheap handle that keeps what it needs alive, and is empty when the name is unknown.
/// `Get` logs an unknown name as a fault; `Find` logs nothing.
namespace Engine::Assets {

Sprite GetSprite(std::string_view name);
Sprite FindSprite(std::string_view name);
bool HasSprite(std::string_view name);
/// `GetSprites("symbol")` is "symbol/0", "symbol/1" and so on, up to the first number that is missing.
std::vector<Sprite> GetSprites(std::string_view prefix);

/// The frames of a sequence, each in its pose.
std::vector<Sprite> GetSequence(std::string_view name);
std::vector<Sprite> FindSequence(std::string_view name);
/// The frames a second that it was drawn for; 0 when there is no such sequence.
float SequenceRate(std::string_view name);

std::shared_ptr<const GlyphSheet> GetGlyphSheet(std::string_view name);
std::shared_ptr<const GlyphSheet> FindGlyphSheet(std::string_view name);

AudioClip GetClip(std::string_view name);
AudioClip FindClip(std::string_view name);

Rig GetRig(std::string_view name);
Rig FindRig(std::string_view name);

Film GetFilm(std::string_view name);
Film FindFilm(std::string_view name);

/// A colour of the palette; white when unknown.
Color GetColor(std::string_view name);
std::optional<Color> FindColor(std::string_view name);

/// Makes the bundle's names visible for as long as `owner` lives. `SceneLoad` does so for the bundle of a scene.
void Mount(Owner owner, std::shared_ptr<Bundle> bundle);
/// Mounts every "builtin/*.bundle" of the content folder for good, below all others. Calling it again does nothing.
Result<> MountBuiltIn();

} // namespace Engine::Assets
