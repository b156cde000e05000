// The alert log dialog: its keys, its list, its loading and its menu.
#include "FrontEnd/Zari/alerts/ui/AlertLogDlg.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/records/AlertTexts.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogRows.h"
#include "FrontEnd/Zari/alerts/ui/AlertsQt.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

using namespace tvl::alerts;

namespace {
// Shows the logged firings of one alert in a modeless list, with a look read from and written to a
// settings section. A load passes the trigger log and the alert's id to the feed, and each timer
// tick then moves one batch into the rows until a batch comes back empty. Look holds the chosen
// colours and column layout, and ShowAlertState turns the colours into what is drawn, so a change
// to them shows after that call. Position, font and column widths are gathered back into Look when
// SaveSettings runs.
const QColor kOffText(128, 128, 128);
const QColor kOffBack(45, 45, 45);
} // namespace

// The id is copied beside the pointer, so loading, saving and editing work from the number alone;
// a null alert gives id 0.
CAlertLogDlg::CAlertLogDlg(CAlert* alert, int number, bool isNew, QWidget* frame, Services services)
    : QDialog(frame), m_pAlert(alert), m_nAlertId(alert ? alert->AlertId : 0),
      m_strSection(LogDialogSection(number)), m_bIsNew(isNew), m_S(std::move(services)),
      m_pList(new QTableView(this)), m_pRows(new CAlertLogRows(CAlertLogRows::DialogColumns(), this)) {
    // Qt deletes the dialog once a close is accepted, so it must live on the heap, and a plain
    // pointer kept elsewhere dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    SetCtrlId(this, 158);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pList);
    SetCtrlId(m_pList, 2306);
    m_pList->setModel(m_pRows);
    SetUpLogList(m_pList);
    resize(300, 160);

    Look.Load(m_strSection, m_S.SettingsFile);
    if (Look.Pos)
        setGeometry(Look.Pos->Left, Look.Pos->Top, Look.Pos->Right - Look.Pos->Left, Look.Pos->Bottom - Look.Pos->Top);
    // Runs after the size is set, because the offset is half the current size: at 300 by 160 the
    // corner goes 150 left of and 80 above the centre. It overrides a stored position but keeps
    // the stored size.
    if (Look.Centre) {
        const QRect area = frame ? frame->frameGeometry()
                                 : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                     : QRect(0, 0, 1024, 768));
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    m_Font = Look.Font ? ToQFont(*Look.Font) : m_S.ListFont;
    UpdateCaption();
    ApplyColumnLayout(m_pList, Look.Widths.data(), Look.Order.data(), AlertLogDlgLook::kColumns);
    ApplyFont();
    ShowAlertState();

    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        const std::pair<unsigned, const char*> items[] = {
            {ID_BACK_COLOUR, "&Background Colour..."}, {ID_TEXT_COLOUR, "&Text Colour..."}, {ID_FONT, "&Font..."},
            {0, nullptr}, {ID_SAVE_DEFAULT, "&Save as Default"}, {0, nullptr}, {ID_EDIT_ALERT, "&Edit Alert..."}};
        // Id 0 marks a separator, so no command may use it.
        for (const auto& [id, text] : items) {
            if (id == 0) {
                menu.addSeparator();
                continue;
            }
            QAction* a = menu.addAction(QString::fromUtf8(text));
            a->setProperty("ctrlId", id);
            // The init-capture copies the id: a structured binding can't be captured by plain name
            // before C++20, and a reference would outlive the loop variable.
            connect(a, &QAction::triggered, this, [this, id = id] { OnCommand(id); });
        }
        menu.exec(m_pList->viewport()->mapToGlobal(at));
    });
    connect(m_pList, &QTableView::doubleClicked, this, [this] { OnCommand(ID_EDIT_ALERT); });
    // A dialog that is not new starts empty and gets its logged rows from the pane's load.
    if (m_bIsNew)
        LoadLog();
}

CAlertLogDlg::~CAlertLogDlg() { m_bClosed = true; }

// Message "Gap" with symbol "XYZ" gives "Gap [XYZ]". Without an alert the caption stays as it was.
void CAlertLogDlg::UpdateCaption() {
    if (m_pAlert)
        setWindowTitle(QString::fromStdString(m_pAlert->Message + " [" + m_pAlert->Symbol + "]"));
}

// Row height follows the font, with 4 pixels to spare: a font 13 pixels high gives rows of 17.
void CAlertLogDlg::ApplyFont() {
    m_pList->setFont(m_Font);
    m_pList->horizontalHeader()->setFont(m_Font);
    m_pList->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_Font).height() + 4);
    m_pList->viewport()->update();
}

// A missing alert counts as on. The model colours the cells and the palette the empty area around
// them, so both must get the same pair or the list looks patched.
void CAlertLogDlg::ShowAlertState() {
    const bool on = m_pAlert == nullptr || m_pAlert->Active;
    const QColor back = on ? ToQColor(Look.Back) : kOffBack;
    const QColor text = on ? ToQColor(Look.Text) : kOffText;
    m_pRows->SetColours(back, text);
    QPalette p = m_pList->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, text);
    m_pList->setPalette(p);
    m_pList->viewport()->repaint();
}

int CAlertLogDlg::AddRow(CAlertLogRow row, bool bulk) {
    const int at = m_pRows->Insert(LogInsertIndex(bulk, NewAtBottom(), m_pRows->rowCount()), std::move(row));
    // Bulk rows do not scroll here; FeedRows scrolls once after the whole batch.
    if (!bulk && NewAtBottom())
        m_pList->scrollTo(m_pRows->index(at, 0));
    return at;
}

void CAlertLogDlg::LoadLog() {
    m_pRows->Clear();
    // Static, so both arms of the conditional are lvalues of one type and the log is passed on
    // without a copy.
    static const std::vector<std::string> kNone;
    m_Feed.Load(m_S.Triggers ? m_S.Triggers() : kNone, m_nAlertId);
    // A timer still running from an earlier load is reused; a second one would overwrite the id of
    // the first, which could then not be stopped.
    if (m_nTimer == 0)
        m_nTimer = startTimer(CAlertLogFeed::kTickMs);
}

void CAlertLogDlg::FeedRows() {
    std::vector<CAlertLogRow> batch = m_Feed.NextBatch(NewAtBottom());
    // The empty batch ends the load. Zeroing the id lets the next LoadLog start a timer again.
    if (batch.empty()) {
        if (m_nTimer != 0)
            killTimer(m_nTimer);
        m_nTimer = 0;
        return;
    }
    for (CAlertLogRow& row : batch)
        AddRow(std::move(row), true);
    if (NewAtBottom())
        ScrollToEnd();
    m_pList->viewport()->repaint();
}

void CAlertLogDlg::ClearRows() {
    // emptied for the pane's next load, which hands it its rows
    m_bIsNew = false;
    m_Feed.Drop();
    m_pRows->Clear();
}

void CAlertLogDlg::ScrollToEnd() { m_pList->scrollToBottom(); }

void CAlertLogDlg::SaveSettings() {
    const QRect r = geometry();
    // QRect::right() is left + width - 1, hence the + 1: left 10 and width 300 give right() 309,
    // stored as 310, from which the constructor gets 300 back.
    Look.Pos = ScreenRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    ReadColumnLayout(m_pList, Look.Widths.data(), Look.Order.data(), AlertLogDlgLook::kColumns);
    Look.Font = FromQFont(m_Font);
    Look.Save(m_strSection, m_S.SettingsFile, m_nAlertId);
}

bool CAlertLogDlg::OnCommand(unsigned id) {
    switch (id) {
    case ID_BACK_COLOUR:
    case ID_TEXT_COLOUR: {
        // Refers into Look, so the choice is stored in place; a cancelled dialog returns an
        // invalid colour and changes nothing. While the alert is off the list stays grey and the
        // new colour waits in Look.
        Colour& c = id == ID_BACK_COLOUR ? Look.Back : Look.Text;
        const QColor chosen = QColorDialog::getColor(ToQColor(c), this);
        if (chosen.isValid()) {
            c = FromQColor(chosen);
            ShowAlertState();
        }
        return true;
    }
    case ID_FONT: {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, m_Font, this);
        if (ok) {
            m_Font = chosen;
            ApplyFont();
        }
        return true;
    }
    case ID_SAVE_DEFAULT: {
        // SaveSettings writes to the section m_strSection names, so the name is swapped for one
        // call. It is put back before the message box, so a later save goes to the dialog's own
        // section.
        const std::string own = m_strSection;
        m_strSection = kLogDefaultsSection;
        SaveSettings();
        m_strSection = own;
        XMessageBox(this, AlertText(2678), AlertText(2623), MB_OK | MB_ICONINFORMATION);
        return true;
    }
    case ID_EDIT_ALERT:
        if (m_S.EditAlert)
            m_S.EditAlert(m_nAlertId);
        return true;
    default: return false;
    }
}

void CAlertLogDlg::closeEvent(QCloseEvent* e) {
    // With WA_DeleteOnClose the object outlives this event for a moment; the flag tells whoever
    // still holds it that it is closed.
    m_bClosed = true;
    e->accept();
}

void CAlertLogDlg::timerEvent(QTimerEvent* e) {
    if (e->timerId() == m_nTimer)
        FeedRows();
    else
        QDialog::timerEvent(e);
}

void CAlertLogDlg::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    ResizeLastColumn(m_pList);
}
