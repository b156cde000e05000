// CAoeSettingsSheet: the window's settings sheet: the general page of new-row defaults with its
// checks on leaving, and the display page of the columns both panes show.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeSettings.h"
#include "FrontEnd/Zari/aoe/ui/AoeUpDown.h"

#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTimeEdit;

struct CAoeSheetContext {
    std::function<std::string(unsigned)> Text;
    std::function<std::vector<std::string>()> Destinations, Accounts;
    std::function<std::string(const std::string&)> RealDest;
    std::function<void(const std::string& text, unsigned caption)> Warn;
    std::vector<std::string> PriceWords;
    std::string LocateBroker;               // the order-entry settings' default locate broker
    int QtyInc = 100;                       // the display quantity's up-down step
    CAoePriceIncs PriceIncs;
};

class CAoeSettingsSheet : public QDialog {
    Q_OBJECT
public:
    // columns: the staged grid's (logical id, width) in display order; orderColumns the child
    // grid's (column type, width). gtcRule: the staged view's flag that no key keeps.
    CAoeSettingsSheet(CAoeSheetContext ctx, const tvl::aoe::CAoeDefaults& defaults, bool keepAcrossDays,
                      std::vector<std::pair<int, int>> columns, std::vector<std::pair<int, int>> orderColumns,
                      bool gtcRule, QWidget* parent = nullptr);

    tvl::aoe::CAoeDefaults Defaults() const { return m_defaults; }
    bool KeepAcrossDays() const { return m_bKeep; }
    bool GtcRule() const { return m_bGtc; }
    // The layouts the display page leaves: unchecked columns 0, checked ones their width or 60.
    std::vector<std::pair<int, int>> Columns() const { return m_columnsOut; }
    std::vector<std::pair<int, int>> OrderColumns() const { return m_orderOut; }

    QTabWidget* Tabs() const { return m_pTabs; }
    QLineEdit* Field(unsigned control) const;
    QComboBox* Combo(unsigned control) const;
    QListWidget* StagedList() const { return m_pStaged; }
    QListWidget* OrderList() const { return m_pOrders; }
    void accept() override;

private:
    void RefreshStrategies();
    void UpdateEnabling();
    tvl::aoe::CAoeGeneralValues GeneralValues() const;
    // The general page's checks: false, with its message shown and the page in front, on the first failure.
    bool GeneralPagePasses();
    void KeepFixedOrderColumns();
    CAoeSheetContext m_ctx;
    tvl::aoe::CAoeDefaults m_defaults;
    bool m_bKeep = false;
    bool m_bGtc = false;
    std::vector<std::pair<int, int>> m_columnsIn, m_columnsOut, m_orderIn, m_orderOut;
    QTabWidget* m_pTabs = nullptr;
    std::map<unsigned, QLineEdit*> m_edits;
    std::map<unsigned, QComboBox*> m_combos;
    QTimeEdit* m_pStart = nullptr;
    QTimeEdit* m_pEnd = nullptr;
    QCheckBox* m_pKeep = nullptr;
    QCheckBox* m_pGtc = nullptr;
    QListWidget* m_pStaged = nullptr;
    QListWidget* m_pOrders = nullptr;
};
