/*
 * Puts kNoBus in the environment for the guard's lifetime when BusIsKnown finds neither an address
 * nor a bus socket.
 */
#include "engine/os/SessionBus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace Engine {

bool SessionBusGuard::BusIsKnown() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    return runtime && *runtime && stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

SessionBusGuard::SessionBusGuard() {
    if (BusIsKnown()) return;
    replaced_ = setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1) == 0;
}

SessionBusGuard::~SessionBusGuard() {
    // A nested guard takes kNoBus for a known address, so only the outer one unsets it.
    if (replaced_) unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace Engine
