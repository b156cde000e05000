// The order history window over a recording shell: what it registers and asks for by target and
// instrument, the returned request's warning, later windows' place, and printing to PDF.
#include "FrontEnd/Zari/orderhistory/ui/OrderHistoryFrame.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QMimeData>
#include <QPrinter>
#include <QTableView>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using namespace tvl::orderhistory;

struct RecordingShell final : IOrderHistoryShell {
    struct Reg {
        std::vector<int> types;
        std::vector<std::string> keys;
        bool reg;
    };
    std::vector<Reg> regs;
    std::vector<CLogListRqstMsg> requests;
    std::vector<std::string> warnings;
    bool connected = true, otherOpen = false;
    std::string file;
    void RegisterKeys(std::uint32_t, const std::vector<int>& t, const std::vector<std::string>& k, bool r) override
    {
        regs.push_back({t, k, r});
    }
    std::vector<std::string> AccountNames() const override { return {"ACC1", "ACC2"}; }
    std::string TraderId() const override { return "TRADER1"; }
    std::string Title() const override { return "TRADER1"; }
    bool OriginAllowed() const override { return false; }
    std::string Today() const override { return "20260105"; }
    bool SendLogRequest(std::uint32_t, CLogListRqstMsg& r) override
    {
        if (!connected)
            return false;
        requests.push_back(r);
        return true;
    }
    void Warn(const std::string& text, const std::string& caption) override { warnings.push_back(caption + ": " + text); }
    void NotifyLinkGroup(std::uint32_t, const std::string&) override {}
    std::string SettingsFile() const override { return file; }
    bool OtherHistoryOpen() const override { return otherOpen; }
};

class OrderHistoryFrameTest : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    RecordingShell shell;
    void SetUp() override
    {
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        shell.file = (dir.path() / "last.ini").string();
    }
    std::unique_ptr<COrderHistoryFrame> Open(HistoryTarget t)
    {
        auto f = std::make_unique<COrderHistoryFrame>(shell, t);
        f->show();
        f->StartUp();
        return f;
    }
    static CLogItem Item(const char* time, const char* text, int id)
    {
        CLogItem i;
        i.Time = time;
        i.LogMsg = text;
        i.RecordId = id;
        i.OrderRecordId = 42;
        return i;
    }
    static void Reply(COrderHistoryFrame& f, std::initializer_list<CLogItem> items)
    {
        CLogListRplyMsg reply;
        for (const CLogItem& i : items)
            reply.LogList.Add(new CLogItem(i));
        f.OnReply(&reply);
    }
};

TEST_F(OrderHistoryFrameTest, RegistersByInstrumentAndAsksForTheDaysLogOfItsOrder)
{
    auto f = Open({42, 0, 'B'});
    ASSERT_EQ(shell.regs.size(), 2u);
    EXPECT_EQ(shell.regs[0].types, (std::vector<int>{25, 113})) << "a basket order's window gets no trade updates";
    EXPECT_EQ(shell.regs[0].keys, (std::vector<std::string>{"ACC1", "ACC2"}));
    EXPECT_EQ(shell.regs[1].types, (std::vector<int>{153}));
    EXPECT_EQ(shell.regs[1].keys, (std::vector<std::string>{"TRADER1-S"}));
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].OrderRecordId, 42);
    EXPECT_EQ(shell.requests[0].Date, "20260105");
    EXPECT_EQ(shell.requests[0].Instrument, 'B');
    f->close();
    ASSERT_EQ(shell.regs.size(), 4u);
    EXPECT_FALSE(shell.regs[2].reg) << "closing unregisters";
}

TEST_F(OrderHistoryFrameTest, WithoutIdsNothingIsAskedAndTheReturnedRequestWarns)
{
    auto none = Open({0, 0, 'E'});
    EXPECT_TRUE(shell.requests.empty());
    CTradeUpdateMsg trade;
    trade.MsgType = 20;
    trade.LogMsg = "Bought 100";
    none->OnSubscribedData(&trade, nullptr);
    EXPECT_EQ(none->Lines().Count(), 0u);

    auto f = Open({42, 0, 'E'});
    Reply(*f, {Item("20260105093000", "Order accepted", 1), Item("20260105093001", "", 2)});
    EXPECT_EQ(f->Lines().Count(), 1u) << "an empty log text never becomes a line";
    CLogListRqstMsg returned;
    f->OnReply(&returned);
    ASSERT_EQ(shell.warnings.size(), 1u);
    EXPECT_EQ(shell.warnings[0], ::LoadResString(245) + ": " + ::LoadResString(3743));
    EXPECT_EQ(f->Lines().Count(), 1u) << "the list is left as it was";
}

TEST_F(OrderHistoryFrameTest, ALaterWindowGetsTheStoredSizeButNotThePlace)
{
    WritePrivateProfileString(kSection, "WindowPos", "40 50 640 450", shell.file.c_str());
    auto first = Open({42, 0, 'E'});
    EXPECT_EQ(first->size(), QSize(600, 400));
    shell.otherOpen = true;
    auto second = Open({43, 0, 'E'});
    EXPECT_EQ(second->size(), QSize(600, 400));
    EXPECT_EQ(first->pos(), QPoint(40, 50));
    EXPECT_NE(second->pos(), QPoint(40, 50));
}

TEST_F(OrderHistoryFrameTest, PrintsAllLinesOrOnlyTheSelectedOnes)
{
    auto f = Open({42, 0, 'E'});
    std::vector<CLogItem> items;
    CLogListRplyMsg reply;
    for (int i = 0; i < 150; ++i) {
        char time[16];
        std::snprintf(time, sizeof time, "20260105%06d", 93000 + i);
        reply.LogList.Add(new CLogItem(Item(time, "Line", i + 1)));
    }
    f->OnReply(&reply);
    tvltest::SaveScreenshot(f.get(), "order_history_lines");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir.path() / "all.pdf").string()));
    const int all = f->PrintTo(printer, false);
    EXPECT_GE(all, 2) << "150 lines take more than one page";
    EXPECT_GT(std::filesystem::file_size(dir.path() / "all.pdf"), 1000u);
    EXPECT_EQ(f->PrintTo(printer, true), 0) << "no selection: nothing to print";
    f->View()->selectRow(3);
    printer.setOutputFileName(QString::fromStdString((dir.path() / "one.pdf").string()));
    EXPECT_EQ(f->PrintTo(printer, true), 1);
}

} // namespace

namespace {

TEST_F(OrderHistoryFrameTest, TheStoredFontIsUsedAndADragCarriesTheSelectedLinesWhole)
{
    WritePrivateProfileString(kSection, "SkinFont", "Courier New,13,1,0", shell.file.c_str());
    auto f = Open({42, 0, 'E'});
    EXPECT_EQ(f->View()->font().pointSize(), 13);
    EXPECT_TRUE(f->View()->font().bold());
    Reply(*f, {Item("20260105093000", "first", 1), Item("20260105093100", "second", 2)});
    QAbstractItemModel* m = f->View()->model();
    std::unique_ptr<QMimeData> data(m->mimeData({m->index(0, 0), m->index(0, 1), m->index(1, 0)}));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), f->Lines().SelectionText({0, 1}));
    EXPECT_NE(data->text().toStdString().find("second\t\r\n"), std::string::npos) << "newest first";
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsDragEnabled);
    f->SaveSettings(0);
    EXPECT_EQ(GetPrivateProfileString(kSection, "SkinFont", "", shell.file.c_str()), "Courier New,13,1,0");
}

} // namespace
