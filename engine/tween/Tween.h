#pragma once

#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

#include <string>

namespace Engine {

namespace Detail {
struct TweenState;
}

enum class Loop { Restart, Yoyo, Incremental };

/// A handle to a running tween or sequence; make one with the functions of `Tweens`. It plays by itself, takes its
/// start values when its delay is over, outlives deactivation, and dies silently with its target. Every call on an
/// empty or ended handle does nothing. Awaiting it waits until it completes or is killed.
class Tween {
public:
    static constexpr int endless = -1;
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> started) : state(std::move(started)) {}

    /// Out-quad unless set; linear for a sequence.
    Tween SetEase(Ease ease, float strength = defaultOvershoot, Elastic elastic = {}) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    Tween SetRealTime(bool real = true) const;
    Tween SetSpeed(float factor) const;
    Tween SetId(std::string id) const;
    /// A second object that it dies with: the one that its callbacks capture, when that may go before the target.
    Tween SetOwner(Owner owner) const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// After each pass, the last included.
    Tween OnLoop(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// After completion too.
    Tween OnKill(Callback callback) const;

    // For a sequence, before it plays. A part is set up fully before it is added, and then belongs to the sequence.
    Tween Append(const Tween& part) const;
    /// Starts with the part appended last.
    Tween Join(const Tween& part) const;
    Tween Insert(float at, const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float at, Callback callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// With `complete` it jumps to its end and calls `OnComplete` first; an endless one is only killed.
    void Kill(bool complete = false) const;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    /// All loops, without the delay.
    float Duration() const;
    float Elapsed() const;

    struct Awaiter final : Waiting {
        explicit Awaiter(std::shared_ptr<Detail::TweenState> awaited) : state(std::move(awaited)) {}
        bool IsOver() override;
        std::shared_ptr<Detail::TweenState> state;
    };
    Awaiter operator co_await() const { return Awaiter(state); }

private:
    template <class Change> Tween With(Change change) const;

    std::shared_ptr<Detail::TweenState> state;
};

} // namespace Engine
