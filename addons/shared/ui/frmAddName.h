// The small "add one name" dialogs of the add-ons ("Add Account", "Add Destination"): a label, a
// box that turns what is typed to upper case, "&Add" (default) and "&Cancel" (Esc).
#pragma once
#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace tvl::addons {

class frmAddName : public QDialog {
    Q_OBJECT
public:
    // added receives the trimmed text when "&Add" is pressed on a box that is not empty.
    frmAddName(const QString& caption, const QString& label, const QString& boxName,
               std::function<void(const std::string&)> added, QWidget* parent = nullptr);
    QLineEdit* txtName = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;
    // When set, "&Add" on an empty box leaves the dialog open for the name instead of closing it.
    bool waitForName = false;

private:
    void OnAdd();
    std::function<void(const std::string&)> added_;
};

// The time-slicing add-on's two: "Add Account" (txtAccount) and "Add Destination" (txtDest).
frmAddName* MakeAddAccount(std::function<void(const std::string&)> added, QWidget* parent = nullptr);
frmAddName* MakeAddDest(std::function<void(const std::string&)> added, QWidget* parent = nullptr);

} // namespace tvl::addons
