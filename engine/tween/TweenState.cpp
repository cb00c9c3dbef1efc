/*
 * Turns elapsed seconds into a tween's progress and callbacks. Advance adds to the clock and hands
 * the time after the delay to Seek, which catches up on whole passes and has ShowPass either apply
 * an eased value or move a sequence's parts through PlayParts and RewindParts. A part is itself
 * such a state, sought by its parent. Callbacks may kill the tween or destroy its target, so
 * IsActive is asked again after them.
 */
#include "engine/tween/TweenState.h"

#include "engine/base/Log.h"

namespace Engine::Detail {
namespace {

// Durations are floats, whose rounding must not cost a whole frame.
constexpr double tolerance = 1e-5;
// Keeps an endless loop of almost no length from stalling a frame.
constexpr long passesPerSeek = 1000;

} // namespace

double TweenState::TotalDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration * std::max(loops, 1);
}

void TweenState::Call(const Tween::Callback& callback) {
    if (callback && IsActive()) Guarded("a tween's callback", callback);
}

void TweenState::Advance(double seconds) {
    clock += seconds * speed;
    if (clock + tolerance < delay) return;
    const bool ended = Seek(std::max(clock - delay, 0.0));
    if (ended) Finish(true);
    else if (completeAfterSeek) Kill(true);
}

bool TweenState::Seek(double time) {
    seeking = true;
    if (!std::exchange(started, true)) {
        Call(onStart);
        if (begin && IsActive() && !Guarded("a tween", [&] { apply = begin(); })) killed = true;
    }

    const bool ended = time + tolerance >= TotalDuration();
    const long lastPass = loops < 0 ? std::numeric_limits<long>::max() : std::max(loops, 1) - 1;
    // With a duration of 1 and 3 loops, time 2.5 reaches pass 2; time 3 is the end and stays on
    // pass 2, shown at its full length.
    const long reached = ended ? lastPass : duration > 0 ? long(std::max(time, 0.0) / duration) : pass + 1;
    // Going back lowers the pass without callbacks. A jump from pass 10 to 5000 resumes at 4000,
    // and the passes between go by without onLoop.
    pass = std::clamp(pass, reached - passesPerSeek, reached);
    while (pass < reached && IsActive()) {
        ShowPass(1);
        Call(onLoop);
        NextPass();
    }
    ShowPass(time < 0 ? -1 : ended || duration <= 0 ? 1 : time / duration - double(pass));
    Call(onUpdate);
    if (ended) Call(onLoop);
    seeking = false;
    return ended;
}

void TweenState::NextPass() {
    ++pass;
    // Yoyo needs no rewind, since its next pass runs back from where the parts stand.
    if (loopKind == Loop::Yoyo || !IsActive()) return;
    RewindParts(-1);
    if (loopKind == Loop::Incremental)
        for (const Part& part : parts)
            if (part.tween) ++part.tween->laps;
}

/// A negative fraction is the state before the tween began.
void TweenState::ShowPass(double fraction) {
    if (!IsActive()) return;
    const bool backwards = loopKind == Loop::Yoyo && pass % 2 == 1;
    const double t = std::clamp(backwards ? 1 - fraction : fraction, 0.0, 1.0);
    const double progress = !curve.keys.empty()    ? curve.Evaluate(float(t))
                            : ease == Ease::Linear ? t
                                                   : Eased(ease, float(t), strength, elastic);
    if (apply) {
        // An incremental pass 1 at a quarter applies 1.25, so a move by 100 stands at 125.
        const long whole = laps + (loopKind == Loop::Incremental ? pass : 0);
        if (!Guarded("a tween", [&] { apply(progress + double(whole)); })) killed = true;
        return;
    }
    // Easing may dip below zero, which must not be mistaken for the -1 that means before the
    // start.
    const double time = fraction < 0 ? -1 : std::max(progress, 0.0) * duration;
    if (time < partsTime) RewindParts(time);
    else PlayParts(time);
}

void TweenState::PlayParts(double time) {
    partsTime = time;
    for (Part& part : parts) {
        // Parts are sorted by start, so the first one still ahead ends the walk.
        if (part.at > time + tolerance || !IsActive()) return;
        if (part.done) continue;
        if (!part.tween) {
            part.done = true;
            Call(part.callback);
        } else if (part.tween->IsActive()) {
            part.done = part.tween->Seek(std::max(time - part.at, 0.0));
            if (part.done && IsActive()) part.tween->Call(part.tween->onComplete);
        }
    }
}

void TweenState::RewindParts(double time) {
    const double from = std::exchange(partsTime, time);
    // Backwards, so that where parts change the same value the earliest one restores it last.
    for (auto part = parts.rbegin(); part != parts.rend() && IsActive(); ++part) {
        const double end = part->at + (part->tween ? part->tween->TotalDuration() : 0);
        // Parts not yet begun, or already over by the new time, keep their state.
        if (part->at > from + tolerance || end <= time) continue;
        part->done = false;
        if (part->tween && part->tween->IsActive()) part->tween->Seek(time - part->at);
    }
}

void TweenState::Kill(bool complete) {
    if (!IsActive()) return;
    if (!complete || loops < 0) return Finish(false);
    // Completing here would enter Seek again from one of its own callbacks; Advance does it once
    // Seek is back.
    if (seeking) completeAfterSeek = true;
    else Finish(Seek(TotalDuration()));
}

void TweenState::Finish(bool completed) {
    if (!IsActive()) return;
    // Set first, so that a Kill from the callbacks below returns at once; `lives` therefore leaves
    // this flag out.
    killed = true;
    const auto lives = [this] { return target && (!owner.IsBound() || owner); };
    if (completed && onComplete) Guarded("a tween's callback", onComplete);
    if (onKill && lives()) Guarded("a tween's callback", onKill);
}

void TweenState::AddPart(double at, std::shared_ptr<TweenState> tween, Tween::Callback callback) {
    if (started) throw std::logic_error("added to a sequence that is already playing");
    if (tween) {
        if (tween->loops < 0) throw std::logic_error("added an endless tween to a sequence");
        tween->nested = true;
        at += tween->delay;
    }
    duration = std::max(duration, at + (tween ? tween->TotalDuration() : 0));
    // Parts with equal starts stay in the order they were added.
    parts.insert(std::ranges::upper_bound(parts, at, {}, &Part::at), {at, std::move(tween), std::move(callback)});
}

void TweenState::Release() {
    killed = true;
    for (const Part& part : std::exchange(parts, {}))
        if (part.tween) part.tween->Release();
    begin = nullptr;
    apply = nullptr;
    onStart = onUpdate = onLoop = onComplete = onKill = nullptr;
}

} // namespace Engine::Detail
