// The commission-rates dialog and its fee-record editor: widgets over CCommRatesModel that show
// the rows and general values, run the checks, and import or export the fee format.
#pragma once
#include "FrontEnd/Zari/positions/commrates/CommRatesModel.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class CDoubleEdit;
class CGlobalSettings;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLineEdit;
class QTreeWidget;

namespace tvl::positions {

class CAddEditCommRate : public QDialog {
    Q_OBJECT
public:
    CAddEditCommRate(QWidget* parent, bool addMode, const CCommRatesModel& list, const FeeRow& start = {});
    FeeRow m_row; // after OK: the trimmed key and the five values
    void accept() override;

private:
    bool m_bAddMode;
    const CCommRatesModel& m_list;
    QLineEdit* m_key;
    CDoubleEdit* m_rate[5];
};

class CCommRatesDlg : public QDialog {
    Q_OBJECT
public:
    // Edits a row (add when true): true on OK with the row filled in.
    using RowEditor = std::function<bool(CCommRatesDlg* dlg, bool add, FeeRow& row)>;
    // Asks for a file to import (open) or export; empty when cancelled.
    using FilePicker = std::function<std::string(CCommRatesDlg* dlg, bool open)>;

    CCommRatesDlg(QWidget* parent, CGlobalSettings& store);
    RowEditor m_editRow;
    FilePicker m_pickFile;
    const CCommRatesModel& Model() const { return m_model; }
    bool HasKey(const std::string& key) const { return m_model.HasKey(key); }

    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();
    void OnImport();
    void OnExport();
    void Import(const std::string& path);
    void Export(const std::string& path);
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SizeColumns();
    int Selected() const;
    void AddFeeRow(const FeeRow& row);
    void FillRows(int select = -1);
    void ValuesToControls();
    void ControlsToValues();
    void UpdateControls();
    QWidget* FieldControl(CommField field) const;

    CGlobalSettings& m_store;
    CCommRatesModel m_model;
    QCheckBox* m_secFee;
    CDoubleEdit *m_secRate, *m_equity, *m_future, *m_options;
    QComboBox* m_kind;
    QTreeWidget* m_list;
};

// The positions view's commission-rates command: on OK the store holds the new values, the fee
// file is written, and `applied` runs (commissions recomputed, windows told). IDOK or IDCANCEL.
int RunCommRatesDlg(QWidget* owner, CGlobalSettings& store, const std::function<void()>& applied);

// The import (open) and export picker of fee files: the fee-file filters, the default extension,
// and for an import an existing file, starting at the program's own fee file.
void SetUpFeeFileDialog(QFileDialog& pick, bool open);
// "text|patterns|...||" as Qt's name filters.
QStringList FeeFileFilters(const std::string& pairs);

} // namespace tvl::positions
