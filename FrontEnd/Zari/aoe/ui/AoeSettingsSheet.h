// CAoeSettingsSheet: the window's settings sheet: the general page of new-row defaults with its
// checks on leaving, and the display page of the staged columns shown.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeSettings.h"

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
};

class CAoeSettingsSheet : public QDialog {
    Q_OBJECT
public:
    // columns: the staged grid's (logical id, width) in display order; headings by logical id.
    CAoeSettingsSheet(CAoeSheetContext ctx, const tvl::aoe::CAoeDefaults& defaults, bool keepAcrossDays,
                      std::vector<std::pair<int, int>> columns, QWidget* parent = nullptr);

    tvl::aoe::CAoeDefaults Defaults() const { return m_defaults; }
    bool KeepAcrossDays() const { return m_bKeep; }
    // The staged layout the display page leaves: unchecked columns 0, checked ones their width or 60.
    std::vector<std::pair<int, int>> Columns() const { return m_columnsOut; }

    QTabWidget* Tabs() const { return m_pTabs; }
    QLineEdit* Field(unsigned control) const;
    QComboBox* Combo(unsigned control) const;
    QListWidget* StagedList() const { return m_pStaged; }
    void accept() override;

private:
    void RefreshStrategies();
    void UpdateEnabling();
    CAoeSheetContext m_ctx;
    tvl::aoe::CAoeDefaults m_defaults;
    bool m_bKeep = false;
    std::vector<std::pair<int, int>> m_columnsIn, m_columnsOut;
    QTabWidget* m_pTabs = nullptr;
    std::map<unsigned, QLineEdit*> m_edits;
    std::map<unsigned, QComboBox*> m_combos;
    QTimeEdit* m_pStart = nullptr;
    QTimeEdit* m_pEnd = nullptr;
    QCheckBox* m_pKeep = nullptr;
    QListWidget* m_pStaged = nullptr;
};
