// A quote panel of the options window, painted by the view itself: the underlying's or the series'
// ten fields in two rows, each in its highlight colours.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOePanel.h"

#include <QWidget>

namespace tvl::optoe {

class COptionsOeQuotePanel : public QWidget {
    Q_OBJECT
public:
    COptionsOeQuotePanel(int ctrlId, const COptionsOePanel& panel, QWidget* parent);
    void SetTitle(const std::string& title);
    const std::string& Title() const { return m_strTitle; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const COptionsOePanel& m_Panel;
    std::string m_strTitle;
};

} // namespace tvl::optoe
