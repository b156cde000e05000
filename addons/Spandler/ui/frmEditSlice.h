// "Edit Slice": the slice editor's fields over its model; it writes into the main window's slice
// rows and sends nothing. The main window opens it and refreshes its lists when it is told.
#pragma once
#include "addons/Spandler/core/SliceEditor.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace tvl::spandler {

class SpandleDb;

class frmEditSlice : public QWidget {
    Q_OBJECT
public:
    // changed runs after a save or a removal, so the owner shows its rows again.
    frmEditSlice(SliceBook& book, SpandleDb& db, std::function<void()> changed, QWidget* parent = nullptr);
    // Row intRowNum (1-based) of the slices into the fields; false when there is none.
    bool LoadOrder(int intRowNum);
    SliceEditor& Model() { return model_; }

    QComboBox *cboSide = nullptr, *cboPrice = nullptr, *cboDest = nullptr, *cboAcct = nullptr, *cboExpAct = nullptr;
    QLineEdit *txtQty = nullptr, *txtSym = nullptr, *txtMod = nullptr, *txtExpTime = nullptr;
    QTimeEdit* dtTime = nullptr;
    QPushButton *cmdSave = nullptr, *cmdDelete = nullptr, *cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Show();
    void Read();
    SliceBook& book_;
    SliceEditor model_;
    std::function<void()> changed_;
};

} // namespace tvl::spandler
