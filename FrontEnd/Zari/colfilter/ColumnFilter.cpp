// The filter file and the commands every column filter shares.
#include "FrontEnd/Zari/colfilter/ColumnFilter.h"

#include <cctype>
#include <charconv>
#include <climits>

#include "FrontEnd/Zari/cache/TextFile.h"
#include "platform/core/ResFormat.h"

namespace tvl::monitor {
namespace {

// Keeps a column filter's conditions by key, reads and writes them as text lines, and runs the
// commands that edit them. Load turns a file into conditions_ through ParseFile and
// ParseConditionLine, where a '~' line starts a condition and the lines after it are its values.
// Edits and removals change conditions_ first, then rewrite the column's heading, have the owner
// rebuild its list and set Modified. AskSave reads that flag before Open or Clear discards
// anything. Dialogs, headings and user texts come from owner_.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

void SkipBlanks(const std::string& s, std::size_t& i) {
    while (i < s.size() && IsBlank(s[i]))
        ++i;
}

// Reads like scanf's %d: " -12,5" gives -12 and leaves the index on the comma. On failure the
// output is untouched, though leading blanks have been skipped.
bool ReadInt(const std::string& s, std::size_t& i, int& out) {
    SkipBlanks(s, i);
    std::size_t j = i;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-'))
        negative = s[j++] == '-';
    const std::size_t digits = j;
    long long v = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
        // Growth stops once the value reaches 10 digits and a bit, so it cannot overflow however
        // long the number is. The remaining digits are still consumed, and the result is clamped
        // to the int range below.
        if (v < 10000000000LL)
            v = v * 10 + (s[j] - '0');
        ++j;
    }
    if (j == digits)
        return false;
    v = negative ? -v : v;
    out = static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
    i = j;
    return true;
}

bool ReadDouble(const std::string& s, std::size_t& i, double& out) {
    SkipBlanks(s, i);
    std::size_t j = i;
    // std::from_chars takes a minus sign but no plus sign, so a plus is stepped over first.
    if (j < s.size() && s[j] == '+')
        ++j;
    const auto r = std::from_chars(s.data() + j, s.data() + s.size(), out);
    // A number out of range, such as 1e999, still counts as read: the index moves past it and the
    // output keeps its earlier value.
    if (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)
        return false;
    i = static_cast<std::size_t>(r.ptr - s.data());
    return true;
}

// No blanks are skipped here, so they may stand before a number but not before a comma: "~3 ,1"
// ends after the key.
bool Expect(const std::string& s, std::size_t& i, char c) {
    if (i < s.size() && s[i] == c) {
        ++i;
        return true;
    }
    return false;
}

// At least one character up to the next stop character (or the end).
bool ReadField(const std::string& s, std::size_t& i, bool toEnd, std::string& out) {
    std::size_t j = i;
    while (j < s.size() && (toEnd || s[j] != ','))
        ++j;
    // An empty field is a failure, so two commas in a row end the parsing of the line.
    if (j == i)
        return false;
    out = s.substr(i, j - i);
    i = j;
    return true;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

std::string TrimLeft(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    return s.substr(i);
}

// The heading text before any condition text.
std::string BaseHeading(const std::string& text) { return TrimRight(text.substr(0, text.find('('))); }

std::string StripLineBreak(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

} // namespace

// Both separators count, so "a\b/c.txt" gives "c.txt"; a path without one comes back whole.
std::string FileTitle(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns how many fields were read, from 0 to 8: key, kind, operator, flag value, number,
// pattern, date, time. "~3,1,2" returns 3 with key 3, kind 1 and operator 2; the other fields keep
// what the item held.
int ParseConditionLine(const std::string& line, int& key, CFilterItem& item) {
    std::size_t i = 0;
    if (!Expect(line, i, '~') || !ReadInt(line, i, key))
        return 0;
    int count = 1;
    int* ints[] = {&item.m_nKind, &item.m_nOperator, &item.m_nFlagValue};
    for (int* target : ints) {
        if (!Expect(line, i, ',') || !ReadInt(line, i, *target))
            return count;
        ++count;
    }
    if (!Expect(line, i, ',') || !ReadDouble(line, i, item.m_dNumber))
        return count;
    ++count;
    std::string* texts[] = {&item.m_strPattern, &item.m_strDate, &item.m_strTime};
    for (int f = 0; f < 3; ++f) {
        // The last text runs to the end of the line, commas included; the two before it stop at a
        // comma.
        if (!Expect(line, i, ',') || !ReadField(line, i, f == 2, *texts[f]))
            return count;
        ++count;
    }
    return count;
}

// The pointer is borrowed: conditions_ owns the item, and removing or replacing it ends the
// pointer's life.
CFilterItem* CColumnFilter::Find(int key) {
    auto* found = conditions_.Find(key);
    return found != nullptr ? found->get() : nullptr;
}

void CColumnFilter::SetFile(const std::string& path) {
    fileName_ = path;
    owner_.SetCaption(path.empty() ? std::string() : " - [" + FileTitle(path) + "] ");
}

// The file is read before anything changes, so a failed read leaves the conditions, headings and
// file name as they were. Unsaved changes are not asked about here; Open does that beforehand.
bool CColumnFilter::Load(const std::string& path) {
    if (path.empty())
        return false;
    std::vector<std::string> lines;
    if (!tvl::cache::ReadTextLines(path, lines)) {
        owner_.Warn(tvl::FormatResText(owner_.ResString(2935), {path}), owner_.ResString(3016));
        return false;
    }
    // Clear empties fileName_ but not this one, which lets Toggle bring the file back.
    lastFileName_ = path;
    SetFile(path);
    if (!IsMonitor())
        ResetHeaders();
    // The old conditions must go before parsing, or they would count as the first of their key and
    // keep the file's own out.
    conditions_.clear();
    ParseFile(lines);
    Modified = false;
    owner_.RebuildList();
    return true;
}

// Returns whether the file began with the marker line.
bool CColumnFilter::ParseFile(const std::vector<std::string>& lines) {
    bool marked = false;
    bool firstText = true;
    CFilterItem* current = nullptr;
    CFilterItem* mirror = nullptr;
    const std::string marker = owner_.ResString(3768);
    const std::string marker2 = StripLineBreak(owner_.ResString(3769));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Blanks that start a line are dropped, except on the file's first line.
        const std::string line = n == 0 ? lines[n] : TrimLeft(lines[n]);
        if (line.empty())
            continue;
        // Just the first line with text can be the marker; the same text further down is an
        // ordinary line.
        if (firstText) {
            firstText = false;
            if (UsesMarker() && ((!marker.empty() && line == marker) || (!marker2.empty() && line == marker2))) {
                marked = true;
                continue;
            }
        }
        // Values go to the condition accepted last and to its twin. After a rejected condition
        // both pointers are null, so its values are dropped instead of joining the previous
        // condition.
        if (line[0] != '~') {
            if (current != nullptr)
                current->AddValue(line);
            if (mirror != nullptr)
                mirror->AddValue(line);
            continue;
        }
        current = mirror = nullptr;
        int key = 0;
        auto item = std::make_unique<CFilterItem>();
        const int fields = ParseConditionLine(line, key, *item);
        // A monitor accepts a line that has at least its key; other filters need all eight fields.
        if (fields == 0 || (!IsMonitor() && fields < 8))
            continue;
        // Keys in a file without the marker are one higher: 5 becomes 4. A 0 becomes -1, which is
        // kept as a condition but has no heading rewritten.
        if (UsesMarker() && !marked)
            --key;
        if (IsMonitor()) {
            if (conditions_.Contains(key))
                continue;  // the first condition of an id holds; this one and its values are dropped
            // Taken before the move empties the pointer; the item itself stays at the same
            // address.
            current = item.get();
            StoreNew(key, std::move(item));
            const int twin = GetTwin(key);
            // A twin equal to the key is left out, since each value would otherwise be added
            // twice.
            mirror = twin >= 0 && twin != key ? Find(twin) : nullptr;
        } else {
            if (FirstConditionWins() && conditions_.Contains(key))
                continue;
            current = item.get();
            conditions_.Set(key, std::move(item));
        }
        if (key >= 0)
            RewriteHeading(key);
    }
    return marked;
}

bool CColumnFilter::WriteFile(const std::string& path) {
    std::vector<std::string> lines;
    // With the marker written, ParseFile reads the keys back without lowering them by one.
    if (UsesMarker())
        lines.push_back(!owner_.ResString(3768).empty() ? owner_.ResString(3768)
                                                         : StripLineBreak(owner_.ResString(3769)));
    bool complete = true;
    // Write stands first in the expression so that it runs for every condition, even after one has
    // failed. One failure is enough to keep the file from being written.
    for (auto& [key, item] : conditions_)
        complete = item->Write(lines, key) && complete;
    if (!complete || !tvl::cache::WriteTextLines(path, lines)) {
        owner_.Warn(tvl::FormatResText(owner_.ResString(2935), {path}), owner_.ResString(3016));
        return false;
    }
    SetFile(path);
    Modified = false;
    return true;
}

bool CColumnFilter::Save() { return !fileName_.empty() ? WriteFile(fileName_) : SaveAs(); }

bool CColumnFilter::SaveAs() {
    std::string path = !fileName_.empty() ? fileName_ : owner_.ResString(3765);
    if (!owner_.AskSavePath(path))
        return false;
    return WriteFile(path);
}

void CColumnFilter::Open() {
    if (!AskSave(true, true))
        return;
    std::string path = !fileName_.empty() ? fileName_ : owner_.ResString(3765);
    if (owner_.AskOpenPath(path))
        Load(path);
}

// Returns whether the caller may go on. A named file is saved without a question when ask is
// false, but unnamed conditions are asked about regardless. With neither a name nor conditions
// there is nothing to lose, so it passes.
bool CColumnFilter::AskSave(bool allowCancel, bool ask) {
    if (!Modified)
        return true;
    if (!fileName_.empty()) {
        if (!ask) {
            WriteFile(fileName_);
            return true;
        }
        const int answer = owner_.Ask(tvl::FormatResText(owner_.ResString(3767), {FileTitle(fileName_)}),
                                      owner_.ResString(3016), allowCancel);
        if (answer == kAnswerYes)
            WriteFile(fileName_);
        return answer != kAnswerCancel;
    }
    if (conditions_.empty())
        return true;
    const int answer = owner_.Ask(owner_.ResString(3766), owner_.ResString(3016), allowCancel);
    if (answer == kAnswerYes) {
        // A save dialog cancelled after Yes keeps the changes unsaved: where the caller can stop,
        // it stops, so nothing is lost.
        return SaveAs() || !allowCancel;
    }
    return answer != kAnswerCancel;
}

// A cancelled question leaves everything in place. Modified ends up true, yet the next AskSave
// passes quietly while there is no file name and no condition.
void CColumnFilter::Clear() {
    if (!AskSave(true, true))
        return;
    SetFile(std::string());
    if (!IsMonitor())
        ResetHeaders();
    conditions_.clear();
    owner_.RebuildList();
    Modified = true;
}

void CColumnFilter::Toggle() {
    if (!fileName_.empty())
        Clear();
    else if (!lastFileName_.empty())
        Load(lastFileName_);
}

void CColumnFilter::EditColumn() { Edit(owner_.HeadingItemAtClick(), false); }
void CColumnFilter::EditSymbols(int item) { Edit(item, true); }

void CColumnFilter::Edit(int item, bool symbols) {
    if (item < 0)
        return;
    const int key = KeyForItem(item);
    if (key < 0)
        return;
    // Symbol columns go to the symbol dialog. The second call has symbols set, so it cannot come
    // back here.
    if (!symbols && IsSymbolColumn(key)) {
        Edit(item, true);
        return;
    }
    ColumnDialogRequest request;
    request.key = key;
    request.columnType = GetColumnType(key);
    request.listKind = GetListKind(key);
    request.heading = owner_.HeadingText(item);
    request.monitor = IsMonitor();
    CFilterItem* stored = Find(key);
    request.existing = stored != nullptr;
    // The dialog gets a copy, so cancelling leaves the stored condition untouched. A new condition
    // starts with the column's type as its kind.
    CFilterItem work;
    if (stored != nullptr)
        work = *stored;
    else
        work.m_nKind = request.columnType;
    const bool ok = symbols ? owner_.RunSymbolDialog(request, work) : owner_.RunColumnDialog(request, work);
    if (!ok)
        return;
    if (stored != nullptr)
        StoreEdited(key, work);
    else
        StoreNew(key, std::make_unique<CFilterItem>(work));
    RewriteHeading(key);
    owner_.RebuildList();
    Modified = true;
}

void CColumnFilter::RemoveColumn() {
    const int item = owner_.HeadingItemAtClick();
    if (item < 0)
        return;
    const int key = KeyForItem(item);
    if (key < 0 || !conditions_.Contains(key))
        return;
    // The removal comes first because RewriteHeading looks the key up: finding nothing, it
    // restores the bare heading and clears the filtered state.
    Remove(key);
    RewriteHeading(key);
    owner_.RebuildList();
    Modified = true;
    // With its last condition gone the filter lets go of its file, so a later Save asks for a path
    // instead of emptying that file.
    if (conditions_.empty())
        SetFile(std::string());
}

void CColumnFilter::StoreNew(int key, std::unique_ptr<CFilterItem> item) { conditions_.Set(key, std::move(item)); }

// The item is overwritten in place, so pointers to it stay valid; an unknown key is ignored.
void CColumnFilter::StoreEdited(int key, const CFilterItem& item) {
    if (CFilterItem* stored = Find(key))
        *stored = item;
}

void CColumnFilter::Remove(int key) { conditions_.Remove(key); }

// The heading is cut at its first '(' before the text is added, so "Last (> 5)" starts again from
// "Last". A key without a heading on display is skipped.
void CColumnFilter::RewriteHeading(int key) {
    const int item = ItemForKey(key);
    if (item < 0 || item >= owner_.HeadingCount())
        return;
    std::string text = BaseHeading(owner_.HeadingText(item));
    const CFilterItem* cond = Find(key);
    if (cond != nullptr)
        text += " " + owner_.ConditionText(*cond);
    owner_.SetHeadingText(item, text);
    owner_.SetHeadingFiltered(item, cond != nullptr);
}

// Changes the headings alone; ShowConditions can put the texts back from conditions_.
void CColumnFilter::ResetHeaders() {
    for (int item = 0; item < owner_.HeadingCount(); ++item) {
        owner_.SetHeadingText(item, BaseHeading(owner_.HeadingText(item)));
        owner_.SetHeadingFiltered(item, false);
    }
}

void CColumnFilter::ShowConditions() {
    for (auto& [key, item] : conditions_)
        if (key >= 0)
            RewriteHeading(key);
}

} // namespace tvl::monitor
