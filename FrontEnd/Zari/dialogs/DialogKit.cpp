// Common dialog helpers.
#include "FrontEnd/Zari/dialogs/DialogKit.h"

#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace tvl::dialogs {

QString ResText(unsigned id)
{
    return QString::fromStdString(LoadResString(id));
}

std::string ResTextStd(unsigned id)
{
    return LoadResString(id);
}

QString MenuEntryTitle(unsigned id)
{
    // "&Open Book ..." becomes "Open Book": the mnemonic mark goes first, then trailing dots or
    // the single ellipsis character, then the blank that stood before them.
    QString text = ResText(id).remove(QLatin1Char('&')).trimmed();
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text.trimmed();
}

void MakeBold(QWidget* control)
{
    QFont f = control->font();
    f.setWeight(QFont::Bold);
    control->setFont(f);
}

QLabel* IconLabel(QWidget* parent, int id, QStyle::StandardPixmap icon)
{
    auto* label = new QLabel(parent);
    SetCtrlId(label, id);
    const int size = parent->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, parent);
    label->setPixmap(parent->style()->standardIcon(icon, nullptr, parent).pixmap(size, size));
    label->setAlignment(Qt::AlignTop);
    return label;
}

QLabel* TextLabel(QWidget* parent, int id, const QString& text)
{
    auto* label = new QLabel(text, parent);
    SetCtrlId(label, id);
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(QWidget* parent, int id, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    SetCtrlId(b, id);
    // Qt makes push buttons in a dialog auto-default, so Enter would press whichever has the
    // focus. With this off, only a button marked by setDefault answers Enter.
    b->setAutoDefault(false);
    return b;
}

namespace {
QPointer<QWidget>& Owner()
{
    // QPointer clears itself when the widget is destroyed, so a window closed after
    // SetConfirmOwner reads back as null instead of a dangling pointer.
    static QPointer<QWidget> owner;
    return owner;
}
} // namespace

void SetConfirmOwner(QWidget* owner)
{
    Owner() = owner;
}

QWidget* ConfirmOwner()
{
    return Owner().data();
}

void CentreOver(QDialog* dialog, QWidget* over)
{
    // The size must be final here, since the move below takes half the width and height.
    dialog->adjustSize();
    QRect area;
    if (over)
        area = over->frameGeometry();
    else if (QScreen* s = QApplication::primaryScreen())
        area = s->availableGeometry();
    // With neither a window nor a screen the rectangle stays invalid and the dialog keeps its
    // position.
    if (area.isValid())
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void DetachFromOwner(QDialog* dialog)
{
    QWidget* owner = dialog->parentWidget();
    if (!owner)
        return;
    // Losing the parent would also lose the placement window, so it is kept as a property that
    // OwnerOf falls back on.
    dialog->setProperty("tvlOwner", QVariant::fromValue<QObject*>(owner));
    dialog->setParent(nullptr, dialog->windowFlags() | Qt::Dialog);
}

QWidget* OwnerOf(const QDialog* dialog)
{
    if (QWidget* p = dialog->parentWidget())
        return p;
    return qobject_cast<QWidget*>(dialog->property("tvlOwner").value<QObject*>());
}

QColor FromColorRef(std::uint32_t c)
{
    // The lowest byte is red: 0x00FEB858 gives red 88, green 184, blue 254.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString FileDialogFilter(const std::string& pairs)
{
    const QStringList parts = Q(pairs).split(QLatin1Char('|'));
    QStringList names;
    // Names sit at even positions. "Text|*.txt|All|*.*||" splits into six parts, the last pair
    // empty, and yields "Text;;All".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            names << parts[i];
    return names.join(QStringLiteral(";;"));
}

std::string WithExtension(const std::string& path, const std::string& ext)
{
    const std::size_t slash = path.find_last_of("/\\");
    // The search starts after the last separator, so a dot in a folder name does not count:
    // "C:\a.b\list" with "txt" becomes "C:\a.b\list.txt".
    const std::size_t dot = path.find('.', slash == std::string::npos ? 0 : slash + 1);
    if (path.empty() || ext.empty() || dot != std::string::npos)
        return path;
    return path + (ext.front() == '.' ? ext : "." + ext);
}

} // namespace tvl::dialogs
