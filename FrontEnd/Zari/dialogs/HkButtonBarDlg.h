// The modal editor of a window's hotkey-button bar: hotkeys on offer, the bar's buttons in order
// and colour, and its row count. It rewrites the caller's entries only on OK.
#pragma once
#include "FrontEnd/Zari/dialogs/HkButtonBarRules.h"

#include <QDialog>

class CColourButton;
class CHotKeyTable;
class QComboBox;
class QListWidget;
class QPushButton;
class QTreeWidget;
namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

class CHkButtonBarDlg : public QDialog {
    Q_OBJECT
public:
    CHkButtonBarDlg(QWidget* parent, const CHotKeyTable& table);

    HkButtonDef* m_pButtons = nullptr; // 24 entries
    int m_nRows = 0;
    bool m_bFixedLayout = false;
    bool m_bAlgoOnly = false;

    // Fills the lists from the hotkey file's lines (the file itself when not given).
    void Start(const std::vector<std::string>* hotkeyLines = nullptr);
    const CHkButtonBarModel& Model() const { return m_model; }

    void OnAdd();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void OnColourChosen(std::uint32_t cr, int ctrlId);
    void accept() override;

private:
    int Mark() const;
    void FillLists(int mark);
    void UpdateUi();
    void FollowMarkedColours();

    const CHotKeyTable& m_table;
    CHkButtonBarModel m_model;
    QListWidget* m_available;
    QTreeWidget* m_bar;
    CColourButton* m_back;
    CColourButton* m_text;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_add;
    QPushButton* m_remove;
    QComboBox* m_rows;
};

// What a window's command 33218 calls: edits its 24 entries and rows; IDOK or IDCANCEL.
int RunHkButtonBarDlg(tvl::frames::CFrameList* frames, QWidget* owner, const CHotKeyTable& table,
                      HkButtonDef* buttons, int& nRows, bool fixedLayout, bool algoOnly);

} // namespace tvl::dialogs
