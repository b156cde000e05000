// The Level 2 window's Level 1 bar (symbol box and the symbol's figures), best-bid-offer bar and
// status bar (position, last message, listing exchange and restriction marks).
#pragma once
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "FrontEnd/Zari/level2/model/L2Status.h"

class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class CFigureStrip;
class CLabelFields;

namespace tvl::level2 {

class IL2BookHost;

// Sets a label's text and colours (0x00BBGGRR).
void SetLabel(QLabel* label, const std::string& text, std::uint32_t back, std::uint32_t textColor);

class CLevelOneDlgBar : public QWidget {
    Q_OBJECT
public:
    enum : int { kSymbolBox = 1008, kLast = 1656, kArrow = 1655, kChange = 1686, kPercent = 1687, kVolume = 1649,
                 kHigh = 1124, kLow = 1123, kOpen = 1688, kClose = 1689 };
    explicit CLevelOneDlgBar(QWidget* parent = nullptr);
    QComboBox* SymbolBox() const { return symbol_; }
    std::string SymbolText() const;
    void SetSymbolText(const std::string& text);
    void Reset();
    // The figures of a level-1 quote; tick is the last trade's mark.
    void SetFigures(double last, double change, double high, double low, double open, long long volume, char tick,
                    int decimals);
    // The arrow and the tick colours; true when the mark changed.
    bool UpdateTick(char tick);
    char ShownTick() const { return tick_; }
    // The symbol box's colours: editing colours while its text differs from the window's symbol.
    void UpdateSymbolColours(const std::string& viewSymbol);
    // The figures' row (its cells by the ids above) and what a figure shows.
    CFigureStrip* Figures() const { return figures_; }
    QString Text(int id) const;
    std::uint32_t Back(int id) const;
    std::uint32_t Fore(int id) const;

    // The resource texts the bar's tool tips show (the symbol box's is set at once).
    void SetTipTexts(std::function<std::string(int)> text);

    // Whether the window is in quick order-entry mode (the box's own keys are off then).
    std::function<bool()> quickMode = [] { return false; };
    // Keys typed in the symbol box that the window takes first (Tab into the order bar, the
    // transmit keys); true when taken.
    std::function<bool(const QKeyEvent&)> symbolKey = [](const QKeyEvent&) { return false; };
    // Starts the drag of the box's symbol, in the symbol list's text form (a drag's own loop by
    // default).
    std::function<void(const QString& payload)> startDrag;

signals:
    void symbolEntered(const QString& symbol);
    // The symbol box lost the focus to anything but its own list or completions.
    void symbolLeft();

protected:
    // Backspace in the symbol box empties it; symbolKey has the box's keys first; the box's focus
    // loss is told.
    bool eventFilter(QObject* watched, QEvent* e) override;
    // A tool-tip request over a figure shows that figure's tip.
    bool event(QEvent* e) override;

private:
    QComboBox* symbol_ = nullptr;
    CFigureStrip* figures_ = nullptr;
    char tick_ = 0;
    std::function<std::string(int)> tipText_;
    bool dragArmed_ = false;  // a left press in the box, not yet moved far enough to drag
    QPoint dragFrom_;
};

class CBboDlgBar : public QWidget {
    Q_OBJECT
public:
    enum : int { kBidPrice = 1024, kBidSize = 1502, kLastPrice = 1499, kAskPrice = 1025, kAskSize = 1500 };
    explicit CBboDlgBar(QWidget* parent = nullptr);
    void Reset();
    // hilite: the five "BboHilite" flags (ask size, ask price, last price, bid price, bid size).
    // opened: the symbol has an opening price; a highlighted last price before it shows in yellow.
    void SetQuote(const std::string& bid, const std::string& bidSize, const std::string& last, const std::string& ask,
                  const std::string& askSize, char bidTick, char lastTick, char askTick,
                  const std::array<bool, 5>& hilite, bool opened = true);
    // The figures whose flag went off take the default colours at once, not at the next quote.
    void ResetHighlights(const std::array<bool, 5>& hilite);
    void SetBidSizeChange(int change, bool hilite);
    void SetAskSizeChange(int change, bool hilite);
    int BidSizeChange() const { return bidChange_; }
    // The figures' row (its cells by the ids above) and what a figure shows.
    CFigureStrip* Figures() const { return figures_; }
    QString Text(int id) const;
    std::uint32_t Back(int id) const;
    std::uint32_t Fore(int id) const;

    // The resource texts the bar's tool tips show.
    void SetTipTexts(std::function<std::string(int)> text) { tipText_ = std::move(text); }

signals:
    // A left press on one of the figures.
    void figurePressed(int id);

protected:
    // A tool-tip request over a figure shows that figure's tip.
    bool event(QEvent* e) override;

private:
    CFigureStrip* figures_ = nullptr;
    int bidChange_ = 0, askChange_ = 0;
    std::function<std::string(int)> tipText_;
};

// The status bar: its seven fields painted by the bar itself, each as a padded label of its text
// and colours would show it, laid out by a row as such labels were.
class CL2StatusDlgBar : public QWidget {
    Q_OBJECT
public:
    enum : int { kPosition = 1181, kMessage = 1264, kListing = 1099, kNewMessage = 1265, kEtb = 1004, kSsr = 1005,
                 kTpp = 1006 };
    CL2StatusDlgBar(const IL2BookHost& texts, QWidget* parent = nullptr);
    ~CL2StatusDlgBar() override;
    void Reset();
    void UpdatePosition(long long quantity);
    void SetMessage(const std::string& text, std::uint32_t color);
    void SetListing(const std::string& text);
    void UpdateEtb(bool etb);
    void UpdateSsr(bool ssr);
    void UpdateTickPilot(bool tpp);
    // The new-message indicator; changed only when its icon changes.
    void UpdateNewMessage(bool newMessage);
    // What a field shows (by the ids above) and its place in the bar; the id of the field at pos,
    // 0 between fields.
    const CL2StatusFields& Fields() const { return fields_; }
    QString Text(int id) const;
    std::uint32_t Back(int id) const;
    std::uint32_t Fore(int id) const;
    QRect FieldRect(int id) const;
    int FieldAt(const QPoint& pos) const;

signals:
    // A left click on the position display; a double click on the new-message indicator.
    void positionClicked();
    void newMessageOpened();

protected:
    // A tool-tip request over a field shows that field's tip.
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    static int IndexOf(int id);
    void SetField(int id, const std::string& text, std::uint32_t back, std::uint32_t fore);

    const IL2BookHost& texts_;
    CL2StatusFields fields_;
    std::unique_ptr<CLabelFields> shown_;  // the fields as drawn, placed by the row
    QHBoxLayout* lay_ = nullptr;
    int icon_ = 0;
};

} // namespace tvl::level2
