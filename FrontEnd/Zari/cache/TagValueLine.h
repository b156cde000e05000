// One record per line as "tag=value~" fields, the text form of the wire protocol without header,
// used by the cache's small records and the settings store's side files.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace tvl::cache {

// Calls field(tag, value) for every well-formed field of a line: a decimal tag of at most six
// digits, '=', a value up to the next '~', however long (a long name must not end the line and lose
// the fields after it). A malformed field ends the walk (the fields read so far stay applied).
void ParseTagValueLine(std::string_view line, const std::function<void(int, std::string_view)>& field);

// Builds a line. A text or char that holds '~' or a control character would break the line
// framing: the writer refuses it and ok() turns false, so the caller drops the record whole.
class TagValueWriter {
public:
    void Text(int tag, const std::string& value);   // only when not empty
    void Char(int tag, char value);                 // only when not 0
    void Int(int tag, int value);                   // always
    void Fixed(int tag, double value, int decimals);// always; 1e-15 added to a non-zero amount
    bool ok() const { return ok_; }
    const std::string& line() const { return line_; }

private:
    std::string line_;
    bool ok_ = true;
};

// True when a value can stand inside a field: no '~', NUL or other control character.
bool IsFieldSafe(std::string_view value);

} // namespace tvl::cache
