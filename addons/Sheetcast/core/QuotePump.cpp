// The row table lives as long as the program: Stop, Start, a reattach or new settings never clear
// it, so only what changed since it was last seen goes out. The caller key is never reported.
#include "addons/Sheetcast/core/QuotePump.h"

#include "addons/shared/VbText.h"

#include <cmath>

namespace tvl::sheetcast {

namespace {
// Error numbers of the start-up's table.
constexpr int kErrNotFound = 9, kErrNoObject = 91, kErrCannotCreate = 429;

enum Column { A, B, C, D, E, F, G, H, I };

std::string ColumnLetter(int c) { return std::string(1, static_cast<char>('A' + c)); }

// The cell as text, as the text columns store it.
std::string CellText(const SheetCell& c) {
    switch (c.kind) {
    case SheetCell::Kind::Number: return addons::ShortestDecimal(c.number);
    case SheetCell::Kind::Text: return c.text;
    default: return {};
    }
}

// The cell as a number when it is one: a number, numeric text, or an empty cell (0).
std::optional<double> CellNumber(const SheetCell& c) {
    switch (c.kind) {
    case SheetCell::Kind::Empty: return 0.0;
    // NaN and infinity count as no number. A NaN is unequal to everything, itself included, so as
    // a price it would mark its row changed on every poll.
    case SheetCell::Kind::Number: return std::isfinite(c.number) ? std::optional<double>(c.number) : std::nullopt;
    case SheetCell::Kind::Text: return addons::StrictNumber(c.text);
    // An error in a number column is no number, so ApplyRow keeps the last good value and still
    // takes the rest of the row.
    default: return std::nullopt;
    }
}

// A row may hold fewer cells than nine. The static empty cell stands in for a missing one, so the
// returned reference stays valid and the column reads as "" or 0.
const SheetCell& CellAt(const std::vector<SheetCell>& cells, int c) {
    static const SheetCell empty;
    return c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)] : empty;
}
} // namespace

// Both tables get all their 1001 entries here and are not resized later, so block row k always
// sits at index k - 1. The sheet, sink and clock are held by reference and must outlive the pump.
QuotePump::QuotePump(SheetSource& sheet, QuoteSink& sink, const PumpClock& clock, std::string errorLogPath,
                     std::string callerKey)
    : sheet_(sheet), sink_(sink), clock_(clock), errorLogPath_(std::move(errorLogPath)), callerKey_(std::move(callerKey)),
      rows_(kMaxBlockRows), badCell_(kMaxBlockRows) {}

bool QuotePump::Startup(const ShcSettings& settings) {
    checkpoint_ = 1;
    running_ = connected_ = false;
    settings_ = settings;
    checkpoint_ = 2;
    // The bus calls wait with the event loop running, so a busy workstation freezes nothing.
    checkpoint_ = 3;
    SinkFault fault;
    if (!sink_.Create(&fault)) {
        // The start-up's table: what the failure's number says, both indicators red, and the
        // attach left to its timer.
        const int number = fault.number ? fault.number : kErrCannotCreate;
        // A fault without a number counts as 429 and so gets the connection text. Numbers other
        // than 9, 91 and 429 keep this general one.
        std::string message = "Error loading frmMain";
        if (number == kErrNotFound)
            message = "Could not find 'Tarvelle' worksheet in the active workbook";
        else if (number == kErrNoObject || number == kErrCannotCreate)
            message = "Could not establish a connection to Zari";  // its quote object, not the sheet
        ErrMsg(message, number, fault.description, "Form_Load (frmMain)", checkpoint_);
        excelLight_ = quotesLight_ = Light::Red;
        running_ = connected_ = false;
        return false;
    }
    running_ = true;
    quotesLight_ = Light::Green;
    checkpoint_ = 8;
    // The attach does not affect the result: without a spreadsheet the pump is running but not
    // connected, and a later ConnectToExcel can still succeed.
    ConnectToExcel();
    return true;
}

// While running, the call leaves the sink alone, so a second Start does not replace the live quote
// object.
bool QuotePump::Start() {
    if (running_)
        return true;
    SinkFault fault;
    if (!sink_.Create(&fault)) {
        quotesLight_ = Light::Red;
        ErrMsg("Sheetcast could not create Zari's quote object.", fault.number ? fault.number : kErrCannotCreate,
               fault.description, "cmdStart", 0);
        return false;
    }
    running_ = true;
    quotesLight_ = Light::Green;
    return true;
}

// The spreadsheet stays attached. Polls return before reading while running_ is false, so edits
// made in the meantime show up as differences at the first poll after Start.
void QuotePump::Stop() {
    running_ = false;
    quotesLight_ = Light::Red;
    sink_.Release();
}

void QuotePump::ConnectToExcel() {
    if (connected_)
        return;
    std::string workbook;
    SheetFault fault;
    if (!sheet_.Attach(settings_.sheet, &workbook, &fault)) {
        // The attach timer tries every 5 s: the same failure is said once, until it changes.
        std::string said = std::to_string(fault.number) + " " + fault.description;
        if (said != attachFailure_)
            ErrMsg("There was an error connecting to Calc.", fault.number, fault.description, "ConnectToExcel", 0);
        attachFailure_ = std::move(said);
        return;
    }
    // Forgetting the failure on success lets the same one be reported again if it returns after a
    // good connection.
    attachFailure_.clear();
    workbook_ = workbook;
    excelLight_ = Light::Green;
    connected_ = true;
}

// connected_ has to drop first, because ConnectToExcel returns at once while it is true. If the
// new attach fails, the light stays red.
void QuotePump::ReconnectToExcel() {
    excelLight_ = Light::Red;
    connected_ = false;
    sheet_.Release();
    ConnectToExcel();
}

// The pipe name is not taken over. Records belong to block positions, not sheet rows: when
// firstRow goes from 2 to 10, record 1 is next compared with sheet row 10.
void QuotePump::ApplySettings(const ShcSettings& settings) {
    settings_.sheet = settings.sheet;
    settings_.firstRow = settings.firstRow;
    settings_.lastRow = settings.lastRow;
    ReconnectToExcel();
}

void QuotePump::CheckForExcelChanges() {
    if (!running_ || !connected_)
        return;
    const std::optional<BlockRows> rows = ReadableRows(settings_);
    if (!rows)
        return;
    SheetBlock block;
    SheetFault fault;
    if (!sheet_.Read(rows->first, rows->last, &block, &fault)) {
        GlobalUpdateErr(fault, "CheckForExcelChanges");
        return;
    }
    // The source decides how many rows come back, so the count is capped before it is used to
    // index the row tables.
    const int n = std::min<int>(static_cast<int>(block.size()), kMaxBlockRows);
    for (int k = 1; k <= n; ++k) {
        // ApplyRow has stored the new values by the time the send is made, so one change goes out
        // at most once, and several changed cells in a row make a single quote.
        if (ApplyRow(k, block[static_cast<std::size_t>(k - 1)]))
            SendQuote(k);
        // A send that found the workstation gone stops the pump for this poll too.
        if (!running_ || !connected_)
            return;
    }
}

// Checks first and stores afterwards: a row with a bad cell returns before its record is touched,
// so the record never holds half of a refused row.
bool QuotePump::ApplyRow(int k, const std::vector<SheetCell>& cells) {
    QuoteRow& rec = rows_[static_cast<std::size_t>(k - 1)];
    std::string& reported = badCell_[static_cast<std::size_t>(k - 1)];
    const int sheetRow = settings_.firstRow + k - 1;

    // A cell that cannot be taken: an error in a text column, a size outside the whole numbers.
    std::string bad;
    // The first bad cell wins, in the order A, H, I, B, E, G. With firstRow 2 and k 4, an error in
    // H is noted as "H5 #N/A".
    for (int c : {A, H, I})
        if (bad.empty() && CellAt(cells, c).kind == SheetCell::Kind::Error)
            bad = ColumnLetter(c) + std::to_string(sheetRow) + " " + CellAt(cells, c).text;
    for (int c : {B, E, G}) {
        const std::optional<double> v = CellNumber(CellAt(cells, c));
        // Only a number that ToLong refuses is bad here; a cell without a number passes. The size
        // step below depends on this check, as it uses ToLong's result without testing it.
        if (bad.empty() && v && !addons::ToLong(*v))
            bad = ColumnLetter(c) + std::to_string(sheetRow) + " " + CellText(CellAt(cells, c));
    }
    if (!bad.empty()) {
        // The note is split at its first blank, which always follows the cell name, so blanks in
        // the cell's own text do no harm.
        if (reported != bad) {
            reported = bad;
            ErrMsg("Row " + std::to_string(sheetRow) + " is not read while cell " + bad.substr(0, bad.find(' ')) +
                       " cannot be taken.",
                   13, bad.substr(bad.find(' ') + 1), "CheckForExcelChanges", 0);
        }
        return false;
    }
    reported.clear();

    bool changed = false;
    // A new symbol is stored without marking the row changed: alone it sends nothing, and it
    // travels with the next change in another column.
    if (std::string sym = CellText(CellAt(cells, A)); sym != rec.symbol)
        rec.symbol = std::move(sym);
    auto size = [&](int c, std::int32_t& field) {
        if (const std::optional<double> v = CellNumber(CellAt(cells, c))) {
            // Compared as it is sent, so a fraction does not send the row on every poll.
            const std::int32_t whole = *addons::ToLong(*v);
            if (whole != field) {
                field = whole;
                changed = true;
            }
        }
    };
    // Prices are compared exactly, with no tolerance. A cleared cell reads as 0, so deleting a
    // price of 10.5 stores 0 and sends the row.
    auto price = [&](int c, double& field) {
        if (const std::optional<double> v = CellNumber(CellAt(cells, c)); v && *v != field) {
            field = *v;
            changed = true;
        }
    };
    auto text = [&](int c, std::string& field) {
        if (std::string t = CellText(CellAt(cells, c)); t != field) {
            field = std::move(t);
            changed = true;
        }
    };
    size(B, rec.bidSize);
    price(C, rec.bidPrice);
    price(D, rec.askPrice);
    size(E, rec.askSize);
    price(F, rec.lastPrice);
    size(G, rec.defaultQty);
    text(H, rec.defaultAcct);
    text(I, rec.defaultDest);
    return changed;
}

void QuotePump::SendQuote(int k) {
    checkpoint_ = 100;
    if (!running_ || !connected_)
        return;
    // at() throws for a k outside 1 to 1001; a k of 0 wraps to a huge index and is caught too.
    const QuoteRow& rec = rows_.at(static_cast<std::size_t>(k - 1));
    checkpoint_ = 113;
    int result = 0;
    SinkFault fault;
    bool sent = false;
    if (!sink_.Made()) {
        fault = {SinkFault::Kind::Gone, 113, kErrNoObject, "The quote object is not there."};
    } else {
        checkpoint_ = 109;
        sent = sink_.Send(rec, callerKey_, &result, &fault);
        // Ended while the call waited: nothing more to report.
        if (shutDown_)
            return;
    }
    if (!sent) {
        // The fault's own checkpoint wins; without one, the 109 set before the send stands.
        checkpoint_ = fault.checkpoint ? fault.checkpoint : checkpoint_;
        // Clearing running_ ends the poll's loop and holds later polls off until Start makes a new
        // object. Other failures are reported and the pump runs on.
        if (fault.kind == SinkFault::Kind::Gone) {
            quotesLight_ = Light::Red;
            running_ = false;
            ErrMsg("The was a problem sending an quote.", fault.number, fault.description, "SendQuote", checkpoint_);
        } else {
            ErrMsg("An error occured while sending an quote.", fault.number, fault.description, "SendQuote", 0);
        }
        return;
    }
    checkpoint_ = 110;
    if (result < 0) {
        ErrMsg("The was a problem sending an quote (Invalid Key).", 0, "", "SendQuote", 110);
        // Read once, so the four log lines of one refusal carry the same time.
        const std::string when = clock_.DateTimeText();
        AppendErrorLog(errorLogPath_, when, "Error handling reject.");
        AppendErrorLog(errorLogPath_, when, "Reject value: " + std::to_string(result));
        AppendErrorLog(errorLogPath_, when, rec.symbol);
        AppendErrorLog(errorLogPath_, when, "Section 110.");
    }
}

// A busy spreadsheet keeps its link and is not reported; the next poll simply reads again. Other
// faults clear connected_, without which ConnectToExcel would not attach anew.
void QuotePump::GlobalUpdateErr(const SheetFault& fault, const std::string& location) {
    if (fault.kind == SheetFault::Kind::Busy)
        return;
    const std::string message = fault.kind == SheetFault::Kind::Lost ? "Connection to Calc has been lost."
                                                                     : "An error occured while checking for changes.";
    excelLight_ = Light::Red;
    connected_ = false;
    sheet_.Release();
    ErrMsg(message, fault.number, fault.description, location, 0);
}

// The flags drop before the releases, so a poll arriving during them returns at once. shutDown_ is
// never set back.
void QuotePump::Shutdown() {
    running_ = connected_ = false;
    sink_.Release();
    sheet_.Release();
    shutDown_ = true;
}

void QuotePump::ErrMsg(const std::string& message, int number, const std::string& description,
                       const std::string& location, int section) {
    const std::string t = clock_.TimeText();
    // Section 0 means none: such a report has three lines, while section 3 adds "Section:3" ahead
    // of them.
    if (section != 0)
        AddLine(t + " Section:" + std::to_string(section));
    AddLine(t + " Location:" + location);
    AddLine(t + " Details: Err #" + std::to_string(number) + " " + description);
    AddLine(t + " *** " + message);
}

void QuotePump::AddLine(std::string line) {
    messages_.push_back(std::move(line));
    ++messagesTotal_;
    while (messages_.size() > kMaxMessages)
        messages_.pop_front();
}

} // namespace tvl::sheetcast
