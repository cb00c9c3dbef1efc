#pragma once

#include "engine/tween/Tween.h"

namespace Engine::Detail {

/// The playhead of one tween. A sequence is a tween whose pass plays its parts instead of applying a value.
struct TweenState {
    struct Part {
        double at;
        std::shared_ptr<TweenState> tween;
        Tween::Callback callback;
        bool done = false;
    };

    bool IsActive() const { return !killed && target && (!owner.IsBound() || owner); }
    /// Of all loops; infinite for an endless tween.
    double TotalDuration() const;

    void Advance(double seconds);
    void Kill(bool complete);
    void AddPart(double at, std::shared_ptr<TweenState> tween, Tween::Callback callback);
    /// Lets go of everything that the callbacks hold, which may be a handle to this very tween.
    void Release();

    // What each frame reads comes first, and side by side: with thousands of tweens the cache decides their cost.
    Owner target;
    Owner owner;
    std::function<void(double)> apply;
    Tween::Callback onUpdate;
    Curve curve;
    double duration = 0;
    double delay = 0;
    /// Seconds played, the delay included.
    double clock = 0;
    long pass = 0;
    /// Whole progress gained from the incremental loops of enclosing sequences.
    long laps = 0;
    Ease ease = Ease::OutQuad;
    Loop loopKind = Loop::Restart;
    TimeBase timeBase = TimeBase::Game;
    int loops = 1;
    float strength = defaultOvershoot;
    Elastic elastic;
    float speed = 1;
    bool paused = false;
    bool nested = false;
    bool killed = false;
    bool started = false;
    bool seeking = false;
    bool completeAfterSeek = false;

    std::string id;
    /// Takes the start values, and gives the function that applies a progress.
    std::function<std::function<void(double)>()> begin;
    Tween::Callback onStart, onLoop, onComplete, onKill;
    std::vector<Part> parts;
    double lastAppendAt = 0;
    double partsTime = -1;

private:
    /// `time` counts from the end of the delay. Returns whether the end is reached.
    bool Seek(double time);
    void ShowPass(double fraction);
    void PlayParts(double time);
    void RewindParts(double time);
    void NextPass();
    void Finish(bool completed);
    void Call(const Tween::Callback& callback);
};

} // namespace Engine::Detail
