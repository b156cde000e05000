// The data of a drag between grids as one tagged text: three parallel string lists coded as
// tag 1, 2 and 3 fields. Putting the text into a QMimeData is the caller's business.
#pragma once
#include <string>
#include <vector>

class CDragAndDropInfo {
public:
    std::vector<std::string> m_lstThird;
    std::vector<std::string> m_lstFirst;
    std::vector<std::string> m_lstSecond;

    void Clear();
    // Codes every entry of m_lstFirst with its partners; the text grows as needed (never cut).
    std::string IncodeFixString() const;
    // Appends the fields of the text to the lists; true when the whole text was read, false at a
    // malformed field (the fields before it stay). The text is outside input: reading is bounded.
    bool DecodeFixString(const std::string& text);
};
