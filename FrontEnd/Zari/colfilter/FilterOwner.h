// What a column filter needs of the window that owns it: its heading, its list, its caption, the
// language texts, message boxes, file dialogs and the condition dialogs.
#pragma once
#include <string>

class CFilterItem;

namespace tvl::monitor {

// The buttons of a filter question.
enum FilterAnswer { kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };

// What a condition dialog is prepared with.
struct ColumnDialogRequest {
    int key = -1;
    int columnType = 0;
    int listKind = 0;
    std::string heading;   // the heading item's whole current text
    bool monitor = false;  // the monitor's dialog (with date, time and yes-or-no conditions)
    bool existing = false; // the column already has a condition
};

class IFilterOwner {
public:
    virtual ~IFilterOwner() = default;
    virtual int HeadingCount() const = 0;
    virtual std::string HeadingText(int item) const = 0;
    virtual void SetHeadingText(int item, const std::string& text) = 0;
    virtual void SetHeadingFiltered(int item, bool filtered) = 0;
    // The heading item under the last right-click in the heading, -1 for none.
    virtual int HeadingItemAtClick() const = 0;
    virtual void RebuildList() = 0;
    // The text the frame shows after its title.
    virtual void SetCaption(const std::string& text) = 0;
    virtual std::string ResString(int id) const = 0;
    // The short heading text of a condition (CFilterItem::GetText).
    virtual std::string ConditionText(const CFilterItem& item) const = 0;
    virtual void Warn(const std::string& text, const std::string& caption) = 0;
    // Yes, No and (when allowed) Cancel.
    virtual int Ask(const std::string& text, const std::string& caption, bool allowCancel) = 0;
    // The save and open dialogs; false when cancelled. path holds the proposed name on entry.
    virtual bool AskSavePath(std::string& path) = 0;
    virtual bool AskOpenPath(std::string& path) = 0;
    // Runs a condition dialog on a copy; true on OK with the edited condition in item.
    virtual bool RunColumnDialog(const ColumnDialogRequest& request, CFilterItem& item) = 0;
    virtual bool RunSymbolDialog(const ColumnDialogRequest& request, CFilterItem& item) = 0;
    // Gate A of the station permissions (bit 0x1000000).
    virtual bool GateA() const { return false; }
    // The monitor's column map: the id shown at a heading item and the item of an id (-1 for none).
    virtual int ColumnIdAt(int) const { return -1; }
    virtual int ColumnPosition(int) const { return -1; }
};

// A row of the position summary or options risk window as the filter tests it.
class IFilterRow {
public:
    virtual ~IFilterRow() = default;
    virtual bool HasRecord() const = 0;
    // Rows marked exempt pass without tests.
    virtual bool IsExempt() const { return false; }
    // The text the window tests for a key, and the value it sorts a column by.
    virtual std::string CellText(int key) const = 0;
    virtual double SortValue(int columnId) const = 0;
    virtual void SetPasses(bool passes) = 0;
};

} // namespace tvl::monitor
