// The registry of window factories by kind.
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"

#include "FrontEnd/Zari/shell/windows/WindowKinds.h"

#include <map>

namespace tvl::windows {

namespace {
// Maps each window kind to its create and reload functions, and lets a kind without an entry
// borrow that of a kind sharing its template. Lookups return pointers into the map, valid until
// that entry is erased.
struct Entry {
    WindowFactory Create;
    WindowReload Reload;
};
std::map<int, Entry>& Registry()
{
    // Built on first use, so registrations made during static initialisation work in any order.
    static std::map<int, Entry> registry;
    return registry;
}
const Entry* Find(int kind)
{
    auto& r = Registry();
    if (auto it = r.find(kind); it != r.end())
        return &it->second;
    const WindowKind* k = FindWindowKind(kind);
    if (!k)
        return nullptr;
    // The first registered kind in table order wins.
    for (const auto& other : WindowKinds())
        if (other.Template == k->Template && other.Id != kind)
            if (auto it = r.find(other.Id); it != r.end())
                return &it->second;
    return nullptr;
}
} // namespace

void RegisterWindowFactory(int kind, WindowFactory create, WindowReload reload)
{
    // Registering a kind again replaces both functions.
    Registry()[kind] = Entry{std::move(create), std::move(reload)};
}

void UnregisterWindowFactory(int kind) { Registry().erase(kind); }

const WindowFactory* FindWindowFactory(int kind)
{
    const Entry* e = Find(kind);
    return e && e->Create ? &e->Create : nullptr;
}

const WindowReload* FindWindowReload(int kind)
{
    const Entry* e = Find(kind);
    return e && e->Reload ? &e->Reload : nullptr;
}

} // namespace tvl::windows
