// Combos with an owned typed edit.
#include "gui/controls/EditCombos.h"

#include "gui/controls/KeyTables.h"
#include "gui/controls/Notify.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QWheelEvent>

namespace {
// Each combo here creates its typed edit and hands it to AttachEdit, so the base class drives the
// list and the edit decides what can be typed. Characters come back through OnEditChar, where the
// text combos complete the entry and relay the character as a command, while the price combo picks
// a list entry by key. Symbol and trader combos also keep a most-recent-first history.
void AddItems(QComboBox* c, std::initializer_list<TvlItemText> items)
{
    for (const auto& i : items)
        c->addItem(TvlItemString(i));
}
} // namespace

CTvlCombo::CTvlCombo(QWidget* parent) : CBaseCombo(parent), m_edit(new CTvlEdit) { AttachEdit(m_edit); }

// --- account

CAcctCombo::CAcctCombo(QWidget* parent) : CBaseCombo(parent), m_edit(new CAcctEdit) { AttachEdit(m_edit); }

void CAcctCombo::Fill(const std::vector<std::string>& accounts)
{
    clear();
    int width = view()->minimumWidth();
    // Room for the scroll bar, so that it does not cover the end of the longest account: a text of
    // 90 pixels and a bar of 16 ask for 106.
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QFontMetrics fm(font());
    for (const auto& a : accounts) {
        const QString s = QString::fromStdString(a);
        addItem(s);
        width = std::max(width, fm.horizontalAdvance(s) + scroll);
    }
    view()->setMinimumWidth(width);
    // Qt makes the first item added to an empty combo current, so the selection is taken back
    // after filling.
    setCurrentIndex(-1);
}

void CAcctCombo::OnEditChar(int ch)
{
    // Completing after a backspace would put back what the user has just deleted; the command
    // still goes out.
    if (ch != CTvlEdit::kBackspace)
        AutoComplete();
    emit command(ch, TvlNotify::TypedChar);
}

// --- upper case

CUpperCombo::CUpperCombo(QWidget* parent) : CBaseCombo(parent), m_edit(new CUpperEdit) { AttachEdit(m_edit); }

void CUpperCombo::OnEditChar(int ch)
{
    if (ch != CTvlEdit::kBackspace)
        AutoComplete();
    emit command(ch, TvlNotify::TypedChar);
}

// --- symbol and trader, with history

namespace {
// Moves the current text to the top of the list, keeping one entry per text whatever its case.
// Text whose first character fails accept is left out. The list has no length limit here.
void AddToHistory(CBaseCombo* c, QLineEdit* e, bool (*accept)(QChar))
{
    const QString t = c->currentText();
    if (t.isEmpty() || !accept(t[0]))
        return;
    // Read before the list changes, because removing and selecting items can rewrite the edit's
    // text and lose the caret or selection restored at the end.
    const int a = e->hasSelectedText() ? static_cast<int>(e->selectionStart()) : e->cursorPosition();
    const int n = e->hasSelectedText() ? static_cast<int>(e->selectedText().size()) : 0;
    const int old = c->findText(t, Qt::MatchFixedString); // case-insensitive, as the history relies on
    if (old >= 0)
        c->removeItem(old);
    c->insertItem(0, t);
    c->setCurrentIndex(0);
    e->setText(t);
    if (n > 0)
        e->setSelection(a, n);
    else
        e->setCursorPosition(a);
}
} // namespace

CSymbolCombo::CSymbolCombo(QWidget* parent) : CBaseCombo(parent), m_edit(new CSymbolEdit) { AttachEdit(m_edit); }

void CSymbolCombo::OnEditChar(int ch)
{
    // Enter ends the entry, so it must not extend the text by a completion; it is relayed like
    // other characters.
    if (m_bAutoComplete && ch != CTvlEdit::kBackspace && ch != CTvlEdit::kEnter)
        AutoComplete();
    emit command(ch, TvlNotify::TypedChar);
}

void CSymbolCombo::AddStringToHistory()
{
    AddToHistory(this, m_edit, [](QChar c) { return !(c >= QLatin1Char('a') && c <= QLatin1Char('z')); });
}

CTraderCombo::CTraderCombo(QWidget* parent) : CBaseCombo(parent), m_edit(new CTraderEdit) { AttachEdit(m_edit); }

void CTraderCombo::OnEditChar(int ch)
{
    if (m_bAutoComplete && ch != CTvlEdit::kBackspace && ch != CTvlEdit::kEnter)
        AutoComplete();
    emit command(ch, TvlNotify::TypedChar);
}

void CTraderCombo::AddStringToHistory()
{
    AddToHistory(this, m_edit, [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
}

// --- quantity and number

CQtyCombo::CQtyCombo(QWidget* parent) : CBaseCombo(parent), m_edit(new CQtyEdit) { AttachEdit(m_edit); }

// The wheel steps the quantity in the edit instead of walking through the list, and accepting the
// event keeps a scrolling parent from moving too.
void CQtyCombo::wheelEvent(QWheelEvent* e)
{
    const int d = e->angleDelta().y();
    if (d != 0)
        m_edit->IncrementQty(d > 0 ? 1 : -1, 100, 100);
    e->accept();
}

CDoubleCombo::CDoubleCombo(QWidget* parent) : CBaseCombo(parent), m_edit(new CDoubleEdit) { AttachEdit(m_edit); }

// --- price

CPriceCombo::CPriceCombo(QWidget* parent) : CBaseCombo(parent), m_edit(new CPriceEdit)
{
    AttachEdit(m_edit);
    SetCtrlId(m_edit, 1001);
    // Listeners get the combo's own id, not the 1001 of the inner edit. Two sources feed the
    // relay: EnChange commands of the edit, and textEdited, which Qt emits for the user's edits
    // but not for setText.
    auto relay = [this] { emit command(GetCtrlId(this), TvlNotify::EnChange); };
    connect(m_edit, &CTvlEdit::command, this, [relay](int, int code) {
        if (code == TvlNotify::EnChange)
            relay();
    });
    connect(m_edit, &QLineEdit::textEdited, this, relay);
}

void CPriceCombo::Fill(bool /*first*/, bool names)
{
    clear();
    if (names)
        AddItems(this, {{0, 2702, "(Last)"}, {0, 2703, "(Bid)"}, {0, 2704, "(Ask)"}});
    AddItems(this, {{0, 2879, "MKT"}, {0, 3063, "MKT CLO"}, {0, 2880, "PEG"}});
    if (names)
        AddItems(this, {{0, 2705, "(YClo)"}, {0, 2706, "(OpB)"}, {0, 2707, "(OpA)"}});
    setCurrentIndex(-1);
    m_edit->clear();
}

// Picks an entry by key instead of relaying the character. Nothing happens while the list is open,
// for a character without a key, or when the key's text is not among the entries Fill added.
void CPriceCombo::OnEditChar(int ch)
{
    if (IsDroppedDown())
        return;
    const TvlItemText* k = TvlFindKey(TvlKeys::Price, 12, ch);
    if (!k)
        return;
    const int idx = FindPrefix(TvlItemString(*k));
    if (idx < 0)
        return;
    SelectAndShow(idx);
    NotifySelectionByKey();
}

void CPriceCombo::wheelEvent(QWheelEvent* e)
{
    const int d = e->angleDelta().y();
    if (d != 0)
        m_edit->IncrementPrice(d > 0 ? 1 : -1, true, false, true);
    e->accept();
}
