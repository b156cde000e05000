// A list dialog over an owner's names: an entry, a list box and add, remove and clear buttons,
// each enabled only when it can act. Enter adds; the dialog closes by its close (or OK, Cancel) button.
#pragma once
#include <QDialog>

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tvl::news {

// The window behind the list.
class INameListOwner {
public:
    virtual ~INameListOwner() = default;
    virtual std::vector<std::string> ListedNames() const = 0;
    virtual void AddListedName(const std::string& name) = 0;
    virtual void RemoveListedName(const std::string& name) = 0;
    virtual void ClearListedNames() = 0;
};

struct NameListDialogSetup {
    int Entry, List, Add, Remove, Clear;  // control ids
    unsigned Caption, Duplicate, DuplicateCaption, ClearText, ClearCaption; // resource strings
    unsigned Full = 0;                    // shown when the list holds Max names
    std::size_t Max = std::numeric_limits<std::size_t>::max();
    bool Caseless = false;                // a name differing only in case is a duplicate
    bool OkCancel = false;                // OK and Cancel in place of the close button
};

// The dialog that derives from this one fills the list (FillList) once its owner is ready.
class CNameListDialog : public QDialog {
    Q_OBJECT
public:
    CNameListDialog(INameListOwner& owner, const NameListDialogSetup& setup, QWidget* parent = nullptr);
    void FillList();
    void AddEntry();
    void RemoveSelected();
    void ClearAll();
    QListWidget* List() const { return m_pList; }
    QLineEdit* Entry() const { return m_pEntry; }

protected:
    void keyPressEvent(class QKeyEvent* e) override;

private:
    void UpdateStates();
    INameListOwner& m_Owner;
    NameListDialogSetup m_Setup;
    QLineEdit* m_pEntry;
    QListWidget* m_pList;
    QPushButton *m_pAdd, *m_pRemove, *m_pClear;
};

} // namespace tvl::news
