// A font row of the feed windows' settings dialogs: the font's description ("Arial, 9 pt Bold")
// beside its "Font..." button, which opens the font dialog on it.
#pragma once

#include <QFont>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace tvl::feeds {

// The description of font: face and whole points, then the bold and italic words.
QString FeedFontText(const QFont& font);

class CFontChoice : public QWidget {
    Q_OBJECT
public:
    CFontChoice(const QFont& font, int textId, int buttonId, QWidget* parent);
    QFont Font() const { return m_Font; }
    void SetFont(const QFont& font);
    // Runs the font dialog (or Choose, where a test puts its own pick) and takes the font on OK.
    void ChooseFont();
    std::function<bool(QFont&)> Choose;
    QLabel* Text() const { return m_pText; }
    QPushButton* Button() const { return m_pButton; }

private:
    QFont m_Font;
    QLabel* m_pText;
    QPushButton* m_pButton;
};

} // namespace tvl::feeds
