// A desk order dropped on the options window: the "_TVL~" text read with the shared bounded reader,
// taken only for a record id that is an option desk order of the cache, whose own account and
// destination then count (any program can start a drag with such a text).
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace tvl::optoe {

// The cache's desk order of a record id (the lookup answers nothing for an order that is not one).
struct OoeCachedDeskOrder {
    int RecordId = 0;
    char Instrument = 0;
    std::string Symbol, Account, Dest, Tif, PriceText;
    char Side = 0;
    int Qty = 0, Leaves = 0;
};

// What the window keeps of a dropped desk order until its fields are loaded.
struct OoeDeskDrop {
    int RecordId = 0;
    bool Flag = false;
    std::string Account, Dest, Price, Tif;
};

enum class DeskDropResult { NotDeskText, Unreadable, UnknownRecord, NotOption, Taken };

// Reads the text; `find` gives the cache's desk order of a record id. `out` is filled when taken.
DeskDropResult ReadDeskDrop(const std::string& text,
                            const std::function<std::optional<OoeCachedDeskOrder>(int)>& find, OoeDeskDrop& out);

} // namespace tvl::optoe
