// "Modify Basket" and "Modify Order": the new price basis and the modifier of a replacement, handed
// to the main window by Send.
#pragma once
#include "addons/Bundlex/core/LineEdits.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tvl::bundlex {

class frmModify : public QDialog {
    Q_OBJECT
public:
    using Send = std::function<void(double fChangeToMod, const std::string& strChangeToType)>;
    // withLast: "Modify Basket" offers "Last" too; "Modify Order" does not.
    frmModify(const QString& caption, bool withLast, Send send, QWidget* owner);

    QComboBox* cboChangeTo = nullptr;
    QLineEdit* txtModifier = nullptr;
    std::array<QToolButton*, 2> UpDownMod{};
    QPushButton *btnSend = nullptr, *btnCancel = nullptr;
    const ModifierBox& Modifier() const { return box_; }

    void SendNow();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Chosen();
    ModifierBox box_;
    Send send_;
};

} // namespace tvl::bundlex
