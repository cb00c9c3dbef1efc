#include "core/ui/signin/LoginController.h"

#include "core/ui/ViewsTest.h"

namespace Platform::Core {
namespace {

using Login = ViewsTest;

TEST_F(Login, ASessionThatIsGoneByTheSecondCheckGivesTheButtonsBack) {
    SignIn();
    const Node& page = Make<LoginController>("LoginView").GetNode();
    const auto isOn = [&](const char* name) { return page[name].Require<Button>().IsInteractable(); };
    Seconds(1);
    EXPECT_FALSE(isOn("LoginButton") || isOn("GoToSignUpButton"));
    session->Clear();
    Seconds(0.6);
    EXPECT_TRUE(isOn("LoginButton") && isOn("GoToSignUpButton"));
    EXPECT_FALSE(views->IsLoading());
}

} // namespace
} // namespace Platform::Core
