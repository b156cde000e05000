// The small modal dialogs of the settings pages: tab order, the Level 2 after-send choices, custom
// routing with its route editor, the destination-key editor, and the swipe and multi-destination
// list dialog with its list editor. Each works over its Qt-free model; OK runs the model's checks.
#pragma once
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/oesettings/core/DestChoices.h"
#include "FrontEnd/Zari/oesettings/core/OesForm.h"
#include "FrontEnd/Zari/oesettings/core/Routes.h"
#include "FrontEnd/Zari/oesettings/core/SwipeLists.h"
#include "FrontEnd/Zari/oesettings/core/TabOrder.h"

#include <QDialog>

class QAction;
class QMenu;
class QPoint;
#include <functional>
#include <memory>

class QComboBox;
class QListWidget;
class QLineEdit;
class QTreeWidget;

// Runs a nested dialog (exec by default; tests answer it themselves).
using DialogRunner = std::function<int(QDialog&)>;

class CTabOrderDlg : public QDialog {
    Q_OBJECT
public:
    CTabOrderDlg(int windowKind, const taborder::Pairs& pairs, QWidget* parent = nullptr);
    taborder::CTabOrderModel& Model() { return m_model; }
    QListWidget* List() const { return m_list; }
    void OnMoveUp();
    void OnMoveDown();
    void OnOK();
    taborder::Pairs Result() const { return m_result; }

private:
    void Fill(int select);
    void TakeChecks();
    void UpdateButtons();
    taborder::CTabOrderModel m_model;
    taborder::Pairs m_result;
    QListWidget* m_list;
};

class CLevelTwoMiscDlg : public QDialog {
    Q_OBJECT
public:
    // values holds the five choices under their combo ids.
    explicit CLevelTwoMiscDlg(COesFormModel& values, QWidget* parent = nullptr);
    void OnOK();

private:
    COesFormModel& m_values;
    std::vector<QComboBox*> m_combos;
};

class CCustomRoutingDlg : public QDialog {
    Q_OBJECT
public:
    CCustomRoutingDlg(const RouteRows& map, char instrument, const DestRecords* dests, QWidget* parent = nullptr);
    CCustomRoutingModel& Model() { return m_model; }
    DialogRunner RunDialog;
    // Shows the list's context menu at a point of the screen and returns the chosen entry (tests
    // choose without a popup); by default the menu runs modally.
    std::function<QAction*(QMenu&, const QPoint&)> RunMenu;
    QTreeWidget* List() const { return m_list; }
    // The right click on the list: Edit (1091) and Delete (1092), each only with one row selected.
    void ShowContextMenu(const QPoint& pos);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnReset();
    void OnOK();
    RouteRows Result() const { return m_result; }

private:
    void Fill(int select);
    int Selected() const;
    CCustomRoutingModel m_model;
    RouteRows m_result;
    const DestRecords* m_dests;
    QTreeWidget* m_list;
};

class CAddEditRouteDlg : public QDialog {
    Q_OBJECT
public:
    CAddEditRouteDlg(const CCustomRoutingModel& table, bool adding, const std::string& source,
                     const std::string& target, const DestRecords* dests, QWidget* parent = nullptr);
    QComboBox* Source() const { return m_source; }
    QComboBox* Target() const { return m_target; }
    void OnOK();

private:
    const CCustomRoutingModel& m_table;
    bool m_adding;
    std::string m_starting;
    QComboBox *m_source, *m_target;
};

class CAddEditDestKeyDlg : public QDialog {
    Q_OBJECT
public:
    CAddEditDestKeyDlg(const CDestKeyTable& table, bool adding, int editing, const std::string& key,
                       const std::string& dest, const DestRecords* dests, QWidget* parent = nullptr);
    QComboBox* Key() const { return m_key; }
    QComboBox* Dest() const { return m_dest; }
    void OnOK();

private:
    const CDestKeyTable& m_table;
    bool m_adding;
    int m_editing;
    QComboBox *m_key, *m_dest;
};

class CSwipeListDlg : public QDialog {
    Q_OBJECT
public:
    CSwipeListDlg(bool multiMode, SwipeWorkingLists& lists, const DestRecords* dests, QWidget* parent = nullptr);
    CSwipeListModel& Model() { return m_model; }
    DialogRunner RunDialog;
    // As in the routing dialog: the context menu's run, replaceable by tests.
    std::function<QAction*(QMenu&, const QPoint&)> RunMenu;
    QTreeWidget* List() const { return m_list; }
    // The right click on the list: Edit, Delete, Delete All and, for swipe lists, the two defaults,
    // each enabled as its button is.
    void ShowContextMenu(const QPoint& pos);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();
    void OnSetDefault(bool option);
    void OnOK();

private:
    void Fill(int select);
    int Selected() const;
    CSwipeListModel m_model;
    SwipeWorkingLists& m_lists;
    const DestRecords* m_dests;
    QTreeWidget* m_list;
};

class CSwipeDestDlg : public QDialog {
    Q_OBJECT
public:
    CSwipeDestDlg(CSwipeDestModel& model, const CSwipeListModel& owner, const DestRecords* dests,
                  QWidget* parent = nullptr);
    QLineEdit* Name() const { return m_name; }
    QComboBox* Instrument() const { return m_instrument; }
    QComboBox* DestCombo() const { return m_dest; }
    QListWidget* DestList() const { return m_list; }
    void OnAddDest();
    void OnRemoveDest();
    void OnRemoveAll();
    void OnOK();

private:
    void FillDestinations();
    void FillList();
    CSwipeDestModel& m_model;
    const CSwipeListModel& m_owner;
    const DestRecords* m_dests;
    QLineEdit* m_name;
    QComboBox *m_instrument, *m_dest;
    QListWidget* m_list;
};
