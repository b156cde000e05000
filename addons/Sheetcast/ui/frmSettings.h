// "Settings": the worksheet and the first and last row the pump reads, with the legend of the sheet's
// columns; OK saves and reattaches, Cancel changes nothing.
#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tvl::sheetcast {

class frmMain;

class frmSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmSettings(frmMain& main);

    // OK: the rows checked (a refusal is shown and the dialog stays), then saved and reattached.
    void Ok();

    QLineEdit *tbSheet = nullptr, *tbStart = nullptr, *tbEnd = nullptr;
    QPushButton *butOK = nullptr, *butCxl = nullptr;
    QTreeWidget* legend = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    frmMain& main_;
};

} // namespace tvl::sheetcast
