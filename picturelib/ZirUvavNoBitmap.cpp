// A picture library that lacks its one function, for testing how start-up reports it.

#if defined(_WIN32)
#define ZIRUVAV_EXPORT __declspec(dllexport)
#else
#define ZIRUVAV_EXPORT __attribute__((visibility("default")))
#endif

extern "C" ZIRUVAV_EXPORT int ZirUvavPictureCount()
{
    return 0;
}
