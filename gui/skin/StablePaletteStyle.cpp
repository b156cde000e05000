// Swaps a paint's palette copy for the kept palette of the same colours before the platform style draws.
#include "gui/skin/StablePaletteStyle.h"

#include <QStyleOption>

namespace {
// A handful of colour sets exist at once (the skin's states and the windows' own colours); past this
// many the list starts again so that an unusual run of colours cannot make it grow without end.
constexpr std::size_t kMaxKept = 64;

// Draws through `base` with a copy of `opt` that carries `pal`.
template <class Option, class Draw>
void WithPalette(const Option& opt, const QPalette& pal, Draw draw)
{
    if (opt.palette.cacheKey() == pal.cacheKey()) {
        draw(&opt);
        return;
    }
    Option copy(opt);
    copy.palette = pal;
    draw(&copy);
}
} // namespace

const QPalette& CStablePaletteStyle::Stable(const QPalette& pal) const
{
    for (const QPalette& kept : m_kept)
        if (kept.cacheKey() == pal.cacheKey())
            return kept;
    for (const QPalette& kept : m_kept)
        if (kept == pal)
            return kept;
    if (m_kept.size() >= kMaxKept)
        m_kept.clear();
    m_kept.push_back(pal);
    return m_kept.back();
}

void CStablePaletteStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                                        const QWidget* w) const
{
    // Only a plain option can be copied whole; the style sheet hands the arrows and frames plain ones.
    if (opt == nullptr || opt->type != QStyleOption::SO_Default) {
        QProxyStyle::drawPrimitive(pe, opt, p, w);
        return;
    }
    WithPalette(*opt, Stable(opt->palette),
                [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(pe, o, p, w); });
}

void CStablePaletteStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                             const QWidget* w) const
{
    auto draw = [&](const QStyleOptionComplex* o) { QProxyStyle::drawComplexControl(cc, o, p, w); };
    if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(opt))
        WithPalette(*combo, Stable(combo->palette), draw);
    else if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(opt))
        WithPalette(*spin, Stable(spin->palette), draw);
    else
        QProxyStyle::drawComplexControl(cc, opt, p, w);
}
