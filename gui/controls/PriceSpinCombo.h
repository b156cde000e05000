// A price combo (child id 601) with a spin button (child id 602) beside it: each arrow click
// steps the price by one increment; the inner combo's commands are relayed to the parent.
#pragma once
#include "gui/controls/EditCombos.h"

#include <QWidget>

class QToolButton;

class CPriceSpinCombo : public QWidget {
    Q_OBJECT
public:
    explicit CPriceSpinCombo(QWidget* parent = nullptr);

    CPriceCombo* GetCombo() const { return m_combo; }
    void GoToNextCtrl();
    // The spin button's delta (UDN_DELTAPOS): steps the price by `delta` increments.
    void OnSpinDelta(int delta);

signals:
    void command(int lowWord, int code);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    CPriceCombo* m_combo;
    QToolButton* m_up;
    QToolButton* m_down;
};
