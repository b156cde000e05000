// The style under the skin's style sheet: a styled combo box painted again and again hands the platform
// style the same palette each time (its pixmap cache keys repeat), and looks exactly as without it.
#include "gui/skin/StablePaletteStyle.h"
#include "gui/skin/StyleSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <set>

namespace {
// The platform style, noting the palette serial of every arrow it is asked to draw.
class CRecordingStyle : public QProxyStyle
{
public:
    CRecordingStyle(std::set<qint64>& keys) : QProxyStyle(QStyleFactory::create("Fusion")), m_keys(keys) {}
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        if (pe == PE_IndicatorArrowDown)
            m_keys.insert(o->palette.cacheKey());
        QProxyStyle::drawPrimitive(pe, o, p, w);
    }

private:
    std::set<qint64>& m_keys;
};

// Paints an editable and a plain combo box under the skin's style sheet `times` times over `style`.
QImage PaintCombos(QStyle* style, int times)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    app->setStyleSheet(QString());
    QApplication::setStyle(style);
    app->setStyleSheet(TvlGrayStyleSheet());
    QWidget top;
    auto* edit = new QComboBox(&top);
    edit->setEditable(true);
    edit->addItem("MSFT");
    edit->setGeometry(0, 0, 90, 22);
    auto* plain = new QComboBox(&top);
    plain->addItem("Buy");
    plain->setGeometry(0, 24, 90, 22);
    top.resize(100, 50);
    QImage image;
    for (int i = 0; i < times; ++i)
        image = top.grab().toImage();
    app->setStyleSheet(QString());
    return image;
}
} // namespace

TEST(StablePaletteStyle, StyledComboPaintsRepeatOnePaletteAndLookTheSame)
{
    std::set<qint64> plainKeys;
    const QImage before = PaintCombos(new CRecordingStyle(plainKeys), 10);
    // Without it every paint brings a palette serial the cache has never seen.
    ASSERT_GE(plainKeys.size(), 10u);

    std::set<qint64> stableKeys;
    auto* stable = new CStablePaletteStyle(new CRecordingStyle(stableKeys));
    const QImage after = PaintCombos(stable, 10);
    EXPECT_LE(stableKeys.size(), 2u);  // one per combo state at most
    EXPECT_LE(stable->KeptPalettes(), 4u);
    EXPECT_EQ(before, after);
}

TEST(StablePaletteStyle, KeepsOnePalettePerSetOfColours)
{
    CStablePaletteStyle style(QStyleFactory::create("Fusion"));
    QPalette a(Qt::red);
    a.setColor(QPalette::Base, Qt::white);
    QPalette b(Qt::red);  // the same colours set again: its own serial
    b.setColor(QPalette::Base, Qt::white);
    ASSERT_NE(a.cacheKey(), b.cacheKey());
    QPalette c(Qt::blue);
    const qint64 first = style.Stable(a).cacheKey();
    EXPECT_EQ(style.Stable(b).cacheKey(), first);
    EXPECT_NE(style.Stable(c).cacheKey(), first);
    EXPECT_EQ(style.KeptPalettes(), 2u);
}
