// The font row: the chosen font keeps only face, size, weight and slant (no effects), and the
// description follows every change.
#include "FrontEnd/Zari/news/feeds/ui/FontChoice.h"

#include "gui/controls/FontPick.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tvl::feeds {

QString FeedFontText(const QFont& font)
{
    std::string text = LoadResString(2603);
    if (text.empty())
        text = "%s, %d pt";
    const int points = font.pointSize() > 0 ? font.pointSize() : (font.pixelSize() * 72 + 48) / 96;
    // The face goes in as text, never as a format: a face holding "%" stays as it is.
    const std::string face = font.family().toStdString();
    if (auto at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(points));
    if (auto at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, face);
    if (font.bold())
        text += LoadResString(2601);
    if (font.italic())
        text += LoadResString(2602);
    return QString::fromStdString(text);
}

CFontChoice::CFontChoice(const QFont& font, int textId, int buttonId, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_pText = new QLabel(this);
    SetCtrlId(m_pText, textId);
    m_pButton = new QPushButton(tr("Font..."), this);
    SetCtrlId(m_pButton, buttonId);
    // Return in the dialog still means OK after the font was chosen.
    m_pButton->setAutoDefault(false);
    row->addWidget(m_pText, 1);
    row->addWidget(m_pButton);
    Choose = [this](QFont& f) { return PickFont(this, f); };
    connect(m_pButton, &QPushButton::clicked, this, [this] { ChooseFont(); });
    SetFont(font);
}

void CFontChoice::SetFont(const QFont& font)
{
    m_Font = QFont(font.family(), font.pointSize() > 0 ? font.pointSize() : 9, font.bold() ? QFont::Bold : QFont::Normal,
                   font.italic());
    const QString text = FeedFontText(m_Font);
    m_pText->setText(text);
    m_pText->setMinimumWidth(m_pText->fontMetrics().horizontalAdvance(text) + 4); // never cut short
    if (QWidget* dialog = window(); dialog != this && dialog->isVisible())
        dialog->resize(dialog->size().expandedTo(dialog->sizeHint()));
}

void CFontChoice::ChooseFont()
{
    QFont f = m_Font;
    if (Choose && Choose(f))
        SetFont(f);
}

} // namespace tvl::feeds
