// The symbol lookup's rules without widgets: the request a search sends, how replies add rows, the
// pending wait and the text a dragged result carries.
#pragma once
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CSymLookupRqstMsg;
class CSymLookupRplyMsg;

namespace tvl::dialogs {

class CSymLookupModel {
public:
    std::string m_strSearch;
    int m_nSearchBy = 0; // 0 by symbol, 1 by company name
    bool m_bPending = false;

    // Search: pending, the list emptied, and the request to send (type left out for another kind).
    void StartSearch(CSymLookupRqstMsg& request);
    // A reply: the results replaced by its items (a repeated symbol keeps the last name), their
    // rows appended to the list. True when it ended a wait.
    bool ApplyReply(CSymLookupRplyMsg& reply);
    // Stop: ends a wait (true) without withdrawing the request; false when idle (Stop then closes).
    bool Stop();
    void Clear();

    const std::map<std::string, std::string>& Results() const { return m_mapResults; }
    const std::vector<std::pair<std::string, std::string>>& Rows() const { return m_rows; }

private:
    std::map<std::string, std::string> m_mapResults;
    std::vector<std::pair<std::string, std::string>> m_rows;
};

// The results' symbol and company columns for a usable width w (the client width less a vertical
// scroll bar): w/4, and three quarters with what the quarters leave over.
std::array<int, 2> SymLookupColumnWidths(int usableWidth);

// The drag text of a result symbol, "1=SYM~" with the whole symbol; empty for no symbol.
std::string SymbolDragText(const std::string& symbol);

} // namespace tvl::dialogs
