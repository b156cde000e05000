// The broker code table editor: a working copy of ".\$TvlBrokerCodes.dat" with add, edit, delete,
// import and export; OK saves it and only then updates the cache and the open windows.
#pragma once
#include "FrontEnd/Zari/dialogs/BrokerCodeRules.h"

#include <QDialog>
#include <functional>

class CTvlEdit;
class QTreeWidget;
namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

// One row's editor: market and code refuse a comma as it is typed; a new row whose market and code
// are listed already asks before it replaces the listed one.
class CBrokerCodeDlg : public QDialog {
    Q_OBJECT
public:
    using HasCodeFn = std::function<bool(const std::string& market, const std::string& code)>;
    CBrokerCodeDlg(QWidget* parent, bool add, const CBrokerCodeRow& row, HasCodeFn hasCode = {});
    CBrokerCodeRow Row() const;
    void accept() override;

private:
    bool m_bAdd;
    HasCodeFn m_hasCode;
    CTvlEdit* m_market;
    CTvlEdit* m_code;
    CTvlEdit* m_name;
};

// The pick list of the book of brokers: the "BR" market's codes by name; OK or a double click
// gives the chosen code.
class CBrokerCodeLookupDlg : public QDialog {
    Q_OBJECT
public:
    explicit CBrokerCodeLookupDlg(QWidget* parent, std::string file = kBrokerCodesFile);
    const std::string& Code() const { return m_strCode; }
    void accept() override;

private:
    bool TakeSelection();

    std::string m_strCode;
    QTreeWidget* m_view;
};

class CBrokerCodeListDlg : public QDialog {
    Q_OBJECT
public:
    // Edits a row (true on OK); the default opens CBrokerCodeDlg.
    using RowEditor = std::function<bool(QWidget* parent, bool add, CBrokerCodeRow& row)>;
    // Chooses a file for import (save false) or export (save true); empty when cancelled.
    using FileChooser = std::function<std::string(QWidget* parent, bool save)>;

    CBrokerCodeListDlg(QWidget* parent, tvl::cache::StringMap* nameMap, std::function<void()> broadcast);
    RowEditor m_editRow;
    FileChooser m_chooseFile;
    std::string m_strFile = kBrokerCodesFile;

    void LoadBrokerCodes();
    const CBrokerCodeList& List() const { return m_list; }
    bool HasBrokerCode(const std::string& market, const std::string& code) const { return m_list.HasBrokerCode(market, code); }

    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();
    void OnImport();
    void OnExport();
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The columns take their eighths of the list's width once the dialog is laid out.
    void showEvent(QShowEvent* e) override;

private:
    void InitColumns();
    int Selected() const;
    void Fill(int select = -1);
    void UpdateUi();

    CBrokerCodeList m_list;
    tvl::cache::StringMap* m_nameMap;
    std::function<void()> m_broadcast;
    QTreeWidget* m_view;
    bool m_bColumnsSet = false;
};

// Commands 33361 (main window) and 33367 (book of brokers).
int RunBrokerCodeListDlg(tvl::frames::CFrameList* frames, QWidget* owner, CBaseCache& cache);

} // namespace tvl::dialogs
