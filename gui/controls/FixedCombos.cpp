// Key selection of the fixed-list combos and the destination type-ahead.
#include "gui/controls/FixedCombos.h"

#include "gui/controls/Notify.h"
#include "gui/skin/Skin.h"

#include "platform/core/Clock.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
// Turns typed characters into selections in lists that the user cannot edit. A key-table combo
// maps one character to a table entry, finds that entry's text in the list, selects it and
// notifies; the destination combo collects characters into a prefix instead. Keys that give no
// printable character go on to the base class, which keeps arrows and shortcuts working. Each Fill
// rebuilds its list and leaves nothing selected.
int TypedChar(QKeyEvent* e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    const QString t = e->text();
    return t.size() == 1 && t[0].unicode() >= 0x20 && t[0].unicode() != 0x7F ? t[0].unicode() : 0;
}

// Adds the half-open range from..to, so 0 and 3 add items 0, 1 and 2.
void AddAll(QComboBox* c, const TvlItemText* items, int from, int to)
{
    for (int i = from; i < to; ++i)
        c->addItem(TvlItemString(items[i]));
}

} // namespace

// Only the pointer to the keys is kept, so the table must outlive the combo and hold at least
// count entries.
CKeyTableCombo::CKeyTableCombo(const TvlItemText* keys, int count, bool missSelectsFirst, QWidget* parent)
    : CBaseCombo(parent), m_keys(keys), m_count(count), m_missSelectsFirst(missSelectsFirst)
{
}

void CKeyTableCombo::keyPressEvent(QKeyEvent* e)
{
    const int ch = TypedChar(e);
    if (ch == 0) {
        CBaseCombo::keyPressEvent(e);
        return;
    }
    // Accepted before the checks below, so a character that selects nothing is still used up and
    // reaches neither the base class nor the parent.
    e->accept();
    if (IsDroppedDown())
        return;
    const TvlItemText* k = TvlFindKey(m_keys, m_count, ch);
    // A character without a key ends here unless m_missSelectsFirst is set; then the search goes
    // on without a key.
    if (!k && !m_missSelectsFirst)
        return;
    const int idx = FindPrefix(k ? TvlItemString(*k) : QString());
    if (idx < 0)
        return;
    // Selected before notifying, so that a listener reading the combo sees the new entry.
    setCurrentIndex(idx);
    NotifySelectionByKey();
}

CBuySellCombo::CBuySellCombo(QWidget* parent) : CKeyTableCombo(TvlKeys::BuySell, 7, true, parent)
{
    // A view does not own its delegate; the combo as parent deletes it.
    setItemDelegate(new CBuySellDelegate(this));
}

// The short list holds the first 3 table entries, the extended one all 7. Key lookup covers all 7
// in both cases, so a key may name a text the list lacks.
void CBuySellCombo::Fill(bool extended)
{
    clear();
    AddAll(this, TvlKeys::BuySell, 0, extended ? 7 : 3);
    setCurrentIndex(-1);
}

CBotSoldCombo::CBotSoldCombo(QWidget* parent) : CKeyTableCombo(TvlKeys::BotSold, 7, true, parent) {}

void CBotSoldCombo::Fill(bool extended)
{
    clear();
    AddAll(this, TvlKeys::BotSold, 0, extended ? 7 : 3);
    setCurrentIndex(-1);
}

CTifCombo::CTifCombo(QWidget* parent) : CKeyTableCombo(TvlKeys::Tif, 9, false, parent) {}

void CTifCombo::Fill()
{
    clear();
    for (const char* t : {"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"})
        addItem(QString::fromLatin1(t));
    setCurrentIndex(-1);
}

CTypeCombo::CTypeCombo(QWidget* parent) : CKeyTableCombo(TvlKeys::Type, 7, true, parent) {}

// second wins over fourth, and either one replaces the whole list; first and third count only when
// both are off. With first and third set, the list is STP, STP LMT, S-STP, S-STP LMT, T-STP, CLO,
// NONE.
void CTypeCombo::Fill(bool first, bool second, bool third, bool fourth)
{
    static const TvlItemText kStp{0, 2823, "STP"}, kStpLmt{0, 2712, "STP LMT"}, kSStp{0, 2824, "S-STP"},
        kSStpLmt{0, 2713, "S-STP LMT"}, kTStp{0, 2714, "T-STP"}, kClo{0, 3064, "CLO"}, kNone{0, 2681, "NONE"};
    clear();
    auto add = [this](const TvlItemText& i) { addItem(TvlItemString(i)); };
    if (second) {
        add(kSStp);
        add(kSStpLmt);
    } else if (fourth) {
        add(kTStp);
    } else {
        add(kStp);
        add(kStpLmt);
        if (first) {
            add(kSStp);
            add(kSStpLmt);
        }
        if (third)
            add(kTStp);
        add(kClo);
        add(kNone);
    }
    setCurrentIndex(-1);
}

void CCurrencyCombo::Fill()
{
    clear();
    for (const char* c : {"", "USD", "CAD", "GBP", "GBX", "EUR", "CHF", "SEK", "DKK", "BRL", "JPY", "HKD", "CNY"})
        addItem(QString::fromLatin1(c));
    setCurrentIndex(-1);
}

// --- destinations

CDestCombo::CDestCombo(QWidget* parent) : CBaseCombo(parent) {}

void CDestCombo::Fill(const std::vector<std::string>& dests, const std::vector<std::string>& bullets, bool multi)
{
    clear();
    for (const auto& d : dests) {
        // An empty name ends the destinations, while among the bullets it is only skipped: "A",
        // "", "B" adds A alone here, but A and B below.
        if (d.empty())
            break;
        addItem(QString::fromStdString(d));
    }
    for (const auto& b : bullets)
        if (!b.empty())
            addItem(QString::fromStdString(b));
    if (multi)
        addItem(QStringLiteral("[MULTI]"));
    setCurrentIndex(-1);
}

void CDestCombo::keyPressEvent(QKeyEvent* e)
{
    const int ch = TypedChar(e);
    if (ch == 0) {
        CBaseCombo::keyPressEvent(e);
        return;
    }
    e->accept();
    const std::int64_t now = tvl::CurrentClock().MonotonicMs();
    // The pause is measured from the previous key, not the first: N at 0 ms and S at 800 search
    // for "NS", and a key at 1900 starts afresh. The monotonic clock keeps changes of the system
    // time out of this.
    if (now - m_nLastKey <= 1000)
        m_strTyped += QChar(ch);
    else
        m_strTyped = QChar(ch);
    m_nLastKey = now;
    m_strTyped = m_strTyped.toUpper();
    const int idx = findText(m_strTyped, Qt::MatchStartsWith);
    // Without a match the selection stays, but the typed text is kept and the next quick key
    // extends it.
    if (idx >= 0)
        setCurrentIndex(idx);
}

// --- side list drawing

void CBuySellDelegate::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    // The view uses one painter for its rows, so the pen must not carry over to the next.
    p->save();
    const bool selected = opt.state & QStyle::State_Selected;
    const QColor bg = selected ? ColorRefToQColor(SkinPalette::Selection) : opt.palette.color(QPalette::Base);
    p->fillRect(opt.rect, bg);
    p->setPen(selected ? QColor(255, 255, 255) : opt.palette.color(QPalette::Text));
    p->drawText(opt.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                index.data().toString());
    p->restore();
}

QSize CBuySellDelegate::sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    QString t = index.data().toString();
    // An entry without text is measured as BUY, so its row does not collapse.
    if (t.isEmpty())
        t = QStringLiteral("BUY");
    const QSize s = opt.fontMetrics.size(Qt::TextSingleLine, t);
    // The 4 pixels match the text inset of 2 on the left and leave 2 on the right. Rows are 3
    // pixels tighter than the font's line: 16 becomes 13, and never less than 0.
    return QSize(s.width() + 4, std::max(0, s.height() - 3));
}
