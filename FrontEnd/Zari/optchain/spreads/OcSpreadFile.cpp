// Reading and writing the spread list file through the cache's text-file codec and the atomic
// whole-file writer.
#include "FrontEnd/Zari/optchain/spreads/OcSpreadFile.h"

#include "FrontEnd/Zari/cache/TextFile.h"
#include "platform/core/AtomicFile.h"

namespace tvl::optchain::spreads {

SpreadFileResult ReadSpreadFile(const std::string& path, std::vector<std::string>& lines)
{
    lines.clear();
    std::string bytes;
    if (path.empty() || tvl::ReadWholeFile(path, bytes, nullptr) != tvl::ReadResult::Ok)
        return SpreadFileResult::CannotOpen;
    lines = tvl::cache::DecodeTextLines(bytes);
    return SpreadFileResult::Ok;
}

SpreadFileResult WriteSpreadFile(const std::string& path, const std::vector<std::string>& lines, std::string* error)
{
    if (path.empty())
        return SpreadFileResult::CannotOpen;
    if (!tvl::WriteFileAtomically(path, tvl::cache::EncodeTextLines(lines), nullptr, error))
        return SpreadFileResult::CannotWrite;
    return SpreadFileResult::Ok;
}

} // namespace tvl::optchain::spreads
