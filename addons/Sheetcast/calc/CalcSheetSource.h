// The spreadsheet behind the pump: a running office's Calc reached over its local pipe through the
// UNO remote bridge. Calc is never started here; the trader runs it listening on the pipe.
#pragma once
#include "addons/Sheetcast/core/SheetSource.h"

#include <memory>
#include <optional>
#include <string>

namespace tvl::sheetcast {

class CalcSheetSource : public SheetSource {
public:
    // pipe: the name Calc accepts on ("--accept=pipe,name=<pipe>;urp;"), a plain name.
    explicit CalcSheetSource(std::string pipe);
    ~CalcSheetSource() override;

    bool Attach(const std::string& sheet, std::string* workbook, SheetFault* fault) override;
    bool Read(int first, int last, SheetBlock* block, SheetFault* fault) override;
    void Release() override;

private:
    struct Link;
    std::string pipe_;
    std::unique_ptr<Link> link_;
};

// Where the office binds the socket of a pipe name for this user, in the shared temporary folder.
std::string PipeSocketPath(const std::string& pipe);
// Why the socket at that path is not this user's own (not a socket, another owner); none when it is
// or when nothing is there.
std::optional<std::string> ForeignPipe(const std::string& socketPath);

// The bridge's own start (its type and service files), once a process; false with the reason.
bool StartUnoRuntime(std::string* error);

} // namespace tvl::sheetcast
