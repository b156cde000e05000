// Start-up steps: registration switches, the [SpecialValues] rewrite, number separators and the
// numeric character set, resource text places and the program's message boxes.
#include "FrontEnd/Zari/shell/AboutDlg.h"
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/ResFormat.h"
#include "FrontEnd/Zari/shell/StartupSteps.h"
#include "FrontEnd/Zari/shell/TvCmdLineInfo.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/net/Tls.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/TempWorkDir.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace tvl::shell;

// Checks the start-up helpers one by one: scanning arguments, rewriting ini values, applying the
// TLS setting, formatting numbers and resource text, and showing the message and about boxes.
// Tests that use ini files create a TempWorkDir first, because the files are found relative to the
// working folder. Tests that show boxes open the ENG resource library first, since captions and
// texts come from it.
TEST(Startup, RegistrationSwitches)
{
    // The first switch on the line decides, so "/UnregServer /RegServer" unregisters. Slash and
    // dash both count and case does not matter, but the whole word must match: "/RegServerX" and a
    // bare "RegServer" give None.
    struct Case {
        std::vector<const char*> Args;
        RegistrationSwitch Expected;
    } cases[] = {
        {{"Zari"}, RegistrationSwitch::None},
        {{"Zari", "/RegServer"}, RegistrationSwitch::RegServer},
        {{"Zari", "-regserver"}, RegistrationSwitch::RegServer},
        {{"Zari", "/UNREGSERVER"}, RegistrationSwitch::UnregServer},
        {{"Zari", "/UnregServer", "/RegServer"}, RegistrationSwitch::UnregServer},
        {{"Zari", "-RegServer", "/UnregServer"}, RegistrationSwitch::RegServer},
        {{"Zari", "RegServer"}, RegistrationSwitch::None},
        {{"Zari", "/RegServerX"}, RegistrationSwitch::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScanRegistrationSwitch(static_cast<int>(c.Args.size()), c.Args.data()), c.Expected)
            << (c.Args.size() > 1 ? c.Args[1] : "");
}

TEST(Startup, SpecialValuesFollowTheSwitches)
{
    tvltest::TempWorkDir dir;
    // The switch keys start as 1 so that their absence afterwards proves removal. Keep and the
    // [Other] section are there to show that the rewrite leaves foreign entries alone.
    dir.write("$TvlValues.ini", "[SpecialValues]\nAdmin=1\nMulti=1\nScanner=1\nDemoLive=1\nKeep=7\n[Other]\nx=1\n");
    CTvCmdLineInfo info;
    info.m_bListOE = true;
    RewriteSpecialValues(info, true);
    const char* file = ".\\$TvlValues.ini";
    // The default "-" marks a missing key, which tells a removed key from one stored as empty or
    // 0.
    auto get = [&](const char* key) { return GetPrivateProfileString("SpecialValues", key, "-", file); };
    EXPECT_EQ(get("Admin"), "-");
    EXPECT_EQ(get("Echo"), "1");
    EXPECT_EQ(get("ListOE"), "1");
    EXPECT_EQ(get("SymCode"), "-");
    EXPECT_EQ(get("Multi"), "-");
    EXPECT_EQ(get("Scanner"), "-");
    EXPECT_EQ(get("DemoLive"), "-");
    EXPECT_EQ(get("Keep"), "7");
    EXPECT_EQ(GetPrivateProfileString("Other", "x", "", file), "1");
}

TEST(Startup, TheCaFileSettingBecomesTheTrustAnchorsOfTls)
{
    tvltest::TempWorkDir dir;
    // No setting: the system's trust store.
    EXPECT_EQ(ApplyTlsSettings(), "");
    EXPECT_EQ(tvl::net::DefaultTlsSettings().caFile, "");
    // A name below the working folder, and an absolute path.
    dir.write("$TvlGlobal.ini", "[Tls]\r\nCaFile=certs\\ca.pem\r\n");
    // A relative name is resolved through MapPath, backslash included, while an absolute path is
    // used as written. The return value is the same path that ends up in the TLS defaults.
    EXPECT_EQ(ApplyTlsSettings(), tvl::MapPath("certs\\ca.pem"));
    EXPECT_EQ(tvl::net::DefaultTlsSettings().caFile, tvl::MapPath("certs\\ca.pem"));
    dir.write("$TvlGlobal.ini", "[Tls]\r\nCaFile=/etc/tvl/ca.pem\r\n");
    EXPECT_EQ(ApplyTlsSettings(), "/etc/tvl/ca.pem");
    // The defaults outlive this test, so they are put back; otherwise later tests in the same
    // process would inherit the CA path.
    tvl::net::SetDefaultTlsSettings({});
}

TEST(Startup, SeparatorsAndNumericCharSet)
{
    EXPECT_EQ(NumericCharSet("."), "(.0123456789)");
    EXPECT_EQ(NumericCharSet(",,"), "(,,0123456789)");
    const UserSeparators c = ReadSeparatorsOf("C");
    EXPECT_EQ(c.Decimal, ".");
    EXPECT_EQ(ReadSeparatorsOf("no_such_locale.UTF-8").Decimal, ".");
    // Characters are counted, not bytes: é takes two bytes, so four characters are five bytes
    // here. The literal is split because a hex escape would otherwise swallow the following c, d,
    // e and f as digits.
    EXPECT_EQ(FirstChars("ab\xC3\xA9" "cdef", 4), "ab\xC3\xA9" "c");
}

TEST(Startup, ResourceTextPlaces)
{
    // The doubled backslash puts a backslash and an n in the text, not a line break, and the
    // formatter leaves both as they are.
    EXPECT_EQ(FormatResText("%s\\nVersion %s%s", {"Zari", "10.12", ""}), "Zari\\nVersion 10.12");
    EXPECT_EQ(FormatResText("There are %d open orders.", {"3"}), "There are 3 open orders.");
    // A place without an argument becomes empty text, and %% becomes a single percent sign.
    EXPECT_EQ(FormatResText("100%% of %s and %s", {"a"}), "100% of a and ");
    // Width, precision and length are accepted but have no effect on the inserted text.
    EXPECT_EQ(FormatResText("%5.2ld|%s", {"x", "y"}), "x|y");
}

TEST(Startup, MessageBoxesCarryTheTitleAndAWarningByDefault)
{
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    MessageBoxAnswerer answers(IDNO);
    EXPECT_EQ(CBaseApp::DoMessageBox("first", 0), IDNO);
    EXPECT_EQ(CBaseApp::DoMessageBox("second", MB_YESNO), IDNO);
    const auto boxes = answers.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // Style 0 is replaced by the warning icon, while a style given by the caller is passed on
    // unchanged, with no icon added.
    EXPECT_EQ(boxes[0].style, MB_ICONWARNING);
    EXPECT_EQ(boxes[0].caption, LoadResString(3248));
    EXPECT_EQ(boxes[1].style, MB_YESNO);
}

TEST(Startup, AboutBoxShowsTitleAndVersion)
{
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    CAboutDlg dlg("Zari");
    EXPECT_EQ(dlg.windowTitle().toStdString(), "About Zari");
    auto* text = FindCtrlAs<QLabel>(&dlg, 1085);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().toStdString().find("10.12"), std::string::npos);
    // rfind with position 0 can match only at the start, so this checks that the text begins with
    // the title.
    EXPECT_EQ(text->text().toStdString().rfind("Zari", 0), 0u);
}
