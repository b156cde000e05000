// A column filter's owner over a list window's heading control: heading texts and filter marks,
// the item under the last right-click, message boxes, file dialogs and the condition dialogs.
// The window supplies its list rebuild, caption and (for the monitor) its column map.
#pragma once
#include <QPoint>
#include <functional>

#include "FrontEnd/Zari/colfilter/FilterOwner.h"

class QWidget;
class CTvlHeaderCtrl;

namespace tvl::cache {
class ICacheHost;
}

namespace tvl::monitor {

class IMonitorData;

class CHeaderFilterOwner : public IFilterOwner {
public:
    CHeaderFilterOwner(QWidget* view, CTvlHeaderCtrl* header, const tvl::cache::ICacheHost& host);

    std::function<void()> Rebuild;
    std::function<void(const std::string&)> Caption;
    std::function<int(int)> IdAt;        // heading item -> column id
    std::function<int(int)> PositionOf;  // column id -> heading item
    // Replaces the file dialogs (tests); save tells which one is asked for.
    std::function<bool(bool save, std::string& path)> AskPath;
    const IMonitorData* Data = nullptr;
    bool GateAOpen = false;
    QPoint ClickPoint;  // the last right-click, in screen coordinates

    int HeadingCount() const override;
    std::string HeadingText(int item) const override;
    void SetHeadingText(int item, const std::string& text) override;
    void SetHeadingFiltered(int item, bool filtered) override;
    int HeadingItemAtClick() const override;
    void RebuildList() override;
    void SetCaption(const std::string& text) override;
    std::string ResString(int id) const override;
    std::string ConditionText(const CFilterItem& item) const override;
    void Warn(const std::string& text, const std::string& caption) override;
    int Ask(const std::string& text, const std::string& caption, bool allowCancel) override;
    bool AskSavePath(std::string& path) override;
    bool AskOpenPath(std::string& path) override;
    bool RunColumnDialog(const ColumnDialogRequest& request, CFilterItem& item) override;
    bool RunSymbolDialog(const ColumnDialogRequest& request, CFilterItem& item) override;
    bool GateA() const override { return GateAOpen; }
    int ColumnIdAt(int item) const override { return IdAt ? IdAt(item) : -1; }
    int ColumnPosition(int id) const override { return PositionOf ? PositionOf(id) : -1; }

private:
    bool AskFile(bool save, std::string& path);
    QWidget* view_;
    CTvlHeaderCtrl* header_;
    const tvl::cache::ICacheHost& host_;
};

} // namespace tvl::monitor
