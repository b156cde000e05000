// Shutdowns go without a record; XML kinds carry the text of whichever record the event holds.
#include "FrontEnd/Zari/automation/EventFire.h"

#include "FrontEnd/Zari/automation/RecordXml.h"

#include <type_traits>

namespace tvl::automation {

void FireEvent(IEventSink& sink, const CGenericEvent& e, const char* name, bool asXml) {
    if (!name)
        return;
    // This test has to come before the record check: a shutdown event carries no record and would
    // be dropped there.
    if (e.Kind == kEvShutdown) {
        sink.FireEmpty(e.Target, name);
        return;
    }
    bool present = false;
    std::string text;
    std::visit(
        [&](const auto& rec) {
            using P = std::remove_cvref_t<decltype(rec)>;
            // The empty alternative is not a pointer, so it is left out at compile time and
            // present stays false. A null record pointer ends the same way.
            if constexpr (!std::is_same_v<P, std::monostate>) {
                present = rec != nullptr;
                if (present && asXml)
                    text = ToXml(*rec);
            }
        },
        e.Record);
    if (!present)
        return;
    if (asXml)
        sink.FireText(e.Target, name, text);
    else
        sink.FireRecord(e.Target, name, e.Record);
}

} // namespace tvl::automation
