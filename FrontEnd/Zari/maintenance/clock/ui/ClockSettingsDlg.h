// CClockSettings: the clock's options dialog: digital, seconds, 24 hours (only for the digital
// clock), server time, both colours, the font and the Defaults button.
#pragma once
#include "FrontEnd/Zari/maintenance/clock/ClockSettings.h"

#include <QDialog>
#include <QFont>

class QCheckBox;
class QLabel;
class CColourButton;

namespace tvl::clock {

class CClockSettings : public QDialog {
    Q_OBJECT
public:
    CClockSettings(const ClockSettings& values, const QFont& font, QWidget* parent);
    // What OK keeps: the four boxes and both colours in values, the chosen font in font.
    ClockSettings Values() const;
    QFont ChosenFont() const { return m_Font; }
    // The description of a font: "%s, %d pt" with the bold and italic marks.
    static QString Describe(const QFont& font);
    void SetDefaults();
    // What the Font button runs; replaced by a test.
    std::function<bool(QFont&)> ChooseFont;

private:
    void Sync();

    ClockSettings m_Values;
    QFont m_Font;
    QCheckBox *m_pDigital, *m_pSecs, *m_p24, *m_pServer;
    CColourButton *m_pBack, *m_pFore;
    QLabel* m_pFontText;
};

} // namespace tvl::clock
