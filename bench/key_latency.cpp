// The time from an X key press to its effect on a window, as the X server sees it: the key goes in
// through XTEST, and the effect is the first change of the window's pixels (a DAMAGE report)
// outside an area that changes by itself, such as an animated picture. Also counts how often that
// area changes, which shows whether an animation runs.
//
//   bench_key_latency WINDOW KEYSYM PRESSES [X Y WIDTH HEIGHT]
//
// WINDOW is the X window id (decimal or 0x hex), KEYSYM a key symbol number (0xff09 is Tab).
// Prints one line: "median_ms=... max_ms=... missed=... area_frames_per_s=...".
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;

struct TArea {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool Contains(const xcb_rectangle_t& r) const
    {
        return Width > 0 && r.x >= X && r.y >= Y && r.x + r.width <= X + Width && r.y + r.height <= Y + Height;
    }
};

class TDisplay
{
public:
    TDisplay()
        : Connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(Connection))
            Fail("cannot connect to the X display");
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(Connection, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(Connection, &xcb_test_id);
        if (!damage || !damage->present || !test || !test->present)
            Fail("the X server lacks DAMAGE or XTEST");
        DamageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(Connection, xcb_damage_query_version(Connection, 1, 1), nullptr));
    }
    ~TDisplay() { xcb_disconnect(Connection); }

    [[noreturn]] static void Fail(const char* why)
    {
        std::fprintf(stderr, "bench_key_latency: %s\n", why);
        std::exit(1);
    }

    xcb_keycode_t KeyCode(xcb_keysym_t keysym) const
    {
        const xcb_setup_t* setup = xcb_get_setup(Connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> map(
            xcb_get_keyboard_mapping_reply(
                Connection, xcb_get_keyboard_mapping(Connection, setup->min_keycode, static_cast<uint8_t>(count)), nullptr),
            &free);
        if (!map)
            Fail("no keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int code = 0; code < count; ++code)
            if (syms[code * map->keysyms_per_keycode] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
        Fail("the keyboard has no such key");
    }

    void Watch(xcb_window_t window)
    {
        xcb_damage_damage_t damage = xcb_generate_id(Connection);
        xcb_damage_create(Connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        if (std::unique_ptr<xcb_generic_error_t, decltype(&free)> error(xcb_request_check(
                Connection, xcb_set_input_focus_checked(Connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME)),
                &free);
            error)
            Fail("cannot focus the window");
    }

    void Key(uint8_t type, xcb_keycode_t code)
    {
        xcb_test_fake_input(Connection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(Connection);
    }

    // Waits until deadline for damage; returns true at the first rectangle outside the area.
    // Rectangles inside it are counted.
    bool WaitForEffect(Clock::time_point deadline, const TArea& area, long& areaFrames)
    {
        for (;;) {
            while (std::unique_ptr<xcb_generic_event_t, decltype(&free)> event{xcb_poll_for_event(Connection), &free}) {
                if ((event->response_type & 0x7f) != DamageEvent)
                    continue;
                const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
                if (area.Contains(notify->area))
                    ++areaFrames;
                else
                    return true;
            }
            if (xcb_connection_has_error(Connection))
                Fail("the X connection broke");
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd fd{xcb_get_file_descriptor(Connection), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left));
        }
    }

private:
    xcb_connection_t* Connection;
    uint8_t DamageEvent = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 && argc != 8) {
        std::fprintf(stderr, "usage: bench_key_latency WINDOW KEYSYM PRESSES [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const auto keysym = static_cast<xcb_keysym_t>(std::strtoul(argv[2], nullptr, 0));
    const int presses = std::atoi(argv[3]);
    TArea area;
    if (argc == 8)
        area = {std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};

    TDisplay display;
    const xcb_keycode_t code = display.KeyCode(keysym);
    display.Watch(window);

    using namespace std::chrono_literals;
    long areaFrames = 0, missed = 0;
    std::vector<double> latencies;
    // Whatever the window drew before now is not counted.
    display.WaitForEffect(Clock::now() + 300ms, TArea{0, 0, 1 << 15, 1 << 15}, areaFrames);
    areaFrames = 0;
    const auto counted = Clock::now();
    for (int i = 0; i < presses; ++i) {
        // Let the window settle, so that no earlier change is taken for the key's effect.
        while (display.WaitForEffect(Clock::now() + 150ms, area, areaFrames)) {
        }
        const auto pressed = Clock::now();
        display.Key(XCB_KEY_PRESS, code);
        if (display.WaitForEffect(pressed + 1s, area, areaFrames))
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
        else
            ++missed;
        display.Key(XCB_KEY_RELEASE, code);
    }
    while (display.WaitForEffect(Clock::now() + 150ms, area, areaFrames)) {
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - counted).count();

    std::sort(latencies.begin(), latencies.end());
    const double median = latencies.empty() ? -1 : latencies[latencies.size() / 2];
    const double max = latencies.empty() ? -1 : latencies.back();
    std::printf("median_ms=%.1f max_ms=%.1f missed=%ld area_frames_per_s=%.1f\n", median, max, missed,
                areaFrames / seconds);
    return 0;
}
