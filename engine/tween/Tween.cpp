/*
 * Implements the handle through which callers set up, pause, chain and end a tween. Copies of a
 * handle share one state, so a change through one shows in all. The setters go through With, which
 * applies a change at once if the tween is active and returns the handle, so calls can be chained.
 * Sequences are built around two numbers in the state: duration, where the next appended part
 * starts, and lastAppendAt, where a joined one does.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace Engine {

using State = Detail::TweenState;

template <class Change> Tween Tween::With(Change change) const {
    if (IsActive()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease, float strength, Elastic elastic) const {
    return With([&](State& tween) {
        tween.ease = ease;
        tween.strength = strength;
        tween.elastic = elastic;
        // Drops a curve from an earlier call, which would otherwise stay in the state beside the
        // new ease.
        tween.curve = {};
    });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return With([&](State& tween) {
        tween.loops = count;
        tween.loopKind = kind;
    });
}

// clang-format off
Tween Tween::SetEase(Curve curve) const { return With([&](State& tween) { tween.curve = std::move(curve); }); }
// A negative delay counts as none.
Tween Tween::SetDelay(float seconds) const { return With([&](State& tween) { tween.delay = std::max(seconds, 0.0f); }); }
Tween Tween::SetRealTime(bool real) const { return With([&](State& tween) { tween.timeBase = real ? TimeBase::Real : TimeBase::Game; }); }
Tween Tween::SetSpeed(float factor) const { return With([&](State& tween) { tween.speed = std::max(factor, 0.0f); }); }
Tween Tween::SetId(std::string id) const { return With([&](State& tween) { tween.id = std::move(id); }); }
Tween Tween::SetOwner(Owner owner) const { return With([&](State& tween) { tween.owner = std::move(owner); }); }
// Each event holds one callback, so setting it again replaces the earlier one.
Tween Tween::OnStart(Callback callback) const { return With([&](State& tween) { tween.onStart = std::move(callback); }); }
Tween Tween::OnUpdate(Callback callback) const { return With([&](State& tween) { tween.onUpdate = std::move(callback); }); }
Tween Tween::OnLoop(Callback callback) const { return With([&](State& tween) { tween.onLoop = std::move(callback); }); }
Tween Tween::OnComplete(Callback callback) const { return With([&](State& tween) { tween.onComplete = std::move(callback); }); }
Tween Tween::OnKill(Callback callback) const { return With([&](State& tween) { tween.onKill = std::move(callback); }); }
Tween Tween::Pause() const { return With([](State& tween) { tween.paused = true; }); }
Tween Tween::Play() const { return With([](State& tween) { tween.paused = false; }); }
// clang-format on

Tween Tween::Append(const Tween& part) const {
    // Moves the mark to the present end and lets Join add the part there.
    return With([](State& sequence) { sequence.lastAppendAt = sequence.duration; }).Join(part);
}

Tween Tween::Join(const Tween& part) const {
    return With([&](State& sequence) {
        // The mark stays where it is, so several joins in a row all start together. An empty
        // handle adds nothing.
        if (part.state) sequence.AddPart(sequence.lastAppendAt, part.state, {});
    });
}

Tween Tween::Insert(float at, const Tween& part) const {
    return With([&](State& sequence) {
        if (part.state) sequence.AddPart(at, part.state, {});
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](State& sequence) {
        // With a duration of 3, an interval of 2 puts the mark at 3 and the duration at 5: a Join
        // now starts with the pause, an Append after it.
        sequence.lastAppendAt = sequence.duration;
        sequence.duration += std::max(seconds, 0.0f);
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    return With([&](State& sequence) {
        sequence.lastAppendAt = sequence.duration;
        // A callback is a part without a tween. As the mark was moved, a following Join starts at
        // the moment of the callback.
        sequence.AddPart(sequence.duration, nullptr, std::move(callback));
    });
}

Tween Tween::InsertCallback(float at, Callback callback) const {
    return With([&](State& sequence) { sequence.AddPart(at, nullptr, std::move(callback)); });
}

// The local copy keeps the state alive until its Kill returns; otherwise such an assignment could
// free it halfway through.
void Tween::Kill(bool complete) const {
    // A callback may assign to this very handle.
    if (const std::shared_ptr<State> held = state) held->Kill(complete);
}

bool Tween::IsActive() const { return state && state->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && !state->paused; }
float Tween::Duration() const { return state ? float(state->TotalDuration()) : 0; }
// The clock includes the delay: with a delay of 2, a clock of 1.5 gives 0 and one of 3.5 gives
// 1.5.
float Tween::Elapsed() const { return state ? std::clamp(float(state->clock - state->delay), 0.0f, Duration()) : 0; }
// An empty handle counts as over. The awaiter has its own reference to the state, so reassigning
// the handle does not change what is awaited.
bool Tween::Awaiter::IsOver() { return !state || !state->IsActive(); }

} // namespace Engine
