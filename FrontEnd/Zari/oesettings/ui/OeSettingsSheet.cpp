// The sheet's caption, empty-page text and idle update.
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"

#include "platform/core/ResFormat.h"
#include "platform/ui/ResourceText.h"

COeSettingsSheet::COeSettingsSheet(const std::string& appTitle, QWidget* parent)
    : CTreePropSheet(QString::fromStdString(tvl::FormatResText(LoadResString(3427), {appTitle})), parent)
{
    SetEmptyPageText(QString::fromLatin1(kEmptyPageText));
    resize(900, 560);
}

void COeSettingsSheet::OnKickIdle()
{
    // The active page's update handlers; the general page's price rule runs among them.
    CTreePropSheet::OnKickIdle();
}
