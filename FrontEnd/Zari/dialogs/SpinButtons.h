// A pair of up and down arrows beside a field, standing for a spin control: each press reports a
// delta of +1 or -1; the field decides what a step means.
#pragma once
#include <QWidget>

class QToolButton;

namespace tvl::dialogs {

class CSpinButtons : public QWidget {
    Q_OBJECT
public:
    CSpinButtons(QWidget* parent, int id);
    // What a press does (tests press through this too).
    void Press(int delta) { emit deltaPos(delta); }

signals:
    void deltaPos(int delta);

private:
    QToolButton* m_pUp;
    QToolButton* m_pDown;
};

} // namespace tvl::dialogs
