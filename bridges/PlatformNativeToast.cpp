/*
 * Keeps the toasts as children of one column under the persistent root, so they do not belong to
 * any one screen. Showing one first clears an equal message and, when the column is full, the
 * oldest toast. A tween then fades the new one in, holds it, fades it out and destroys it. The
 * column itself is the only record of what is on show.
 */
#include "bridges/PlatformNativeToast.h"

#include "engine/Engine.h"

namespace Platform::PlatformNativeToast {
namespace {

using namespace Engine;

// Above the file dialog's 29000, so that a refusal can be read while the dialog is open.
constexpr int SortingOrder = 30000;
constexpr float LongAbove = 2.5f;
constexpr float ShortSeconds = 2;
constexpr float LongSeconds = 3.5f;
constexpr float FadeSeconds = 0.2f;
constexpr int MostAtOnce = 6;
constexpr float WidestText = 900;
constexpr Vec2 Margin{44, 22};

Node& Stack() {
    static Ref<Node> stack;
    if (!stack) {
        Node& canvas = ScreenCanvas(Scene::Persistent().Root(), "NativeToasts",
                                    {.reference = {1080, 1080}, .sortingOrder = SortingOrder});
        // Near the top, below the bars and the lobby's jackpot, whose amount it would hide: the foot of the screen
        // holds the text boxes and bet bars that a notice about them would hide.
        stack = Column(canvas, "Stack", {.anchor = Anchor::Top, .at = {0, -176}, .spacing = 14, .align = Anchor::Top});
    }
    return *stack;
}

Node& BuildToast(Node& stack, std::string_view message) {
    const Shape plate{.radius = 40,
                      .fill = Gradient::Vertical(Rgb(0x2c2342), Rgb(0x171026)),
                      .borderWidth = 2,
                      .border = Color::White.WithAlpha(0.35f),
                      .shadow = {Color::Black.WithAlpha(0.6f), 24, {0, -6}}};
    // The size is a placeholder until the text has been measured below.
    Node& toast = Panel(stack, "Toast", {.size = {1, 1}, .style = plate});
    Label& label = Group(toast, "Message")
                       .Add<Label>(std::string(message),
                                   TextStyle{.size = 32, .wrap = true, .autoSize = false, .outsideText = true});
    // The width is settled first, because the height depends on where the text wraps at that
    // width. Text 300 wide gives 302, and a plate of 302 + 2 * 44 = 390; text 1200 wide wraps at
    // 900 in a plate of 988.
    const float width = std::min(label.PreferredSize().x + 2, WidestText);
    toast.SetSize(Vec2(width, label.PreferredSize(width).y) + Margin * 2.0f);
    label.GetNode().Stretch(Margin.x, 0, Margin.x, 0);
    toast.Add<CanvasGroup>(0.0f);
    return toast;
}

} // namespace

void Show(std::string_view message, float duration) {
    if (message.empty()) return;
    Node& stack = Stack();
    for (const Ref<Node>& earlier : stack.Children()) {
        // A repeated message is replaced by a new toast, so its time starts again and it does not
        // fill the stack.
        const bool repeated = earlier->GetInChildren<Label>()->GetText() == message;
        if (repeated) earlier->Destroy();
    }
    // New toasts go to the end, so child 0 is the oldest. Each call adds one, so removing one
    // keeps the limit.
    if (stack.ChildCount() >= MostAtOnce) stack.Child(0).Destroy();

    Node& toast = BuildToast(stack, message);
    Tweens::Sequence(toast)
        .Append(Tweens::Fade(toast, 1, FadeSeconds))
        .AppendInterval((duration > LongAbove ? LongSeconds : ShortSeconds) - FadeSeconds)
        .Append(Tweens::Fade(toast, 0, FadeSeconds))
        .SetRealTime()
        .OnComplete([&toast] { toast.Destroy(); });
}

} // namespace Platform::PlatformNativeToast
