// The interest-rate editor of the quotes settings page and its month editor: a working copy of
// the page's table that OK writes back, a reload from the server's rates, and add, edit, delete.
#pragma once
#include "FrontEnd/Zari/dialogs/InterestRateRules.h"

#include <QDialog>
#include <functional>

class QDateEdit;
class QDoubleSpinBox;
class QTreeWidget;

namespace tvl::dialogs {

class CInterestRateDlg;

class CAddEditIntRateDlg : public QDialog {
    Q_OBJECT
public:
    CAddEditIntRateDlg(CInterestRateDlg* parent, bool add, const std::string& key = {}, double percent = 0);
    std::string m_strMonth; // the key "yyyymm" after OK
    double m_dRate = 0;     // percent
    void accept() override;
    QDateEdit* Picker() const { return m_picker; }
    QDoubleSpinBox* RateEdit() const { return m_rate; }

private:
    CInterestRateDlg* m_pParent;
    bool m_bAddMode;
    QDateEdit* m_picker;
    QDoubleSpinBox* m_rate;
};

class CInterestRateDlg : public QDialog {
    Q_OBJECT
public:
    // Opens the month editor; true on OK with the key and percent filled in.
    using MonthEditor = std::function<bool(CInterestRateDlg* dlg, bool add, std::string& key, double& percent)>;

    CInterestRateDlg(QWidget* parent, RateTable& pageTable, const RateTable* serverTable);
    MonthEditor m_editMonth;
    const CInterestRateList& List() const { return m_list; }
    bool HasMonth(const std::string& key) const { return m_list.HasMonth(key); }

    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();
    void OnReload();
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The columns share the list's width once it has one.
    void showEvent(QShowEvent* e) override;

private:
    int Selected() const;
    void Fill(int select = -1);

    bool m_bColumnsSet = false;
    RateTable& m_table;
    const RateTable* m_server;
    CInterestRateList m_list;
    QTreeWidget* m_view;
};

// The quotes page's command 1268: IDOK when the page's table now holds the edited list.
int RunInterestRateDlg(QWidget* page, RateTable& pageTable, const RateTable* serverTable);

} // namespace tvl::dialogs
