// The office runs its own program (not the launcher script) so that its process is the one the test
// ends; its profile lives in the test's folder, so no user's settings are read or written.
#include "tests/addons/Sheetcast/HeadlessCalc.h"

#include "addons/Sheetcast/calc/CalcSheetSource.h"
#include "tests/support/PumpUntil.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <csignal>
#include <cstdlib>
#include <unistd.h>
#include <fstream>

namespace tvltest {

using namespace com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {
// UNO strings are UTF-16, so the bytes are decoded as UTF-8 here. The length is passed along, so
// the conversion does not depend on a terminator.
rtl::OUString Ou(const std::string& s) {
    return rtl::OStringToOUString(rtl::OString(s.data(), static_cast<sal_Int32>(s.size())), RTL_TEXTENCODING_UTF8);
}

// Escapes what would end the text or a double-quoted attribute: A&B becomes A&amp;B. It serves
// both the sheet name (an attribute) and cell text. Going byte by byte is enough for UTF-8, since
// no byte of a multi-byte character equals one of the three tested.
std::string Xml(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

bool IsNumber(const std::string& s) {
    // An empty string has to be turned away first: strtod would read nothing and leave end on the
    // terminator, which the last test would take for a number.
    if (s.empty())
        return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    // The whole string must have been read. "12.4" stops at the terminator and counts; "12.4x"
    // stops at the x and "Bid Size" at its first letter, so both are text.
    return end && *end == '\0';
}

const char* kOffice = TVL_UNO_PROGRAM_DIR "/soffice.bin";
} // namespace

std::string FlatWorkbook(const std::string& sheet, const std::vector<std::vector<std::string>>& rows) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
                    "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">\n"
                    "<office:body><office:spreadsheet><table:table table:name=\"" +
                    Xml(sheet) + "\">\n";
    for (const auto& row : rows) {
        x += "<table:table-row>";
        for (const std::string& c : row) {
            // An empty cell is still written, since cells have no address and take their column
            // from their place in the row: without it the 3 of {"A", "", "3"} would land in column
            // B instead of C. A number goes into its attribute unescaped, because nothing strtod
            // reads to the end can hold a markup character.
            if (c.empty())
                x += "<table:table-cell/>";
            else if (IsNumber(c))
                x += "<table:table-cell office:value-type=\"float\" office:value=\"" + c + "\"/>";
            else
                x += "<table:table-cell office:value-type=\"string\"><text:p>" + Xml(c) + "</text:p></table:table-cell>";
        }
        x += "</table:table-row>\n";
    }
    x += "</table:table></office:spreadsheet></office:body></office:document>\n";
    return x;
}

// The check is for the program file alone. Trouble with the bridge's runtime shows later, when
// Start returns false with the text StartUnoRuntime gave.
bool HeadlessCalcInstalled() { return std::filesystem::exists(kOffice); }

// The bridge's references into the office: Start fills desktop, Open fills workbook. Defining the
// struct here keeps the UNO headers out of the class's header.
struct HeadlessCalc::Link {
    Reference<frame::XDesktop2> desktop;
    Reference<sheet::XSpreadsheetDocument> workbook;
};

HeadlessCalc::HeadlessCalc(std::filesystem::path folder, std::string pipe)
    : folder_(std::move(folder)), pipe_(std::move(pipe)) {}

HeadlessCalc::~HeadlessCalc() {
    // Ended as a user closes it, so it leaves no pipes behind; killed only when it does not end.
    Resume(); // a stopped office would never answer its end
    // The office may drop the bridge while terminate is still waiting for its reply, which raises
    // here; that is no failure, so it is swallowed and the process is given 15 s to end.
    if (link_ && Running()) {
        try {
            link_->desktop->terminate();
        } catch (const uno::Exception&) {
        }
        process_.waitForFinished(15000);
    }
    // Dropped here because Kill returns early for an office that has already ended and would then
    // leave the references alone.
    link_.reset();
    Kill();
}

// Tries up to three times to start the office and reach its pipe. An office that exits leads to
// the next try; one that cannot be started, or that runs on without answering for 90 s, ends the
// attempts at once. A silent office is left running on failure, and the destructor ends it.
bool HeadlessCalc::Start(std::string* why) {
    std::filesystem::create_directories(folder_ / "profile");
    process_.setProgram(QString::fromLatin1(kOffice));
    process_.setArguments({QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
                           QStringLiteral("--nolockcheck"),
                           QStringLiteral("-env:UserInstallation=file://") + QString::fromStdString((folder_ / "profile").string()),
                           QStringLiteral("--accept=pipe,name=%1;urp;").arg(QString::fromStdString(pipe_))});
    // Both output streams go into one, so the failure text below can quote everything the office
    // printed with a single readAll.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Nothing of the office's lands in the user's own folders.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = QString::fromStdString(folder_.string());
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    process_.setProcessEnvironment(env);
    std::string error;
    if (!tvl::sheetcast::StartUnoRuntime(&error)) {
        *why = error;
        return false;
    }
    // One local context serves every HeadlessCalc in the process; it is made the first time Start
    // gets past the runtime check above.
    static Reference<uno::XComponentContext> local = cppu::defaultBootstrap_InitialComponentContext();
    // The first start in a new profile makes it and asks to be started again (exit status 81), as
    // the office's launcher would do.
    for (int attempt = 0; attempt < 3 && !link_; ++attempt) {
        process_.start();
        if (!process_.waitForStarted(10000)) {
            *why = "the office did not start";
            return false;
        }
        // Resolving raises until the office listens, so each failure means ask again, unless the
        // process is gone. The wait therefore ends for either of two reasons, and its result is
        // not used: link_ and Running() tell them apart below.
        PumpUntil([&] {
            try {
                Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(local);
                Reference<uno::XComponentContext> office(
                    resolver->resolve(Ou("uno:pipe,name=" + pipe_ + ";urp;StarOffice.ComponentContext")), UNO_QUERY_THROW);
                link_ = std::make_unique<Link>();
                link_->desktop = frame::Desktop::create(office);
                return true;
            } catch (const uno::Exception&) {
                return !Running();
            }
        }, 90000);
        if (!link_ && Running()) {
            *why = "the office's pipe did not answer";
            return false;
        }
        if (!link_)
            process_.waitForFinished(5000);
    }
    // Getting here without a link means each of the three starts ended in an exit, as the other
    // failures have returned already. The status and output are those of the last process.
    if (!link_) {
        *why = "the office ended (status " + std::to_string(process_.exitCode()) + "):\n" + process_.readAll().toStdString();
        return false;
    }
    return true;
}

bool HeadlessCalc::Open(const std::filesystem::path& file, std::string* why) {
    try {
        Reference<frame::XComponentLoader> loader(link_->desktop, UNO_QUERY_THROW);
        uno::Sequence<beans::PropertyValue> args(1);
        args.getArray()[0].Name = rtl::OUString("Hidden");
        args.getArray()[0].Value <<= true;
        // UNO_QUERY leaves the reference empty, without raising, when nothing was loaded or the
        // document is no spreadsheet. That is why is() decides the result below.
        link_->workbook.set(loader->loadComponentFromURL(Ou("file://" + file.string()), rtl::OUString("_blank"), 0, args),
                            UNO_QUERY);
        if (!link_->workbook.is())
            *why = "the office did not load " + file.string();
        return link_->workbook.is();
    } catch (const uno::Exception& e) {
        *why = e.Message.toUtf8().getStr();
        return false;
    }
}

namespace {
// Finds the cell and hands it to f. An unknown sheet, a bad address or a broken bridge raises a
// UNO exception, which becomes false. The workbook reference must be filled, so a successful Open
// comes first.
template <class F>
bool OnCell(const Reference<sheet::XSpreadsheetDocument>& wb, const std::string& sheet, const std::string& cell, F f) {
    try {
        Reference<table::XCellRange> s(wb->getSheets()->getByName(Ou(sheet)), UNO_QUERY_THROW);
        // The position counts from the range's own corner, so (0, 0) is C2 itself when cell is
        // "C2".
        Reference<table::XCell> c = s->getCellRangeByName(Ou(cell))->getCellByPosition(0, 0);
        f(c);
        return true;
    } catch (const uno::Exception&) {
        return false;
    }
}
} // namespace

bool HeadlessCalc::SetNumber(const std::string& sheet, const std::string& cell, double v) {
    // After Kill has ended the office link_ is empty, so the setters answer false without a call
    // into it.
    return link_ && OnCell(link_->workbook, sheet, cell, [&](const Reference<table::XCell>& c) { c->setValue(v); });
}

bool HeadlessCalc::SetText(const std::string& sheet, const std::string& cell, const std::string& text) {
    return link_ && OnCell(link_->workbook, sheet, cell, [&](const Reference<table::XCell>& c) {
               // XCell has no call for plain text, so the cell is asked for its text interface. A
               // string set this way stays text even if it looks like a number, where setFormula
               // would parse it.
               Reference<text::XTextRange>(c, UNO_QUERY_THROW)->setString(Ou(text));
           });
}

bool HeadlessCalc::SetFormula(const std::string& sheet, const std::string& cell, const std::string& formula) {
    return link_ &&
           OnCell(link_->workbook, sheet, cell, [&](const Reference<table::XCell>& c) { c->setFormula(Ou(formula)); });
}

// Running() has to be asked first: processId() is 0 without a process, and kill with 0 signals the
// caller's whole process group, the test included. A stopped office still counts as running.
bool HeadlessCalc::Pause() { return Running() && ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP) == 0; }

// Continuing a process that was not stopped does nothing, so the destructor can call this without
// knowing whether Pause came before.
bool HeadlessCalc::Resume() { return Running() && ::kill(static_cast<pid_t>(process_.processId()), SIGCONT) == 0; }

void HeadlessCalc::Kill() {
    if (process_.state() == QProcess::NotRunning)
        return;
    // SIGKILL also ends a stopped process, so a paused office needs no Resume first.
    process_.kill();
    process_.waitForFinished(10000);
    // The dead office's pipe file; a new office on the same name makes its own.
    std::error_code ignored;
    // For user 1000 and pipe "p" this is /tmp/OSL_PIPE_1000_p. The error code keeps a file that is
    // already gone from raising.
    std::filesystem::remove("/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + pipe_, ignored);
    // Its proxies now point into a dead office; they let go locally.
    try {
        link_.reset();
    } catch (...) {
    }
}

} // namespace tvltest
