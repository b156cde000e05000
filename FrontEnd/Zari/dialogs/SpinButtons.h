// A pair of up and down arrows beside a field, standing for a spin control: each press reports a
// delta of +1 or -1 and moves the spin's position within its range; the field decides what a step
// means. The dialogs start every spin at 16383 of 0 to 32767, so it can move either way.
#pragma once
#include <QWidget>

#include <functional>

class QToolButton;

namespace tvl::dialogs {

class CSpinButtons;

// The field and its spin (control id, started in the middle of its range) in one row widget, to be
// laid out in the field's place; step gets +1 or -1 for each press.
QWidget* FieldWithSpin(QWidget* parent, QWidget* field, int spinId, std::function<void(int)> step);

class CSpinButtons : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLow = 0, kHigh = 32767, kMiddle = 16383;

    CSpinButtons(QWidget* parent, int id);
    // What a press does (tests press through this too): at an end of the range nothing is reported.
    void Press(int delta);
    void SetRange(int low, int high);
    void SetPos(int pos);
    int Low() const { return m_nLow; }
    int High() const { return m_nHigh; }
    int Pos() const { return m_nPos; }

signals:
    void deltaPos(int delta);

private:
    QToolButton* m_pUp;
    QToolButton* m_pDown;
    int m_nLow = kLow;
    int m_nHigh = kHigh;
    int m_nPos = kMiddle;
};

} // namespace tvl::dialogs
