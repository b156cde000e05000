// The symbol lookup's rules: requests by kind, replies that add up until Search or Clear, and the
// one-symbol drag payload.
#include "FrontEnd/Zari/dialogs/SymLookupRules.h"

#include "gui/payload/DragAndDropInfo.h"
#include "msg/marketdata/symbol/SymMsgs.h"

namespace tvl::dialogs {

void CSymLookupModel::StartSearch(CSymLookupRqstMsg& request)
{
    m_bPending = true;
    m_rows.clear();
    request.Object = "-QUOTES-";
    request.Text = m_strSearch;
    request.Type = m_nSearchBy == 0 ? 'S' : m_nSearchBy == 1 ? 'C' : 0;
}

bool CSymLookupModel::ApplyReply(CSymLookupRplyMsg& reply)
{
    // The map holds the latest reply only, while m_rows keeps growing until Search or Clear.
    m_mapResults.clear();
    for (CSymItem* item = reply.GetFirstSymItem(); item; item = reply.GetNextSymItem())
        m_mapResults[item->Sym] = item->CompanyName;
    // The map is sorted, so each reply's rows come in symbol order. A symbol repeated in a later
    // reply gets another row.
    for (const auto& [sym, name] : m_mapResults)
        m_rows.emplace_back(sym, name);
    const bool ended = m_bPending;
    m_bPending = false;
    return ended;
}

bool CSymLookupModel::Stop()
{
    // Only the wait ends; a reply that still comes adds its rows through ApplyReply, which then
    // returns false.
    const bool ended = m_bPending;
    m_bPending = false;
    return ended;
}

// Leaves the search kind, the pending flag and the last reply's results as they are.
void CSymLookupModel::Clear()
{
    m_strSearch.clear();
    m_rows.clear();
}

std::array<int, 2> SymLookupColumnWidths(int usableWidth)
{
    const int w = usableWidth > 0 ? usableWidth : 0;
    return {w / 4, 3 * (w / 4) + w % 4};
}

std::string SymbolDragText(const std::string& symbol)
{
    // Without a symbol no payload is built, and DragData then starts no drag.
    if (symbol.empty())
        return {};
    CDragAndDropInfo info;
    info.m_lstFirst.push_back(symbol);
    return info.IncodeFixString();
}

} // namespace tvl::dialogs
