#pragma once

namespace Engine {

/// The phases of one frame, in their order.
enum class Phase { Input, Network, FixedStep, Update, Tweens, Routines, LateUpdate, Layout, Draw, EndOfFrame, Count };

/// Lets an engine system take part in every frame: `static const FrameHook hook{Phase::Layout, Rebuild};`.
/// Hooks run after the components' own calls of that phase.
struct FrameHook {
    FrameHook(Phase phase, void (*run)());
};

/// Moves the clock by `realSeconds`, runs every phase, and frees what was destroyed.
void RunFrame(double realSeconds);

} // namespace Engine
