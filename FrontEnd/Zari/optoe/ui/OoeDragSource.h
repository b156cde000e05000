// Drags the option out of the options window: a left press in the underlying box's edit area that
// moves past the drag distance offers the option and its underlying as the symbol payload.
#pragma once
#include <QObject>
#include <QPoint>

#include <functional>
#include <string>

class QWidget;

namespace tvl::optoe {

class COoeDragSource final : public QObject {
public:
    // `payload` gives the text to offer, empty while there is nothing to drag.
    COoeDragSource(QWidget* area, std::function<std::string()> payload);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* m_pArea;
    std::function<std::string()> m_Payload;
    QPoint m_Press;
    bool m_bPressed = false;
};

} // namespace tvl::optoe
