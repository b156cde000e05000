// The resource-text loader: finds the language library beside the program (or in the build's bin
// folder for tests), binds its exported lookup with dlopen/dlsym and serves LoadResString from it.
#include "platform/ui/ResourceText.h"

#include "platform/core/Format.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "resources/KelresApi.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The libraries' build folder of a test program; set by its main, never by the shipped program.
std::mutex& TestFolderMutex() {
    static std::mutex m;
    return m;
}
std::string& TestFolderRef() {
    static std::string folder;
    return folder;
}
std::string TestFolder() {
    std::lock_guard lock(TestFolderMutex());
    return TestFolderRef();
}

using StringFn = const char* (*)(unsigned);

constexpr std::size_t kMaxResChars = 511;

// Written once at start and at exit, read from any thread: guarded so a late reader never sees a
// half-replaced library.
std::mutex g_lock;
void* g_handle = nullptr;
StringFn g_string = nullptr;
std::string g_code;

std::string ProgramFolder() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
        return {};
    std::string exe(path, static_cast<std::size_t>(n));
    std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsValidCode(const std::string& code) {
    if (code.empty() || code.size() > 8)
        return false;
    for (char c : code)
        if (!(c >= 'A' && c <= 'Z'))
            return false;
    return true;
}

} // namespace

const char* LanguageCodeFor(int language) {
    switch (language) {
    case 1:
        return "POR";
    case 2:
        return "CHI";
    default:
        return "ENG";
    }
}

int ReadLanguageSetting() { return GetPrivateProfileInt("General", "Language", 0, ".\\$TvlGlobal.ini"); }

std::vector<std::string> ResourceLibraryFolders() {
    std::vector<std::string> folders;
    std::string program = ProgramFolder();
    if (!program.empty())
        folders.push_back(program);
    const std::string extra = TestFolder();
    if (!extra.empty() && extra != program)
        folders.push_back(extra);
    return folders;
}

void SetResourceTestFolder(const std::string& folder) {
    std::lock_guard lock(TestFolderMutex());
    TestFolderRef() = folder;
}

namespace {
// The path of "libKelres_<code>.so" in the first folder that holds it; empty when none does.
std::string LibraryPath(const std::string& code) {
    const std::string file = "libKelres_" + code + ".so";
    for (const std::string& folder : ResourceLibraryFolders())
        if (IsRegularFile(folder + "/" + file))
            return folder + "/" + file;
    return {};
}
} // namespace

bool OpenResourceLibrary(const std::string& code, ResourceLoadError* error) {
    auto fail = [error](int errorCode, std::string text) {
        if (error)
            *error = {errorCode, std::move(text)};
        return false;
    };
    // The code becomes part of a file name: only the plain upper-case codes of the languages.
    if (!IsValidCode(code))
        return fail(EINVAL, "Invalid language code");
    const std::string file = "libKelres_" + code + ".so";
    const std::string path = LibraryPath(code);
    if (path.empty()) {
        std::string where;
        for (const std::string& folder : ResourceLibraryFolders())
            where += (where.empty() ? "" : ", ") + folder;
        return fail(ENOENT, Format("%s: %s (searched %s)", file.c_str(), std::strerror(ENOENT), where.c_str()));
    }

    dlerror();
    errno = 0;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        int code = errno != 0 ? errno : ELIBBAD;
        const char* why = dlerror();
        return fail(code, why ? why : path);
    }
    auto fn = reinterpret_cast<StringFn>(dlsym(handle, TVL_RES_STRING_SYMBOL));
    if (!fn) {
        dlclose(handle);
        return fail(ELIBBAD, path + ": not a resource library (no " TVL_RES_STRING_SYMBOL ")");
    }

    void* old = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        old = g_handle;
        g_handle = handle;
        g_string = fn;
        g_code = code;
    }
    if (old)
        dlclose(old);
    return true;
}

bool LoadLanguageResourcesFor(const std::string& code) {
    ResourceLoadError error;
    if (OpenResourceLibrary(code, &error))
        return true;
    XMessageBox(nullptr, Format("Resource DLL load failed with error %d:\n%s", error.code, error.text.c_str()), "",
                MB_OK | MB_ICONERROR);
    return false;
}

bool LoadLanguageResources() { return LoadLanguageResourcesFor(LanguageCodeFor(ReadLanguageSetting())); }

void FreeResourceLibrary() {
    void* old = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        old = std::exchange(g_handle, nullptr);
        g_string = nullptr;
        g_code.clear();
    }
    if (old)
        dlclose(old);
}

std::string LoadedLanguageCode() {
    std::lock_guard<std::mutex> lock(g_lock);
    return g_code;
}

std::string TruncateUtf8(const std::string& text, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that does not continue a character starts the next one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == maxChars)
                return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

std::string LoadResString(unsigned id) {
    std::lock_guard<std::mutex> lock(g_lock);
    if (!g_string)
        return {};
    const char* text = g_string(id);
    return text ? TruncateUtf8(text, kMaxResChars) : std::string();
}

std::vector<std::string> LoadResStringInEveryLanguage(unsigned id) {
    // Each shipped library, opened beside the loaded one on first use and kept to the end; one not
    // found yet is looked for again on the next call.
    static std::mutex lock;
    static StringFn strings[3] = {};
    std::lock_guard<std::mutex> guard(lock);
    std::vector<std::string> texts;
    for (int language = 0; language <= 2; ++language) {
        StringFn& fn = strings[language];
        if (!fn) {
            const std::string path = LibraryPath(LanguageCodeFor(language));
            if (void* handle = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
                fn = reinterpret_cast<StringFn>(dlsym(handle, TVL_RES_STRING_SYMBOL));
                if (!fn)
                    dlclose(handle);
            }
        }
        if (const char* text = fn ? fn(id) : nullptr)
            texts.push_back(TruncateUtf8(text, kMaxResChars));
    }
    return texts;
}
