// CSeqNo: an int counter that survives restarts. Its value lives in a ten-character text file
// ("%010d", no line end) that is rewritten in place before every changing operator returns.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

class CSeqNo {
public:
    CSeqNo() = default;
    virtual ~CSeqNo() = default;
    // A copy shares the open file; the last holder closes it.
    CSeqNo(const CSeqNo&) = default;
    CSeqNo& operator=(const CSeqNo& other) = default;

    // Binds the counter to its file: reads the stored value (or takes the default when the file does
    // not exist) and writes it back. Fails with "File read error" when the file exists but cannot be
    // read as a number, or "Cannot open file in write mode"; the file is then left untouched.
    bool Init(const char* path, int defaultValue);

    operator int() const { return m_nValue; }

    int operator=(int value);
    int operator++();    // pre-increment: the new value
    int operator++(int); // post-increment: the old value
    int operator--();
    int operator--(int);
    int operator+=(int delta);
    int operator-=(int delta);

    const std::string& GetErrorString() const { return m_strError; }

protected:
    // Writes the value at offset 0; false when no file is open or nothing could be written.
    bool SaveToFile(int value);

private:
    int Set(int value);

    std::shared_ptr<std::FILE> m_pFile;
    std::string m_strError;
    int m_nValue = 0;
};
