// A quote panel of the options window, painted by the view itself: the underlying's or the series'
// ten fields in two rows, each in its highlight colours.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOePanel.h"

#include <QString>
#include <QWidget>

#include <array>

namespace tvl::optoe {

class COptionsOeQuotePanel : public QWidget {
    Q_OBJECT
public:
    COptionsOeQuotePanel(int ctrlId, const COptionsOePanel& panel, QWidget* parent);
    void SetTitle(const std::string& title);
    const std::string& Title() const { return m_strTitle; }
    QSize sizeHint() const override;
    // The tip of each field (empty: none), shown while the cursor is over the field's value.
    void SetFieldTips(const std::array<QString, kPanelFields>& tips) { m_Tips = tips; }
    // The field under a point of the panel, -1 over the title or outside the fields.
    int FieldAt(const QPoint& at) const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    const COptionsOePanel& m_Panel;
    std::string m_strTitle;
    std::array<QString, kPanelFields> m_Tips{};
};

} // namespace tvl::optoe
