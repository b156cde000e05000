// The Level 2 window's settings sheet: the general page (schemes and colours, decimals, side
// buttons, highlights, font, columns) and the book page (books, sort, filter, highlights), thin
// over their Qt-free page models.
#pragma once
#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>

#include "FrontEnd/Zari/level2/model/L2SettingsPages.h"
#include "FrontEnd/Zari/level2/ui/L2MakerDlgs.h"

class CColourButton;
class CDragCheckListBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

namespace tvl::level2 {

class CL2GeneralPg : public QWidget {
    Q_OBJECT
public:
    CL2GeneralPg(QWidget* parent, L2Texts texts, CL2GeneralModel& model);
    // Fills the controls from the model (after Fill or Defaults).
    void Refresh();
    // Takes the controls into the model; false (and the page stays) when it refuses.
    bool Leave();
    void OnDefaults();
    void OnThemeChanged();
    // The font the page will store; the button asks through the font dialog.
    void SetFont(const QFont& font);
    tvl::settings::LogFont font;
    bool hasFont = false;
    tvl::settings::LogFont defaultFont;

private:
    void FillColumns(CDragCheckListBox* list, const std::vector<L2ColumnItem>& items);
    std::vector<L2ColumnItem> ColumnsOf(CDragCheckListBox* list) const;
    void UpdateFontText();

    L2Texts texts_;
    CL2GeneralModel& model_;
    QComboBox* theme_;
    std::array<CColourButton*, 7> colours_{};
    CColourButton* grid_;
    QComboBox* decimals_;
    QComboBox* sideMode_;
    std::array<QCheckBox*, 5> bbo_{};
    QCheckBox* gridLines_;
    QCheckBox* flip_;
    QLabel* fontText_;
    CDragCheckListBox* bidCols_;
    CDragCheckListBox* askCols_;
    bool filling_ = false;
};

class CL2LevelTwoPg : public QWidget {
    Q_OBJECT
public:
    CL2LevelTwoPg(QWidget* parent, L2Texts texts, CL2BookPageModel& model, L2FilterTarget filterTarget);
    void Refresh();
    bool Leave();
    void OnDefaults();
    void UpdateEnables();
    // The maker dialogs (1168, 2023, 2058); the hook runs them (tests answer them without a loop).
    std::function<int(QDialog&)> runDialog;
    void OnMakerColours();
    void OnSymbolMakers();
    void OnFilterList();

private:
    void Take();
    L2Texts texts_;
    CL2BookPageModel& model_;
    L2FilterTarget filterTarget_;
    std::map<int, QCheckBox*> checks_;
    QComboBox* sort_;
    QComboBox* ecnMode_;
    QComboBox* entire_;
    QLabel* filter_;
    std::array<CColourButton*, 8> colours_{};
    bool filling_ = false;
};

// The sheet: both pages, OK leaves the shown page first and then the other.
class CL2SettingsSheet : public QDialog {
    Q_OBJECT
public:
    CL2SettingsSheet(QWidget* parent, L2Texts texts, CL2GeneralModel& general, CL2BookPageModel& book,
                     L2FilterTarget filterTarget);
    CL2GeneralPg* General() const { return general_; }
    CL2LevelTwoPg* Book() const { return book_; }
    QTabWidget* Tabs() const { return tabs_; }
    void accept() override;

private:
    QTabWidget* tabs_;
    CL2GeneralPg* general_;
    CL2LevelTwoPg* book_;
};

} // namespace tvl::level2
