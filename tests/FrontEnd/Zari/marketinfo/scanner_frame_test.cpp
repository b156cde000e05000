// The scanner window over a fake program: the settings dialog (no action refused, the column ticks,
// the text colour mode), the symbol-list filter, a re-subscription blanking the lines until the
// snapshot, and the hand close that leaves the template for the next window.
#include "FrontEnd/Zari/marketinfo/scanner/ScannerFrame.h"
#include "FrontEnd/Zari/marketinfo/scanner/ScannerSettingsDlg.h"
#include "FrontEnd/Zari/marketinfo/scanner/ScannerShell.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <gtest/gtest.h>

namespace {

using namespace tvl::marketinfo;

// Stands in for the program around the window. It records what the window asks for in
// subscriptions, linked and opened, and keeps the settings and template files in a temporary
// folder of its own, so no saved setting passes from one test to another. RunModal really runs the
// dialog, which is why ScanSettings has to drive it from a timer.
struct ScanFakeShell final : IScannerShell {
    QTemporaryDir dir;
    int subscriptions = 0;
    bool stress = false;
    std::vector<std::string> linked;
    std::vector<std::pair<int, char>> opened;
    // Only subscribing counts: a call with on false adds 0, so the total is never lowered by an
    // unsubscribe.
    void Subscribe(CBaseFrame&, bool on) override { subscriptions += on; }
    bool Entitled(int id) const override { return id == 127; }
    std::string FormatPrice(double p) const override { return std::to_string(static_cast<int>(p)); }
    std::string FormatQty(int q) const override { return std::to_string(q); }
    std::string FormatTime(const std::string& t) const override { return t; }
    std::string Root(const std::string& s) const override { return s; }
    bool IsSpread(const std::string&) const override { return false; }
    std::string TraderId() const override { return "T1"; }
    bool Stress() const override { return stress; }
    void BroadcastLinkedSymbol(CBaseFrame&, const std::string& s, int) override { linked.push_back(s); }
    void NotifyLinkGroup(CBaseFrame&) override {}
    void OpenFor(int a, const std::string&, char i) override { opened.emplace_back(a, i); }
    int RunModal(QDialog& d) override { return d.exec(); }
    const CHotKeyTable* HotKeys() const override { return nullptr; }
    void RunGlobalHotkeyAction(CBaseFrame&, const CHotKeyRow&) override {}
    std::string SettingsFile() const override { return dir.filePath("w.ini").toStdString(); }
    std::string TemplateFile() const override { return dir.filePath("def.ini").toStdString(); }
    bool ReadFont(const std::string&, const char*, tvl::settings::LogFont&) const override { return false; }
    void WriteFont(const std::string&, const char*, const tvl::settings::LogFont&) override {}
    void MainCommand(unsigned) override {}
    bool OtherWindowOpen() const override { return false; }
};

// Delivers one live message and then runs the slow tick by hand, as no event loop is turning here.
// The hit's lines are therefore in their slots when this returns.
void ScanPush(CScannerFrame& w, const std::string& sym, std::uint8_t flags, char instrument = 'E')
{
    CScannerMsg m;
    m.MsgType = 186;
    m.Instrument = instrument;
    m.Sym = sym;
    m.HighLowFlags = flags;
    m.HighPrice = 10, m.LowPrice = 9;
    m.Time = "093000";
    w.OnSubscribedData(&m, nullptr);
    w.OnSlowTick();
}

// Runs the settings dialog with `drive` once it is up.
void ScanSettings(CScannerFrame& w, const std::function<void(CScannerSettingsDlg&)>& drive)
{
    // The timer has to be queued before RunCommand, which blocks in the dialog's own event loop
    // until the dialog closes; the shot fires inside that loop. Capturing by reference works
    // because drive outlives that call. The driver must end by closing the dialog, or RunCommand
    // does not return.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<CScannerSettingsDlg*>(QApplication::activeModalWidget()))
            drive(*d);
    });
    w.RunCommand(CScannerFrame::ID_SETTINGS);
}

} // namespace

TEST(ScannerFrame, SettingsDialogRefusesNoActionAndSetsColumnsAndColourMode)
{
    ScanFakeShell shell;
    CScannerFrame w(shell, 1);
    w.StartUp();
    ScanPush(w, "IBM", 0x01);
    // Column 1 is the symbol. The index is used again after the dialog: data() asks the model
    // afresh, and hiding column 0 changes only the view, so both colour modes are read from the
    // same cell.
    const QModelIndex cell = w.Grid()->model()->index(0, 1);
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(160, 220, 175)) << "the condition is the background";

    std::vector<std::string> warnings;
    // With the hook in place a warning is recorded and answered at once instead of waiting for a
    // click. The hook refers to the local warnings, so the previous one is put back before the
    // test ends.
    const MessageBoxHook before = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        warnings.push_back(r.caption);
        return IDOK;
    });
    ScanSettings(w, [&](CScannerSettingsDlg& d) {
        // Index -1 means nothing is chosen, so this accept() warns and leaves the dialog open. The
        // later accept(), with index 3 chosen, goes through and adds no second warning.
        d.ActionBox()->setCurrentIndex(-1);
        d.accept();
        EXPECT_TRUE(d.isVisible()) << "no double-click action: the dialog stays";
        d.ActionBox()->setCurrentIndex(3);
        d.ModeBox()->setCurrentIndex(1);
        auto* columns = d.findChild<QListWidget*>();
        ASSERT_NE(columns, nullptr);
        columns->item(0)->setCheckState(Qt::Unchecked);
        d.accept();
    });
    SetMessageBoxHook(before);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Scanner Settings");
    EXPECT_EQ(w.DoubleClickAction(), 3);
    EXPECT_TRUE(w.Grid()->isColumnHidden(0));
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(92, 92, 92)) << "text mode: back colour behind";
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(160, 220, 175));

    // Ticked again, a hidden column comes back 70 wide.
    ScanSettings(w, [&](CScannerSettingsDlg& d) {
        d.findChild<QListWidget*>()->item(0)->setCheckState(Qt::Checked);
        d.accept();
    });
    EXPECT_FALSE(w.Grid()->isColumnHidden(0));
    EXPECT_EQ(w.Grid()->columnWidth(0), 70);
}

TEST(ScannerFrame, SymbolListResubscriptionAndTheTemplateOfAHandClose)
{
    ScanFakeShell shell;
    {
        // On the heap because WA_DeleteOnClose makes the window delete itself; w must not be used
        // after close(). The shell is declared outside the block so that it outlives the window.
        auto* w = new CScannerFrame(shell, 1);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->StartUp();
        EXPECT_EQ(shell.subscriptions, 1);
        ScanPush(*w, "IBM", 0x01);
        ScanPush(*w, "AA", 0x02);
        EXPECT_NE(w->Hits().Slots()[1], nullptr);
        // A re-subscription blanks the lines until the new snapshot comes.
        w->Resubscribe();
        EXPECT_EQ(w->Hits().Slots()[0], nullptr);
        EXPECT_EQ(shell.subscriptions, 2);
        CScannerRplyMsg reply;
        reply.MsgType = 104;
        auto item = std::make_unique<CScannerItem>();
        item->Sym = "AA";
        item->HighLowFlags = 0x02;
        reply.ScannerItemList.Add(std::move(item));
        // The reply fills the slots itself: no slow tick runs between this call and the checks
        // below.
        w->OnReply(&reply);
        ASSERT_NE(w->Hits().Slots()[0], nullptr);
        EXPECT_EQ(w->Hits().Slots()[0]->Item.Sym, "AA");

        w->Hits().Symbols = {"ZZ"};
        ScanSettings(*w, [](CScannerSettingsDlg& d) {
            d.Check(1648)->setChecked(true);
            // This unticks High, but AA is a Low hit (0x02). Its line can therefore only vanish
            // through the symbol list, which holds just ZZ.
            d.Check(2327)->setChecked(false);
            d.accept();
        });
        EXPECT_EQ(w->Hits().Slots()[0], nullptr) << "only the symbol list's symbols";
        EXPECT_EQ(w->windowTitle().toStdString().find("T1 - "), 0u);
        w->close();
    }
    const std::string def = shell.TemplateFile();
    // Each default is the opposite of the expected value, so a key that was not written fails the
    // check. Window 1 saves its template to section Scanner-0.
    EXPECT_EQ(GetPrivateProfileInt("Scanner-0", "MultiSym", 0, def.c_str()), 1);
    EXPECT_EQ(GetPrivateProfileInt("Scanner-0", "High", 1, def.c_str()), 0);
    // Getting the default back shows that the symbols themselves are not stored in the template,
    // though the MultiSym switch is.
    EXPECT_EQ(GetPrivateProfileString("Scanner-0", "SymbolList", "<none>", def.c_str()), "<none>");
    // The next new window starts from it.
    CScannerFrame next(shell, 2);
    EXPECT_TRUE(next.Hits().Show.MultiSym);
    EXPECT_FALSE(next.Hits().Show.High);
    EXPECT_TRUE(next.Hits().Symbols.empty());
}

TEST(ScannerFrame, StressSendsEveryLiveHitToTheLinkGroupAndADoubleClickOpensByInstrument)
{
    ScanFakeShell shell;
    shell.stress = true;
    // Written before the window is made, so that it finds the action among its saved settings.
    // This is window 1's own section in the settings file, not the template.
    WritePrivateProfileString("Scanner-1", "DoubleClkAct", "3", shell.SettingsFile().c_str());
    CScannerFrame w(shell, 1);
    w.SetLinkGroup(2);
    w.StartUp();
    ScanPush(w, "IBM", 0x01);
    ScanPush(w, "AA", 0x02);
    EXPECT_EQ(shell.linked, (std::vector<std::string>{"IBM", "AA"}));

    CScannerRplyMsg reply;
    reply.MsgType = 104;
    auto option = std::make_unique<CScannerItem>();
    option->Sym = "IBM 260116C00100000";
    option->Instrument = 'O';
    option->HighLowFlags = 0x01;
    reply.ScannerItemList.Add(std::move(option));
    w.OnReply(&reply);
    // The snapshot goes behind the live lines: the option's line is the last bound one.
    int last = 0;
    // Testing last + 1 against kSlots first keeps the index inside the array. With one line for
    // each hit the slots hold AA, IBM and the option, so last stops at 2.
    while (last + 1 < static_cast<int>(CScannerHits::kSlots) && w.Hits().Slots()[static_cast<std::size_t>(last + 1)])
        ++last;
    w.DoubleClickRow(last);
    w.DoubleClickRow(0);
    w.DoubleClickRow(149); // an unbound line opens nothing
    EXPECT_EQ(shell.opened, (std::vector<std::pair<int, char>>{{3, 'O'}, {3, 'E'}}));

    // A live hit keeps its instrument: a future's line opens the ladder's kind of window.
    ScanPush(w, "ESZ6", 0x01, 'F');
    // Cleared after the push, so what is recorded next comes from the double-click alone. The
    // newest hit is on top, which makes row 0 the future's line.
    shell.opened.clear();
    w.DoubleClickRow(0);
    EXPECT_EQ(shell.opened, (std::vector<std::pair<int, char>>{{3, 'F'}}));
}
