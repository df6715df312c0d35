#pragma once

// Bounds what the process reserves of its address space beyond what it uses, so that it runs in
// a tight one (`ulimit -v`, a container's limit): on a machine of many cores the C library gave
// every thread a malloc arena of 64 MiB and a stack of 8 MiB, and Qt's thread pool started a
// thread per core, a gigabyte reserved for 50 MiB in use. Large blocks go back to the system when
// freed, so that memory stays flat over a long session. Call first thing in main, before any
// thread is started.
void BoundReservations();

// At most this many threads in Qt's global pool (its image conversions and scaling).
constexpr int MaxPoolThreads = 4;
