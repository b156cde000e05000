// The ladder's status bar.
// The line shows only texts that name the window's symbol.
#include "FrontEnd/Zari/ladder/ui/DomeStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "FrontEnd/Zari/ladder/model/DomeCellRules.h"
#include "gui/skin/Skin.h"
#include "msg/log/LogMsgs.h"
#include "platform/ui/CtrlId.h"

namespace tvl::ladder {
namespace {
// Shows a status text and a mail mark, each a label coloured through its palette. Log, order and
// trade messages are turned into an optional status line by shared rules, and Show() passes on
// only those that have one, so the last text stays until another replaces it. colour_ and
// mailState_ remember what is shown.
QColor Qc(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
void Paint(QLabel* l, std::uint32_t back, std::uint32_t text) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qc(back));
    p.setColor(QPalette::WindowText, Qc(text));
    l->setPalette(p);
}
} // namespace

CDomeStatusBar::CDomeStatusBar(QWidget* parent) : QWidget(parent) {
    SetCtrlId(this, 313);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 1, 2, 1);
    line_ = new QLabel(this);
    mail_ = new QLabel(this);
    SetCtrlId(line_, 1264);
    SetCtrlId(mail_, 1265);
    // Without this a child label leaves its ground unpainted, and the Window colour set by Paint()
    // would not show.
    line_->setAutoFillBackground(true);
    mail_->setAutoFillBackground(true);
    mail_->setFixedWidth(18);
    mail_->setAlignment(Qt::AlignCenter);
    lay->addWidget(line_, 1);
    lay->addWidget(mail_);
    colour_ = GetSkinColor(kColorWindowText);
    Paint(line_, 0x2D2D2D, colour_);
    UpdateMailIndicator(false);
}

// mailState_ starts at -1, so the constructor's call with false still paints the empty mark; later
// calls with an unchanged state do nothing.
void CDomeStatusBar::UpdateMailIndicator(bool newMail) {
    const int state = newMail ? 1 : 0;
    if (state == mailState_)
        return;
    mailState_ = state;
    if (newMail) {
        // Red sits in the low byte: 0xC67200 gives red 0x00, green 0x72 and blue 0xC6, a blue
        // ground under a white letter.
        Paint(mail_, 0xC67200, 0xFFFFFF);
        mail_->setText(QStringLiteral("M"));
    } else {
        Paint(mail_, 0x2D2D2D, 0xE6E6E6);
        mail_->clear();
    }
}

void CDomeStatusBar::SetLine(const std::string& text, std::uint32_t colour) {
    colour_ = colour;
    line_->setText(QString::fromStdString(text));
    Paint(line_, 0x2D2D2D, colour);
}

// Unlike the order and trade updates, the symbol is not compared here; it goes into
// LogStatusLine(), which decides whether there is a line.
void CDomeStatusBar::ShowLogMsg(const CLogMsg& log, const std::string& symbol) {
    Show(tvl::core::LogStatusLine(symbol, log.LogMsg, log.SubType, (log.Flags & 0x1) != 0,
                                  GetSkinColor(kColorWindowText)));
}

void CDomeStatusBar::Show(const std::optional<tvl::core::StatusLine>& line) {
    if (line)
        SetLine(line->text, line->colour);
}

void CDomeStatusBar::ShowOrderUpdate(const std::string& sym, const std::string& text, char subType,
                                     const std::string& symbol) {
    if (sym == symbol)
        Show(tvl::core::OrderStatusLine(text, subType, GetSkinColor(kColorWindowText)));
}

void CDomeStatusBar::ShowTradeUpdate(const std::string& sym, const std::string& text, char subType, char side,
                                     const std::string& symbol) {
    if (sym == symbol)
        Show(tvl::core::TradeStatusLine(text, subType, subType, side, kDomeTradeColours,
                                        GetSkinColor(kColorWindowText)));
}

QString CDomeStatusBar::MessageText() const { return line_->text(); }
QString CDomeStatusBar::MailText() const { return mail_->text(); }
QWidget* CDomeStatusBar::MailMark() const { return mail_; }

// The event position and the label's geometry are both relative to this widget, so they compare
// directly.
void CDomeStatusBar::mouseDoubleClickEvent(QMouseEvent* e) {
    if (mail_->geometry().contains(e->pos()))
        emit mailRequested();
    QWidget::mouseDoubleClickEvent(e);
}

} // namespace tvl::ladder
