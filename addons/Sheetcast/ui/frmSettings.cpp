// The dialog centres itself over the main window and selects a field's text when the field gets
// the focus.
#include "addons/Sheetcast/ui/frmSettings.h"

#include "addons/Sheetcast/ui/frmMain.h"
#include "platform/ui/MessageBox.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvl::sheetcast {

frmSettings::frmSettings(frmMain& main) : QDialog(&main), main_(main) {
    setWindowTitle(QStringLiteral("Settings"));
    auto* form = new QFormLayout;
    // The fields show what the pump uses now, not what the file says.
    const ShcSettings& s = main.Pump().Settings();
    tbSheet = new QLineEdit(QString::fromStdString(s.sheet), this);
    tbStart = new QLineEdit(QString::number(s.firstRow), this);
    tbEnd = new QLineEdit(QString::number(s.lastRow), this);
    form->addRow(QStringLiteral("Worksheet:"), tbSheet);
    form->addRow(QStringLiteral("First row:"), tbStart);
    form->addRow(QStringLiteral("Last row:"), tbEnd);
    for (QLineEdit* e : {tbSheet, tbStart, tbEnd})
        e->installEventFilter(this);
    legend = new QTreeWidget(this);
    legend->setHeaderLabels({QStringLiteral("Column"), QStringLiteral("Value")});
    legend->setRootIsDecorated(false);
    const char* const captions[] = {"Symbol",     "Bid Size",    "Bid Price",    "Ask Price",   "Ask Size",
                                    "Last Price", "Default Qty", "Default Acct", "Default Dest"};
    // Letters and captions pair by position: 0 gives A, "Symbol", and 8 gives I, "Default Dest". A
    // caption added or removed needs the 9 changed too.
    for (int i = 0; i < 9; ++i)
        legend->addTopLevelItem(new QTreeWidgetItem({QString(QChar('A' + i)), QString::fromLatin1(captions[i])}));
    legend->header()->resizeSection(0, 70);
    butOK = new QPushButton(QStringLiteral("OK"), this);
    butCxl = new QPushButton(QStringLiteral("Cancel"), this);
    butOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butOK);
    buttons->addWidget(butCxl);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(legend);
    all->addLayout(buttons);
    connect(butOK, &QPushButton::clicked, this, &frmSettings::Ok);
    connect(butCxl, &QPushButton::clicked, this, &QDialog::reject);
    resize(300, 380);
}

void frmSettings::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const QRect m = main_.frameGeometry();
    // Done at each show, when the dialog's size is known. With the main window at x 100 and 420
    // wide, a dialog 300 wide goes to 100 + 210 - 150 = 160.
    move(m.x() + m.width() / 2 - width() / 2, m.y() + m.height() / 2 - height() / 2);
}

bool frmSettings::eventFilter(QObject* o, QEvent* e) {
    // The selection waits for the next turn of the event loop, because the mouse press that brings
    // the focus would set the cursor afterwards and clear it. The edit is the timer's context, so
    // nothing runs if it is destroyed first. The event itself still goes on to the field.
    if (e->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(o); edit && !edit->text().isEmpty())
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    return QDialog::eventFilter(o, e);
}

void frmSettings::Ok() {
    int first = 0, last = 0;
    // first and last are used only once the check has passed. After a refusal the focus goes to
    // the first row, whichever of the two was refused.
    if (const auto refused = CheckRowTexts(tbStart->text().toStdString(), tbEnd->text().toStdString(), &first, &last)) {
        XMessageBox(this, *refused, "", MB_OK);
        tbStart->setFocus();
        return;
    }
    // Starts from a copy of the pump's settings, so those the dialog does not show keep their
    // values.
    ShcSettings s = main_.Pump().Settings();
    s.sheet = tbSheet->text().toStdString();
    s.firstRow = first;
    s.lastRow = last;
    // Must come before the save, which writes the settings the pump holds; the other way round the
    // file would get the old ones.
    main_.Pump().ApplySettings(s);
    main_.SaveSettings();
    main_.Refresh();
    accept();
}

} // namespace tvl::sheetcast
