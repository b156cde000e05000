// A settings page built from its model's value table: a check box, combo or edit per value, each
// with its control id, the defaults button (1278) when the page has one, the checks on leaving and
// the enabling rules at every idle update. Pages with buttons or lists of their own derive from it.
#pragma once
#include "FrontEnd/Zari/oesettings/core/OesForm.h"
#include "gui/controls/TreePropSheet.h"

#include <functional>
#include <map>

class QDialog;
class QGridLayout;
class QPushButton;
class QVBoxLayout;

class COesFormPage : public CTreePropPage {
    Q_OBJECT
public:
    COesFormPage(const QString& caption, COesFormModel& model, QWidget* parent = nullptr);

    COesFormModel& Model() { return m_model; }
    // How the page runs its dialogs (exec by default; tests answer them themselves).
    std::function<int(QDialog&)> RunDialog;

    void OnInitDialog() override;
    bool OnKillActive() override;
    void OnUpdateControls() override;
    virtual void OnDefaults();

protected:
    // Values to controls and back; pages with special controls extend them.
    virtual void ToControls();
    virtual void FromControls();
    // Shows the first failure of a check: its warning and the focus on the control.
    void Report(const OesCheckFailure& f);
    int Run(QDialog& d);
    // A button with its control id below the values; enabled by the model's rule for that id.
    QPushButton* AddButton(int id, const QString& text, std::function<void()> onClick);
    // A row of its own for a page's extra widgets.
    void AddWidget(QWidget* w);
    // Pages whose first showing needs more than the table.
    virtual void BuildExtra() {}
    QWidget* Control(int ctrl) const;
    // A value the page shows with a control of its own (call before the first AddButton).
    void SkipControl(int ctrl) { m_skipped.push_back(ctrl); }

private:
    void Build();
    void OnCheckClicked(int ctrl, bool on);

    COesFormModel& m_model;
    QGridLayout* m_grid = nullptr;
    QVBoxLayout* m_extra = nullptr;
    std::map<int, QWidget*> m_ctrls;
    std::vector<QPushButton*> m_buttons;
    std::vector<int> m_skipped;
    bool m_built = false;
    bool m_loading = false;
};
