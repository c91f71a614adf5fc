// Mesa's EGL stack drops a few allocations of its own when it starts, draws and stops, which
// LeakSanitizer reports at exit. The off-screen renderer, which tests and headless screenshots use, makes
// those library calls through this in sanitizer builds, so that leak checks keep to our own code.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

template <typename Fn>
auto ignoringLibraryLeaks(Fn fn) {
#if defined(__SANITIZE_ADDRESS__)
    struct Pause {
        Pause() { __lsan_disable(); }
        ~Pause() { __lsan_enable(); }
    } pause;
#endif
    return fn();
}

}  // namespace platform
