// CAoeImportDlg: the options of one import of staged orders: the file, extended lines, template
// mode with its template, and the strategy parameters every imported row gets.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeStagedList.h"
#include "FrontEnd/Zari/aoe/ui/AoeCreateOrderDlg.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

// Carries import options into a dialog and back: the caller passes a CAoeImportOptions, runs the
// dialog and, once it is accepted, takes the result from Options.
class CPriceSpinCombo;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;

struct CAoeImportOptions {
    tvl::aoe::CAoeDefaults Params;
    std::string ImportPath, TemplatePath;
    bool Extended = false, TemplateMode = false;
};

class CAoeImportDlg : public QDialog {
    Q_OBJECT
public:
    CAoeImportDlg(CAoeDialogContext ctx, CAoeImportOptions options, std::vector<std::string> destinations,
                  std::vector<std::string> accounts, std::vector<std::string> priceWords, QWidget* parent = nullptr);

    // Gives the options as passed in until accept succeeds, so a cancelled dialog returns them
    // unchanged.
    CAoeImportOptions Options() const { return m_options; }
    // This and the next two find a control by its id and return nullptr for an id their map lacks.
    QLineEdit* Field(unsigned control) const;
    QComboBox* Combo(unsigned control) const;
    QCheckBox* Check(unsigned control) const;
    void accept() override;

private:
    void RefreshStrategies();
    void UpdateEnabling();
    QString Browse(const std::string& current);
    CAoeDialogContext m_ctx;
    CAoeImportOptions m_options;
    // Keyed by control id. The maps hold plain pointers and delete nothing; the widgets belong to
    // the dialog through Qt's parent chain.
    std::map<unsigned, QLineEdit*> m_edits;
    std::map<unsigned, QComboBox*> m_combos;
    std::map<unsigned, QCheckBox*> m_checks;
    QTimeEdit* m_pStart = nullptr;
    QTimeEdit* m_pEnd = nullptr;
    QPushButton* m_pBrowseFile = nullptr;
    QPushButton* m_pBrowseTemplate = nullptr;
    CPriceSpinCombo* m_pPrice = nullptr;
};
