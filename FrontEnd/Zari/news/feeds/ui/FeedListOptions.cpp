// The shared rows of the feed settings dialogs and the check of their cache limit.
#include "FrontEnd/Zari/news/feeds/ui/FeedListOptions.h"

#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>

#include <cstdio>

namespace tvl::feeds {

// Builds rows for a feed settings dialog and reads them back. The two Add methods create the
// widgets and keep pointers to them, so UnreadStyle needs AddRefreshAndUnread first and
// CheckCacheLimit needs AddCacheLimit. The dialog is the widgets' parent and destroys them, so
// neither may be called after it is gone.
void CFeedListOptions::AddRefreshAndUnread(QWidget& dialog, QFormLayout& form, int refresh, int unreadStyle)
{
    Refresh = new QComboBox(&dialog);
    SetCtrlId(Refresh, 1019);
    // The order of the ids fixes the choice numbers 0 to 4; reordering them changes what a given
    // refresh value selects.
    for (unsigned id : {6727u, 6488u, 6701u, 6702u, 6703u})
        Refresh->addItem(QString::fromStdString(LoadResString(id)));
    Refresh->setCurrentIndex(refresh >= 0 && refresh <= 4 ? refresh : 0);
    form.addRow(QObject::tr("Refresh"), Refresh);
    Bold = new QRadioButton(QObject::tr("Bold"), &dialog);
    Italic = new QRadioButton(QObject::tr("Italics"), &dialog);
    SetCtrlId(Bold, 1020);
    (unreadStyle == 1 ? Italic : Bold)->setChecked(true);
    auto* unread = new QHBoxLayout();
    unread->addWidget(Bold);
    unread->addWidget(Italic);
    form.addRow(QObject::tr("Unread"), unread);
}

void CFeedListOptions::AddCacheLimit(QWidget& dialog, QFormLayout& form, int cacheLimit)
{
    CacheLimit = new QSpinBox(&dialog);
    SetCtrlId(CacheLimit, 1025);
    // Wider than the accepted 0 to 14, so that a value such as 20 reaches CheckCacheLimit and its
    // warning instead of being clamped by the box.
    CacheLimit->setRange(-999, 999);
    CacheLimit->setValue(cacheLimit);
    form.addRow(QObject::tr("Keep items (days)"), CacheLimit);
}

// A style other than 1 passed in comes back as 0.
int CFeedListOptions::UnreadStyle() const { return Italic->isChecked() ? 1 : 0; }

bool CFeedListOptions::CheckCacheLimit(QWidget& dialog, unsigned caption) const
{
    // Takes in text that was typed but not yet committed, so the check sees what the user sees.
    CacheLimit->interpretText();
    const int limit = CacheLimit->value();
    if (limit >= 0 && limit <= 14)
        return true;
    char text[256];
    // The resource text serves as the format and must hold two int conversions, for the lowest and
    // highest limit.
    std::snprintf(text, sizeof text, LoadResString(7459).c_str(), 0, 14);
    XMessageBox(&dialog, text, LoadResString(caption), MB_OK | MB_ICONWARNING);
    return false;
}

} // namespace tvl::feeds
