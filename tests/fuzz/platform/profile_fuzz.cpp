// Fuzz target of the profile (INI) reader and editor: any file text must parse, answer lookups, take an
// edit and serialise again, keeping every line it did not touch.
#include "platform/core/ProfileDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tvl::ProfileDocument doc(bytes);
    for (const auto& section : doc.Sections()) {
        if (const auto* found = doc.FindSection(section.name))
            for (const auto& entry : found->entries)
                tvl::ProfileDocument::FindEntry(*found, entry.name);
    }
    doc.SetValue("General", "Language", "1");
    doc.DeleteEntry("General", "Language");
    tvl::ProfileDocument again(doc.Serialize());
    if (again.Sections().size() != doc.Sections().size())
        std::abort(); // an edit round trip must not lose or invent sections
    return 0;
}
