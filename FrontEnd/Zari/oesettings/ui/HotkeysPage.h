// The hotkeys page: switches hotkeys on or off, chooses the routing mode and override modifier,
// and lists, adds, edits, deletes, restores and prints the hotkeys of its working list.
#pragma once
#include "FrontEnd/Zari/oesettings/core/HotkeyList.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeyDialogs.h"
#include "gui/controls/TreePropSheet.h"

#include <functional>

class CGlobalSettings;
class QCheckBox;
class QComboBox;
class QPrinter;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CHotkeysPage : public CTreePropPage {
    Q_OBJECT
public:
    static constexpr int kColumns = 17;

    // settings (optional) keeps the list's column widths and order.
    explicit CHotkeysPage(CGlobalSettings* settings = nullptr, QWidget* parent = nullptr);

    // Starting values, given by the sheet before it is shown.
    bool Enable = false, LevelOne = false, CxlSeqLifo = false;
    int Mode = 2, OverrideType = 1;
    bool EscKeyCancels = true;   // OES-Misc "EscKeyCxl"
    bool EditingBarred = false;  // the shell bars hotkey editing
    std::string UserName;        // printed in the header
    HkStation Station;           // what the order hotkey editor offers

    // How the page runs a dialog (exec by default; tests answer it themselves).
    std::function<int(QDialog&)> RunDialog;

    void OnInitDialog() override;
    bool OnKillActive() override;
    void OnUpdateControls() override;

    // Commands.
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();
    void OnRestoreDefaults();
    void OnPrint();
    void OnResetColumns();
    void ApplyEnableState();

    // Prints every row of the list; the number of rows printed, -1 when printing failed.
    int PrintTo(QPrinter& printer);

    // Appends a copy of the row and shows it (the add dialog calls it).
    void AddRow(const CHotKeyRow& row);
    void SortList();
    bool IsKeyUsed(int key, unsigned modifiers) const { return m_list.IsKeyUsed(key, modifiers); }
    bool HasAction(int action) const { return m_list.HasAction(action); }
    bool IsNameUsed(const std::string& name) const { return m_list.IsNameUsed(name); }

    // Whether the page was shown, and whether its last leaving wrote the temporary file whole.
    bool Visited() const { return m_visited; }
    bool WroteTempFile() const { return m_wroteTmp; }
    // Copies ".\$TvlHotKey.tmp" over ".\$TvlHotKey.dat".
    static bool CommitHotkeyFile();

    CHotkeyList& List() { return m_list; }
    QTreeWidget* ListCtrl() const { return m_tree; }
    // The texts of a row as the list shows them (17 columns).
    static QStringList ColumnTexts(const CHotKeyRow& row);

private:
    void Refresh(const CHotKeyRow* select = nullptr);
    CHotKeyRow* SelectedRow() const;
    void ShowContextMenu(const QPoint& pos);
    int Exec(QDialog& d);
    void LoadColumns();
    void StoreColumns();
    // Without a stored width the action column opens wide enough for the longest action listed.
    void FitActionColumn();

    CGlobalSettings* m_settings;
    CHotkeyList m_list;
    QComboBox *m_override, *m_mode;
    QCheckBox *m_enable, *m_levelOne;
    QPushButton *m_add, *m_edit, *m_delete, *m_deleteAll, *m_defaults, *m_print;
    QTreeWidget* m_tree;
    int m_widths[kColumns];
    int m_order[kColumns];
    bool m_visited = false;
    bool m_wroteTmp = false;
};
