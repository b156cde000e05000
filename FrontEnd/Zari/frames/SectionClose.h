// The close rules of a window saved as numbered sections "<prefix>-N": a layout save writes its
// own section and then the template, the trader's close box writes only "<prefix>-0".
#pragma once
#include "FrontEnd/Zari/frames/TemplateClose.h"

#include <string>

namespace tvl::frames {

class CSectionClose : public CTemplateClose {
public:
    // `write(asTemplate)` writes the window's settings into `section` as it stands.
    CSectionClose(QWidget& window, std::string prefix, std::string& section, std::function<void(bool)> write)
        : CTemplateClose(window), m_Prefix(std::move(prefix)), m_Section(section), m_Write(std::move(write)) {}

    // Layout save of window `number`: its own section, then the template.
    void Save(int number);
    void SaveAndClose(int number);
    // From the close event: the close box's save into "<prefix>-0"; false while a save and close runs.
    bool OnClose(QCloseEvent* e);

private:
    std::string m_Prefix;
    std::string& m_Section;
    std::function<void(bool)> m_Write;
};

} // namespace tvl::frames
