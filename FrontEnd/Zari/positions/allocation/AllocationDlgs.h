// The trade allocation dialog, its settings dialog and the allocation line dialog: widgets over
// CAllocationModel that show the trade rows and lines, run the checks and send the requests.
#pragma once
#include "FrontEnd/Zari/positions/allocation/AllocChoices.h"
#include "FrontEnd/Zari/positions/allocation/AllocTemplate.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

namespace tvl::positions {

// What the calling window gives the dialog besides its trades.
struct AllocContext {
    IPositionRequestSender* sender = nullptr;
    std::int32_t ownerThreadId = 0;
    AllocOrigin origin;
    CGlobalSettings* store = nullptr; // flags in, flags and template path out
    bool markerPermitted = false;
    std::vector<std::string> accounts, boAccts, dests, commNames;
    int avgPricePrec = 4;

    void Take(AllocChoices c)
    {
        accounts = std::move(c.accounts);
        boAccts = std::move(c.boAccts);
        dests = std::move(c.dests);
        commNames = std::move(c.commNames);
    }
};

class CAllocTemplateDlg;
class CNewAllocationDlg;

class CAddAllocDlg : public QDialog {
    Q_OBJECT
public:
    CAddAllocDlg(CNewAllocationDlg* parent, bool addMode, const AllocLineValues& start);
    AllocLineValues m_values;
    void OnAdd(); // button 1090: add a line (add mode) or end with OK (edit mode)
    AllocLineValues Read() const;

private:
    void SetMode(bool byRate);
    CNewAllocationDlg* m_pParent;
    bool m_bAddMode;
    QComboBox *m_side, *m_sym, *m_acct, *m_dest, *m_boAcct, *m_commName, *m_commType, *m_openClose;
    QLineEdit *m_qty, *m_price, *m_rate;
    QRadioButton *m_byName, *m_byRate;
    QCheckBox* m_marker;
};

class CAllocSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CAllocSettingsDlg(QWidget* parent, const AllocSettings& start);
    AllocSettings m_settings;
    void accept() override;

private:
    QCheckBox* m_box[5];
};

// Chooses the template file and the destination its lines get.
class CLoadAllocTemplateDlg : public QDialog {
    Q_OBJECT
public:
    CLoadAllocTemplateDlg(QWidget* parent, const std::vector<std::string>& dests, const std::string& path,
                          const std::string& dest);
    std::string m_strPath;
    std::string m_strDest;
    // Asks for the file (browse); empty when cancelled. Replaced in tests.
    std::function<std::string(CLoadAllocTemplateDlg*)> m_browse;
    void OnBrowse();
    void accept() override;

private:
    QLineEdit* m_name;
    QComboBox* m_dest;
};

class CNewAllocationDlg : public QDialog {
    Q_OBJECT
public:
    using LineEditor = std::function<bool(CNewAllocationDlg* dlg, bool add, AllocLineValues& v)>;
    // Chooses a template file and destination for the load command; false when cancelled.
    using TemplatePicker = std::function<bool(CNewAllocationDlg* dlg, std::string& path, std::string& dest)>;

    CNewAllocationDlg(QWidget* parent, const AllocContext& ctx, std::vector<const CTradeUpdateItem*> trades);
    CAllocationModel& Model() { return m_model; }
    const AllocContext& Context() const { return m_ctx; }
    LineEditor m_editLine;
    TemplatePicker m_pickTemplate;

    void AddAllocLine(const AllocLineValues& v);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();
    void OnLoadTemplate();
    void OnTemplateEditor();
    // Runs the template editor; true on OK. Replaced in tests (the editor then runs modeless).
    std::function<bool(CAllocTemplateDlg&)> m_runEditor;
    void OnSettings();
    // Applies the current template file to every trade row; a file that cannot be read is
    // reported once.
    void ApplyTemplate(const std::string& dest);
    void accept() override;
    void Refresh();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SizeColumns();
    int SelectedLine() const;
    int SelectedRow() const;
    std::string Price(double v) const;

    AllocContext m_ctx;
    CAllocationModel m_model;
    QTreeWidget *m_trades, *m_lines;
    QLabel *m_traded, *m_allocated;
};

// The window's allocation command: IDOK when the requests went out.
int RunNewAllocationDlg(QWidget* owner, const AllocContext& ctx, std::vector<const CTradeUpdateItem*> trades);

} // namespace tvl::positions
