#pragma once

#include <QApplication>

#include <cstdlib>

// Allocation and free stacks of two frames: the allocating function and its caller. Qt is built
// without frame pointers, so the fast unwinder goes on past its allocation functions into whatever
// the stack holds, and such stacks differ from input to input; AddressSanitizer keeps every new
// stack for good, which made a long run grow by a gigabyte without a leak. A crash's own stack stays
// complete; for whole allocation stacks, run the failing input again with
// ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=2";
}

// One offscreen application for the whole fuzzing run; widgets need it.
inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    (void)app;
}
