#include "core/services/ServicesTest.h"
#include "core/services/auth/PlatformCryptoUtility.h"

namespace Platform::Core {
namespace {

TEST(CredentialCipher, AnyChangeDecryptsToNothing) {
    using namespace PlatformCryptoUtility;
    const std::string salt(32, 's');
    const std::string blob = Encrypt("x", "material", salt).value();
    EXPECT_NE(Encrypt("x", "material", salt), blob);
    EXPECT_EQ(Decrypt(blob, "material", salt), "x");
    EXPECT_FALSE(Decrypt(blob, "other", salt));
    EXPECT_FALSE(Decrypt(blob.substr(0, 64), "material", salt));
    for (const std::size_t place : {0, 1, 17, 64}) {
        std::string bytes = *Crypto::FromBase64(blob);
        bytes.at(place) ^= 1;
        EXPECT_FALSE(Decrypt(Crypto::ToBase64(bytes), "material", salt)) << place;
    }
}

struct CredentialStore : SceneTest {
    ScratchFolder folder;
    Files::Path file = folder.path / ".qzx_auth_production.dat";
};

TEST_F(CredentialStore, KeepsItsFileOnlyWhileItHoldsSomething) {
    SecureAuthStorage::SaveRefreshCookieName("production", "cookie");
    EXPECT_FALSE(Files::Exists(file));
    SecureAuthStorage::SaveRememberedCredentials(" Production ", true, "ann", "secret");
    SecureAuthStorage::SaveRefreshToken("production", "token");
    SecureAuthStorage::ClearRefreshToken("production");
    SecureAuthStorage::ClearSavedPassword("production");
    EXPECT_EQ(SecureAuthStorage::Load("production").savedUsername, "ann");
    EXPECT_EQ(SecureAuthStorage::Load("production").savedPassword, "");
    EXPECT_FALSE(SecureAuthStorage::Load("staging").rememberMe);
    SecureAuthStorage::SaveRememberedCredentials("production", false, "ann", "secret");
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(CredentialStore, AFailedWriteKeepsTheOldFile) {
    SecureAuthStorage::SaveRefreshToken("production", "old");
    std::filesystem::create_directory(file.string() + ".tmp");
    SecureAuthStorage::SaveRefreshToken("production", "new");
    EXPECT_EQ(SecureAuthStorage::Load("production").refreshToken, "old");
}

TEST_F(CredentialStore, TakesOverThePlainPreferencesOfEarlierVersions) {
    Preferences::SetInt("RememberMe", 1);
    Preferences::SetString("SavedUsername", "ann");
    Preferences::SetString("SavedPassword", "secret");
    SecureAuthStorage::Load("production");
    EXPECT_EQ(*Files::Read(folder.path / "preferences.json"), "{}");
    EXPECT_EQ(SecureAuthStorage::Load("production").savedPassword, "secret");
}

using StoredSignIn = ServicesTest;

TEST_F(StoredSignIn, IsReadableByAnotherDecoderSurvivesARestartAndResetsWhenDamaged) {
    Json settings = Settings::Root();
    Settings::Set(settings.Set("credentialStore", {{"PepperB", Crypto::ToBase64("12345678")}}));
    SignIn();
    EXPECT_EQ(Received("POST /auth/login")[0]["body"].Dump(), R"({"username":"demo","password":"comet123"})");
    const std::string token = session->RefreshToken();

    const Files::Path file = folder.path / ".qzx_auth_development.dat";
    std::string content = *Files::Read(file);
    ASSERT_TRUE(content.starts_with("\xEF\xBB\xBF"));
    // The shipped values are spelt out here because changing them would sign every player out.
    const std::string material = *Crypto::FromBase64("q3Vd8LkR0xE=") + "12345678" +
                                 *Crypto::FromBase64("7GmBsJ1nXoQ=") + Device::Identifier() + "|" +
                                 Application::Identifier();
    const std::string salt = *Files::Read(folder.path / ".qzx_install.salt");
    EXPECT_THAT(
        Server("decodeCredentials", {content.substr(3), Crypto::ToBase64(material), Crypto::ToBase64(salt)}).AsString(),
        testing::StartsWith(
            R"({"refreshToken":")" + token +
            R"(","refreshCookieName":"refreshToken","rememberMe":false,)"
            R"("savedUsername":null,"savedPassword":null,"environment":"development","updatedAtUtc":")"));

    StartClient();
    EXPECT_EQ(session->GetSavedRefreshToken(), token);
    EXPECT_EQ(session->RefreshCookieName(), "refreshToken");

    content[40] = content[40] == 'A' ? 'B' : 'A';
    ASSERT_TRUE(Files::Write(file, content));
    StartClient();
    EXPECT_FALSE(session->HasSavedRefreshSession());
    EXPECT_FALSE(Files::Exists(file));
}

} // namespace
} // namespace Platform::Core
