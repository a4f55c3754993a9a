// SPDX-License-Identifier: GPL-3.0-or-later
// The reachable window system: an X server answers through xcb, a Wayland compositor by
// its socket; Qt's Wayland plugin is looked for among Qt's platform plugins.
#include "app/display_choice.h"

#include <QDir>
#include <QLibraryInfo>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace app {

namespace {

// An unset variable and an empty one both give "", and every check below treats them alike.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// What is missing, in German and in English.
struct Missing {
    std::string de, en;
};

std::optional<Missing> x_missing() {
    const std::string display = environment("DISPLAY");
    if (display.empty()) return Missing{"DISPLAY ist nicht gesetzt", "DISPLAY is not set"};
    // xcb_connect returns a connection object even on failure, so the error is read from it and
    // the connection is always disconnected.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (answers) return std::nullopt;
    return Missing{"kein X-Server antwortet unter DISPLAY=" + display,
                   "no X server answers at DISPLAY=" + display};
}

bool socket_answers(const std::string& path) {
    sockaddr_un address{};
    // The path and its terminating null must fit sun_path; a longer path counts as not answering
    // rather than being cut short.
    if (path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

bool wayland_plugin_installed() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    // Any file whose name begins with libqwayland in the platforms directory under Qt's plugin
    // path counts as the plugin.
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

std::optional<Missing> wayland_missing() {
    // Checks run in order: the variable, then the plugin, then the socket. The first that fails is
    // the only reason given.
    const std::string name = environment("WAYLAND_DISPLAY");
    if (name.empty())
        return Missing{"WAYLAND_DISPLAY ist nicht gesetzt", "WAYLAND_DISPLAY is not set"};
    if (!wayland_plugin_installed())
        return Missing{"Qts Wayland-Modul ist nicht installiert (Paket qt6-wayland)",
                       "Qt's Wayland plugin is not installed (package qt6-wayland)"};
    const std::string path =
        name.front() == '/' ? name : environment("XDG_RUNTIME_DIR") + "/" + name;
    if (socket_answers(path)) return std::nullopt;
    return Missing{"kein Wayland-Server antwortet unter WAYLAND_DISPLAY=" + name,
                   "no Wayland compositor answers at WAYLAND_DISPLAY=" + name};
}

struct Platform {
    // The value QT_QPA_PLATFORM takes for this window system; missing returns no value when the
    // system answers.
    const char* name;
    std::optional<Missing> (*missing)();
};

constexpr Platform wayland{"wayland", wayland_missing};
constexpr Platform x11{"xcb", x_missing};

std::string line(const std::vector<Missing>& missing) {
    std::string de, en;
    for (const Missing& m : missing) {
        de += (de.empty() ? "" : "; ") + m.de;
        en += (en.empty() ? "" : "; ") + m.en;
    }
    std::string text =
        "welloskop: keine Anzeige erreichbar (" + de + ") / no display reachable (" + en + ")";
    // Newlines and carriage returns, which can come in with an environment variable's value,
    // become blanks so the message stays one line.
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

} // namespace

// Takes effect only if it runs before the Qt application object is built, since that object reads
// QT_QPA_PLATFORM.
std::optional<std::string> choose_display() {
    const std::string named = environment("QT_QPA_PLATFORM");
    std::vector<Platform> offered;
    if (named.empty()) {
        const bool wayland_session = environment("XDG_SESSION_TYPE") == "wayland";
        // With no platform named, a Wayland session tries Wayland first and then X; any other
        // session tries X first.
        offered = wayland_session ? std::vector{wayland, x11} : std::vector{x11, wayland};
    } else if (named == wayland.name) {
        offered = {wayland};
    } else if (named == x11.name) {
        offered = {x11};
    } else {
        return std::nullopt; // offscreen, vnc, a list of Qt's own: as the user says
    }
    std::vector<Missing> missing;
    for (const Platform& platform : offered) {
        std::optional<Missing> why = platform.missing();
        if (!why) {
            ::setenv("QT_QPA_PLATFORM", platform.name, 1);
            return std::nullopt;
        }
        missing.push_back(std::move(*why));
    }
    // No platform answered: the text gives each tried platform's reason in the order they were
    // tried, German then English. For a named xcb, only the X reason appears.
    return line(missing);
}

} // namespace app
