// CEditChartDlg: the chart's change-symbol dialog, one symbol edit (control 1308); opened by a
// typed character it starts with that character and the caret after it.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;

namespace tvl::chart {

class CEditChartDlg : public QDialog {
    Q_OBJECT
public:
    // `text` gives the dialog's user texts by id.
    CEditChartDlg(QWidget* parent, std::string symbol, bool caretAfterFirst, std::function<std::string(int)> text);
    std::string Symbol() const { return m_strSymbol; }
    QLineEdit* Edit() const { return m_pEdit; }

    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* m_pEdit = nullptr;
    std::string m_strSymbol;
    bool m_bCaret = false;
    std::function<std::string(int)> m_Text;
};

}  // namespace tvl::chart
