// The helpers the login dialogs share.
#include "FrontEnd/Zari/login/DialogParts.h"

#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace tvl::login {

// Small building blocks for the login dialogs: text from the string table, a warning that ends on
// a field, bold and icon labels, an OK and Cancel row, and a painted picture. The widgets made
// here get the passed parent or dialog as Qt parent, which deletes them with itself. AddOkCancel
// wires only Cancel, so a dialog must connect the returned OK button to its own check.
QString ResText(unsigned id) { return QString::fromStdString(LoadResString(id)); }

void WarnAndFocus(QDialog* dialog, unsigned textId, unsigned captionId, QWidget* focus)
{
    XMessageBox(dialog, LoadResString(textId), LoadResString(captionId), MB_OK | MB_ICONWARNING);
    if (focus)
        focus->setFocus();
}

// font() hands out a read-only reference, so a copy is changed and set back; the face and size
// stay as they were.
void MakeBold(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

QLabel* NewWarningIcon(QWidget* parent, int ctrlId)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    SetCtrlId(icon, ctrlId);
    return icon;
}

QPushButton* AddOkCancel(QDialog* dialog, QBoxLayout* layout)
{
    auto* ok = new QPushButton(ResText(kIdsOk), dialog);
    SetCtrlId(ok, IDOK);
    // As the default button, OK is what Enter presses in the dialog.
    ok->setDefault(true);
    auto* cancel = new QPushButton(ResText(kIdsCancel), dialog);
    SetCtrlId(cancel, IDCANCEL);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    return ok;
}

QPixmap LoginPicture()
{
    QPixmap picture(112, 112);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, 112);
    sky.setColorAt(0, QColor(18, 52, 96));
    sky.setColorAt(1, QColor(6, 18, 36));
    p.fillRect(picture.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    // A rising price line over a faint grid.
    p.setPen(QPen(QColor(60, 90, 130), 1));
    // Grid lines stand at x = 14, 28 and so on to 98; 112 fails the test, so none falls on the
    // right edge.
    for (int x = 14; x < 112; x += 14)
        p.drawLine(x, 10, x, 102);
    p.setPen(QPen(QColor(90, 210, 140), 3));
    // y grows downwards, so the fall from 86 to 24 draws a rising line. The 6 passed to
    // drawPolyline must match the number of points.
    const QPointF line[] = {{10, 86}, {30, 70}, {46, 76}, {64, 50}, {80, 56}, {100, 24}};
    p.drawPolyline(line, 6);
    p.setPen(QColor(230, 236, 245));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(18);
    p.setFont(font);
    p.drawText(QRect(0, 84, 112, 26), Qt::AlignCenter, QStringLiteral("Zari"));
    return picture;
}

} // namespace tvl::login
