// Fuzz target of Spandler's readers of outside text: any bytes read as a desk drop, an option
// symbol, a time of day and a number; the symbol's strike list holds none or six entries. The
// slice engine ticks over rows whose texts are those bytes, as an unchecked edit leaves them.
#include "addons/Spandler/core/DeskDrop.h"
#include "addons/Spandler/core/SliceEngine.h"
#include "addons/Spandler/core/OptionSymbol.h"
#include "addons/Spandler/core/SpandlerSettings.h"
#include "addons/shared/VbText.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)tvl::spandler::ParseDeskDrop(text);
    const auto parts = tvl::spandler::DecodeOptionSymbol(text, 2026, size % 12 + 1);
    if (!parts.StrikeChoices.empty() && parts.StrikeChoices.size() != 6)
        std::abort();
    (void)tvl::spandler::ParseTimeOfDay(text);
    const double v = tvl::addons::Val(text);
    (void)tvl::addons::FormatNumber(v, "#0.00");
    (void)tvl::addons::StrictNumber(text, {',', '.'});

    tvl::spandler::SliceEngine engine;
    engine.host.now = [] { return std::int64_t(20451) * 86400 + 36000; };
    engine.host.submit = [&](const tvl::spandler::OrderTicket&, std::string*) { return int(size % 3) - 1; };
    tvl::spandler::ParentRow parent;
    parent.col[tvl::spandler::kPOrderId] = "1";
    parent.col[tvl::spandler::kPInterval] = size % 2 ? "0" : text;
    engine.book.parents.push_back(parent);
    tvl::spandler::SliceRow row;
    std::size_t from = 0;
    for (int c = 0; c < tvl::spandler::kSliceColumns; ++c) {
        const std::size_t to = text.find('~', from);
        row.col[c] = text.substr(std::min(from, text.size()), to == std::string::npos ? std::string::npos : to - from);
        from = to == std::string::npos ? text.size() : to + 1;
    }
    row.col[tvl::spandler::kParentOrderId] = "1";
    row.key = "1-X-1-Key";
    engine.book.slices.push_back(row);
    tvl::spandler::QuoteRow quote;
    quote.col[tvl::spandler::kQSymbol] = row.col[tvl::spandler::kSymbol];
    quote.col[tvl::spandler::kQBid] = text;
    engine.book.quotes.push_back(quote);
    engine.Tick();
    engine.Tick();
    engine.OnOrderUpdate({text, text, int(size % 20), 0, 0, 0, 0, 0});
    engine.CancelAllOrders();
    return 0;
}
