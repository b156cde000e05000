// The book of brokers as a trader of the Brazilian market meets it: Zari's own start-up against
// the test server for a station with the book-of-brokers region, the window from the Windows
// menu (33359), a ".BR" symbol typed in, the brokers' rows of the 178 reply, live prints added,
// a double-click to one broker's symbols, and an export of every cell.
#include "FrontEnd/Zari/dialogs/BrokerCodeRules.h"
#include "FrontEnd/Zari/marketinfo/bob/BobFrame.h"
#include "gui/skin/Skin.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"

#include "gui/controls/EditCombos.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <fstream>
#include <sstream>

namespace {

using tvl::marketinfo::CBOBFrame;
using tvltest::PumpLive;

// Drives the book-of-brokers window inside the whole client against a test server. The fixture's
// constructor prepares what the server and the client read: a user with a region flag, a request
// log and a broker code file. The one test then takes a single window through symbol mode, live
// prints, sorting, broker mode and export. Each stage starts from the state the one before left,
// so the order of the steps matters. Replies and prints arrive through the event loop, hence the
// waits with PumpLive, while the request log shows what was sent.
struct BobLive : tvltest::LiveZariTest {
    BobLive()
    {
        needsCache = true;
        // RegionFlags=8 is the same bit that the test masks with 0x8 before it looks for the menu
        // command.
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nRegionFlags=8\n").string()};
        server.requestLog = (dir.path() / "requests.log").string();
        // The codes mix one and two digits, so sorting them as text would put 10 ahead of 3. One
        // name holds a comma, to show that a name is not cut there.
        dir.write("$TvlBrokerCodes.dat",
                  tvl::dialogs::EncodeBrokerCodes({{"BR", "3", "Alpha Corretora"}, {"BR", "8", "Beta Invest"},
                                                   {"BR", "9", "Gamma Valores"}, {"BR", "10", "Delta Capital"},
                                                   {"BR", "27", "Epsilon"}, {"BR", "45", "Zeta, Eta e Cia"},
                                                   {"BR", "72", "Theta"}}));
    }
    // Reads the whole log afresh, so a later call also sees requests made since. A log that cannot
    // be opened gives an empty string.
    std::string Requests() const
    {
        std::ifstream in(server.requestLog);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// The log's lines about the book of brokers.
std::string BobWire(const std::string& log)
{
    std::istringstream in(log);
    std::string line, out;
    // With position 0, rfind matches at the start of the line only, so a 177 further along does
    // not count.
    while (std::getline(in, line))
        if (line.rfind("177 ", 0) == 0 || line.find(".BR") != std::string::npos)
            out += line + "\n";
    return out;
}

// Adds up the buys of all rows, so a print raises the sum whichever broker bought, even when it
// brings a new row.
int BobBuys(CBOBFrame* w)
{
    int n = 0;
    for (const auto* r : w->Rows().List())
        n += r->BuyCount;
    return n;
}

} // namespace

TEST_F(BobLive, ABrSymbolShowsItsBrokersAddsLivePrintsSwitchesToABrokerAndExports)
{
    ASSERT_TRUE(PumpLive([&] { return (global.m_StationCfg.RegionFlags & 0x8u) != 0; })) << "no region flag";
    // Set before the window is opened, because the symbol box is checked for it as soon as the
    // window is there.
    global.GlobalSettings()->SymAutoComplete = true;
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33359)) << "no book of brokers command in the menus";
    CBOBFrame* w = nullptr;
    // The condition also stores the window it finds, so w stays null until the frame is open.
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CBOBFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->resize(760, 420);

    // The symbol typed and entered: the request goes out, the reply lists the brokers.
    QLineEdit* symbol = w->SymbolBox()->lineEdit();
    EXPECT_TRUE(w->SymbolBox()->GetAutoComplete()) << "the symbol box ignores the auto-complete setting";
    EXPECT_EQ(w->SymbolColour(), GetSkinColor(5));
    // Typed as the keyboard does: into the box, which holds the focus of its field.
    w->activateWindow();
    // The keys below go to the application's focus widget, which is null while no window of the
    // program is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->SymbolBox()->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "PETR4.BR");
    EXPECT_EQ(symbol->text(), "PETR4.BR");
    EXPECT_EQ(w->SymbolColour(), GetSkinColor(13)) << "a typed symbol not yet loaded stands out";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(w->Rows().Symbol, "PETR4.BR") << "Return did not load the symbol";
    EXPECT_EQ(w->SymbolColour(), GetSkinColor(5)) << "the loaded symbol has the normal colour";
    // Prints can make rows too, so the row count alone would not prove that the reply came; the
    // flag is asked for as well.
    ASSERT_TRUE(PumpLive([&] { return w->ReplyReceived() && w->Rows().List().size() >= 5; }, 15000))
        << "no brokers from the reply (reply " << w->ReplyReceived() << ", rows " << w->Rows().List().size()
        << "); requests:\n" << BobWire(Requests());
    const std::string sent = Requests();
    EXPECT_NE(sent.find("177 "), std::string::npos) << "no book request on the wire";
    EXPECT_NE(sent.find("-QUOTES.BR-"), std::string::npos);
    EXPECT_NE(sent.find("3=-CHARTS.BR-"), std::string::npos) << "no print subscription";
    EXPECT_NE(sent.find("BR@t~"), std::string::npos) << "the prints ('t') of the symbol";
    bool named = false;
    for (const auto* r : w->Rows().List()) {
        // Holds for a row whether or not prints have been added to it since the reply.
        EXPECT_EQ(r->TotalVolume(), r->BuyVolume + r->SellVolume);
        named = named || r->BrokerName == "Zeta, Eta e Cia";
    }
    EXPECT_TRUE(named) << "broker names come from the code table, commas and all";
    QTableView* grid = w->Grid();
    EXPECT_TRUE(grid->isColumnHidden(0)) << "symbol mode hides the symbol column";
    EXPECT_FALSE(grid->isColumnHidden(1));

    // Live prints add to the brokers' rows, shown on the 1 s redraw.
    const int before = BobBuys(w);
    // Compared with the count taken just before, since the reply's rows already carry buys of
    // their own.
    ASSERT_TRUE(PumpLive([&] { return BobBuys(w) > before; }, 30000)) << "no live print was added";

    // Sorted by code: 9 before 10.
    QHeaderView* header = grid->horizontalHeader();
    // The click lands in the middle of the heading, away from the edges where a drag would resize
    // the column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
    // Longer than the 1 s redraw, so the grid has been drawn in the new order before it is read.
    QTest::qWait(1200);
    std::vector<long> codes;
    // Turned into numbers before the check, since as text "10" comes before "9".
    for (const auto* r : w->Rows().List())
        codes.push_back(std::strtol(r->BrokerCode.c_str(), nullptr, 10));
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), "3");
    tvltest::SaveScreenshot(w, "bob_live_symbol");
    EXPECT_EQ(tvltest::DrawnSortArrow(header, 2), 1) << "smallest code first, the arrow points up";

    // A double-click on broker 9's row: broker mode, its symbols.
    int row9 = -1;
    for (std::size_t i = 0; i < w->Rows().List().size(); ++i)
        if (w->Rows().List()[i]->BrokerCode == "9")
            row9 = static_cast<int>(i);
    // Stops here if the broker is not listed, as row -1 would give an invalid index and no cell to
    // click.
    ASSERT_GE(row9, 0);
    const QRect cell = grid->visualRect(grid->model()->index(row9, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(w->Rows().SymbolMode);
    EXPECT_EQ(w->BrokerBox()->text(), "9");
    EXPECT_EQ(w->BrokerLabel()->text(), "Gamma Valores");
    ASSERT_TRUE(PumpLive([&] { return w->ReplyReceived() && w->Rows().List().size() >= 2; }, 15000))
        << "no symbols for the broker";
    // Takes the last three characters: "PETR4.BR" has eight, so the part from position 5 is ".BR".
    EXPECT_EQ(w->Rows().List().front()->Symbol.substr(w->Rows().List().front()->Symbol.size() - 3), ".BR");
    EXPECT_FALSE(grid->isColumnHidden(0));
    EXPECT_TRUE(grid->isColumnHidden(1) && grid->isColumnHidden(2)) << "broker mode hides name and code";
    QTest::qWait(1200);
    tvltest::SaveScreenshot(w, "bob_live_broker");

    // Export all: the file dialog answered with a path, then the confirmation.
    const std::string path = (dir.path() / "bob.txt").string();
    bool chosen = false;
    // The export command blocks while its file dialog is open, so the answer has to come from a
    // timer. The function queues itself again every 20 ms until the active modal widget is a file
    // dialog in an active window. It is captured by reference and therefore has to outlive the
    // command.
    std::function<void()> poll = [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isActiveWindow()) {
            QTimer::singleShot(20, poll);
            return;
        }
        chosen = tvltest::ChooseFile(*d, path);
    };
    QTimer::singleShot(0, poll);
    // Emptied first, so that the single box expected below is the one raised by the export.
    answers.Clear();
    ASSERT_TRUE(w->RunCommand(CBOBFrame::ID_EXPORT_ALL));
    ASSERT_TRUE(chosen);
    ASSERT_EQ(answers.Boxes().size(), 1u) << "no confirmation";
    // Binary mode keeps the two-byte characters as written, with no translation of line ends.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string bytes = s.str();
    // Room for the two-byte mark and one character, which also keeps the indexes below in range.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
    // Looks at the last two bytes together, since the high byte of a plain letter is zero by
    // itself.
    EXPECT_FALSE(bytes[bytes.size() - 2] == 0 && bytes[bytes.size() - 1] == 0) << "no closing zero";
    // The length of 8 is given because the literal holds zero bytes and would otherwise end after
    // the P.
    EXPECT_NE(bytes.find(std::string("P\0E\0T\0R\0", 8)), std::string::npos) << "the symbols are exported";
}
