// The block comes in one call (the range's data array: numbers, texts, empty texts, and nothing for
// an error cell, whose shown text is then asked for). A broken link or a closed document is the
// spreadsheet lost; the pump reattaches on its next attach tick.
#include "addons/Sheetcast/calc/CalcSheetSource.h"

#include "addons/Sheetcast/calc/UnoText.h"
#include "addons/Sheetcast/core/QuoteRow.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/NoSuchElementException.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <csignal>
#include <cstdlib>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

namespace tvl::sheetcast {

using namespace com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

Reference<uno::XComponentContext>& LocalContext() {
    static Reference<uno::XComponentContext> context;
    return context;
}

// The active workbook: the office's current document when it is a spreadsheet, else the first open
// spreadsheet (a headless office has no current document).
Reference<sheet::XSpreadsheetDocument> ActiveWorkbook(const Reference<frame::XDesktop2>& desktop) {
    Reference<sheet::XSpreadsheetDocument> doc(desktop->getCurrentComponent(), UNO_QUERY);
    if (doc.is())
        return doc;
    Reference<container::XEnumeration> all = desktop->getComponents()->createEnumeration();
    while (all.is() && all->hasMoreElements() && !doc.is())
        doc.set(all->nextElement(), UNO_QUERY);
    return doc;
}

SheetFault Fault(SheetFault::Kind kind, int number, std::string why) { return {kind, number, std::move(why)}; }

} // namespace

std::string PipeSocketPath(const std::string& pipe) {
    return "/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + pipe;
}

std::optional<std::string> ForeignPipe(const std::string& socketPath) {
    struct stat st {};
    if (::lstat(socketPath.c_str(), &st) != 0)
        return std::nullopt; // nothing listens: the connection fails on its own
    if (!S_ISSOCK(st.st_mode))
        return "\"" + socketPath + "\" is no socket";
    if (st.st_uid != ::getuid())
        return "\"" + socketPath + "\" belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    return std::nullopt;
}

namespace {

} // namespace

struct CalcSheetSource::Link {
    Reference<sheet::XSpreadsheetDocument> workbook;
    Reference<table::XCellRange> sheet;
};

bool StartUnoRuntime(std::string* error) {
    static std::once_flag once;
    static std::string failure;
    std::call_once(once, [] {
        // The bridge writes to the office's pipe without asking the system to spare the program
        // when the office has gone: a write into a dead office would end Sheetcast by SIGPIPE. Ignored,
        // the write fails and the bridge reports the link broken, which the pump turns into a lost sheet.
        std::signal(SIGPIPE, SIG_IGN);
        try {
            // The office's own type and service lists, unless the environment names others.
            if (!std::getenv("URE_BOOTSTRAP"))
                rtl::Bootstrap::set(rtl::OUString("URE_BOOTSTRAP"),
                                    Ou(std::string("file://") + TVL_UNO_PROGRAM_DIR + "/fundamentalrc"));
            LocalContext() = cppu::defaultBootstrap_InitialComponentContext();
        } catch (const uno::Exception& e) {
            failure = Utf8(e.Message);
        }
    });
    if (!LocalContext().is() && error)
        *error = failure.empty() ? "the office's runtime did not start" : failure;
    return LocalContext().is();
}

CalcSheetSource::CalcSheetSource(std::string pipe) : pipe_(std::move(pipe)) {}

CalcSheetSource::~CalcSheetSource() { Release(); }

bool CalcSheetSource::Attach(const std::string& sheetName, std::string* workbook, SheetFault* fault) {
    Release();
    std::string why;
    if (!StartUnoRuntime(&why)) {
        *fault = Fault(SheetFault::Kind::Failed, kSheetFailed, why);
        return false;
    }
    // The socket's folder is everyone's: a pipe bound first by another user would take the
    // connection, so only one of this user's own is used.
    if (const auto foreign = ForeignPipe(PipeSocketPath(pipe_))) {
        *fault = Fault(SheetFault::Kind::Failed, 70, "Sheetcast does not connect: " + *foreign);
        return false;
    }
    try {
        Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(LocalContext());
        Reference<uno::XComponentContext> office(
            resolver->resolve(Ou("uno:pipe,name=" + pipe_ + ";urp;StarOffice.ComponentContext")), UNO_QUERY_THROW);
        Reference<frame::XDesktop2> desktop = frame::Desktop::create(office);
        auto link = std::make_unique<Link>();
        link->workbook = ActiveWorkbook(desktop);
        if (!link->workbook.is()) {
            *fault = Fault(SheetFault::Kind::Failed, kSheetFailed, "no workbook is open");
            return false;
        }
        Reference<sheet::XSpreadsheets> sheets = link->workbook->getSheets();
        if (!sheets->hasByName(Ou(sheetName))) {
            *fault = Fault(SheetFault::Kind::Failed, 9, "the workbook has no sheet \"" + sheetName + "\"");
            return false;
        }
        link->sheet.set(sheets->getByName(Ou(sheetName)), UNO_QUERY_THROW);
        Reference<frame::XTitle> title(link->workbook, UNO_QUERY);
        *workbook = title.is() ? Utf8(title->getTitle()) : std::string();
        link_ = std::move(link);
        return true;
    } catch (const connection::NoConnectException&) {
        *fault = Fault(SheetFault::Kind::Failed, 429, "no spreadsheet listens on the pipe \"" + pipe_ + "\"");
    } catch (const uno::Exception& e) {
        *fault = Fault(SheetFault::Kind::Failed, kSheetFailed, Utf8(e.Message));
    }
    return false;
}

bool CalcSheetSource::Read(int first, int last, SheetBlock* block, SheetFault* fault) {
    if (!link_) {
        *fault = Fault(SheetFault::Kind::Lost, kSheetLost, "not attached");
        return false;
    }
    try {
        const std::string name = "A" + std::to_string(first) + ":I" + std::to_string(last);
        Reference<table::XCellRange> range = link_->sheet->getCellRangeByName(Ou(name));
        Reference<sheet::XCellRangeData> data(range, UNO_QUERY_THROW);
        const uno::Sequence<uno::Sequence<uno::Any>> rows = data->getDataArray();
        block->clear();
        block->reserve(static_cast<std::size_t>(rows.getLength()));
        for (sal_Int32 r = 0; r < rows.getLength(); ++r) {
            const uno::Sequence<uno::Any>& cols = rows[r];
            std::vector<SheetCell> out(kBlockColumns);
            for (sal_Int32 c = 0; c < cols.getLength() && c < kBlockColumns; ++c) {
                const uno::Any& v = cols[c];
                double d = 0;
                rtl::OUString s;
                if (v >>= d) {
                    out[static_cast<std::size_t>(c)] = SheetCell::Num(d);
                } else if (v >>= s) {
                    if (!s.isEmpty())
                        out[static_cast<std::size_t>(c)] = SheetCell::Str(Utf8(s));
                } else {
                    // An error value: its shown text ("#N/A").
                    Reference<text::XTextRange> cell(range->getCellByPosition(c, r), UNO_QUERY);
                    out[static_cast<std::size_t>(c)] = SheetCell::Err(cell.is() ? Utf8(cell->getString()) : "#VALUE!");
                }
            }
            block->push_back(std::move(out));
        }
        return true;
    } catch (const lang::DisposedException& e) {
        *fault = Fault(SheetFault::Kind::Lost, kSheetLost, Utf8(e.Message));
    } catch (const uno::RuntimeException& e) {
        // The bridge's own failure: the office ended or the pipe broke.
        *fault = Fault(SheetFault::Kind::Lost, kSheetLost, Utf8(e.Message));
    } catch (const uno::Exception& e) {
        *fault = Fault(SheetFault::Kind::Failed, kSheetFailed, Utf8(e.Message));
    }
    return false;
}

void CalcSheetSource::Release() {
    // References into a dead office are dropped without a call; their proxies let go locally.
    try {
        link_.reset();
    } catch (...) {
    }
}

} // namespace tvl::sheetcast
