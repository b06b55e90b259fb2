/*
 * Builds a SessionBusGuard in four prepared environments and checks DBUS_SESSION_BUS_ADDRESS twice
 * for each: while the guard lives and after its scope has ended. Two folders stand in for
 * XDG_RUNTIME_DIR, one holding a socket named bus and one without it. Environment variables belong
 * to the whole process, so the test saves both at the start and puts them back at the end.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "engine/os/SessionBus.h"
#include "support/TempHome.h"

using Engine::SessionBusGuard;

namespace {

// Copies the text, because a later setenv or unsetenv may invalidate the pointer getenv gave.
// Unset gives nullopt and set but empty gives "", which the cases below tell apart.
std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetEnv(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// A listening unix socket at `path`, as the user's bus leaves in XDG_RUNTIME_DIR.
int BusSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the last byte is never written, so the path stays terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << path;
    return fd;
}

// Only a bus that cannot be found without starting one is named none, and only while the
// guard lives; a bus in the environment or in the runtime folder is left to libdbus.
TEST(SessionBusGuard, OnlyAMissingBusIsNamedNoneAndOnlyWhileTheGuardLives) {
    const auto address = Env("DBUS_SESSION_BUS_ADDRESS"), runtime = Env("XDG_RUNTIME_DIR");
    TestSupport::TempHome home;
    const std::string withBus = home.Path("with-bus"), withoutBus = home.Path("without-bus");
    TestSupport::TempHome::WriteFile(withoutBus + "/other", "");
    // bind makes no folders, so something is written into with-bus before the socket is bound
    // there.
    TestSupport::TempHome::WriteFile(withBus + "/placeholder", "");
    const int socket = BusSocket(withBus + "/bus");
    struct Case {
        const char* what;
        std::optional<std::string> address;
        std::string runtime;
        std::optional<std::string> inside;
    };
    const Case cases[] = {
        {"an address", std::string("unix:path=/run/user/1/bus"), withoutBus, std::string("unix:path=/run/user/1/bus")},
        {"the runtime folder's bus", std::nullopt, withBus, std::nullopt},
        {"no bus", std::nullopt, withoutBus, std::string(SessionBusGuard::kNoBus)},
        {"an empty address", std::string(""), withoutBus, std::string(SessionBusGuard::kNoBus)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetEnv("DBUS_SESSION_BUS_ADDRESS", c.address);
        setenv("XDG_RUNTIME_DIR", c.runtime.c_str(), 1);
        {
            const SessionBusGuard guard;
            EXPECT_EQ(Env("DBUS_SESSION_BUS_ADDRESS"), c.inside);
        }
        // Where the guard put in kNoBus, the variable is expected to be unset afterwards. This
        // holds for the empty address too: it goes in as "" and comes out as nullopt, not as "".
        const bool replaced = c.inside == std::optional<std::string>(SessionBusGuard::kNoBus);
        EXPECT_EQ(Env("DBUS_SESSION_BUS_ADDRESS"), replaced ? std::nullopt : c.address) << "put back";
    }
    close(socket);
    SetEnv("DBUS_SESSION_BUS_ADDRESS", address);
    SetEnv("XDG_RUNTIME_DIR", runtime);
}

}  // namespace
