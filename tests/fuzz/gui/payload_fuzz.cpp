// Fuzz target of the texts another program can hand the controls: drag-and-drop payloads and
// tag=value~ fields parsed for display.
#include "gui/format/FieldParse.h"
#include "gui/payload/DragAndDropInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    CDragAndDropInfo info;
    info.DecodeFixString(text);

    std::string_view rest(text);
    for (int guard = 0; !rest.empty() && guard < 100000; ++guard) {
        int tag = 0;
        std::string value;
        int used = TvlGuiFieldParse(rest, tag, value);
        if (used <= 0 || static_cast<std::size_t>(used) > rest.size())
            break;
        rest.remove_prefix(static_cast<std::size_t>(used));
    }
    return 0;
}
