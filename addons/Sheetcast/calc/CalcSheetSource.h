// The spreadsheet behind the pump: a running office's Calc reached over its local pipe through the
// UNO remote bridge. Calc is never started here; the trader runs it listening on the pipe.
#pragma once
#include "addons/Sheetcast/core/SheetSource.h"

#include <memory>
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

// The bridge's own start (its type and service files), once a process; false with the reason.
bool StartUnoRuntime(std::string* error);

} // namespace tvl::sheetcast
