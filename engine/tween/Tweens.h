#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
} // namespace Engine

/// Starts and kills tweens: `co_await Tweens::Move(card, {0, 200}, 0.3f).SetEase(Ease::OutBack);`
namespace Engine::Tweens {

/// An empty sequence, to be filled with `Append`, `Join` and `Insert`.
Tween Sequence(Owner owner);
/// Only takes time; for its callbacks.
Tween Delay(Owner owner, float seconds);
/// The general form: `begin` takes the start values and gives the function that applies a progress from 0 to 1.
Tween Custom(Owner target, float seconds, std::function<std::function<void(double)>()> begin);
/// Hands `set` the values from `from` to `to`.
Tween Number(Owner owner, double from, double to, float seconds, std::function<void(double)> set);
/// Moves a member of `owner` from the value that it has when the tween starts.
Tween To(Owner owner, float& member, float to, float seconds);
Tween To(Owner owner, double& member, double to, float seconds);

// The anchored position. The one-axis forms leave the other axis free.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveBy(Node& node, Vec2 offset, float seconds);
Tween MoveLocal(Node& node, Vec2 to, float seconds);
/// Stays on its way when the node gets another parent meanwhile.
Tween MoveWorld(Node& node, Vec2 to, float seconds);

enum class Path { Straight, CatmullRom };
/// The uniform Catmull-Rom curve through the points that `Path::CatmullRom` follows, its ends held: each span from
/// one point to the next gives `stepsPerSpan` samples, the first on its point, and the last point closes it.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, int stepsPerSpan = 16);
/// From where it is through the anchored positions given, at an even speed.
Tween MoveAlong(Node& node, std::vector<Vec2> points, float seconds, Path kind = Path::CatmullRom);
Tween MoveAlongWorld(Node& node, std::vector<Vec2> points, float seconds, Path kind = Path::CatmullRom);

Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);
/// The size delta.
Tween Resize(Node& node, Vec2 to, float seconds);

/// The short way round.
Tween Rotate(Node& node, float degrees, float seconds);
/// To that very angle, however many turns away it is.
Tween RotateFull(Node& node, float degrees, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);
Tween Tilt(Node& node, Vec2 degrees, float seconds);

Tween Colorize(Graphic& graphic, Color to, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
/// The whole subtree, through a canvas group that is added when missing. The target is the node.
Tween Fade(Node& node, float alpha, float seconds);
Tween FillTo(Image& image, float amount, float seconds);

// These swing about the value at their start and end on it. `vibrato` is in swings a second; `elasticity` is how far
// a punch swings back past its start, from 0 to 1.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, float punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

struct Shake {
    int vibrato = 10;
    /// How far each swing may stray from the opposite of the last, in degrees.
    float randomness = 90;
    bool fadeOut = true;
    /// Each step strays from where the shake began by whole units only.
    bool snapping = false;
};
Tween ShakePosition(Node& node, Vec2 strength, float seconds, Shake shake = {});
Tween ShakeScale(Node& node, Vec2 strength, float seconds, Shake shake = {});
Tween ShakeRotation(Node& node, float degrees, float seconds, Shake shake = {});

// Killing. The parts of a sequence go only with their sequence.
void Kill(const Owner& target, bool complete = false);
void KillId(std::string_view id, bool complete = false);
/// Every tween on a node or component of the subtree; a scene's root stands for the scene.
void KillInside(const Node& subtree, bool complete = false);
bool IsTweening(const Owner& target);

/// A factor on the speed of all tweens, for as long as `owner` lives.
void SetGlobalSpeed(Owner owner, float factor);
float GlobalSpeed();
/// For leak checks.
int ActiveCount();

} // namespace Engine::Tweens
