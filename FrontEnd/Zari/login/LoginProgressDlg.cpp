// The login progress dialog: time-stamped steps, the log button, and a close that only Escape
// (Cancel) can bring about.
#include "FrontEnd/Zari/login/LoginProgressDlg.h"

#include "FrontEnd/Zari/login/DialogParts.h"
#include "gui/format/DateFormat.h"
#include "platform/core/Paths.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "utility/convert/DateTimeText.h"
#include "utility/convert/WallClock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Lists the login's steps as they happen in a modeless window that deletes itself once closed.
// Cancel and Escape both reach reject(), which sets m_bCancelled; closeEvent refuses to close
// until that flag is set. The destructor then reads the same flag to decide whether to ask the
// owner to exit, and reports the destruction last. AddStep may be called at any time while the
// dialog lives.
const QColor kHighlightText(230, 230, 230), kNormalText(128, 128, 128), kListBackground(24, 28, 36);
}

CLoginProgressDlg::CLoginProgressDlg(QWidget* mainWnd, const std::string& heading, Hooks hooks)
    : QDialog(mainWnd), m_pSteps(new QListWidget(this)), m_Hooks(std::move(hooks))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // No close button: only Cancel ends the dialog.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromStdString(heading));
    auto* title = new QLabel(QString::fromStdString(heading), this);
    SetCtrlId(title, kIdcHeading);
    SetCtrlId(m_pSteps, kIdcSteps);
    m_pSteps->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A long step (why a connection failed) wraps, so the trader reads it whole without scrolling.
    m_pSteps->setWordWrap(true);
    m_pSteps->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = m_pSteps->palette();
    pal.setColor(QPalette::Base, kListBackground);
    m_pSteps->setPalette(pal);
    m_NormalFont = m_pSteps->font();
    m_BoldFont = m_NormalFont;
    m_BoldFont.setBold(true);

    auto* log = new QPushButton(tvl::login::ResText(tvl::login::kIdsShowLog), this);
    SetCtrlId(log, kIdcShowLog);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one;
    // keyPressEvent swallows the key only if no button takes it first.
    log->setAutoDefault(false);
    connect(log, &QPushButton::clicked, this, &CLoginProgressDlg::OnShowLog);
    auto* cancel = new QPushButton(tvl::login::ResText(tvl::login::kIdsCancel), this);
    SetCtrlId(cancel, IDCANCEL);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &CLoginProgressDlg::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(log);
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_pSteps, 1);
    layout->addLayout(buttons);
    resize(460, 300);
    CentreOnWorkArea();
}

// The exit hook runs only after a cancel, so deleting the dialog when the login succeeds does not
// end the program. Either hook may be empty, and calling an empty std::function would throw.
CLoginProgressDlg::~CLoginProgressDlg()
{
    if (m_bCancelled && m_Hooks.exit)
        m_Hooks.exit();
    if (m_Hooks.destroyed)
        m_Hooks.destroyed();
}

// Takes the screen of the active window, else the one under the cursor, else the primary one; with
// no screen the position is left alone. For a work area of 1920 by 1040 at the origin, a frame of
// 460 by 300 lands at 730, 370.
void CLoginProgressDlg::CentreOnWorkArea()
{
    QWidget* active = QApplication::activeWindow();
    QScreen* screen = active ? active->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void CLoginProgressDlg::AddStep(const std::string& text, bool highlight)
{
    // One clock reading feeds both the date and the time, so the two cannot fall on different
    // sides of midnight.
    const std::string stamp = ToDateTimeString(CTime(WallClockNow()));
    const std::string row = "[" + ToDateDisplayGui(stamp) + " " + ToTimeDisplayGui(stamp) + "]  " + text;
    auto* item = new QListWidgetItem(QString::fromStdString(row), m_pSteps);
    item->setForeground(highlight ? kHighlightText : kNormalText);
    item->setFont(highlight ? m_BoldFont : m_NormalFont);
    // Keeps the highlight flag with the row, where it can be read without comparing colours or
    // fonts.
    item->setData(Qt::UserRole, highlight);
    m_pSteps->scrollToItem(item);
    m_pSteps->update();
    // Paints now instead of waiting for the event loop, so the step is seen even if the caller
    // goes straight on with work that blocks.
    repaint();
}

void CLoginProgressDlg::reject()
{
    // Must come before close(), since closeEvent ignores the request while the flag is false.
    m_bCancelled = true;
    QDialog::reject();
    close();
}

void CLoginProgressDlg::OnShowLog()
{
    const std::string path = tvl::MapPath(".\\$TvlLog.txt");
    if (m_Hooks.openFile)
        m_Hooks.openFile(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void CLoginProgressDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // The base class turns Escape into a call of the virtual reject(), which makes it the same as
    // Cancel.
    QDialog::keyPressEvent(event);
}

void CLoginProgressDlg::closeEvent(QCloseEvent* event)
{
    if (!m_bCancelled) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
