// One-line texts measured and drawn from shared layouts, each measure kept by everything the
// label's size rule reads.
#include "gui/controls/LineLabel.h"

#include <QEvent>
#include <QHash>
#include <QMovie>
#include <QPainter>
#include <QPicture>
#include <QStyle>
#include <QTextLayout>
#include <cmath>

void CLineLabel::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        fontKey_.clear();
        line_.reset();
    }
    QLabel::changeEvent(e);
}

bool CLineLabel::event(QEvent* e) {
    if (e->type() == QEvent::ScreenChangeInternal) {
        fontKey_.clear();  // the font's metrics and the text's layout on the new screen are made again
        line_.reset();
    }
    return QLabel::event(e);
}

// The text's place as the label's own drawing finds it: the contents less the margin, less the
// indent on the sides the text stands against; the line placed in it as the painter places one.
void CLineLabel::DrawText(QPainter& p, const QString& shown, const QColor& pen) const {
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int align = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (const int m = TextIndent(fontMetrics()); m > 0) {
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + m);
        if (align & Qt::AlignRight)
            r.setRight(r.right() - m);
        if (align & Qt::AlignTop)
            r.setTop(r.top() + m);
        if (align & Qt::AlignBottom)
            r.setBottom(r.bottom() - m);
    }
    p.setPen(pen);
    if (const CTextLine* line = LaidOut(shown)) {
        DrawTextLineIn(p, r, align, *line);
        return;
    }
    p.drawText(r, align | (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft),
               shown);
}

// The label's kept layout of a one-line text, laid out again when its text, font or direction
// changed; none for a text the painter would change before laying it out (a carriage return, a
// length variant) or one with a space at its start, which the painter's right alignment measures apart.
const CTextLine* CLineLabel::LaidOut(const QString& shown) const {
    if (!DrawsAsOneSharedLine(shown))
        return nullptr;
    const QFont& f = font();
    const Qt::LayoutDirection direction = layoutDirection();
    if (!line_ || !line_->Fits(shown, f, logicalDpiY(), direction))
        line_ = SharedTextLine(shown, f, const_cast<CLineLabel*>(this), direction);
    return line_.get();
}

// A plain text on one line that the label shows as it is: no rich text, tab, line break, wrap or
// picture, each of which the label's own drawing and measure handle.
bool CLineLabel::OneLinePlainText(const QString& shown) const {
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !shown.contains(u'<'));
    return plain && !shown.contains(u'\t') && !shown.contains(u'\n') && !wordWrap() && !ShowsAPicture(shown);
}

// Whether the label shows a pixmap, movie or picture. Setting a text takes any of them away and
// setting one takes the text away, so a label with a text shows none (each read copies it).
bool CLineLabel::ShowsAPicture(const QString& shown) const {
    return shown.isEmpty() && (!pixmap().isNull() || movie() != nullptr || !picture().isNull());
}

// The indent the label's rule gives its text: its own, or half an 'x' inside a frame when it has none.
int CLineLabel::TextIndent(const QFontMetrics& fm) const {
    const int m = indent();
    return m < 0 && frameWidth() != 0 ? fm.horizontalAdvance(u'x') / 2 - margin() : m;
}

// A new text's sizes (hint, least). A plain label's rule lays a text out three times, once for each
// of the widths it tries; a text on one line, neither wrapped nor indented nor with a mnemonic, has
// one size at every width, so it is laid out once (a framed label indents only a text standing
// against a side). Anything else is left to the label's own rule (none).
std::optional<std::pair<QSize, QSize>> CLineLabel::OneLineSizes(const QFontMetrics& fm) const {
    const QString shown = text();
    const int align = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    const bool indented = (indent() > 0 || (indent() < 0 && frameWidth() != 0)) &&
                          (align & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignTop | Qt::AlignBottom)) != 0;
    if (!OneLinePlainText(shown) || indented || (buddy() != nullptr && shown.contains(u'&')))
        return std::nullopt;
    const int extra = 2 * margin();
    const QMargins m = contentsMargins();
    // The label turns centring off before measuring: only the size is wanted.
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    QSize text;
    if (const CTextLine* line = LaidOut(shown); line != nullptr && (flags & Qt::AlignHorizontal_Mask & ~Qt::AlignLeft) == 0 &&
                                                (flags & Qt::AlignVertical_Mask & ~Qt::AlignTop) == 0) {
        // The painter's bounding rectangle of the line standing at the top left: its extent rounded up.
        text = QSize(int(std::ceil(line->width)), int(std::ceil(line->height)));
    } else {
        text = fm.boundingRect(0, 0, 2000 - extra - m.left() - m.right(), 2000, flags, shown).size();
    }
    const QSize size = (QSize(text.width() + extra, text.height() + extra) + QSize(m.left() + m.right(), m.top() + m.bottom()))
                           .expandedTo(minimumSize());
    return std::pair{size, size};
}

// The label's sizes (hint, least) by its text and look; cleared when it grows past a few thousand looks.
// What the label's own rule measures is not kept: that rule reads more than the look (an empty text
// measures apart from one set empty again), and the label keeps it itself until its text changes.
std::pair<QSize, QSize> CLineLabel::Measured() const {
    static QHash<LabelLook, std::pair<QSize, QSize>> kept;
    if (text().isEmpty())  // a picture or nothing: the label's own rule (a framed empty label keeps an indent)
        return {QLabel::sizeHint(), QLabel::minimumSizeHint()};
    ensurePolished();
    if (fontKey_.isEmpty()) {
        fontKey_ = font().key();
        fontHash_ = ::qHash(fontKey_);
        const QFontMetrics fm = fontMetrics();
        fontHeight_ = fm.height();
        fontAverage_ = fm.averageCharWidth();
    }
    const QMargins m = contentsMargins();
    const QSize least = minimumSize(), most = maximumSize();
    const QSizePolicy policy = sizePolicy();
    const LabelLook look{text(), fontKey_, fontHash_,
                         {m.left(), m.top(), m.right(), m.bottom(), margin(), indent(), int(alignment()), frameWidth(),
                          least.width(), least.height(), most.width(), most.height(), int(policy.horizontalPolicy()),
                          int(policy.verticalPolicy()), int(textFormat()), int(wordWrap()) | (buddy() != nullptr) << 1,
                          fontHeight_, fontAverage_, int(layoutDirection())}};
    if (last_ && last_->look == look)
        return last_->sizes;
    std::pair<QSize, QSize> sizes;
    if (const auto it = kept.constFind(look); it != kept.constEnd()) {
        sizes = *it;
    } else {
        const std::optional<std::pair<QSize, QSize>> measured = OneLineSizes(fontMetrics());
        if (!measured)
            return {QLabel::sizeHint(), QLabel::minimumSizeHint()};
        if (kept.size() >= 4096)
            kept.clear();
        sizes = *kept.insert(look, *measured);
    }
    last_ = LastMeasure{look, sizes};
    return sizes;
}
