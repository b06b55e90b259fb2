#pragma once

namespace Engine {

// libdbus starts `dbus-launch` to make a session bus where it finds none, and SDL asks for the
// bus while its video starts (screen saver, input methods). A game has no business spawning a
// bus daemon: while one of these guards lives, a missing bus address is replaced by one that
// names no transport, so libdbus gives up at once and SDL goes on without the bus. The
// environment is put back when the guard goes, for the programs the game opens later.
class SessionBusGuard {
public:
    // The address libdbus is given while no bus is found.
    static constexpr const char* kNoBus = "disabled:";

    SessionBusGuard();
    ~SessionBusGuard();
    SessionBusGuard(const SessionBusGuard&) = delete;
    SessionBusGuard& operator=(const SessionBusGuard&) = delete;

    // A session bus libdbus finds without starting one: an address in the environment, or the
    // socket of the user's bus in XDG_RUNTIME_DIR.
    static bool BusIsKnown();

private:
    bool replaced_ = false;
};

}  // namespace Engine
