// Stock watch list files: UTF-16LE text with its byte-order mark, one row a line ("~~~" a blank
// row, '*' and a caption a text row, else a symbol), and the question before a changed list goes.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tvl::quotelists {

// The lines of a list file: empty lines skipped, blanks and tabs at a line's start dropped, lines
// of any length read whole. False when the file cannot be opened.
bool SwReadListFile(const std::string& path, std::vector<std::string>& lines);
// The bytes of a list file ("\r\n" line ends, as the files of the Windows program hold them).
std::string SwListFileBytes(const std::vector<std::string>& lines);
std::vector<std::string> SwParseListFile(const std::string& bytes);
// Writes the file whole (replacing it); false when it cannot be written.
bool SwWriteListFile(const std::string& path, const std::vector<std::string>& lines);
// The file name after the last '\' or '/'.
std::string SwFileName(const std::string& path);

// The question before a changed list is replaced or closed. `ask` shows the question (with or
// without a file name) and answers 6 (Yes), 7 (No) or 2 (Cancel); `save` saves to the path;
// `saveAs` runs the save dialog and answers whether the list was saved. False: the caller stops,
// which only Cancel on the question does; a Yes whose save dialog is then cancelled goes on.
struct SwSaveQuestion {
    bool changed = false;
    std::string path;
    bool listEmpty = false;
    bool cancelAllowed = true;
    bool askFirst = true;
    std::function<int(bool withFile)> ask;
    std::function<bool()> save;
    std::function<bool()> saveAs;
};
bool SwSaveIfChanged(const SwSaveQuestion& q);

} // namespace tvl::quotelists
