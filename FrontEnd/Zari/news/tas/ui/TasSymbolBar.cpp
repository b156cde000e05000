// The symbol bar's controls, its colours, its keys and the date box that switches history mode.
#include "FrontEnd/Zari/news/tas/ui/TasSymbolBar.h"

#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"
#include "FrontEnd/Zari/news/tas/ui/TasGridView.h"
#include "FrontEnd/Zari/news/tas/ui/TasShell.h"
#include "gui/controls/EditCombos.h"
#include "gui/format/ResText.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace tvl::tas {

namespace {
// Builds the bar's controls and turns clicks, keys and right-button drags into calls on the frame
// and its view. Commands and symbol changes go to the frame, which reads the boxes back through
// the accessors. The box colour follows from comparing the typed text with the frame's shown
// symbol, so it is recomputed on each text change and after Enter. Multi-symbol mode swaps the
// date controls for the list buttons and makes Enter add a symbol rather than change it.
constexpr std::uint32_t kDarkBox = 0x181818;      // RGB 24, 24, 24
constexpr std::uint32_t kHighlightBox = 0xC67200; // RGB 0, 114, 198

// Red sits in the low byte, so 0xC67200 splits into red 0x00, green 0x72 and blue 0xC6 and gives
// "#0072c6".
QString ColourName(std::uint32_t c)
{
    return QColor(static_cast<int>(c & 255), static_cast<int>((c >> 8) & 255), static_cast<int>((c >> 16) & 255)).name();
}
} // namespace

CTasSymbolBar::CTasSymbolBar(CTasFrame& frame, QWidget* parent) : QWidget(parent), m_Frame(frame)
{
    SetCtrlId(this, kBarId);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    m_pSymbol = new CSymbolCombo(this);
    SetCtrlId(m_pSymbol, kSymbolBox);
    m_pSymbol->setMinimumWidth(90);
    m_pSymbol->setInsertPolicy(QComboBox::NoInsert);
    m_pDateCheck = new QCheckBox(this);
    SetCtrlId(m_pDateCheck, kDateCheck);
    m_pDate = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    SetCtrlId(m_pDate, kDateBox);
    const std::string format = LoadResString(6042);
    if (!format.empty())
        m_pDate->setDisplayFormat(QString::fromStdString(format));
    // The buttons' texts from the language tables: Add is the plain add action's text (the
    // list editors' 1090 reads "Add..."), Remove and Clear sit under their control ids.
    const auto text = [](int id, const char* english) { return QString::fromStdString(GuiResText(id, english)); };
    m_pAdd = new QPushButton(text(kAddText, "Add"), this);
    m_pRemove = new QPushButton(text(kRemove, "Remove"), this);
    m_pClear = new QPushButton(text(kClear, "Clear"), this);
    SetCtrlId(m_pAdd, kAdd);
    SetCtrlId(m_pRemove, kRemove);
    SetCtrlId(m_pClear, kClear);
    row->addWidget(m_pSymbol, 1);
    row->addWidget(m_pDateCheck);
    row->addWidget(m_pDate);
    row->addWidget(m_pAdd);
    row->addWidget(m_pRemove);
    row->addWidget(m_pClear);
    // Needs both date controls to exist, and leaves the date box disabled to match the unticked
    // check box.
    SetNoDate();
    connect(m_pAdd, &QPushButton::clicked, this, [this] { m_Frame.RunCommand(CTasFrame::ID_ADD); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { m_Frame.RunCommand(CTasFrame::ID_REMOVE); });
    connect(m_pClear, &QPushButton::clicked, this, [this] { m_Frame.RunCommand(CTasFrame::ID_CLEAR); });
    // Qt emits toggled for changes made by code as well as by the user, which is why SetNoDate
    // blocks the signal.
    connect(m_pDateCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_pDate->setEnabled(on);
        OnTimeChange();
    });
    // A drop-down entry chosen changes the symbol at once.
    connect(m_pSymbol, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        // With a symbol list, choosing an entry only fills the box; the symbol is added by the Add
        // button or Enter.
        if (index >= 0 && !m_Frame.View()->Model().Settings.MultiSymbol)
            m_Frame.ChangeSymbol(m_pSymbol->itemText(index).toStdString(), true, false);
    });
    // Key presses may arrive at the combo box or at its inner line edit, so both are watched and
    // eventFilter treats them alike.
    m_pSymbol->lineEdit()->installEventFilter(this);
    m_pSymbol->installEventFilter(this);
    m_pDate->installEventFilter(this);
    connect(m_pSymbol->lineEdit(), &QLineEdit::textChanged, this, [this] { UpdateBoxColor(); });
    UpdateBoxColor();
}

bool CTasSymbolBar::HasDate() const { return m_pDateCheck->isChecked(); }

// Hours run from 00 to 23 with leading zeros, so five past nine and seven seconds gives "090507".
std::string CTasSymbolBar::TimeText() const { return m_pDate->time().toString("HHmmss").toStdString(); }

// Unticks without telling the frame. The blocked toggled handler would also have disabled the date
// box, so that is done here by hand.
void CTasSymbolBar::SetNoDate()
{
    const QSignalBlocker block(m_pDateCheck);
    m_pDateCheck->setChecked(false);
    m_pDate->setEnabled(false);
}

// Call after the mode or the connection state changes. A frame without a view counts as
// single-symbol mode.
void CTasSymbolBar::UpdateControls()
{
    const bool list = m_Frame.View() && m_Frame.View()->Model().Settings.MultiSymbol;
    m_pAdd->setVisible(list);
    m_pRemove->setVisible(list);
    m_pClear->setVisible(list);
    const bool dates = m_Frame.Shell().Connected() && !list;
    m_pDate->setVisible(dates);
    m_pDateCheck->setVisible(dates);
    // A hidden check box left ticked would still make HasDate report a date.
    if (!dates)
        SetNoDate();
}

void CTasSymbolBar::UpdateBoxColor()
{
    const bool list = m_Frame.View() && m_Frame.View()->Model().Settings.MultiSymbol;
    // The comparison is exact, so a difference in letter case alone also highlights the box. A
    // symbol list has no single shown symbol to compare with, so it stays dark.
    const bool same = list || m_pSymbol->currentText().toStdString() == m_Frame.ShownSymbol();
    const std::uint32_t colour = same ? kDarkBox : kHighlightBox;
    // Avoids resetting the style sheet on each keystroke. The colour member already starts as the
    // dark value, so the empty style sheet test is what lets the first call through.
    if (colour == m_nBoxColor && !m_pSymbol->styleSheet().isEmpty())
        return;
    m_nBoxColor = colour;
    m_pSymbol->setStyleSheet(QString("QComboBox, QLineEdit { background-color: %1; color: white; }").arg(ColourName(colour)));
}

void CTasSymbolBar::OnTimeChange() { m_Frame.OnDateBoxChanged(); }

bool CTasSymbolBar::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool list = m_Frame.View()->Model().Settings.MultiSymbol;
        if (watched == m_pSymbol->lineEdit() || watched == m_pSymbol) {
            // A held Enter key acts once; its repeats are left to the control.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat()) {
                m_pSymbol->hidePopup();
                if (list)
                    m_Frame.AddListSymbol();
                else
                    m_Frame.ChangeSymbol("", true, false);
                // The shown symbol may have changed while the text did not, in which case
                // textChanged does not fire.
                UpdateBoxColor();
                return true;
            }
            if (k->key() == Qt::Key_Backspace) {
                // Backspace anywhere empties the box: a new symbol is typed from the start.
                m_pSymbol->setCurrentText(QString());
                m_pSymbol->lineEdit()->clear();
                UpdateBoxColor();
                // Returning true keeps the control from handling the key as well.
                return true;
            }
        } else if (watched == m_pDate && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !list) {
            m_Frame.ChangeSymbol("", true, false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// A right-button press starts a window drag that the move and release handlers continue and end
// through the view.
void CTasSymbolBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        m_Frame.View()->BeginWindowDrag(e->globalPosition().toPoint(), true);
    QWidget::mousePressEvent(e);
}

void CTasSymbolBar::mouseMoveEvent(QMouseEvent* e)
{
    // A move event carries no single button in button(), so each move is passed on and the view
    // has to know whether a drag is running.
    m_Frame.View()->DragMove(e->globalPosition().toPoint());
    QWidget::mouseMoveEvent(e);
}

void CTasSymbolBar::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        m_Frame.View()->EndWindowDrag(e->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(e);
}

} // namespace tvl::tas
