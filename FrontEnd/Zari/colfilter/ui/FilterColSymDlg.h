// The condition dialog of a symbol column (template 297): a text pattern, or a list of symbols
// typed one by one.
#pragma once
#include <QDialog>
#include <string>

#include "FrontEnd/Zari/cache/FilterItem.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class CFilterEdit;

namespace tvl::monitor {

class CFilterColSymDlg : public QDialog {
    Q_OBJECT
public:
    CFilterItem Condition;
    int ColumnType = 0;
    std::string Heading;

    explicit CFilterColSymDlg(QWidget* parent = nullptr);
    void Init();
    int exec() override;
    void accept() override;

    // The buttons' commands, also reached by the tests.
    void OnAdd();
    void OnDelete();
    void OnClear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowControls();
    void UpdateButtons();
    bool initialised_ = false;
    QRadioButton* radioValue_;
    QRadioButton* radioText_;
    QRadioButton* radioList_;
    QGroupBox* group_;
    CFilterEdit* edit_;
    QLabel* hint_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* clear_;
};

} // namespace tvl::monitor
