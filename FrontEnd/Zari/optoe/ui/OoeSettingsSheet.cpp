// The pages carry copies of the window's settings: nothing changes in the window until OK, and
// Cancel drops the copies.
#include "FrontEnd/Zari/optoe/ui/OoeSettingsSheet.h"

#include "platform/core/Format.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tvl::optoe {

namespace {
QString Res(int id) { return QString::fromStdString(LoadResString(static_cast<unsigned>(id))); }
template <class W>
W* WithId(W* w, int id)
{
    w->setProperty("ctrlId", id);
    return w;
}
constexpr int kHiliteIds[7] = {1998, 1997, 1996, 1999, 2000, 1752, 1825};
// The quote fields the seven highlights stand for: ask, last, bid, bid size, ask size, change, %.
constexpr int kHiliteNames[7] = {2837, 2834, 2836, 2853, 2854, 2835, 2841};
constexpr int kExchangeIds[kExchangeCount] = {1739, 1740, 1741, 1742, 1743, 1744, 2165, 1836,
                                              1057, 2166, 1058, 1059, 1746, 1060, 1061};
QColor FromRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
std::uint32_t ToRef(const QColor& c)
{
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}
void Paint(QPushButton* b, std::uint32_t c)
{
    b->setStyleSheet(QString("QPushButton { background: %1; }").arg(FromRef(c).name()));
}
void FillChoices(QComboBox* box, const std::vector<std::string>& names, const std::string& selected)
{
    box->addItem("*");
    box->addItem("");
    for (const std::string& n : names)
        box->addItem(QString::fromStdString(n));
    const int at = box->findText(QString::fromStdString(selected));
    box->setCurrentIndex(at < 0 ? 0 : at);
}
} // namespace

COoeSettingsSheet::COoeSettingsSheet(const GeneralPageValues& general, const BookPageValues& book,
                                     const std::vector<std::string>& accounts, const std::vector<std::string>& dests,
                                     const GridFont& appFont, QWidget* parent)
    : QDialog(parent), m_Font(general.Font), m_AppFont(appFont)
{
    setWindowTitle(Res(448));
    auto* tabs = new QTabWidget(this);

    auto* gen = WithId(new QWidget(tabs), 1713);
    auto* gl = new QGridLayout(gen);
    m_pTheme = WithId(new QComboBox(gen), 1062);
    for (const ThemeEntry& e : kThemeEntries)
        m_pTheme->addItem(Res(e.TextId), e.TextId);
    m_pDecimals = WithId(new QComboBox(gen), 1995);
    for (const char* d : {"2", "3", "4", "5", "6"})
        m_pDecimals->addItem(d);
    m_pDecimals->addItem(Res(3485));
    m_pAcct = WithId(new QComboBox(gen), 1160);
    FillChoices(m_pAcct, accounts, general.DefAcct);
    m_pDest = WithId(new QComboBox(gen), 1162);
    FillChoices(m_pDest, dests, general.DefDest);
    m_pNoChain = WithId(new QCheckBox("NoChain", gen), 1063);
    auto* form = new QFormLayout;
    form->addRow(Res(63607), m_pTheme);
    form->addRow(Res(63608), m_pDecimals);
    form->addRow(Res(3552), m_pAcct);
    form->addRow(Res(2631), m_pDest);
    gl->addLayout(form, 0, 0, 1, 2);
    for (int i = 0; i < 7; ++i) {
        m_Hilite[static_cast<std::size_t>(i)] = WithId(new QCheckBox(Res(kHiliteNames[i]), gen), kHiliteIds[i]);
        gl->addWidget(m_Hilite[static_cast<std::size_t>(i)], 1 + i / 2, i % 2);
    }
    gl->addWidget(m_pNoChain, 5, 0);
    auto* fontButton = WithId(new QPushButton(Res(63609), gen), 1045);
    m_pFontLabel = WithId(new QLabel(gen), 1048);
    gl->addWidget(fontButton, 6, 0);
    gl->addWidget(m_pFontLabel, 6, 1);
    auto* genDefaults = WithId(new QPushButton(Res(1278), gen), 1278);
    gl->addWidget(genDefaults, 7, 1);
    tabs->addTab(gen, Res(2614));

    auto* bookPage = WithId(new QWidget(tabs), 1714);
    auto* bl = new QGridLayout(bookPage);
    m_pSeconds = WithId(new QCheckBox(Res(63610), bookPage), 2053);
    m_pAutosize = WithId(new QCheckBox(Res(106), bookPage), 1007);
    m_pSpecial = WithId(new QCheckBox(Res(63611), bookPage), 2056);
    m_pSpecBack = WithId(new QPushButton(Res(63612), bookPage), 2024);
    m_pSpecText = WithId(new QPushButton(Res(63613), bookPage), 2057);
    bl->addWidget(m_pSeconds, 0, 0, 1, 3);
    bl->addWidget(m_pAutosize, 1, 0, 1, 3);
    bl->addWidget(m_pSpecial, 2, 0, 1, 3);
    bl->addWidget(m_pSpecBack, 3, 0);
    bl->addWidget(m_pSpecText, 3, 1);
    for (int i = 0; i < kExchangeCount; ++i) {
        auto* box = WithId(new QCheckBox(QString(QChar(kExchangeCodes[static_cast<std::size_t>(i)])), bookPage),
                           kExchangeIds[i]);
        m_Exchanges[static_cast<std::size_t>(i)] = box;
        bl->addWidget(box, 4 + i / 5, i % 5);
    }
    auto* bookDefaults = WithId(new QPushButton(Res(1278), bookPage), 1278);
    bl->addWidget(bookDefaults, 8, 4);
    tabs->addTab(bookPage, Res(2975));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(fontButton, &QPushButton::clicked, this, [this] {
        QFont start(QString::fromStdString(m_Font.Face), m_Font.Points);
        start.setBold(m_Font.Bold);
        start.setItalic(m_Font.Italic);
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, start, this, Res(63609), QFontDialog::DontUseNativeDialog);
        if (!ok)
            return;
        m_Font.Face = f.family().toStdString();
        m_Font.Points = std::max(1, f.pointSize());
        m_Font.Bold = f.bold();
        m_Font.Italic = f.italic();
        ShowFont();
    });
    connect(genDefaults, &QPushButton::clicked, this, [this] {
        GeneralPageValues g = General();
        GeneralDefaults(g, LoadResString(3485), m_AppFont);
        m_Font = g.Font;
        Show(g, Book());
    });
    connect(bookDefaults, &QPushButton::clicked, this, [this] {
        BookPageValues b = Book();
        BookDefaults(b);
        Show(General(), b);
    });
    connect(m_pSpecial, &QCheckBox::toggled, this, [this] { EnableSpecial(); });
    for (auto [button, colour] : {std::pair{m_pSpecBack, &m_SpecBack}, std::pair{m_pSpecText, &m_SpecText}})
        connect(button, &QPushButton::clicked, this, [this, button, colour] {
            const QColor c = QColorDialog::getColor(FromRef(*colour), this, QString(), QColorDialog::DontUseNativeDialog);
            if (c.isValid()) {
                *colour = ToRef(c);
                Paint(button, *colour);
            }
        });
    Show(general, book);
}

void COoeSettingsSheet::Show(const GeneralPageValues& g, const BookPageValues& b)
{
    m_pTheme->setCurrentIndex(std::max(0, m_pTheme->findData(g.ThemeText)));
    m_pDecimals->setCurrentIndex(m_pDecimals->findText(QString::fromStdString(DecimalsChoice(g.Decimals, LoadResString(3485)))));
    for (std::size_t i = 0; i < 7; ++i)
        m_Hilite[i]->setChecked(g.Hilite[i]);
    m_pNoChain->setChecked(g.NoChain);
    m_pAcct->setCurrentIndex(std::max(0, m_pAcct->findText(QString::fromStdString(g.DefAcct))));
    m_pDest->setCurrentIndex(std::max(0, m_pDest->findText(QString::fromStdString(g.DefDest))));
    ShowFont();
    m_pSeconds->setChecked(b.ShowSeconds);
    m_pAutosize->setChecked(b.Autosize);
    m_pSpecial->setChecked(b.HiliteSpecEcn);
    for (std::size_t i = 0; i < m_Exchanges.size(); ++i)
        m_Exchanges[i]->setChecked(b.Exchanges[i]);
    m_SpecBack = b.SpecBack;
    m_SpecText = b.SpecText;
    Paint(m_pSpecBack, m_SpecBack);
    Paint(m_pSpecText, m_SpecText);
    EnableSpecial();
}

void COoeSettingsSheet::ShowFont()
{
    std::string text = Format(LoadResString(2603).c_str(), m_Font.Face.c_str(), m_Font.Points);
    if (m_Font.Bold)
        text += LoadResString(2601);
    if (m_Font.Italic)
        text += LoadResString(2602);
    m_pFontLabel->setText(QString::fromStdString(text));
}

void COoeSettingsSheet::EnableSpecial()
{
    m_pSpecBack->setEnabled(m_pSpecial->isChecked());
    m_pSpecText->setEnabled(m_pSpecial->isChecked());
}

GeneralPageValues COoeSettingsSheet::General() const
{
    GeneralPageValues g;
    g.ThemeText = m_pTheme->currentData().toInt();
    g.Decimals = m_pDecimals->currentText().toStdString();
    for (std::size_t i = 0; i < 7; ++i)
        g.Hilite[i] = m_Hilite[i]->isChecked();
    g.NoChain = m_pNoChain->isChecked();
    g.DefAcct = m_pAcct->currentText().toStdString();
    g.DefDest = m_pDest->currentText().toStdString();
    g.Font = m_Font;
    return g;
}

BookPageValues COoeSettingsSheet::Book() const
{
    BookPageValues b;
    b.ShowSeconds = m_pSeconds->isChecked();
    b.Autosize = m_pAutosize->isChecked();
    b.HiliteSpecEcn = m_pSpecial->isChecked();
    for (std::size_t i = 0; i < m_Exchanges.size(); ++i)
        b.Exchanges[i] = m_Exchanges[i]->isChecked();
    b.SpecBack = m_SpecBack;
    b.SpecText = m_SpecText;
    return b;
}

} // namespace tvl::optoe
