#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "server/ContentServer.h"
#include "support/EngineFixture.h"

namespace {

using TuvoCore::ContentServer;

TEST(ContentServerAddressTest, OnlyAPlainHttpAddressWithAHostMayReplaceThePackagedCatalogue) {
    struct Case {
        std::string url;
        const char* refusal;  // nullptr: allowed
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", nullptr},
        {"https://games.example.org/catalogue/", nullptr},
        {"HTTPS://Games.Example.org", nullptr},
        {"http://[::1]:9000/content", nullptr},
        {"http://localhost:65535", nullptr},
        {"", "empty address"},
        {"http://" + std::string(2048, 'a'), "longer than 2048"},
        {"http://host/a b", "spaces or control"},
        {"http://host/a\x7f", "spaces or control"},
        {"ftp://host/content", "only http and https"},
        {"file:///etc", "only http and https"},
        {"javascript:alert(1)", "only http and https"},
        {"//host/content", "only http and https"},
        {"http://user:secret@host/content", "user or password"},
        {"http://user@host", "user or password"},
        {"http://", "no valid host"},
        {"http:///content", "no valid host"},
        {"http://host:0", "no valid host"},
        {"http://host:65536", "no valid host"},
        {"http://host:80x", "no valid host"},
        {"http://ho_st", "no valid host"},
        {"http://-host", "no valid host"},
        {"http://[::1", "no valid host"},
        {"http://host/content?x=1", "query or fragment"},
        {"http://host/content#top", "query or fragment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 80));
        std::string reason;
        EXPECT_EQ(ContentServer::IsAllowedServerUrl(c.url, &reason), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_NE(reason.find(c.refusal), std::string::npos) << reason;
        }
    }
}

// The setting is read from the environment; a refused one says why but never repeats the
// address, which could hold a password.
class ContentServerEnvironmentTest : public EngineFixture {};

TEST_F(ContentServerEnvironmentTest, TheEnvironmentsAddressIsTakenOnlyWhenAllowed) {
    struct Case {
        const char* value;  // nullptr: unset
        const char* taken;
    };
    const Case cases[] = {{nullptr, ""},
                          {"", ""},
                          {"http://127.0.0.1:8080/content", "http://127.0.0.1:8080/content"},
                          {"http://tester:hunter2@127.0.0.1/content", ""},
                          {"file:///tmp/content", ""}};
    Engine::Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            setenv("TUVO_CONTENT_URL", c.value, 1);
        else
            unsetenv("TUVO_CONTENT_URL");
        Engine::Log::ClearCaptured();
        EXPECT_EQ(ContentServer::ServerUrlFromEnvironment(), c.taken);
        const bool refused = c.value && *c.value && !*c.taken;
        EXPECT_EQ(Engine::Log::Contains("TUVO_CONTENT_URL is not used", Engine::LogLevel::Warning), refused);
        EXPECT_FALSE(Engine::Log::Contains("hunter2"));
    }
    unsetenv("TUVO_CONTENT_URL");
    Engine::Log::SetQuiet(false);
}

}  // namespace
