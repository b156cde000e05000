// CDataSocketUserData: the base of data a message connection can own; the connection deletes it
// with itself. It holds nothing, and copying copies nothing.
#pragma once

class CDataSocketUserData {
public:
    CDataSocketUserData() = default;
    virtual ~CDataSocketUserData() = default;
    CDataSocketUserData(const CDataSocketUserData&) {}
    CDataSocketUserData& operator=(const CDataSocketUserData&) { return *this; }
};
