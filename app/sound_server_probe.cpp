// SPDX-License-Identifier: GPL-3.0-or-later
// The question is a PulseAudio connection on a main loop of its own, run step by step until
// the context is ready, fails, or the time is up; then it is closed again.
#include "app/sound_server_probe.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

namespace app {

ServerAnswer ask_sound_server(std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop) return ServerAnswer::absent;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "WELLOSKOP");
    ServerAnswer answer = ServerAnswer::absent;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0) {
        const Clock::time_point deadline = Clock::now() + wait;
        answer = ServerAnswer::silent;
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                answer = ServerAnswer::ready;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state)) {
                answer = ServerAnswer::absent;
                break;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0 ||
                pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 ||
                pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
                break;
        }
        pa_context_disconnect(context);
    }
    if (context) pa_context_unref(context);
    pa_mainloop_free(loop);
    return answer;
}

} // namespace app
