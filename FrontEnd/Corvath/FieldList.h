// The field list of a level 1 field-list message (kind 28): a sequence of typed fields by id.
// Layout per field: id (16-bit), type letter, value: 'c' one byte, 'p' two bytes, 't' 64-bit time,
// 'i' 32-bit integer, 'r' 64-bit real, 's' 16-bit length and text, 'l' 16-bit count of such texts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "FrontEnd/Corvath/RecordBytes.h"

namespace corvath {

struct ListField {
    int id = 0;
    char type = 0;
    std::int64_t number = 0;   // 'c', 'p' (first byte low), 't', 'i'
    double real = 0.0;         // 'r'
    std::string text;          // 's'; 'p' holds its two characters here too
    std::vector<std::string> list;  // 'l'
};

class CFieldList {
public:
    // False for a malformed list (a field that runs past the data or an unknown type).
    bool Load(RecordView data);
    // 0 while positioned on a field, else non-zero: the service's convention.
    int First();
    int Next();
    const ListField& Current() const { return fields_[pos_]; }
    std::size_t Count() const { return fields_.size(); }

private:
    std::vector<ListField> fields_;
    std::size_t pos_ = 0;
};

// Writes a field list, for the scripted service and tests.
class FieldListWriter {
public:
    FieldListWriter& Char(int id, char c);
    FieldListWriter& Pair(int id, char a, char b);
    FieldListWriter& Time(int id, std::int64_t t);
    FieldListWriter& Int(int id, std::int32_t v);
    FieldListWriter& Real(int id, double v);
    FieldListWriter& Text(int id, const std::string& s);
    FieldListWriter& List(int id, const std::vector<std::string>& items);
    Bytes Build() const { return b_; }

private:
    void Head(int id, char type);
    void Str(const std::string& s);
    Bytes b_;
};

}  // namespace corvath
