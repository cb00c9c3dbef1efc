#pragma once

#include "core/services/PlatformKernel.h"
#include "core/services/Services.h"
#include "core/ui/IUIManager.h"
#include "engine/testing/NodePeer.h"
#include "engine/testing/ScratchFolder.h"

namespace Platform::Core {

/// Writes down what the services ask of the screens.
struct RecordingUI final : Object, IUIManager {
    void ShowError(const std::string& title, const std::string& message, std::function<void()> onConfirm,
                   const std::string& buttonText, bool showCloseButton) override {
        calls.push_back(fmt::format("{} | {} | {}{}", title, message, buttonText, showCloseButton ? " | close" : ""));
        pressButton = std::move(onConfirm);
        errorShowing = true;
    }
    void HideError() override { errorShowing = false; }
    bool IsLoading() const override { return loading; }
    bool IsLogoutInProgress() const override { return false; }
    void SetLoading(bool show, const std::string&, const std::string&, LoadingSourceType) override {
        loading = show;
        calls.push_back(show ? "loading on" : "loading off");
    }
    void ExecuteLogout() override { calls.push_back("logout"); }

    // The services ask for none of these.
    Ref<BaseCanvasView> CurrentOpenedView() const override { return nullptr; }
    void HideAllViews() override {}
    void CloseToLobby() override {}
    void RegisterView(BaseCanvasView&) override {}
    void UnregisterView(BaseCanvasView&) override {}
    void ShowConfirm(const std::string&, const std::string&, Action, Action, const std::string&,
                     const std::string&) override {}
    void ShowToast(const std::string&, float) override {}
    void SetLoadingSource(LoadingSourceType) override {}
    void SetLoadingTitle(const std::string&) override {}
    void SetLoadingProgress(float, const std::string&) override {}
    void ShowLoadingForDuration(float, const std::string&) override {}
    void RequestExitConfirmation() override {}
    void RequestLogoutConfirmation() override {}
    BaseCanvasView* FindLiveView(const ViewType&) const override { return nullptr; }
    BaseCanvasView* FindOrCreateView(const ViewType&) override { return nullptr; }
    bool HasView(const ViewType&) const override { return false; }
    void ShowView(const ViewType&, Action, Action, ViewArgs) override {}

    std::vector<std::string> calls;
    std::function<void()> pressButton;
    bool errorShowing = false;
    bool loading = false;
};

/// The started services, with a stand-in server and a private folder of their own.
class ServicesTest : public PeerTest {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override {
        Settings::Set(Server("config"));
        Clock::Replace(TimePoint(std::chrono::milliseconds(Server("now").AsInt64())), "UTC");
        StartClient();
    }

    void TearDown() override { Settings::Set({}); }

    /// A second call is a restart: only the files stay.
    void StartClient() {
        Scene::Persistent().Root().DestroyChildren();
        PlatformContainer::ResetToDefault();
        PlatformKernel::InitializePlatformServices();
        PlatformContainer::RegisterService<IUIManager>(ui);
        api = ApiManager::Instance();
        session = UserSession::Instance();
    }

    /// Calls a handle of the server, such as `fault`, `push` or `arrange`.
    Json Server(const std::string& handle, std::vector<Json> arguments = {}) {
        const HttpTransfer call = Http::Send(
            root, {.method = "POST", .url = peer.Address() + "/" + handle, .body = Json::Array(arguments).Dump()});
        EXPECT_TRUE(Until([&] { return call.IsDone(); }));
        return *Json::Parse(call.Response().body);
    }

    /// What the server has received under a name such as "POST /auth/login", once there are `count` of it.
    Json Received(const std::string& name, std::size_t count = 0) {
        Json entries = Server("received", {name});
        for (int asked = 0; entries.Size() < count && asked < 5000; ++asked) entries = Server("received", {name});
        EXPECT_GE(entries.Size(), count) << name;
        return entries;
    }

    /// The names of all that the server has received of one kind ("http", "event"), in order.
    Texts Traffic(const std::string& kind) {
        Texts names;
        const Json record = Server("record");
        for (const Json& entry : record.Items()) {
            if (entry["kind"] == Json(kind)) names.push_back(entry["name"].AsString());
        }
        return names;
    }

    template <class T> ApiResult<T> Await(const ApiCall<T>& call) {
        EXPECT_TRUE(Until([&] { return call.IsDone(); }));
        return call.Outcome();
    }

    template <class T> T Await(Task<T> task) {
        std::optional<T> result;
        StartRoutineFor(root, AsRoutine([&]() -> Routine { result = co_await std::move(task); }));
        EXPECT_TRUE(Until([&] { return result.has_value(); }));
        return result.value();
    }

    void SignIn() {
        const auto answer = Await(api->Login({"demo", "comet123"}));
        ASSERT_TRUE(answer);
        session->SetFromLogin(answer.data);
    }

    /// Signs in with an access token that expires in ten seconds; the next one lasts.
    void SignInNearExpiry() {
        Server("arrange", {"token lifetime", 10});
        SignIn();
        Server("arrange", {"token lifetime", 900});
        Server("forget");
    }

    ScratchFolder folder;
    NodePeer peer{"server/testing/remote.mjs"};
    RecordingUI ui;
    Ref<ApiManager> api;
    Ref<UserSession> session;
};

} // namespace Platform::Core
