#pragma once

#include "core/services/ServicesTest.h"
#include "core/ui/UIManager.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {

/// A view with nothing but a button. Each number is a type of its own to the view manager.
template <int> struct BareView : BaseCanvasView {
    void BuildScreen(Node& content) override {
        button = Ui::PrimaryButton(content, "Go", {.at = {800, 300}, .text = "Go"});
    }
    void PauseBackgroundAnimations() override { paused = true; }
    void ResumeBackgroundAnimations() override { paused = false; }

    Ref<Button> button;
    bool paused = false;
};

struct BareLobby : BareView<0> {
    BareLobby() {
        role = ViewRole::Lobby;
        isBack = false;
        isBackExit = true;
    }
};

/// The started platform with its real view manager, in a scene that has no screens yet.
class ViewsTest : public ServicesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Assets::MountBuiltIn());
        ServicesTest::SetUp();
        views = UIManager::Instance();
        PlatformContainer::RegisterService<IUIManager>(views);
        root.GetScene().MakeActive();
        Seconds(UIManager::BackInputCooldownSeconds + 0.05);
    }

    template <class T> T& Make(std::string name) { return BaseCanvasView::Create<T>(root, std::move(name)); }

    template <class T> T& Open(std::string name) {
        T& view = Make<T>(std::move(name));
        view.Show();
        Seconds(0.4);
        return view;
    }

    Texts Path() const {
        Texts names;
        for (const auto& view : views->GetNavigationPath()) names.push_back(view->GetNode().Name());
        return names;
    }

    void Back() {
        Input::FeedKeyDown(Key::Escape);
        Input::FeedKeyUp(Key::Escape);
        Frames();
    }

    void Tap(const Node& node) {
        Input::FeedPointerDown(0, node.WorldPosition());
        Input::FeedPointerUp(0, node.WorldPosition());
        Frames();
    }

    Ref<UIManager> views;
};

} // namespace Platform::Core
