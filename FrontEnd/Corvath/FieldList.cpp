// Reading and writing of the level 1 field list; every length is checked against the data's end.
#include "FrontEnd/Corvath/FieldList.h"

namespace corvath {

bool CFieldList::Load(RecordView d) {
    fields_.clear();
    pos_ = 0;
    std::size_t o = 0;
    auto str = [&](std::string& out) {
        if (!d.Has(o, 2)) return false;
        std::size_t n = d.U16(o);
        o += 2;
        if (!d.Has(o, n)) return false;
        out = d.Text(o, n);
        out.resize(std::min(out.size(), n));
        o += n;
        return true;
    };
    while (o < d.size()) {
        if (!d.Has(o, 3)) return false;
        ListField f;
        f.id = d.U16(o);
        f.type = static_cast<char>(d.U8(o + 2));
        o += 3;
        switch (f.type) {
        case 'c':
            if (!d.Has(o, 1)) return false;
            f.number = d.U8(o);
            f.text.assign(1, static_cast<char>(d.U8(o)));
            o += 1;
            break;
        case 'p':
            if (!d.Has(o, 2)) return false;
            f.number = d.U16(o);
            f.text = {static_cast<char>(d.U8(o)), static_cast<char>(d.U8(o + 1))};
            o += 2;
            break;
        case 't':
            if (!d.Has(o, 8)) return false;
            f.number = d.I64(o);
            o += 8;
            break;
        case 'i':
            if (!d.Has(o, 4)) return false;
            f.number = d.I32(o);
            o += 4;
            break;
        case 'r':
            if (!d.Has(o, 8)) return false;
            f.real = d.F64(o);
            o += 8;
            break;
        case 's':
            if (!str(f.text)) return false;
            break;
        case 'l': {
            if (!d.Has(o, 2)) return false;
            std::size_t n = d.U16(o);
            o += 2;
            for (std::size_t i = 0; i < n; ++i) {
                std::string s;
                if (!str(s)) return false;
                f.list.push_back(std::move(s));
            }
            break;
        }
        default:
            return false;
        }
        fields_.push_back(std::move(f));
    }
    return true;
}

int CFieldList::First() {
    pos_ = 0;
    return fields_.empty() ? 1 : 0;
}

int CFieldList::Next() {
    if (pos_ + 1 >= fields_.size()) {
        pos_ = fields_.size();
        return 1;
    }
    ++pos_;
    return 0;
}

void FieldListWriter::Head(int id, char type) {
    std::size_t o = b_.size();
    PutI16(b_, o, id);
    PutU8(b_, o + 2, static_cast<std::uint8_t>(type));
}
void FieldListWriter::Str(const std::string& s) {
    std::size_t n = std::min<std::size_t>(s.size(), 0xFFFF);
    PutI16(b_, b_.size(), static_cast<std::int32_t>(n));
    b_.insert(b_.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
}
FieldListWriter& FieldListWriter::Char(int id, char c) { Head(id, 'c'); PutU8(b_, b_.size(), static_cast<std::uint8_t>(c)); return *this; }
FieldListWriter& FieldListWriter::Pair(int id, char a, char b) {
    Head(id, 'p');
    PutU8(b_, b_.size(), static_cast<std::uint8_t>(a));
    PutU8(b_, b_.size(), static_cast<std::uint8_t>(b));
    return *this;
}
FieldListWriter& FieldListWriter::Time(int id, std::int64_t t) { Head(id, 't'); PutI64(b_, b_.size(), t); return *this; }
FieldListWriter& FieldListWriter::Int(int id, std::int32_t v) { Head(id, 'i'); PutI32(b_, b_.size(), v); return *this; }
FieldListWriter& FieldListWriter::Real(int id, double v) { Head(id, 'r'); PutF64(b_, b_.size(), v); return *this; }
FieldListWriter& FieldListWriter::Text(int id, const std::string& s) { Head(id, 's'); Str(s); return *this; }
FieldListWriter& FieldListWriter::List(int id, const std::vector<std::string>& items) {
    Head(id, 'l');
    PutI16(b_, b_.size(), static_cast<std::int32_t>(items.size()));
    for (const auto& s : items) Str(s);
    return *this;
}

}  // namespace corvath
