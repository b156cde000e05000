// The close rules of windows whose last closed instance sets the template section.
#include "FrontEnd/Zari/frames/TemplateClose.h"

#include <QCloseEvent>
#include <QWidget>

namespace tvl::frames {

void CTemplateClose::SaveAndClose(const std::function<void()>& save)
{
    m_bBusy = true;
    save();
    m_bSaveOnClose = false;
    m_bBusy = false;
    m_Window.close();
}

void CTemplateClose::CloseWithoutSaving()
{
    m_bSaveOnClose = false;
    m_Window.close();
}

bool CTemplateClose::OnClose(QCloseEvent* e, const std::function<void()>& saveTemplate)
{
    if (m_bBusy) {
        e->ignore();
        return false;
    }
    if (m_bSaveOnClose) {
        saveTemplate();
        m_bSaveOnClose = false;
    }
    return true;
}

} // namespace tvl::frames
