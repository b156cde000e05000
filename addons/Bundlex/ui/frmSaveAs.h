// "Save As": stores the shown lines as a new basket under a basket name and a button name, and
// makes it the main window's current basket.
#pragma once
#include "addons/Bundlex/ui/LineDialogHost.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tvl::bundlex {

class frmSaveAs : public QDialog {
    Q_OBJECT
public:
    frmSaveAs(LineDialogHost& host, QWidget* owner);

    QLineEdit *txtBasketName = nullptr, *txtButtonName = nullptr;
    QPushButton *buttonSave = nullptr, *buttonCancel = nullptr;

    void Save();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    LineDialogHost& host_;
};

} // namespace tvl::bundlex
