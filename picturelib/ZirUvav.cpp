// The picture library: numbered Windows bitmaps compiled into the library itself, so that the
// program needs no further files for them. "Bitmap" serves them at their size, "Bitmap2x" the
// same pictures drawn at twice the size for high-density screens; a program that knows only
// "Bitmap" is served as before. The generator in art/ packs each set into one blob:
//
//   256 entries of (offset, packed size, size), each 32-bit little-endian, offset from the
//   blob's start, sizes 0 for a number that is not served; then each bitmap file as one LZ4
//   block (Lz4Block.h).
//
// Held packed, the pictures take a tenth of the room; "Bitmap" and "Bitmap2x" expand each when
// first asked for and keep it until the library is unloaded, which takes about a millisecond for
// the largest. "CopyBitmap" expands a picture into the caller's memory and keeps nothing, so that
// a program that drops the pictures it no longer shows gets their memory back.
//
// GCC and Clang embed the blobs with the assembler's .incbin, which costs no compile time
// however large they are. On Windows the blobs go into the DLL as RCDATA resources (ZirUvav.rc,
// made by CMake) and are found with FindResource: MSVC has no inline assembler on x64, and
// MinGW's assembler for PE files lacks the section stack the .incbin block relies on.

#include "Lz4Block.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>

#if defined(_WIN32)
#define ZIRUVAV_EXPORT __declspec(dllexport)
#else
#define ZIRUVAV_EXPORT __attribute__((visibility("default")))
#endif

#if defined(_WIN32)

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

const unsigned char* PictureBlob(bool doubled, std::size_t* length)
{
    HMODULE self = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&PictureBlob), &self))
        return nullptr;
    HRSRC found = FindResourceW(self, doubled ? L"ZIRUVAV_PICTURES_2X" : L"ZIRUVAV_PICTURES",
                                MAKEINTRESOURCEW(10) /* RT_RCDATA */);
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
#else
#define ZIRUVAV_SECTION ".rodata.ziruvav,\"a\""
#define ZIRUVAV_SYMBOL(name) #name
#define ZIRUVAV_LOCAL(name) ".hidden " ZIRUVAV_SYMBOL(name) "\n"
#endif

// The paths come from CMake; the symbols stay inside the library.
#define ZIRUVAV_INCBIN(name, path)                                                                 \
    ".balign 16\n"                                                                                 \
    ".globl " ZIRUVAV_SYMBOL(name) "\n" ZIRUVAV_LOCAL(name) ZIRUVAV_SYMBOL(name) ":\n"               \
    ".incbin \"" path "\"\n"                                                                       \
    ".globl " ZIRUVAV_SYMBOL(name##_end) "\n" ZIRUVAV_LOCAL(name##_end) ZIRUVAV_SYMBOL(name##_end) ":\n"

__asm__(".pushsection " ZIRUVAV_SECTION "\n"
        ZIRUVAV_INCBIN(ziruvav_pictures, ZIRUVAV_PICTURES_PATH)
        ZIRUVAV_INCBIN(ziruvav_pictures_2x, ZIRUVAV_PICTURES_2X_PATH)
        ".popsection\n");

#define ZIRUVAV_BLOB extern "C" __attribute__((visibility("hidden"))) const unsigned char
ZIRUVAV_BLOB ziruvav_pictures[];
ZIRUVAV_BLOB ziruvav_pictures_end[];
ZIRUVAV_BLOB ziruvav_pictures_2x[];
ZIRUVAV_BLOB ziruvav_pictures_2x_end[];

namespace {

const unsigned char* PictureBlob(bool doubled, std::size_t* length)
{
    const unsigned char* begin = doubled ? ziruvav_pictures_2x : ziruvav_pictures;
    const unsigned char* end = doubled ? ziruvav_pictures_2x_end : ziruvav_pictures_end;
    *length = static_cast<std::size_t>(end - begin);
    return begin;
}

} // namespace

#endif

namespace {

constexpr std::size_t TableEntries = 256;
constexpr std::size_t EntryBytes = 12;
constexpr std::size_t TableBytes = TableEntries * EntryBytes;

std::uint32_t ReadLittleEndian32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The pictures expanded so far, by set and number; the lock makes the first request of a
// picture from two threads expand it once.
std::mutex Expanding;
std::unique_ptr<unsigned char[]> Expanded[2][TableEntries];

// Where a picture's block lies in its blob; false for a number not served.
struct TBlock {
    const unsigned char* Packed = nullptr;
    std::uint32_t PackedBytes = 0;
    std::uint32_t Bytes = 0;
};

bool FindBlock(bool doubled, unsigned char number, TBlock& block)
{
    std::size_t length = 0;
    const unsigned char* blob = PictureBlob(doubled, &length);
    if (!blob || length < TableBytes)
        return false;
    const unsigned char* entry = blob + std::size_t{number} * EntryBytes;
    const std::uint32_t offset = ReadLittleEndian32(entry);
    block.PackedBytes = ReadLittleEndian32(entry + 4);
    block.Bytes = ReadLittleEndian32(entry + 8);
    if (block.Bytes == 0 || block.PackedBytes == 0 || offset < TableBytes || offset > length
        || block.PackedBytes > length - offset)
        return false;
    block.Packed = blob + offset;
    return true;
}

const unsigned char* Lookup(bool doubled, unsigned char number, unsigned int* size)
{
    if (size)
        *size = 0;
    TBlock block;
    if (!FindBlock(doubled, number, block))
        return nullptr;

    const std::lock_guard<std::mutex> lock(Expanding);
    std::unique_ptr<unsigned char[]>& picture = Expanded[doubled ? 1 : 0][number];
    if (!picture) {
        // Out of memory or a damaged blob: no picture now, another try on the next request.
        std::unique_ptr<unsigned char[]> expanded(new (std::nothrow) unsigned char[block.Bytes]);
        if (!expanded || !lz4::Expand(block.Packed, block.PackedBytes, expanded.get(), block.Bytes))
            return nullptr;
        picture = std::move(expanded);
    }
    if (size)
        *size = block.Bytes;
    return picture.get();
}

} // namespace

// The bytes of the Windows bitmap file of a picture, or null for a number not served; *size,
// when asked for, receives its length (0 for null). The bytes stay valid while the library is
// loaded.
extern "C" ZIRUVAV_EXPORT const unsigned char* Bitmap(unsigned char number, unsigned int* size)
{
    return Lookup(false, number, size);
}

#if !defined(ZIRUVAV_WITHOUT_2X)
// The same picture drawn at twice the width and height, for the same numbers.
extern "C" ZIRUVAV_EXPORT const unsigned char* Bitmap2x(unsigned char number, unsigned int* size)
{
    return Lookup(true, number, size);
}

// The size of the bitmap file of a picture at scale 1 or 2, 0 for a number not served (or another
// scale). With a target of at least that many bytes the file is expanded into it, and nothing of
// it is kept here; 0 then means the blob is damaged. Safe from any thread.
extern "C" ZIRUVAV_EXPORT unsigned int CopyBitmap(unsigned char number, unsigned int scale, unsigned char* target,
                                                  unsigned int capacity)
{
    TBlock block;
    if ((scale != 1 && scale != 2) || !FindBlock(scale == 2, number, block))
        return 0;
    if (!target || capacity < block.Bytes)
        return block.Bytes;
    return lz4::Expand(block.Packed, block.PackedBytes, target, block.Bytes) ? block.Bytes : 0;
}
#endif
