// The two dialogs of the carded trade entry: the list editor of the symbol or contra list
// (template 417) and the defaults dialog (template 418). The rules are in the core.
#pragma once
#include <QDialog>
#include <functional>

#include "FrontEnd/Zari/level1/cardedte/core/CteListModel.h"
#include "FrontEnd/Zari/level1/cardedte/core/CteSettings.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class CCheckListBox;
class CQtyEdit;

class CCteListDlg : public QDialog {
    Q_OBJECT
public:
    using WarnFn = std::function<void(const std::string& text, int captionId)>;
    using AskFn = std::function<bool(const std::string& text, int captionId)>;
    CCteListDlg(int kind, WarnFn warn, AskFn ask, QWidget* parent = nullptr);

    void OnAdd();
    void OnDelete();
    void OnClearAll();
    // OK (1993): writes the kind's file and closes; a file that cannot be written keeps the dialog.
    void OnSave();
    void Import(const std::string& path);
    bool Export(const std::string& path);
    // Enter never closes the dialog: only 1993 saves and closes.
    void accept() override {}
    // The keypad (1992): its typed text becomes the name and is added; tests replace it.
    std::function<bool(std::string& typed)> OpenKeypad;

    const CCteListModel& Model() const { return m_Model; }

private:
    void Show();
    void Pull();
    void UpdateButtons();
    bool SaveTo(const std::string& path);

    int m_nKind;
    WarnFn m_Warn;
    AskFn m_Ask;
    CCteListModel m_Model;
    QLineEdit* m_pName = nullptr;
    CCheckListBox* m_pList = nullptr;
    QPushButton *m_pAdd = nullptr, *m_pDelete = nullptr, *m_pClear = nullptr;
};

class CCteSettings : public QDialog {
    Q_OBJECT
public:
    CCteSettings(const CCteWindowSettings& s, const std::vector<std::string>& acronyms,
                 const std::vector<std::string>& accounts, QWidget* parent = nullptr);
    void TakeInto(CCteWindowSettings& s) const;

private:
    CQtyEdit* m_pQty = nullptr;
    QComboBox *m_pSym = nullptr, *m_pContra = nullptr, *m_pAck = nullptr, *m_pAcct = nullptr;
};
