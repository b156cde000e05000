// User texts by numeric id from the language resource library (libKelres_ENG.so, _POR, _CHI) that
// [General] Language of ".\$TvlGlobal.ini" picks, loaded once at start.
#pragma once
#include <string>
#include <vector>

// The three-letter code of a [General] Language value: 1 "POR", 2 "CHI", any other "ENG".
const char* LanguageCodeFor(int language);
// [General] Language of ".\$TvlGlobal.ini" (0 when missing).
int ReadLanguageSetting();

// Why a library could not be loaded: the system's error number and its text.
struct ResourceLoadError {
    int code = 0;
    std::string text;
};

// The folders searched for "libKelres_<code>.so", in order: the running program's folder, then the
// extra folder a test program names (none in the shipped program).
std::vector<std::string> ResourceLibraryFolders();
// A test program's main names the folder where the build put the libraries; empty removes it.
void SetResourceTestFolder(const std::string& folder);

// Loads libKelres_<code>.so and makes it the library of LoadResString, replacing one loaded before.
// On failure nothing changes, error (when given) says why, and the result is false. No message box.
bool OpenResourceLibrary(const std::string& code, ResourceLoadError* error = nullptr);
// Start-up: loads the library of the configured language. On failure shows "Resource DLL load failed
// with error %d:\n%s" (code, text) in an OK box and returns false; the caller then ends the program.
bool LoadLanguageResources();
// The same for an explicit language code.
bool LoadLanguageResourcesFor(const std::string& code);
// Frees the library (at exit); LoadResString gives empty texts afterwards.
void FreeResourceLibrary();
// The code of the loaded library, empty when none is loaded.
std::string LoadedLanguageCode();

// The string `id` of the library, at most 511 characters (cut on a character boundary); a missing
// string, or no library, gives an empty text.
std::string LoadResString(unsigned id);

// The string `id` in every language library the program ships (English, Portuguese, Chinese) that
// can be found, whichever is loaded: words that files keep in the language they were written in
// (hotkey markers, order defaults) are recognised after a language switch. Missing ones are left out.
std::vector<std::string> LoadResStringInEveryLanguage(unsigned id);

// Cuts UTF-8 text to at most maxChars characters (code points), never inside a character.
std::string TruncateUtf8(const std::string& text, std::size_t maxChars);
