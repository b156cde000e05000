// Sheetcast's rules without a window: attaching to the spreadsheet, the 250 ms poll of the quote
// block against the row table, the change rules per column, sending changed rows as quotes, Start and
// Stop, the two indicators, and the error report lines the window lists.
#pragma once
#include "addons/Sheetcast/core/QuoteSink.h"
#include "addons/Sheetcast/core/ShcSettings.h"
#include "addons/Sheetcast/core/SheetSource.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace tvl::sheetcast {

// The time texts of the user's locale: the report lines' time and the error log's date and time.
class PumpClock {
public:
    virtual ~PumpClock() = default;
    virtual std::string TimeText() const = 0;
    virtual std::string DateTimeText() const = 0;
};

// An indicator before its first change, green or red.
enum class Light { Initial, Green, Red };

// The report list keeps this many lines, the oldest going first.
inline constexpr std::size_t kMaxMessages = 1000;

class QuotePump {
public:
    QuotePump(SheetSource& sheet, QuoteSink& sink, const PumpClock& clock, std::string errorLogPath,
              std::string callerKey);

    // The window's load with the settings read: Start, then the first attach. A failure is reported
    // by the start-up's table; false when the start-up stopped.
    bool Startup(const ShcSettings& settings);
    // Start: a new quote object, running. False (and reported) when the object could not be made.
    bool Start();
    void Stop();
    // The attach, at start, every 5 s and after new settings; nothing while connected.
    void ConnectToExcel();
    void ReconnectToExcel();
    // The dialog's OK: the new sheet and rows, then the reattach.
    void ApplySettings(const ShcSettings& settings);
    // The 250 ms poll.
    void CheckForExcelChanges();
    // Sends row k (1-based) of the row table.
    void SendQuote(int k);
    // Exit or the workstation's shutdown: everything let go; the window then closes.
    void Shutdown();

    // The report of one failure: up to four lines, each beginning with the time.
    void ErrMsg(const std::string& message, int number, const std::string& description, const std::string& location,
                int section);

    const ShcSettings& Settings() const { return settings_; }
    bool Running() const { return running_; }
    bool Connected() const { return connected_; }
    bool ShutDown() const { return shutDown_; }
    int Checkpoint() const { return checkpoint_; }
    Light ExcelLight() const { return excelLight_; }
    Light QuotesLight() const { return quotesLight_; }
    const std::string& Workbook() const { return workbook_; }
    const std::deque<std::string>& Messages() const { return messages_; }
    // Every line ever reported, also those the list let go.
    std::uint64_t MessagesTotal() const { return messagesTotal_; }
    const QuoteRow& Row(int k) const { return rows_.at(static_cast<std::size_t>(k - 1)); }

private:
    void GlobalUpdateErr(const SheetFault& fault, const std::string& location);
    // Applies block row k's cells to its record; true when the row is to be sent. A cell that cannot
    // be read skips the row, reported once until the row's cells change.
    bool ApplyRow(int k, const std::vector<SheetCell>& cells);
    void AddLine(std::string line);

    SheetSource& sheet_;
    QuoteSink& sink_;
    const PumpClock& clock_;
    std::string errorLogPath_;
    std::string callerKey_;
    ShcSettings settings_;
    bool running_ = false, connected_ = false, shutDown_ = false;
    // The last attach failure said in the list, so a repeated one is not said again.
    std::string attachFailure_;
    int checkpoint_ = 0;
    Light excelLight_ = Light::Initial, quotesLight_ = Light::Initial;
    std::string workbook_;
    std::deque<std::string> messages_;
    std::uint64_t messagesTotal_ = 0;
    std::vector<QuoteRow> rows_;
    // Per row: the unreadable cell last reported ("D5 #N/A"), empty while the row reads.
    std::vector<std::string> badCell_;
};

} // namespace tvl::sheetcast
