// The documented way to hand Sheetcast its workbook: tools/sheetcast-calc.sh <workbook> in the
// working folder starts the no-window Calc on Sheetcast's pipe and opens the workbook in it; Sheetcast,
// started in the same folder, attaches to that workbook and names it under its Calc lamp.
#include "addons/Sheetcast/ui/SheetcastStart.h"

#include "addons/Sheetcast/calc/CalcSheetSource.h"
#include "addons/Sheetcast/ui/frmMain.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/Sheetcast/HeadlessCalc.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

using namespace tvl::sheetcast;
using tvltest::PumpUntil;

namespace {

std::string ListText(const QListWidget* list) {
    std::string t;
    for (int i = 0; i < list->count(); ++i)
        t += list->item(i)->text().toStdString() + "\n";
    return t;
}

Light LightOf(const QFrame* shape) { return static_cast<Light>(shape->property("light").toInt()); }

// Ends the office listening on the pipe, as its own menu's exit would.
void EndOffice(const std::string& pipe) {
    using namespace com::sun::star;
    std::string why;
    if (!StartUnoRuntime(&why))
        return;
    try {
        static uno::Reference<uno::XComponentContext> local = cppu::defaultBootstrap_InitialComponentContext();
        uno::Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(local);
        const std::string url = "uno:pipe,name=" + pipe + ";urp;StarOffice.ComponentContext";
        uno::Reference<uno::XComponentContext> office(
            resolver->resolve(rtl::OUString::createFromAscii(url.c_str())), uno::UNO_QUERY_THROW);
        frame::Desktop::create(office)->terminate();
    } catch (const uno::Exception&) {
    }
}

const std::vector<std::vector<std::string>> kQuoteRows = {
    {"Symbol", "Bid Size", "Bid Price", "Ask Price", "Ask Size", "Last Price", "Default Qty", "Default Acct", "Default Dest"},
    {"SHCQ", "100", "12.34", "12.4", "200", "12.37", "300", "DEMO-MARGIN", "NSDQ"},
};

} // namespace

TEST(SheetcastCalcScript, TheDocumentedCommandOpensTheWorkbookSheetcastAttachesTo) {
    if (!tvltest::HeadlessCalcInstalled())
        GTEST_SKIP() << "no headless Calc on this machine (libreoffice-calc-nogui)";
    tvltest::TempWorkDir dir;
    // The program's lock in a folder of the test's own.
    const auto run = dir.path() / "run";
    std::filesystem::create_directories(run);
    ::chmod(run.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(run.string()));
    const std::string pipe = "tvl-shc-script-" + std::to_string(::getpid());
    dir.write("Sheetcast.ini", "[SHC]\nPipe=" + pipe + "\n");
    dir.write("quotes.fods", tvltest::FlatWorkbook("Quotes", kQuoteRows));

    // The trader's command, in the working folder; the office keeps its profile in the test's folder.
    QProcess script;
    script.setProgram(QStringLiteral("bash"));
    script.setArguments({QString::fromLatin1(std::getenv("TVL_SOURCE_DIR")) + QStringLiteral("/tools/sheetcast-calc.sh"),
                         QStringLiteral("quotes.fods")});
    script.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    script.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = QString::fromStdString((dir.path() / "home").string());
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("TVL_BIN_DIR"), QString::fromLatin1(std::getenv("TVL_BINARY_DIR")) + QStringLiteral("/bin"));
    // The opener's bridge keeps the office's runtime to the end, as Sheetcast's does.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    script.setProcessEnvironment(env);
    script.start();
    ASSERT_TRUE(script.waitForStarted(10000));

    MessageBoxAnswerer answers{IDNO};
    RunningSheetcast sheetcast = StartSheetcast();
    ASSERT_TRUE(sheetcast.window) << answers.LastText();
    frmMain& w = *sheetcast.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Sheetcast attaches on its 5 s tick once the office listens and holds the workbook; a new
    // profile's first start takes the office about half a minute.
    const bool attached = PumpUntil([&] { return w.lblWB->text() == "quotes.fods"; }, 150000);
    const std::string said = script.readAll().toStdString();
    EXPECT_TRUE(attached) << "Sheetcast did not attach to the workbook:\n" << ListText(w.lbMsg) << "\nthe script said:\n" << said;
    EXPECT_EQ(script.state(), QProcess::Running) << "the script or its Calc ended (status " << script.exitCode() << "):\n" << said;
    EXPECT_EQ(LightOf(w.shpExcel), Light::Green) << ListText(w.lbMsg);
    EXPECT_EQ(w.Frame3->title(), "Calc");
    EXPECT_FALSE(tvltest::SaveScreenshot(&w, "sheetcast_calc_script").empty());

    w.Shutdown();
    sheetcast.window.reset();
    EndOffice(pipe);
    EXPECT_TRUE(script.waitForFinished(30000)) << "the script outlived its Calc";
    if (script.state() != QProcess::NotRunning) {
        script.kill();
        script.waitForFinished(5000);
    }
}
