// The interface files, built into the program, with their node element and comments taken off.
#include "platform/automation/InterfaceXml.h"

#include <cstring>

namespace tvl::automation {

namespace {
struct XmlFile {
    const char* Name;
    const char* Text;
};
#include "platform/automation/InterfaceFiles.inc"
} // namespace

QString InterfaceXml(const char* file) {
    for (const XmlFile& f : kInterfaceFiles) {
        if (std::strcmp(f.Name, file) != 0)
            continue;
        QString text = QString::fromUtf8(f.Text);
        const qsizetype from = text.indexOf(QLatin1String("<node>"));
        const qsizetype to = text.lastIndexOf(QLatin1String("</node>"));
        if (from < 0 || to < from)
            return {};
        QString inner = text.mid(from + 6, to - from - 6);
        while (inner.startsWith(QLatin1Char('\n')))
            inner.remove(0, 1);
        return inner;
    }
    return {};
}

} // namespace tvl::automation
