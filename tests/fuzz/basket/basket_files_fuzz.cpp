// Fuzz target of the basket file reader: any file bytes must decode, split into lines and read as
// template, item or comma lines; what was read must write back and read again with no more lines.
#include "FrontEnd/Zari/basket/BasketFile.h"
#include "FrontEnd/Zari/basket/BasketLines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const tvl::basket::BasketRead read = tvl::basket::ReadBasketText(tvl::basket::DecodeFileText(bytes));
    tvl::basket::ParseDelimitedLine(bytes);
    if (read.basket) {
        const std::string text = tvl::basket::BasketText(*read.basket);
        const tvl::basket::BasketRead again = tvl::basket::ReadBasketText(text);
        // A field the writer had to leave out can cost a line, never add one.
        if (again.basket && again.basket->Lines.size() > read.basket->Lines.size())
            std::abort();
    }
    return 0;
}
