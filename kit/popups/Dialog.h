#pragma once

#include "kit/Kit.h"

namespace Kit {

struct DialogOptions {
    /// "wifi-off" is the sprite "icon/wifi-off".
    std::string icon = {};
    std::string title = {};
    std::string message = {};
    /// The texts of the buttons named "Yes" and "No". With `confirm` alone the one button is named "Ok".
    std::string confirm = {};
    std::string cancel = {};
};

/// A card in the theme's look: an icon on a medallion, a title, a message and up to two buttons.
/// It fits a portrait stage too. Its texts show literally.
struct Dialog {
    /// Starts hidden.
    Ref<Node> node;
    Ref<Image> icon;
    Ref<Label> title, message;
    Ref<Button> confirm, cancel;
};
Dialog BuildDialog(Node& parent, std::string name, const DialogOptions& options);

/// Turns its node clockwise while it is active: the image of a popup that asks the player to wait.
class Spinner : public Component {
public:
    float degreesPerSecond = 360;
    TimeBase time = TimeBase::Game;

private:
    void Update() override;
};

/// Grows from nothing to `scale`, overshooting.
Tween PopIn(Node& node, float scale = 1, float seconds = 0.3f);
Tween PopIn(Node& node, Vec2 scale, float seconds = 0.3f);
/// Swells to `peak` in `swellSeconds`, then shrinks to nothing in `seconds`; with a peak of 0 it only shrinks.
Tween PopOut(Node& node, float peak = 1.1f, float seconds = 0.2f, float swellSeconds = 0.1f);

/// How a card settles in: it grows from nothing past its rest, eased out, and then eases back onto it.
struct Settle {
    /// Of the rest.
    float overshoot = 1.08f;
    float growSeconds = 0.14f, settleSeconds = 0.06f;
    Ease settleEase = Ease::InOutSine;
};
/// Grows from nothing to `settle.overshoot` times `scale`, then settles on `scale`. Only the node's scale is tweened:
/// whatever else moves it, such as its layout, goes on. The sequence may be extended, by a hold and a way out.
Tween SettleIn(Node& node, Vec2 scale, const Settle& settle = {});
Tween SettleIn(Node& node, float scale, const Settle& settle = {});
/// The overshoot, up to `overshoot` and not below 1, at which every shown child of `card`, grown about the card's
/// centre from its rest `scale`, still ends inside the window: a narrow window gets a smaller peak.
float OvershootWithinWindow(Node& card, float scale, float overshoot);

} // namespace Kit
