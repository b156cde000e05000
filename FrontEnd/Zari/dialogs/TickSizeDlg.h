// The read-only view of the cache's tick-size table: every market's price bands and the tick that
// applies below each band's upper price.
#pragma once
#include "FrontEnd/Zari/dialogs/TickSizeRules.h"

#include <QDialog>

class QTreeWidget;
namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

class CTickSizeDlg : public QDialog {
    Q_OBJECT
public:
    CTickSizeDlg(QWidget* parent, std::string decimalSep, std::string thousandSep);
    // Fills the list from the table (read once; later changes show on the next opening).
    void FillTickList(const tvl::cache::OrderedMap<std::string, std::vector<CTickSizeRow>>& table);
    QTreeWidget* List() const { return m_list; }

protected:
    // The columns share the list's width once the dialog is laid out.
    void showEvent(QShowEvent* event) override;

private:
    void ShareColumns();

    std::string m_dec, m_thou;
    QTreeWidget* m_list;
};

// The main frame's command 33473.
int RunTickSizeDlg(tvl::frames::CFrameList* frames, QWidget* owner, const CBaseCache& cache,
                   const std::string& decimalSep, const std::string& thousandSep);

} // namespace tvl::dialogs
