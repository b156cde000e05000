// CAlertLegendDlg: the modeless legend of the stock watch's indicator icons, one line per icon with
// its text; at most one per window, which forgets it when it closes.
#pragma once
#include <QDialog>

class QTableWidget;

namespace tvl::quotelists {

class CAlertLegendDlg : public QDialog {
    Q_OBJECT
public:
    // The 18 lines: image id and text id, in list order.
    struct Line {
        int image, text;
    };
    static const Line kLines[18];

    explicit CAlertLegendDlg(QWidget* owner);
    QTableWidget* List() const { return m_pList; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void FillList();
    QTableWidget* m_pList = nullptr;
};

} // namespace tvl::quotelists
