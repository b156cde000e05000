// The Windows-style profile functions over cached, atomically rewritten UTF-8 INI files.
#include "platform/core/Profile.h"
#include "platform/core/ProfileBatch.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/ProfileDocument.h"
#include "platform/core/ProfileMemo.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

using tvl::ProfileDocument;

namespace {

// One file's in-memory copy. usable is false while the file exists but cannot be used (a folder, no
// read permission, UTF-16): it then reads as empty and every write is refused.
struct CachedFile {
    std::mutex mutex;
    bool loaded = false;
    bool exists = false;
    bool usable = true;
    bool told = false;  // the reason it cannot be used was said once
    bool toldFull = false;  // a refused oversized write was said once
    // doc holds writes of a batch that the disk has not got yet: it is not read again from disk.
    // They are kept too, to be made again over what another program wrote meanwhile.
    bool dirty = false;
    struct HeldWrite {
        std::string section;
        std::optional<std::string> key, value;
    };
    std::vector<HeldWrite> held;
    std::string path;
    tvl::FileIdentity identity;
    ProfileDocument doc;
};

// A settings file is small; one beyond this is not read at all (it would hold the whole of it in
// memory, in every process that reads it).
constexpr std::size_t kMaxProfileBytes = 16u * 1024 * 1024;

std::mutex g_filesMutex;
std::atomic<std::uint64_t> g_writes{0};
std::atomic<std::uint64_t> g_fileWrites{0};

// The batches open on this thread, and the files their writes changed.
thread_local int t_batchDepth = 0;
thread_local std::vector<std::shared_ptr<CachedFile>> t_heldFiles;
std::unordered_map<std::string, std::shared_ptr<CachedFile>>& Files() {
    static auto* files = new std::unordered_map<std::string, std::shared_ptr<CachedFile>>();
    return *files;
}

std::shared_ptr<CachedFile> Lookup(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_filesMutex);
    auto& slot = Files()[path];
    if (!slot) {
        slot = std::make_shared<CachedFile>();
        slot->path = path;
    }
    return slot;
}

bool LooksUtf16(const std::string& bytes) {
    return bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

// Brings cf in line with the disk; the caller holds cf.mutex.
void Refresh(CachedFile& cf, const std::string& path) {
    if (cf.dirty)
        return;
    tvl::FileIdentity now;
    bool present = tvl::StatIdentity(path, now);
    if (cf.loaded && ((!present && !cf.exists) || (present && cf.exists && now == cf.identity)))
        return;
    std::string bytes;
    tvl::FileIdentity id;
    std::string error;
    switch (tvl::ReadWholeFile(path, bytes, &id, &error, kMaxProfileBytes)) {
    case tvl::ReadResult::Ok:
        cf.loaded = true;
        cf.exists = true;
        cf.identity = id;
        cf.usable = !LooksUtf16(bytes);
        cf.doc.Parse(cf.usable ? std::string_view(bytes) : std::string_view());
        break;
    case tvl::ReadResult::Missing:
        cf.loaded = true;
        cf.exists = false;
        cf.usable = true;
        cf.doc = ProfileDocument();
        break;
    case tvl::ReadResult::Failed:
        // Not cached: a permission change does not touch the modification time, so look again
        // next time.
        cf.loaded = false;
        cf.exists = true;
        cf.usable = false;
        cf.doc = ProfileDocument();
        if (!cf.told)
            std::fprintf(stderr, "settings file not used: %s\n", error.c_str());
        cf.told = true;
        break;
    }
}

// Runs fn(doc) on the current content of file under its lock.
template <typename Fn>
auto WithDocument(const char* file, Fn fn) {
    std::string path = tvl::MapPathAbsolute(file ? file : "");
    auto cf = Lookup(path);
    std::lock_guard<std::mutex> lock(cf->mutex);
    Refresh(*cf, path);
    return fn(static_cast<const ProfileDocument&>(cf->doc));
}

std::string_view StripQuotes(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::string DefaultText(const char* def) {
    std::string_view d = def ? def : "";
    while (!d.empty() && (d.back() == ' ' || d.back() == '\t'))
        d.remove_suffix(1);
    return std::string(d);
}

// The value read by key, or nothing when the key is missing or has no '='.
bool FindValue(const ProfileDocument& doc, const char* section, const char* key, std::string& out) {
    const auto* s = doc.FindSection(section);
    if (!s)
        return false;
    const auto* e = ProfileDocument::FindEntry(*s, key);
    if (!e || !e->hasValue)
        return false;
    out = std::string(StripQuotes(e->value));
    return true;
}

std::uint32_t CopyValue(std::string_view v, char* buffer, std::uint32_t size) {
    if (!buffer || size == 0)
        return 0;
    size_t n = std::min<size_t>(v.size(), size - 1);
    std::memcpy(buffer, v.data(), n);
    buffer[n] = '\0';
    return static_cast<std::uint32_t>(n);
}

// NUL-separated list ending with a second NUL. An item that does not fit is cut, the list ends with
// two NULs and size - 2 is returned, as the Windows functions do.
std::uint32_t CopyList(const std::vector<std::string>& items, char* buffer, std::uint32_t size) {
    if (!buffer || size == 0)
        return 0;
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    std::uint32_t room = size - 1;
    char* p = buffer;
    for (const auto& item : items) {
        if (item.empty())
            continue;
        std::uint32_t need = static_cast<std::uint32_t>(std::min<size_t>(item.size(), UINT32_MAX - 1)) + 1;
        if (need >= room) {
            std::memcpy(p, item.data(), room - 1);
            p += room - 1;
            *p++ = '\0';
            *p = '\0';
            return size - 2;
        }
        std::memcpy(p, item.data(), need - 1);
        p[need - 1] = '\0';
        p += need;
        room -= need;
    }
    *p = '\0';
    if (p == buffer)
        buffer[1] = '\0';
    return static_cast<std::uint32_t>(p - buffer);
}

std::vector<std::string> KeyNames(const ProfileDocument& doc, const char* section) {
    std::vector<std::string> out;
    if (const auto* s = doc.FindSection(section))
        for (const auto& e : s->entries)
            out.push_back(e.name);
    return out;
}

std::vector<std::string> SectionNames(const ProfileDocument& doc) {
    std::vector<std::string> out;
    for (const auto& s : doc.Sections())
        if (!s.name.empty())
            out.push_back(s.name);
    return out;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The empty name is a section of its own ("[]"): the main window's settings stand there.
bool ValidSectionName(const char* section) {
    std::string_view s = ProfileDocument::Trim(section);
    return !HasLineBreak(s) && s.find(']') == std::string_view::npos;
}

bool ValidKeyName(const char* key) {
    std::string_view k = ProfileDocument::Trim(key);
    return !k.empty() && !HasLineBreak(k) && k.find('=') == std::string_view::npos && k.front() != ';' &&
           k.front() != '[';
}

} // namespace

std::uint32_t GetPrivateProfileString(const char* section, const char* key, const char* def, char* buffer,
                                      std::uint32_t size, const char* file) {
    if (!buffer || size == 0)
        return 0;
    return WithDocument(file, [&](const ProfileDocument& doc) -> std::uint32_t {
        if (!section)
            return CopyList(SectionNames(doc), buffer, size);
        if (!key) {
            auto keys = KeyNames(doc, section);
            if (keys.empty())
                return CopyValue(DefaultText(def), buffer, size);
            return CopyList(keys, buffer, size);
        }
        std::string value;
        if (!FindValue(doc, section, key, value))
            value = DefaultText(def);
        return CopyValue(value, buffer, size);
    });
}

std::string GetPrivateProfileString(const char* section, const char* key, const char* def, const char* file) {
    if (!section || !key)
        return DefaultText(def);
    return WithDocument(file, [&](const ProfileDocument& doc) {
        std::string value;
        if (!FindValue(doc, section, key, value))
            value = DefaultText(def);
        return value;
    });
}

int GetPrivateProfileInt(const char* section, const char* key, int def, const char* file) {
    std::string value = GetPrivateProfileString(section, key, "", file);
    if (value.empty())
        return def;
    return tvl::Atoi(value);
}

namespace {
// One write on a document: a null key deletes the section, a null value the key. True when it changed.
bool Apply(ProfileDocument& doc, const char* section, const char* key, const char* value) {
    return !key ? doc.DeleteSection(section) : !value ? doc.DeleteEntry(section, key) : doc.SetValue(section, key, value);
}

// Another program replaced the file since the batch began (a satellite saving its own section):
// the held writes are made again over what the disk holds now, so neither is lost. False when the
// new file cannot take them (UTF-16, too large, unreadable): writing the batch's older copy over it
// would lose what the other program wrote, so the file stays and the batch's writes go.
bool MergeWithDisk(CachedFile& cf) {
    tvl::FileIdentity now;
    const bool present = tvl::StatIdentity(cf.path, now);
    if (present == cf.exists && (!present || now == cf.identity))
        return true;
    std::string bytes, error;
    tvl::FileIdentity id;
    ProfileDocument doc;
    switch (tvl::ReadWholeFile(cf.path, bytes, &id, &error, kMaxProfileBytes)) {
    case tvl::ReadResult::Ok:
        if (LooksUtf16(bytes)) {
            std::fprintf(stderr, "settings not saved: %s was replaced by a UTF-16 file, kept as it is\n", cf.path.c_str());
            return false;
        }
        doc.Parse(bytes);
        break;
    case tvl::ReadResult::Missing: break;
    case tvl::ReadResult::Failed:
        std::fprintf(stderr, "settings not saved: %s was replaced and cannot be read (%s)\n", cf.path.c_str(),
                     error.c_str());
        return false;
    }
    for (const auto& w : cf.held)
        Apply(doc, w.section.c_str(), w.key ? w.key->c_str() : nullptr, w.value ? w.value->c_str() : nullptr);
    cf.doc = std::move(doc);
    return true;
}

// Writes doc as the whole file; the caller holds cf.mutex. A file the reader would refuse is never
// written: the last one it can read stays.
bool Store(CachedFile& cf, const ProfileDocument& doc) {
    std::string bytes = doc.Serialize();
    if (bytes.size() > kMaxProfileBytes) {
        if (!cf.toldFull)
            std::fprintf(stderr, "settings file kept as it was: the change would make %s larger than %zu bytes\n",
                         cf.path.c_str(), kMaxProfileBytes);
        cf.toldFull = true;
        return false;
    }
    tvl::FileIdentity id;
    std::string error;
    if (!tvl::WriteFileAtomically(cf.path, bytes, &id, &error)) {
        std::fprintf(stderr, "settings not saved: %s\n", error.c_str());
        return false;
    }
    g_fileWrites.fetch_add(1, std::memory_order_relaxed);
    cf.identity = id;
    cf.exists = true;
    cf.loaded = true;
    cf.dirty = false;
    cf.held.clear();
    return true;
}

// Writes a file a batch changed; the caller holds cf.mutex. When it cannot be written the held
// values go and the file reads as on disk again, as a write refused at once would leave it.
bool StoreHeld(CachedFile& cf) {
    if (!cf.dirty)
        return true;
    if (MergeWithDisk(cf) && Store(cf, cf.doc))
        return true;
    cf.dirty = false;
    cf.held.clear();
    cf.loaded = false;
    return false;
}

bool CommitHeld() {
    std::vector<std::shared_ptr<CachedFile>> held;
    held.swap(t_heldFiles);
    bool ok = true;
    for (const auto& cf : held) {
        std::lock_guard<std::mutex> lock(cf->mutex);
        ok = StoreHeld(*cf) && ok;
    }
    return ok;
}

bool WriteProfile(const char* section, const char* key, const char* value, const char* file) {
    std::string path = tvl::MapPathAbsolute(file ? file : "");
    if (!file || !*file)
        return false;
    if (!section) {
        if (key || value)
            return false;
        // The Windows "flush" call: what a batch holds for the file goes to disk, then the
        // in-memory copy is forgotten.
        std::shared_ptr<CachedFile> cf;
        {
            std::lock_guard<std::mutex> lock(g_filesMutex);
            if (auto it = Files().find(path); it != Files().end())
                cf = it->second;
            Files().erase(path);
        }
        if (cf) {
            std::lock_guard<std::mutex> lock(cf->mutex);
            return StoreHeld(*cf);
        }
        return true;
    }
    if (!ValidSectionName(section) || (key && !ValidKeyName(key)) || (value && HasLineBreak(value)))
        return false;
    auto cf = Lookup(path);
    std::lock_guard<std::mutex> lock(cf->mutex);
    Refresh(*cf, path);
    if (!cf->usable)
        return false;
    if (t_batchDepth > 0) {
        // Held in memory (every read of this process sees it) until the batch commits.
        if (Apply(cf->doc, section, key, value)) {
            cf->held.push_back({section, key ? std::optional<std::string>(key) : std::nullopt,
                                value ? std::optional<std::string>(value) : std::nullopt});
            if (!cf->dirty) {
                cf->dirty = true;
                t_heldFiles.push_back(cf);
            }
        }
        return true;
    }
    ProfileDocument next = cf->doc;
    if (!Apply(next, section, key, value))
        return true;
    if (!Store(*cf, next))
        return false;
    cf->doc = std::move(next);
    return true;
}
}  // namespace

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file) {
    const bool ok = WriteProfile(section, key, value, file);
    // Counted once the file holds the write, whatever the outcome (a refused one costs the memos a
    // read), so a reader that saw the old count also reads again after it.
    g_writes.fetch_add(1, std::memory_order_acq_rel);
    return ok;
}

std::uint32_t GetPrivateProfileSection(const char* section, char* buffer, std::uint32_t size, const char* file) {
    if (!buffer || size == 0)
        return 0;
    std::vector<std::string> items;
    if (section)
        WithDocument(file, [&](const ProfileDocument& doc) {
            if (const auto* s = doc.FindSection(section))
                for (const auto& e : s->entries)
                    items.push_back(e.hasValue ? e.name + "=" + e.value : e.name);
            return 0;
        });
    return CopyList(items, buffer, size);
}

std::vector<std::pair<std::string, std::string>> GetPrivateProfileSection(const char* section, const char* file) {
    std::vector<std::pair<std::string, std::string>> out;
    if (!section)
        return out;
    WithDocument(file, [&](const ProfileDocument& doc) {
        if (const auto* s = doc.FindSection(section))
            for (const auto& e : s->entries)
                out.emplace_back(e.name, e.value);
        return 0;
    });
    return out;
}

std::vector<std::string> GetPrivateProfileKeys(const char* section, const char* file) {
    if (!section)
        return {};
    return WithDocument(file, [&](const ProfileDocument& doc) { return KeyNames(doc, section); });
}

std::uint32_t GetPrivateProfileSectionNames(char* buffer, std::uint32_t size, const char* file) {
    if (!buffer || size == 0)
        return 0;
    return CopyList(GetPrivateProfileSectionNames(file), buffer, size);
}

std::vector<std::string> GetPrivateProfileSectionNames(const char* file) {
    return WithDocument(file, [](const ProfileDocument& doc) { return SectionNames(doc); });
}

std::uint64_t tvl::ProfileWriteCount() { return g_writes.load(std::memory_order_acquire); }

std::uint64_t tvl::ProfileFileWriteCount() { return g_fileWrites.load(std::memory_order_relaxed); }

tvl::ProfileBatch::ProfileBatch() { ++t_batchDepth; }

tvl::ProfileBatch::~ProfileBatch() {
    if (--t_batchDepth == 0)
        CommitHeld();
}

bool tvl::ProfileBatch::Commit() { return CommitHeld(); }
