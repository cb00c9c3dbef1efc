#include "core/ui/signin/LoginController.h"
#include "core/ui/signin/SignUpController.h"

#include "core/ui/ViewsTest.h"
#include "engine/text/TextLayout.h"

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

TEST_F(Login, BothPagesShowALongRefusalWhole) {
    // What the transport says when the network fails, as the server's own refusals may be as long.
    const std::string refusal = "Network error: Server returned nothing (no headers, no data)";
    for (SignInPage* page : std::initializer_list<SignInPage*>{&Make<LoginController>("LoginView"),
                                                               &Make<SignUpController>("SignUpView")}) {
        page->ShowError(refusal);
        Frames();
        const Label& line = page->GetNode()["ErrorText"].Require<Label>();
        EXPECT_EQ(line.PlainText(), "*" + refusal);
        for (const TextLayout::Line& drawn : line.Layout().Lines()) EXPECT_FALSE(drawn.endsInEllipsis);
        EXPECT_GE(line.FittedFontSize(), 24);
    }
}

} // namespace
} // namespace Platform::Core
