// Fuzz target of the cache's data-file readers: any file bytes (UTF-16 or not) must split into lines,
// and any line must read as tag=value fields and as a spread definition without reading past it.
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/cache/TagValueLine.h"
#include "FrontEnd/Zari/cache/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::size_t fields = 0;
    auto onField = [&fields](int, std::string_view) { ++fields; };
    for (const std::string& line : tvl::cache::DecodeTextLines(bytes))
        tvl::cache::ParseTagValueLine(line, onField);
    tvl::cache::ParseTagValueLine(bytes, onField);
    std::string name, leg1, leg2;
    int ints[6];
    double amounts[3];
    tvl::cache::ParseSpreadLine(bytes, name, leg1, leg2, ints, amounts);
    return 0;
}
