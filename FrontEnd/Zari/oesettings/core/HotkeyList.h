// The working list of the hotkeys page: its own copies of the rows, loaded from the hotkey file
// with the defaults and missing action hotkeys, sorted, checked and saved to the temporary file.
#pragma once
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"

#include <memory>
#include <string>
#include <vector>

class CHotkeyList {
public:
    using Rows = std::vector<std::unique_ptr<CHotKeyRow>>;

    struct LoadResult {
        bool fileFound = false;   // false: the built-in defaults were given, hotkeys go off
        bool keyWarning = false;  // a default key of a missing action hotkey was already taken
        int added = 0;            // missing action hotkeys added to the list
    };
    // Reads ".\$TvlHotKey.dat" into the list. A missing file gives the defaults. Missing action
    // hotkeys join the list only; the hotkey file itself is not touched.
    LoadResult Load(bool escKeyCancels);
    void LoadLines(const std::vector<std::string>& lines);

    void AddDefaults();
    // Adds each default action hotkey that no row has, numbered from above the highest id;
    // returns whether a default key was already taken (the warning is shown once).
    bool AddMissingActionHotkeys(int highestId, bool escKeyCancels, int* added = nullptr);

    CHotKeyRow& AddRow(const CHotKeyRow& row);
    void Sort();
    // Removes the row when it is an order hotkey; false otherwise.
    bool Delete(std::size_t index);
    void DeleteAllOrders();

    // Searches over the rows, skipping `except` (the row being edited), when given.
    bool IsKeyUsed(int key, unsigned modifiers, const CHotKeyRow* except = nullptr) const;
    bool HasAction(int action) const;
    bool IsNameUsed(const std::string& name, const CHotKeyRow* except = nullptr) const;

    // Whether one more new row could still get a command id from 11000-12999 when saved.
    bool HasFreeCommandId() const;
    // The lowest id of 11000-12999 not among the rows' ids (and `extra`); 0 when all are used.
    int NextFreeCommandId(const std::vector<int>& used) const;

    // Gives rows of kind 3 or 4 without an id the lowest free ones and returns the file text: the
    // three header lines, then one line per action or order hotkey (other kinds are not saved).
    std::string SaveText();
    // Writes SaveText to ".\$TvlHotKey.tmp" whole; false with error when the file cannot be written.
    bool SaveFile(std::string* error = nullptr);

    static bool CompareRows(const CHotKeyRow& a, const CHotKeyRow& b);

    const Rows& rows() const { return m_rows; }
    Rows& rows() { return m_rows; }
    std::size_t size() const { return m_rows.size(); }
    CHotKeyRow& at(std::size_t i) { return *m_rows[i]; }

private:
    Rows m_rows;
};
