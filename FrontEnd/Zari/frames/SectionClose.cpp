// Numbered-section saves on top of the template close rules.
#include "FrontEnd/Zari/frames/SectionClose.h"

namespace tvl::frames {

void CSectionClose::Save(int number)
{
    m_Section = m_Prefix + "-" + std::to_string(number);
    m_Write(false);
    m_Write(true);
}

void CSectionClose::SaveAndClose(int number)
{
    CTemplateClose::SaveAndClose([&] { Save(number); });
}

bool CSectionClose::OnClose(QCloseEvent* e)
{
    return CTemplateClose::OnClose(e, [this] {
        m_Section = m_Prefix + "-0";
        m_Write(false);
    });
}

} // namespace tvl::frames
