// CDomeStatusBar: the ladder window's status line (log, order and trade lines of its symbol) and
// its new-mail indicator.
#pragma once
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "FrontEnd/Zari/core/StatusLines.h"

class QLabel;
class CLogMsg;
class COrderUpdateMsg;

namespace tvl::ladder {

class CDomeStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit CDomeStatusBar(QWidget* parent = nullptr);
    void UpdateMailIndicator(bool newMail);
    void ShowLogMsg(const CLogMsg& log, const std::string& symbol);
    // Order and trade updates share the fields the line reads.
    void ShowOrderUpdate(const std::string& sym, const std::string& text, char subType, const std::string& symbol);
    void ShowTradeUpdate(const std::string& sym, const std::string& text, char subType, char side,
                         const std::string& symbol);
    QString MessageText() const;
    QString MailText() const;
    QWidget* MailMark() const;
    std::uint32_t MessageColour() const { return colour_; }

signals:
    void mailRequested();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void SetLine(const std::string& text, std::uint32_t colour);
    void Show(const std::optional<tvl::core::StatusLine>& line);
    QLabel* mail_ = nullptr;
    QLabel* line_ = nullptr;
    std::uint32_t colour_ = 0;
    int mailState_ = -1;
};

} // namespace tvl::ladder
