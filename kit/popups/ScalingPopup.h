#pragma once

#include "kit/popups/Dialog.h"

namespace Kit {

/// A box that grows in over a panel and shrinks away again, the panel showing for as long: a set of handles, copied
/// freely. The box grows (`PopIn`) unaffected by the game's time scale.
struct ScalingPopup {
    /// Shows the panel and the box and grows the box from nothing, again if it was growing or shrinking.
    void Show() const;
    /// Shrinks the box to nothing (`PopOut` with no swell), then hides the panel and raises `closed`. Nothing happens
    /// when the panel does not show: the tween given is empty then.
    Tween Close() const;

    Ref<Node> panel, box;
    /// Raised once each close has ended.
    Event<>* closed = nullptr;
    /// The panel comes in front of the rest of its parent as it shows.
    bool raises = false;
    /// The box shrinks on the game's clock, though it grows on the real one.
    bool closesOnGameTime = false;
    /// A show or a close finishes what the box was doing first: a close during the growth shrinks the box from its
    /// full size, and a show during a close lets that close end (the panel hidden, `closed` raised) before the popup
    /// shows again. Without it the box is stopped where it stands.
    bool completesRunning = false;
};

} // namespace Kit
