#include "UReservations.h"

#include <QThreadPool>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#include <pthread.h>
#endif

namespace {

#if defined(__GLIBC__)
// Enough for Qt's threads (the X event reader, D-Bus, image conversions), which never recurse
// deeply; the main thread keeps the system's stack.
constexpr std::size_t ThreadStackBytes = 2u << 20;
#endif

} // namespace

void BoundReservations()
{
#if defined(__GLIBC__)
    // Two arenas: the main thread's and one the other threads share; they allocate little.
    mallopt(M_ARENA_MAX, 2);
    // Blocks of a megabyte or more are mapped for themselves and go back to the system when freed.
    // Left to itself the C library raises this bound to the largest block freed so far: after the
    // first print the PDF writer's 4 MiB buffers came from the heap, and each print left the heap
    // larger.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) == 0) {
        std::size_t size = 0;
        if (pthread_attr_getstacksize(&attributes, &size) == 0 && (size == 0 || size > ThreadStackBytes)
            && pthread_attr_setstacksize(&attributes, ThreadStackBytes) == 0)
            pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
#endif
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::min(pool->maxThreadCount(), MaxPoolThreads));
}
