// The picture library's expander on any block and any size, and the packer's blocks expanding
// back to what they packed.
#include "../../picturelib/Lz4Block.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes choose the size to expand to, up to 64 KiB, so that sizes near the
    // block's own are common; the buffer is exactly that long, for AddressSanitizer to watch.
    const std::size_t outSize = data[0] | static_cast<std::size_t>(data[1]) << 8;
    std::vector<unsigned char> out(outSize);
    lz4::Expand(data + 2, size - 2, out.data(), outSize);

    const std::vector<unsigned char> block = lz4::Compress(data, size);
    std::vector<unsigned char> back(size);
    if (!lz4::Expand(block.data(), block.size(), back.data(), size)
        || !std::equal(back.begin(), back.end(), data))
        __builtin_trap();
    return 0;
}
