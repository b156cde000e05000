// A basket's file as text: its encodings, its lines, the reading of either form into a basket, the
// tagged and export texts written back, the free basket name and the lists of files kept in settings.
#pragma once
#include "FrontEnd/Zari/basket/Template.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tvl::basket {

// The file's bytes as UTF-8: a byte-order mark chooses UTF-16LE or UTF-8; without one the bytes are
// UTF-16LE when they look like it (a zero high byte among the first characters), else UTF-8.
std::string DecodeFileText(std::string_view bytes);
// UTF-16LE with its byte-order mark, every "\n" written as CR LF.
std::string EncodeFileText(std::string_view text);

inline constexpr std::size_t kMaxLineChars = 1023;

// The lines as the reader takes them: each up to its line break, the white space after it
// skipped, so blank lines are dropped; a text that begins with an empty line has none. Lines over
// kMaxLineChars characters are left out and counted in tooLong.
std::vector<std::string> SplitFileLines(std::string_view text, int* tooLong = nullptr);

struct BasketRead {
    enum class Outcome { Opened, Nothing, NotABasket };
    Outcome outcome = Outcome::Nothing;
    std::unique_ptr<CTemplate> basket;  // set when Opened: its lines, settings; no name or path
    bool imported = false;              // some line was in the comma form
    int tooLong = 0;                    // lines left out for their length
};
// Reads a file's text: the template line first, item lines, comma lines; a line of neither form
// before the template line makes the whole file NotABasket (nothing opens); after it, it is skipped.
BasketRead ReadBasketText(std::string_view text);

// The template line and every item line of the basket, each ended by "\n"; the tags of values left
// out (see FormatLine) are added to refused.
std::string BasketText(const CTemplate& basket, std::vector<int>* refused = nullptr);
// The export form: "symbol,qty" and ",destination" when it is set and not the window-value text.
std::string ExportText(const CTemplate& basket, const std::string& windowValueText);

// The file name of a path (after its last "/" or "\"); the basket name is that up to its first ".".
std::string FileNameOf(std::string_view path);
std::string BasketNameOf(std::string_view path);
// The path of an imported file with its extension, from the file name's first dot, replaced: the
// basket is named up to that dot, so "A.B.csv" is kept as "A.txt", the file its name leads to.
std::string ImportedPath(std::string_view path, std::string_view extension);
// A name that can become a file in the basket folder and be read back as itself: not empty, no
// "\", "/", ":", ",", ".", no control character.
bool IsValidBasketName(std::string_view name);
// "Basket1", "Basket2", ... the first that is neither taken (open) nor has a file.
std::string NewBasketName(const std::function<bool(const std::string&)>& taken);

// StartupBaskets and ShutdownBaskets: paths each followed by ",", empty entries dropped on read.
std::vector<std::string> ParsePathList(std::string_view text);
std::string FormatPathList(const std::vector<std::string>& paths);
// False for a path those lists cannot hold: a comma in it would split it into two entries.
bool FitsPathList(std::string_view path);

} // namespace tvl::basket
