// The template editor and its entry dialog: a list of entries in percent or quantity mode with
// its total, loaded from and saved to a template file.
#pragma once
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

class CAllocTemplateDlg;

class CAllocTemplateEntryDlg : public QDialog {
    Q_OBJECT
public:
    CAllocTemplateEntryDlg(CAllocTemplateDlg* parent, bool addMode, bool percent, const CAllocRow& start);
    CAllocRow m_row;
    bool m_bByRate = false;
    void OnAdd();

private:
    void SetMode(bool byRate);
    CAllocTemplateDlg* m_pParent;
    bool m_bAddMode;
    bool m_bPercent;
    QComboBox *m_acct, *m_boAcct, *m_commName, *m_commType;
    QLineEdit *m_rate, *m_value;
    QRadioButton *m_byName, *m_byRate;
    QCheckBox* m_marker;
};

class CAllocTemplateDlg : public QDialog {
    Q_OBJECT
public:
    // Asks for a file to open (true) or save; empty when cancelled. Replaced in tests.
    using FilePicker = std::function<std::string(CAllocTemplateDlg*, bool open)>;

    CAllocTemplateDlg(QWidget* parent, const AllocTexts& texts, const std::vector<std::string>& accounts,
                      const std::vector<std::string>& boAccts, const std::vector<std::string>& commNames,
                      bool markerPermitted);
    FilePicker m_pickFile;
    std::string m_strPath;
    bool Apply() const;
    bool Percent() const;
    const std::vector<CAllocRow>& Rows() const { return m_rows; }
    const AllocTexts& Texts() const { return m_texts; }

    std::vector<std::string> m_accounts, m_boAccts, m_commNames;
    bool m_bMarkerPermitted;

    void AddEntry(const CAllocRow& row);
    void OnOpen();
    void Load(const std::string& path);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnClear();
    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Fill();
    void SizeColumns();
    int Selected() const;
    AllocTexts m_texts;
    std::vector<CAllocRow> m_rows;
    QTreeWidget* m_list;
    QComboBox* m_mode;
    QLabel *m_label, *m_total;
    QCheckBox* m_apply;
};

} // namespace tvl::positions
