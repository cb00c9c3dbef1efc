/*
 * Lays out the lobby by calling the builders in turn, which leave the nodes they make in the
 * public fields. The stage between the bars holds the strip and the side bar and grows in high
 * windows; the bars, the version text and the prompts hang on the content itself and keep their
 * scale.
 */
#include "core/lobby/screen/LobbyScreen.h"

#include "core/ui/look/Ui.h"
#include "core/ui/widgets/AppVersionText.h"

namespace Platform::Core {
namespace {

/// Makes its node cover the parent, and enlarges what is in it in a window that is higher than the design.
class GrowWithHeight final : public Component {
public:
    explicit GrowWithHeight(float designHeight) : designHeight(designHeight) {}

private:
    static constexpr float mostGrowth = 1.25f;

    void Update() override {
        const Vec2 room = GetNode().Parent()->Size();
        if (std::exchange(fittedTo, room) == room) return;
        // For a design height of 800, a room of 1000 gives 1.25, one of 1500 is held at 1.25, and
        // one of 600 stays at 1.
        const float scale = std::clamp(room.y / designHeight, 1.0f, mostGrowth);
        GetNode().SetScale(scale);
        // Divided by the scale, so that the enlarged node still covers its parent exactly: 1000 /
        // 1.25 = 800.
        GetNode().SetSize(room / scale);
    }

    float designHeight;
    Vec2 fittedTo{0, 0};
};

} // namespace

LobbyScreen::LobbyScreen(Node& content) {
    Ui::ScreenBackdrop(content);
    Node& between = Group(content, "Middle");
    between.Stretch(0, topBarHeight + jackpotOverhang, 0, bottomBarHeight);
    Node& stage = Group(between, "Stage", {.size = between.Size()});
    stage.Add<GrowWithHeight>(BaseCanvasView::designSize.y - topBarHeight - jackpotOverhang - bottomBarHeight);
    BuildStrip(stage);
    BuildSideBar(stage);
    BuildBottomBar(content);
    BuildTopBar(content);
    Label& version = Ui::Muted(
        content, "VersionTxt",
        {.anchor = Anchor::BottomRight, .at = {-14, 2}, .size = {160, 24}, .fontSize = 18, .align = Align::Right});
    version.GetNode().Add<AppVersionText>();
    BuildWhatsNewPrompt(content);
    BuildBanner(content);
}

Node& LobbyScreen::Opens(Button& button, std::string_view viewName) {
    panelButtons.emplace_back(button, viewName);
    return button.GetNode();
}

} // namespace Platform::Core
