// The market windows' saves: the section and file a save goes to, and the column layout texts.
#include "FrontEnd/Zari/marketinfo/common/SectionWriter.h"

#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"
#include "platform/core/Profile.h"

#include <QHeaderView>

namespace tvl::marketinfo {

// Picks the section a market window's save goes to, then writes its keys and column layout there.
// SectionToSave yields the section name that the CSectionWriter constructor takes, and on false
// there is nothing to write. The writer settles the file once, when it is built, and
// WriteVisualColumns calls it once for each of the two layout texts.
bool CSectionWriter::SectionToSave(const std::string& own, const std::string& prefix, bool templ, std::string& section)
{
    section = own;
    if (!templ)
        return true;
    // Only the first window keeps the template.
    if (own != prefix + "-1")
        return false;
    section = prefix + "-0";
    return true;
}

// m_Section is declared before m_File, so it is filled when SectionFile reads it; the parameter
// has been moved from by then.
CSectionWriter::CSectionWriter(std::string section, const std::string& windowFile, const std::string& templateFile)
    : m_Section(std::move(section)), m_File(SectionFile(m_Section, windowFile, templateFile))
{
}

void CSectionWriter::operator()(const char* key, const std::string& value) const
{
    WritePrivateProfileString(m_Section.c_str(), key, value.c_str(), m_File.c_str());
}

void VisualColumnsText(const QTableView& grid, int count, std::string& order, std::string& widths)
{
    const QHeaderView* header = grid.horizontalHeader();
    for (int v = 0; v < count; ++v) {
        // Columns 0 1 2 dragged into the order 2 0 1, with 0 hidden, give the order "2 0 1" and
        // widths such as "80 0 60".
        const int id = header->logicalIndex(v);
        order += (v ? " " : "") + std::to_string(id);
        widths += (v ? " " : "") + std::to_string(grid.isColumnHidden(id) ? 0 : grid.columnWidth(id));
    }
}

void WriteVisualColumns(const CSectionWriter& write, const QTableView& grid, int count, const char* orderKey,
                        const char* widthsKey)
{
    std::string order, widths;
    VisualColumnsText(grid, count, order, widths);
    write(orderKey, order);
    write(widthsKey, widths);
}

} // namespace tvl::marketinfo
