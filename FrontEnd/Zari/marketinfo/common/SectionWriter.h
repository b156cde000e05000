// CSectionWriter: writes a market window's settings keys into the section a save goes to, in the
// file that section lives in; the template section is kept by the first window alone.
#pragma once
#include <QTableView>

#include <string>

namespace tvl::marketinfo {

class CSectionWriter {
public:
    // The section a save of the window in section own goes to: own, or for the template
    // "<prefix>-0", which only "<prefix>-1" writes; false when this save writes nothing.
    static bool SectionToSave(const std::string& own, const std::string& prefix, bool templ, std::string& section);

    CSectionWriter(std::string section, const std::string& windowFile, const std::string& templateFile);
    void operator()(const char* key, const std::string& value) const;
    const std::string& Section() const { return m_Section; }

private:
    std::string m_Section;
    std::string m_File;
};

// The first count columns of grid in their visual order: the column ids and the widths (0 hidden),
// each separated by spaces.
void VisualColumnsText(const QTableView& grid, int count, std::string& order, std::string& widths);
// Those texts written under orderKey and widthsKey.
void WriteVisualColumns(const CSectionWriter& write, const QTableView& grid, int count, const char* orderKey,
                        const char* widthsKey);

} // namespace tvl::marketinfo
