#pragma once

#include "kit/orientation/Orientation.h"
#include "kit/popups/UnreadRound.h"
#include "kit/slot_controller/SpinState.h"
#include "kit/slot_controller/UIManager.h"

namespace Kit::Controller {

/// The template's link: any socket error ends it, and a minute of real time in the background closes it.
SessionOptions StandardSession();

struct CabinetOptions {
    SessionOptions session = StandardSession();
    /// Takes no presses until the init has come.
    bool blocksUntilInit = true;
    SoundOptions sound = {};
    InterfaceOptions interface = {};
    /// The stage turns for portrait.
    OrientationOptions orientation = {};
};

/// Everything of a game on the slot-controller template but its reels, features and game manager. It shows the bundle's
/// "backdrop" and "title".
struct Cabinet {
    Ref<Session> session;
    /// The balance after an answer that could not be read, until the server gives one again.
    Ref<BalanceDoubt> doubt;
    Ref<AudioController> audio;
    Ref<SpinState> state;
    Ref<UIManager> ui;
    Hud hud;
    Ref<Image> backdrop, title;
    /// The layers to build in, from the back. The bar lies over `celebrations`, and `panels` over the bar. The board's
    /// origin is the middle of the room between title and bar.
    Ref<Node> scenery, board, celebrations, panels;
};

Cabinet BuildCabinet(Node& root, const CabinetOptions& options = {});

/// A picture that covers the window, such as another backdrop.
Image& Scenery(Node& parent, std::string name, std::string_view sprite);

} // namespace Kit::Controller
