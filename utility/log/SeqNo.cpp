// CSeqNo: the persistent counter. Init never empties the file before the new text is in it, and
// only a file that does not exist counts as "no stored value", so a value is never silently lost.
#include "utility/log/SeqNo.h"
#include "platform/core/SafeOpen.h"

#include "platform/core/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Counters wrap like the machine's int instead of overflowing.
int Add(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

// "%010d": ten characters with the sign inside them (-000000005); one write puts them in the file.
int FormatValue(int value, char (&text)[16])
{
    return std::snprintf(text, sizeof text, "%010d", value);
}

struct FileCloser {
    void operator()(std::FILE* f) const
    {
        if (f)
            std::fclose(f);
    }
};

} // namespace

bool CSeqNo::Init(const char* path, int defaultValue)
{
    m_pFile.reset();
    m_nValue = defaultValue;
    std::string mapped = tvl::MapPath(path ? path : "");

    if (std::FILE* in = std::fopen(mapped.c_str(), "r")) {
        int stored = 0;
        int read = std::fscanf(in, "%d", &stored);
        std::fclose(in);
        if (read != 1) {
            m_strError = "File read error";
            return false;
        }
        m_nValue = stored;
    } else if (errno != ENOENT) {
        // The file may be there but unreadable right now: starting again from the default would
        // overwrite the stored value, so this is a read error, not a missing file.
        m_strError = "File read error";
        return false;
    }

    // Open without truncating: the old text stays until the new one is written over it, and the
    // file is cut to the new length only afterwards, so no moment leaves it empty.
    int fd = tvl::OpenRegularNoFollow(mapped, O_RDWR | O_CREAT);
    std::FILE* out = fd >= 0 ? ::fdopen(fd, "r+") : nullptr;
    if (!out) {
        if (fd >= 0)
            ::close(fd);
        m_strError = "Cannot open file in write mode";
        return false;
    }
    std::setvbuf(out, nullptr, _IONBF, 0);
    m_pFile.reset(out, FileCloser{});
    char text[16];
    int length = FormatValue(m_nValue, text);
    if (SaveToFile(m_nValue)) {
        // Only a longer old text (a value outside the persistent range) reaches past the new one;
        // if the cut fails the counter still works, so the result is not an error.
        (void)::ftruncate(fd, length);
    }
    return true;
}

bool CSeqNo::SaveToFile(int value)
{
    if (!m_pFile || std::fseek(m_pFile.get(), 0, SEEK_SET) != 0)
        return false;
    char text[16];
    int length = FormatValue(value, text);
    return std::fwrite(text, 1, static_cast<size_t>(length), m_pFile.get()) > 0;
}

int CSeqNo::Set(int value)
{
    m_nValue = value;
    SaveToFile(m_nValue);
    return m_nValue;
}

int CSeqNo::operator=(int value) { return Set(value); }
int CSeqNo::operator++() { return Set(Add(m_nValue, 1)); }
int CSeqNo::operator--() { return Set(Add(m_nValue, -1)); }
int CSeqNo::operator+=(int delta) { return Set(Add(m_nValue, delta)); }
int CSeqNo::operator-=(int delta) { return Set(Add(m_nValue, static_cast<int>(0u - static_cast<unsigned>(delta)))); }

int CSeqNo::operator++(int)
{
    int old = m_nValue;
    Set(Add(m_nValue, 1));
    return old;
}

int CSeqNo::operator--(int)
{
    int old = m_nValue;
    Set(Add(m_nValue, -1));
    return old;
}
