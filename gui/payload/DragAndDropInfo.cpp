// Coding and bounded decoding of the drag-and-drop payload text.
#include "gui/payload/DragAndDropInfo.h"

#include "gui/format/FieldParse.h"
#include "platform/core/Format.h"

// Turns three parallel string lists into one text of tag=value~ fields and reads it back. Encoding
// walks m_lstFirst and writes each entry's partners right behind it, while decoding appends by tag
// alone. An object that already holds entries therefore needs Clear before DecodeFixString, or old
// and new entries mix.
void CDragAndDropInfo::Clear()
{
    m_lstThird.clear();
    m_lstFirst.clear();
    m_lstSecond.clear();
}

std::string CDragAndDropInfo::IncodeFixString() const
{
    std::string out;
    for (size_t i = 0; i < m_lstFirst.size(); ++i) {
        AppendFormat(out, "%d=%s~", 1, m_lstFirst[i].c_str());
        // A shorter partner list just ends early: first {A, B} with second {x} gives
        // "1=A~2=x~1=B~".
        if (i < m_lstSecond.size())
            AppendFormat(out, "%d=%s~", 2, m_lstSecond[i].c_str());
        if (i < m_lstThird.size())
            AppendFormat(out, "%d=%s~", 3, m_lstThird[i].c_str());
    }
    return out;
}

bool CDragAndDropInfo::DecodeFixString(const std::string& text)
{
    std::string_view rest(text);
    const size_t nul = rest.find('\0');
    if (nul != std::string_view::npos)
        rest = rest.substr(0, nul); // the text ends at its first NUL, as a C string would
    int tag = 0;
    std::string value;
    for (;;) {
        const int used = TvlGuiFieldParse(rest, tag, value, 1024);
        if (used == 0)
            return true;
        if (used < 0)
            return false;
        if (tag == 1)
            m_lstFirst.push_back(value);
        else if (tag == 2)
            m_lstSecond.push_back(value);
        else if (tag == 3)
            m_lstThird.push_back(value);
        rest.remove_prefix(static_cast<size_t>(used));
    }
}
