// The time from launching a program until its top-level window of a given title is mapped on the
// X display, and the program's peak resident memory once it shows. It waits on the server's map
// events instead of polling, so that measuring takes no processor time from the program measured.
//   bench_launch_to_map TITLE PROGRAM [ARGUMENTS...]   prints "MILLISECONDS PEAK_KIB"
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

extern char** environ;

namespace {

constexpr int TimeoutMs = 30000;
// How long the program runs after its window shows before its peak memory is read: what it does
// right after the first screen (the first paint, work left for idle time) counts too.
constexpr int SettleMs = 300;

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr), &free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ANY, 0, 1024), nullptr), &free);
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<size_t>(xcb_get_property_value_length(reply.get()))};
}

long PeakKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
    // Listening before the launch, so that no map can come before it.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const double start = NowMs();
    if (posix_spawn(&pid, argv[2], &files, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[2]);
        return 2;
    }
    posix_spawn_file_actions_destroy(&files);

    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const double mapped = NowMs();
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            // Qt names a window before it maps it.
            std::string name = Property(c, map->window, netWmName);
            if (name.empty())
                name = Property(c, map->window, XCB_ATOM_WM_NAME);
            if (map->override_redirect || name.find(title) == std::string::npos)
                continue;
            usleep(SettleMs * 1000);
            const long peak = PeakKib(pid);
            Stop(pid);
            std::printf("%.1f %ld\n", mapped - start, peak);
            return 0;
        }
        if (xcb_connection_has_error(c)) {
            Stop(pid);
            std::fprintf(stderr, "lost the X display\n");
            return 1;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its window showed\n", argv[2]);
            return 1;
        }
        if (NowMs() - start > TimeoutMs) {
            Stop(pid);
            std::fprintf(stderr, "no window titled \"%s\" within %d ms\n", title.c_str(), TimeoutMs);
            return 1;
        }
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, 100);
    }
}
