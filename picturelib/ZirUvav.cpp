// The picture library: numbered Windows bitmaps compiled into the library itself, so that the
// program needs no further files for them. The generator in art/ packs them into one blob:
//
//   256 entries of (offset, size), both 32-bit little-endian, offset from the blob's start,
//   size 0 for a number that is not served; then the bitmap files, each starting on a 4-byte
//   boundary.
//
// GCC and Clang embed the blob with the assembler's .incbin, which costs no compile time
// however large it is. MSVC has no inline assembler on x64; there the blob goes into the
// DLL as an RCDATA resource (ZirUvav.rc, made by CMake) and is found with FindResource.

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define ZIRUVAV_EXPORT __declspec(dllexport)
#else
#define ZIRUVAV_EXPORT __attribute__((visibility("default")))
#endif

#if defined(_MSC_VER)

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

const unsigned char* PictureBlob(std::size_t* length)
{
    HMODULE self = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&PictureBlob), &self))
        return nullptr;
    HRSRC found = FindResourceW(self, L"ZIRUVAV_PICTURES", MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = found ? LoadResource(self, found) : nullptr;
    if (!loaded)
        return nullptr;
    *length = SizeofResource(self, found);
    return static_cast<const unsigned char*>(LockResource(loaded));
}

} // namespace

#else

#if defined(__APPLE__)
#define ZIRUVAV_SECTION "__DATA,__const"
#define ZIRUVAV_SYMBOL(name) "_" #name
#define ZIRUVAV_LOCAL(name) ".private_extern " ZIRUVAV_SYMBOL(name) "\n"
#elif defined(_WIN32)
#define ZIRUVAV_SECTION ".rdata,\"dr\""
#define ZIRUVAV_SYMBOL(name) #name
#define ZIRUVAV_LOCAL(name) ""
#else
#define ZIRUVAV_SECTION ".rodata.ziruvav,\"a\""
#define ZIRUVAV_SYMBOL(name) #name
#define ZIRUVAV_LOCAL(name) ".hidden " ZIRUVAV_SYMBOL(name) "\n"
#endif

// The path comes from CMake; the symbols stay inside the library.
__asm__(".pushsection " ZIRUVAV_SECTION "\n"
        ".balign 16\n"
        ".globl " ZIRUVAV_SYMBOL(ziruvav_pictures) "\n" ZIRUVAV_LOCAL(ziruvav_pictures)
        ZIRUVAV_SYMBOL(ziruvav_pictures) ":\n"
        ".incbin \"" ZIRUVAV_PICTURES_PATH "\"\n"
        ".globl " ZIRUVAV_SYMBOL(ziruvav_pictures_end) "\n" ZIRUVAV_LOCAL(ziruvav_pictures_end)
        ZIRUVAV_SYMBOL(ziruvav_pictures_end) ":\n"
        ".popsection\n");

#if defined(_WIN32)
extern "C" const unsigned char ziruvav_pictures[];
extern "C" const unsigned char ziruvav_pictures_end[];
#else
extern "C" __attribute__((visibility("hidden"))) const unsigned char ziruvav_pictures[];
extern "C" __attribute__((visibility("hidden"))) const unsigned char ziruvav_pictures_end[];
#endif

namespace {

const unsigned char* PictureBlob(std::size_t* length)
{
    *length = static_cast<std::size_t>(ziruvav_pictures_end - ziruvav_pictures);
    return ziruvav_pictures;
}

} // namespace

#endif

namespace {

constexpr std::size_t TableEntries = 256;
constexpr std::size_t TableBytes = TableEntries * 8;

std::uint32_t ReadLittleEndian32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

} // namespace

extern "C" ZIRUVAV_EXPORT const unsigned char* Bitmap(unsigned char number, unsigned int* size)
{
    if (size)
        *size = 0;
    std::size_t length = 0;
    const unsigned char* blob = PictureBlob(&length);
    if (!blob || length < TableBytes)
        return nullptr;
    const unsigned char* entry = blob + std::size_t{number} * 8;
    const std::uint32_t offset = ReadLittleEndian32(entry);
    const std::uint32_t bytes = ReadLittleEndian32(entry + 4);
    if (bytes == 0 || offset < TableBytes || offset > length || bytes > length - offset)
        return nullptr;
    if (size)
        *size = bytes;
    return blob + offset;
}
