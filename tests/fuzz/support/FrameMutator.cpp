// libFuzzer custom mutator linked into every fuzz target: it mutates as libFuzzer does, then most of
// the time makes a frame's length header fit again, so mutations reach the decoders behind the check.
#include <cstddef>
#include <cstdint>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

// "1=dddddd~2=dddd~" announces the characters behind its 16; a compact frame's byte 1 those behind 3.
void FitLength(std::uint8_t* data, std::size_t size) {
    if (size >= 16 && data[0] == '1' && data[1] == '=' && data[8] == '~') {
        for (int i = 2; i < 8; ++i)
            if (!IsDigit(data[i]))
                return;
        std::size_t body = size - 16;
        if (body > 999999)
            return;
        for (int i = 7; i >= 2; --i) {
            data[i] = static_cast<std::uint8_t>('0' + body % 10);
            body /= 10;
        }
    } else if (size >= 3 && size - 3 <= 255 && data[0] == '2') {
        data[1] = static_cast<std::uint8_t>(size - 3);
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                                unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    // One mutation in eight keeps its broken length, so the length checks stay under test too.
    if ((seed & 7) != 0)
        FitLength(data, size);
    return size;
}
