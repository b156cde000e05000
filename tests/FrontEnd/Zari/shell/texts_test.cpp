// The shell's texts in the display language: [General] Language set to Portuguese gives the main
// window's menu, the about box and stored setting choices from the Portuguese table; and the
// application object's decode-error report, status pane, drawing resources and key table.
#include "FrontEnd/Zari/shell/AboutDlg.h"
#include "FrontEnd/Zari/shell/DrawingResources.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/hosts/SettingsHost.h"
#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "platform/ui/VirtualKeys.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/dispatch/ShellServices.h"
#include "gui/controls/StatusBar.h"
#include "msg/control/GeneralMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// Brings up a CGlobal for a chosen language and checks the texts, reports and resources it hands
// out. The language goes from the ini file to a language code, then to the open resource library
// and the translation table, which turns stored English choices into display text and back. A
// recording session stands in for the real one, so requests to disconnect can be examined without
// a connection. The last tests do without the language fixture and check key codes and entitled
// prices.
struct FakeSession : tvl::shell::ISessionControl {
    std::vector<std::pair<int, std::string>> Disconnects;
    void OnConnected(void*, int) override {}
    void OnSocketClosed(void*) override {}
    void Disconnect(int code, const std::string& text) override { Disconnects.emplace_back(code, text); }
    void StartLoginProcess() override {}
    void DropQuoteConnection(void*) override {}
    void ProveQuoteConnections(const std::string&) override {}
};

// Searches all descendants of the widget and returns null when nothing matches. An action without
// the ctrlId property reads as 0, so the helper suits nonzero ids only.
QAction* ActionById(QWidget* w, int id)
{
    for (QAction* a : w->findChildren<QAction*>())
        if (a->property("ctrlId").toInt() == id)
            return a;
    return nullptr;
}

// A start-up of the language part: [General] Language of the working folder's global settings.
struct LanguageFixture : ::testing::Test {
    // Members are destroyed in reverse order. The global object therefore goes before the session
    // it points to, and the working folder is removed last.
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDOK};
    FakeSession session;
    CGlobal global;

    // May be called again within a test to switch language; the files in the working folder stay.
    // A failed ASSERT here leaves only this helper, not the test that called it.
    void Start(int language)
    {
        ASSERT_TRUE(WritePrivateProfileString("General", "Language", std::to_string(language).c_str(),
                                              ".\\$TvlGlobal.ini"));
        // The code is derived by reading the setting back rather than from the argument, so the
        // ini path is tested too: 1 becomes POR.
        const std::string code = LanguageCodeFor(ReadLanguageSetting());
        ASSERT_TRUE(OpenResourceLibrary(code));
        global.m_strLanguage = code;
        global.BuildTextTranslations();
        // The title comes from the open library, so this must follow OpenResourceLibrary.
        global.m_strAppTitle = LoadResString(3248);
        global.m_pSession = &session;
    }
    // The open library is shared by the whole process, so English is put back for the tests that
    // follow.
    void TearDown() override { OpenResourceLibrary("ENG"); }
};

} // namespace

TEST_F(LanguageFixture, PortugueseMenusAboutBoxAndStoredChoices)
{
    Start(1);
    EXPECT_EQ(global.GetLanguageCode(), "POR");
    CMainFrame frame(global);
    QAction* exit = ActionById(&frame, 57665);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text().toStdString(), "Sair do Aplicativo");
    QAction* about = ActionById(&frame, 57664);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text().toStdString(), "Sobre o Zari...");
    // The actions of the menu bar itself are the top-level menus; one of them, at any position,
    // must carry the translated title.
    bool helpInPortuguese = false;
    for (QAction* menu : frame.menuBar()->actions())
        helpInPortuguese = helpInPortuguese || menu->text() == QStringLiteral("Ajuda");
    EXPECT_TRUE(helpInPortuguese);
    frame.show();
    EXPECT_FALSE(tvltest::SaveScreenshot(&frame, "shell_main_window_portuguese").empty());

    EXPECT_EQ(global.OrderSideText('B', true), LoadResString(3752));

    CAboutDlg box(global.m_strAppTitle);
    EXPECT_EQ(box.windowTitle().toStdString(), "Sobre o Zari");

    // A stored English choice reads in Portuguese and is stored back in English.
    ASSERT_TRUE(WritePrivateProfileString("OES-Misc", "Price", "<Default>", ".\\$TvlLast.ini"));
    // The buffer makes the full round trip: the file holds "<Default>", the read gives "<Padrão>",
    // and writing that same buffer must store "<Default>" again.
    char buffer[64] = {};
    global.GetPrivateProfileText("OES-Misc", "Price", "", buffer, sizeof buffer, ".\\$TvlLast.ini");
    EXPECT_STREQ(buffer, "<Padrão>");
    ASSERT_TRUE(global.WritePrivateProfileText("OES-Misc", "Price", buffer, ".\\$TvlLast.ini"));
    // This read bypasses the translation and shows the raw word in the file.
    EXPECT_EQ(GetPrivateProfileString("OES-Misc", "Price", "", ".\\$TvlLast.ini"), "<Default>");
    // The settings store reads and writes its texts through the same translation.
    tvl::shell::hosts::CGlobalSettingsHost settingsHost(global);
    EXPECT_EQ(tvl::settings::ReadText(settingsHost, "OES-Misc", "Price", "", ".\\$TvlLast.ini", 63), "<Padrão>");
    // Without translation on the way out, the raw read below would find "<Padrão>" in the file.
    ASSERT_TRUE(tvl::settings::WriteText(settingsHost, "OES-Misc", "Price", "<Padrão>", ".\\$TvlLast.ini"));
    EXPECT_EQ(GetPrivateProfileString("OES-Misc", "Price", "", ".\\$TvlLast.ini"), "<Default>");
}

// A choice a Portuguese station stores reads back as the same choice on an English station: the
// English table's text of every translated row is the very word the settings files keep.
TEST_F(LanguageFixture, StoredChoicesReadAlikeInEveryLanguage)
{
    const int ids[] = {2703, 2704, 2702, 2879, 3063, 3064, 2880, 2705, 2706, 2707, 2697, 2698, 2699, 2700,
                       6295, 4606, 2821, 2822, 4603, 4604, 2695, 2701, 2694, 5509, 5704, 2823, 2824, 4674,
                       4675, 4676, 4677, 4678, 4679, 4680, 4681, 4682, 4683, 2842, 2612, 6539};
    Start(1);
    // Each text is stored under its own id as key, so one choice cannot overwrite another. The
    // text passed in is the Portuguese one, because that library is open at this point.
    for (int id : ids)
        ASSERT_TRUE(global.WritePrivateProfileText("Choices", std::to_string(id).c_str(),
                                                   LoadResString(id).c_str(), ".\\$TvlLast.ini"));
    // Switching to English changes what LoadResString returns below, while the stored file stays.
    // A row missing from the translation would have been stored in Portuguese and would differ
    // from the English text here.
    Start(0);
    for (int id : ids) {
        char buffer[128] = {};
        global.GetPrivateProfileText("Choices", std::to_string(id).c_str(), "", buffer, sizeof buffer,
                                     ".\\$TvlLast.ini");
        EXPECT_EQ(std::string(buffer), LoadResString(id)) << "text " << id;
    }
}

TEST_F(LanguageFixture, EnglishKeepsStoredChoicesAsTheyAre)
{
    Start(0);
    // English needs no table, and with an empty one the display text is the stored text.
    EXPECT_TRUE(global.ReadTranslations().empty());
    EXPECT_EQ(global.ToDisplayText("<Default>"), "<Default>");
    CMainFrame frame(global);
    ASSERT_NE(ActionById(&frame, 57665), nullptr);
    EXPECT_EQ(ActionById(&frame, 57665)->text().toStdString(), LoadResString(2617));
}

TEST_F(LanguageFixture, DecodeErrorsAnswerForTheirOwnConnection)
{
    Start(0);
    CGeneralMsg bad;
    bad.MsgType = 13;
    // Only the address matters: it stands for a connection that is not the order socket.
    int satellite = 0;
    global.ReportDecodeError(&satellite, &bad);
    // No order socket has been set yet, so a null source must not be mistaken for the equally null
    // order connection.
    global.ReportDecodeError(nullptr, &bad);
    EXPECT_TRUE(session.Disconnects.empty()) << "a bad quote never ends the order session";

    // Global takes ownership of the socket, and from here on there is an order connection that the
    // source pointer can match.
    global.SetOrderSocket(std::make_unique<CDataSocket>(nullptr));
    bad.MsgType = 19;
    global.ReportDecodeError(global.GetOrderSocket(), &bad);
    ASSERT_EQ(session.Disconnects.size(), 1u);
    // A bad message on the order connection ends it with code 8 and a text that names the message
    // type, here 19 as OrderUpdateMsg.
    EXPECT_EQ(session.Disconnects[0].first, 8);
    EXPECT_EQ(session.Disconnects[0].second, "Unexpected message: OrderUpdateMsg");
}

TEST_F(LanguageFixture, StatusPaneAndDrawingResources)
{
    Start(0);
    CMainFrame frame(global);
    // The text goes in through the global object and must arrive in the status bar of the frame,
    // which is why the frame is built first.
    global.SetStatusPane(1, "Working");
    EXPECT_EQ(frame.StatusBar()->GetPaneText(1).toStdString(), "Working");

    const CDrawingResources& r = global.DrawingResources();
    ASSERT_TRUE(r.IsCreated());
    EXPECT_EQ(r.Brush(2).color(), QColor(0, 255, 0));
    EXPECT_EQ(r.Brush(3).color(), QColor(255, 0, 0)); // 0x0000FF is red as 0x00BBGGRR
    EXPECT_EQ(r.Brush(9).color(), QColor(0xC0, 0, 0xC0));
    EXPECT_EQ(r.Pen(2).color(), QColor(255, 0, 0));
    EXPECT_EQ(r.Pen(1).width(), 1);
    EXPECT_EQ(CDrawingResources::IconIds().size(), 22u);
    EXPECT_EQ(CDrawingResources::IconIds().front(), 702);
    const std::vector<int> pictures = r.PictureIds();
    // The size is asserted before indexing, so a short list stops the test instead of being read
    // past its end.
    ASSERT_EQ(pictures.size(), 28u);
    // Either of two pictures may fill this place, and the test accepts both.
    EXPECT_TRUE(pictures[4] == 425 || pictures[4] == 427);
    EXPECT_FALSE(r.Picture(420).isNull()); // drawn at build time
    EXPECT_FALSE(r.Icon(702).isNull());
    EXPECT_EQ(r.SkinFont().pixelSize(), 11);
}

TEST(VirtualKeys, QtKeysAndStoredCodesMatch)
{
    // The keypad modifier decides between codes for the same Qt key: 5 is 53 on the main row and
    // 101 on the keypad, and minus is 189 or 109.
    const struct {
        int qt;
        Qt::KeyboardModifiers mods;
        int vk;
    } cases[] = {{Qt::Key_A, {}, 65},           {Qt::Key_5, {}, 53},
                 {Qt::Key_5, Qt::KeypadModifier, 101}, {Qt::Key_F24, {}, 135},
                 {Qt::Key_Escape, {}, 27},     {Qt::Key_PageUp, {}, 33},
                 {Qt::Key_Enter, Qt::KeypadModifier, 13}, {Qt::Key_Minus, {}, 189},
                 {Qt::Key_Minus, Qt::KeypadModifier, 109}, {Qt::Key_Delete, Qt::KeypadModifier, 110},
                 {Qt::Key_Backslash, {}, 220}, {Qt::Key_Apostrophe, {}, 222}};
    for (const auto& c : cases) {
        EXPECT_EQ(QtKeyToVirtualKey(c.qt, c.mods), c.vk) << c.qt;
        bool keypad = false;
        const int back = VirtualKeyToQtKey(c.vk, &keypad);
        // The way back is compared by code, not by Qt key, so another Qt key with the same code is
        // accepted. The keypad flag has to be passed along, or 101 would return as 53.
        EXPECT_EQ(QtKeyToVirtualKey(back, keypad ? Qt::KeypadModifier : Qt::NoModifier), c.vk) << c.vk;
    }
    // Zero means no counterpart, in both directions.
    EXPECT_EQ(QtKeyToVirtualKey(Qt::Key_unknown, {}), 0);
    EXPECT_EQ(VirtualKeyToQtKey(255), 0);
    // Shift is bit 1, Control 2 and Alt 4, so Control with Shift gives 3 and 6 means Control with
    // Alt.
    EXPECT_EQ(QtModifiersToHotKeyF(Qt::ControlModifier | Qt::ShiftModifier), 3u);
    EXPECT_EQ(HotKeyFToQtModifiers(6), Qt::ControlModifier | Qt::AltModifier);
}

TEST(GlobalEntitlements, PriceKeywordsFollowTheStationsQuoteEntitlements)
{
    tvltest::TempWorkDir dir;
    CGlobal global;
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    CQuoteInfo quote;
    quote.BidPrice = 20.0;
    // The number names a bit in the station's first entitlement word, here bit 5. While that bit
    // is clear the result is 0.0, without even the 0.05 offset.
    quote.QuoteEntitlement0 = 5;
    EXPECT_DOUBLE_EQ(global.ParsePriceText("(Bid)", 0.05, &quote), 0.0);  // not entitled: no price
    // Entitlement is looked up on each call, so setting the bit is enough for the next call to
    // give 20.00 + 0.05.
    global.m_StationCfg.QuoteEntitlement[0] |= 1u << 5;
    EXPECT_DOUBLE_EQ(global.ParsePriceText("(Bid)", 0.05, &quote), 20.05);
    quote.QuoteEntitlement0 = 127;  // free data needs no bit
    // The word is cleared so that the bit set earlier cannot be the reason the price comes through
    // for 127.
    global.m_StationCfg.QuoteEntitlement[0] = 0;
    EXPECT_DOUBLE_EQ(global.ParsePriceText("(Bid)", 0.05, &quote), 20.05);
}
