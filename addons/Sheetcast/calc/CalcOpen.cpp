// The files go in as file URLs made by the office's own conversion (blanks and other characters
// escaped), each hidden in a new frame; a file the office cannot read comes back as no component.
#include "addons/Sheetcast/calc/CalcOpen.h"

#include "addons/Sheetcast/calc/CalcSheetSource.h"
#include "addons/Sheetcast/calc/UnoText.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <osl/file.hxx>

#include <chrono>
#include <filesystem>
#include <thread>

namespace tvl::sheetcast {

using namespace com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

// Connects to an office already listening on the pipe, retrying until the deadline, then loads the
// files into it one after another in the order given. The first failure ends the run with its
// reason in why, which must not be null; workbooks opened before it stay open. An empty file list
// still waits for the office and returns true once it answers.
bool OpenWorkbooks(const std::string& pipe, const std::vector<std::string>& files, int waitSeconds, std::string* why) {
    if (!StartUnoRuntime(why))
        return false;
    Reference<uno::XComponentContext> local = cppu::defaultBootstrap_InitialComponentContext();
    Reference<frame::XDesktop2> desktop;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
    std::string last = "the office did not answer on the pipe \"" + pipe + "\"";
    // The socket is checked anew before each try, since it may appear during the wait; a foreign
    // one ends the wait at once instead of being retried.
    while (!desktop.is()) {
        // Only a socket of this user's own is used (another user's would take the connection).
        if (const auto foreign = ForeignPipe(PipeSocketPath(pipe))) {
            *why = "not connecting: " + *foreign;
            return false;
        }
        try {
            Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(local);
            Reference<uno::XComponentContext> office(
                resolver->resolve(Ou("uno:pipe,name=" + pipe + ";urp;StarOffice.ComponentContext")), UNO_QUERY_THROW);
            desktop = frame::Desktop::create(office);
        } catch (const uno::Exception& e) {
            // An exception without a message keeps the earlier reason, so why is not left blank at
            // the deadline.
            last = Utf8(e.Message).empty() ? last : Utf8(e.Message);
            // The deadline is looked at only after a failed try, so even waitSeconds 0 makes one
            // attempt. With 1 second and tries that fail at once, they start near 0, 250, 500, 750
            // and 1000 ms.
            if (std::chrono::steady_clock::now() >= until) {
                *why = last;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }
    for (const std::string& file : files) {
        std::error_code ec;
        // Relative names are resolved here, against this program's working folder, because the
        // office is another process with its own.
        const std::filesystem::path path = std::filesystem::absolute(file, ec);
        if (ec || !std::filesystem::is_regular_file(path, ec)) {
            *why = "no such workbook: " + file;
            return false;
        }
        rtl::OUString url;
        if (osl::FileBase::getFileURLFromSystemPath(Ou(path.string()), url) != osl::FileBase::E_None) {
            *why = "the workbook's name cannot be made a URL: " + file;
            return false;
        }
        try {
            Reference<frame::XComponentLoader> loader(desktop, UNO_QUERY_THROW);
            // Hidden: an office without windows fails a document that asks for one.
            uno::Sequence<beans::PropertyValue> args(1);
            args.getArray()[0].Name = rtl::OUString("Hidden");
            args.getArray()[0].Value <<= true;
            // The query also gives an empty reference for a document that loaded but is no
            // spreadsheet, such as a text document.
            Reference<sheet::XSpreadsheetDocument> book(
                loader->loadComponentFromURL(url, rtl::OUString("_blank"), 0, args), UNO_QUERY);
            if (!book.is()) {
                *why = "Calc did not open " + file + " as a workbook";
                return false;
            }
        } catch (const uno::Exception& e) {
            *why = "Calc did not open " + file + ": " + Utf8(e.Message);
            return false;
        }
    }
    return true;
}

} // namespace tvl::sheetcast
