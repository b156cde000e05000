// Basket files: decoding, line splitting, the reader's order of forms, and the texts written back.
#include "FrontEnd/Zari/basket/BasketFile.h"

#include "FrontEnd/Zari/basket/BasketLines.h"
#include "platform/core/Format.h"
#include "platform/core/Utf16.h"

#include <cctype>

namespace tvl::basket {

std::string DecodeFileText(std::string_view bytes)
{
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
        return Utf16LeToUtf8(bytes.substr(2));
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return std::string(bytes.substr(3));
    // Windows programs write UTF-16LE without a mark; lists from other programs are plain text.
    bool utf16 = false;
    for (std::size_t i = 1; i < bytes.size() && i < 64; i += 2)
        if (bytes[i] == '\0') {
            utf16 = true;
            break;
        }
    return utf16 ? Utf16LeToUtf8(bytes) : std::string(bytes);
}

std::string EncodeFileText(std::string_view text)
{
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return "\xFF\xFE" + Utf8ToUtf16Le(crlf);
}

namespace {
std::size_t CharCount(std::string_view utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
} // namespace

std::vector<std::string> SplitFileLines(std::string_view text, int* tooLong)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            break;  // only the first line can be empty: later blank lines were skipped below
        if (CharCount(line) > kMaxLineChars) {
            if (tooLong)
                ++*tooLong;
        } else {
            lines.emplace_back(line);
        }
        pos = end;
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
    }
    return lines;
}

BasketRead ReadBasketText(std::string_view text)
{
    BasketRead read;
    std::unique_ptr<CTemplate> settings;
    std::vector<std::unique_ptr<CTemplateItem>> items;
    for (const std::string& line : SplitFileLines(text, &read.tooLong)) {
        if (!settings)
            settings = ParseTemplateLine(line);  // the same line is still tried as an item below
        if (auto item = ParseItemLine(line)) {
            items.push_back(std::move(item));
        } else if (auto plain = ParseDelimitedLine(line)) {
            items.push_back(std::move(plain));
            read.imported = true;
        } else if (!settings) {
            // Before any template line, an unknown line means this is no basket file at all.
            read.outcome = BasketRead::Outcome::NotABasket;
            read.imported = false;
            return read;
        }
    }
    if (!settings && items.empty())
        return read;
    read.basket = settings ? std::move(settings) : std::make_unique<CTemplate>();
    read.basket->Lines = std::move(items);
    read.outcome = BasketRead::Outcome::Opened;
    return read;
}

std::string BasketText(const CTemplate& basket, std::vector<int>* refused)
{
    std::string text = FormatTemplateLine(basket, refused);
    for (const auto& line : basket.Lines)
        if (line)
            text += line->FormatLine(refused);
    return text;
}

std::string ExportText(const CTemplate& basket, const std::string& windowValueText)
{
    std::string text;
    for (const auto& line : basket.Lines) {
        if (!line)
            continue;
        text += line->Symbol + "," + line->Qty;
        if (!line->Destination.empty() && line->Destination != windowValueText)
            text += "," + line->Destination;
        text += "\n";
    }
    return text;
}

std::string FileNameOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string BasketNameOf(std::string_view path)
{
    const std::string file = FileNameOf(path);
    return file.substr(0, file.find('.'));
}

std::string ImportedPath(std::string_view path, std::string_view extension)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.find('.', start);
    if (dot == std::string_view::npos)
        return std::string(path) + std::string(extension);
    return std::string(path.substr(0, dot)) + std::string(extension);
}

bool IsValidBasketName(std::string_view name)
{
    // A comma would split the name's path in the lists of open and start-up baskets, and a dot
    // would cut the name short when its file is read again: neither name could come back.
    if (name.empty() || name.find_first_of("\\/:,.") != std::string_view::npos)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

std::string NewBasketName(const std::function<bool(const std::string&)>& taken)
{
    for (int n = 1;; ++n) {
        const std::string name = Format("Basket%d", n);
        if (!taken(name))
            return name;
    }
}

std::vector<std::string> ParsePathList(std::string_view text)
{
    std::vector<std::string> paths;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find(',', pos);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > pos)
            paths.emplace_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return paths;
}

std::string FormatPathList(const std::vector<std::string>& paths)
{
    std::string text;
    for (const std::string& p : paths)
        text += p + ",";
    return text;
}

bool FitsPathList(std::string_view path) { return path.find(',') == std::string_view::npos; }

} // namespace tvl::basket
