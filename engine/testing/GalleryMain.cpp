/*
 * Collects the gallery's pages as scene builders and runs a program that opens on the first one
 * registered. Each page is built on a node of the design size under a node that fills the screen,
 * and FitToScreen rescales the former every frame. The drive command lists the page names in the
 * same order.
 */
#include "engine/content/SceneLoad.h"
#include "engine/drive/DriveCommand.h"
#include "engine/host/Host.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/testing/Gallery.h"

namespace Engine {
namespace {

constexpr Vec2 designSize{1920, 1080};

/// Fits the page into the window, turned by a quarter in portrait as the product's screens are.
class FitToScreen : public Component {
    void LateUpdate() override {
        const Vec2 room = Screen::IsPortrait() ? Vec2(Screen::Height(), Screen::Width()) : Screen::Size();
        GetNode().SetRotation(Screen::IsPortrait() ? -90 : 0);
        // The smaller ratio keeps the whole page visible: a 1280 by 1080 window gives 0.67 and 1,
        // so the scale is 0.67.
        GetNode().SetScale(std::min(room.x / designSize.x, room.y / designSize.y));
    }
};

std::deque<SceneBuilder>& Pages() {
    // Made on first use and never deleted, so it is there for constructors and destructors of
    // globals in any file.
    static auto* const pages = new std::deque<SceneBuilder>;
    return *pages;
}

const DriveCommand pages("pages", [](const Json&) {
    Json names = Json::Array();
    for (const SceneBuilder& page : Pages()) names.Push(page.name);
    return names;
});

} // namespace

GalleryPage::GalleryPage(std::string name, std::function<void(Node&)> build) {
    Pages().emplace_back(std::move(name), [build](Node& root) {
        Node& screen = root.AddChild("Gallery", {Anchor::Fill});
        screen.Add<Canvas>();
        screen.Add<Image>(Rgb(0x150d2e));
        Node& canvas = screen.AddChild("Page", {.size = designSize});
        canvas.Add<FitToScreen>();
        build(canvas);
    });
}

} // namespace Engine

int main(int argc, char** argv) {
    using namespace Engine;
    return RunProgram({.title = "Engine gallery",
                       .identifier = "gallery",
                       .version = "0",
                       .firstScene = Pages().empty() ? "" : Pages().front().name},
                      argc, argv);
}
