/*
 * Keeps the list of started tweens, advances it once in each run of the Tweens phase and offers
 * ways to start, kill and count them. The factories here go through Custom, which puts the new
 * state on the list. Killing only marks a state; the next AdvanceAll takes it off the list and
 * releases it.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Override.h"
#include "engine/scene/Frame.h"
#include "engine/tween/TweenState.h"

namespace Engine::Tweens {
namespace {

using State = Detail::TweenState;

Override<float> globalSpeed{1};

/// In the order made.
std::vector<std::shared_ptr<State>>& Playing() {
    // Never deleted, so the list still exists while other static objects are destroyed at exit.
    static auto* const playing = new std::vector<std::shared_ptr<State>>;
    return *playing;
}

bool IsOnItsOwn(const State& tween) { return !tween.nested && tween.IsActive(); }

void AdvanceAll() {
    auto& playing = Playing();
    const double gameSeconds = Clock::DeltaTime() * globalSpeed.Get();
    const double realSeconds = Clock::RealDeltaTime() * globalSpeed.Get();
    bool anyEnded = false;
    // Callbacks may start tweens and so grow the list: the index survives a reallocation, and the
    // count fixed here leaves newcomers for the next frame.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        if (i + 8 < count) __builtin_prefetch(playing[i + 8].get());
        State& tween = *playing[i];
        if (IsOnItsOwn(tween) && !tween.paused)
            tween.Advance(tween.timeBase == TimeBase::Game ? gameSeconds : realSeconds);
        anyEnded |= !IsOnItsOwn(tween);
    }
    if (!anyEnded) return;
    // Releasing runs the destructors of captures, which may start tweens, so the list is put right first.
    std::vector<std::shared_ptr<State>> ended;
    // A nested tween leaves the list without being released, as its sequence now holds and plays
    // it.
    std::erase_if(playing, [&](const std::shared_ptr<State>& tween) {
        if (!tween->nested && !tween->IsActive()) ended.push_back(tween);
        return !IsOnItsOwn(*tween);
    });
    for (const auto& tween : ended) tween->Release();
}

const FrameHook hook{Phase::Tweens, AdvanceAll};

// Kill runs callbacks that may add to the list, so it is walked by index up to the old count.
// Nothing is erased here, which keeps the indices valid.
template <class Test> void KillIf(bool complete, Test test) {
    for (std::size_t i = 0, count = Playing().size(); i < count; ++i)
        if (State& tween = *Playing()[i]; IsOnItsOwn(tween) && test(tween)) tween.Kill(complete);
}

// The outer function runs when the tween starts and reads `from` then. The member is held by
// reference, so it must live as long as the owner.
template <class T> Tween ToMember(Owner owner, T& member, T to, float seconds) {
    return Custom(std::move(owner), seconds, [&member, to] {
        return [&member, from = member, to](double t) { member = T(std::lerp(double(from), double(to), t)); };
    });
}

} // namespace

Tween Custom(Owner target, float seconds, std::function<std::function<void(double)>()> begin) {
    const auto& tween = Playing().emplace_back(std::make_shared<State>());
    tween->target = std::move(target);
    // Written so that a negative or NaN length becomes 0 too.
    tween->duration = seconds > 0 ? seconds : 0;
    tween->begin = std::move(begin);
    return Tween(tween);
}

// Without `begin` nothing is ever applied, and ShowPass turns to the parts instead. Linear keeps
// the time of those parts even.
Tween Delay(Owner owner, float seconds) { return Custom(std::move(owner), seconds, {}).SetEase(Ease::Linear); }
Tween Sequence(Owner owner) { return Delay(std::move(owner), 0); }

Tween Number(Owner owner, double from, double to, float seconds, std::function<void(double)> set) {
    return Custom(std::move(owner), seconds, [=] { return [=](double t) { set(std::lerp(from, to, t)); }; });
}

Tween To(Owner owner, float& member, float to, float seconds) {
    return ToMember(std::move(owner), member, to, seconds);
}
Tween To(Owner owner, double& member, double to, float seconds) {
    return ToMember(std::move(owner), member, to, seconds);
}

void Kill(const Owner& target, bool complete) {
    // The target is copied, since a callback run by the kill may destroy whatever the reference
    // belongs to.
    KillIf(complete, [target](const State& tween) { return tween.target == target; });
}

void KillId(std::string_view id, bool complete) {
    // Without the check for an empty id, tweens that were given none would match it.
    KillIf(complete, [&](const State& tween) { return !id.empty() && tween.id == id; });
}

void KillInside(const Node& subtree, bool complete) {
    KillIf(complete, [&](const State& tween) {
        const auto* component = dynamic_cast<const Component*>(tween.target.Get());
        // A target that is neither a component nor a node gives null and is spared.
        const Node* node = component ? &component->GetNode() : dynamic_cast<const Node*>(tween.target.Get());
        return node && node->IsInside(subtree);
    });
}

bool IsTweening(const Owner& target) {
    return std::ranges::any_of(Playing(),
                               [&](const auto& tween) { return IsOnItsOwn(*tween) && tween->target == target; });
}

// A negative factor becomes 0, which halts tweens instead of running them backwards.
void SetGlobalSpeed(Owner owner, float factor) { globalSpeed.Set(std::move(owner), std::max(factor, 0.0f)); }
float GlobalSpeed() { return globalSpeed.Get(); }

int ActiveCount() {
    return int(std::ranges::count_if(Playing(), [](const auto& tween) { return IsOnItsOwn(*tween); }));
}

} // namespace Engine::Tweens
