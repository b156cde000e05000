// CDomePositionBar: the ladder's position bar. It paints its six figures as the read-only edits that
// show them look, and has the edits built when the trader first reaches a figure (press, Tab, menu).
#pragma once
#include <QTextLayout>
#include <QWidget>
#include <array>
#include <functional>

#include "FrontEnd/Zari/ladder/model/DomeStrip.h"

class QLineEdit;
class QMouseEvent;

namespace tvl::ladder {

class CDomePositionBar : public QWidget {
    Q_OBJECT
public:
    using Edits = std::array<QLineEdit*, kPositionFigures>;
    explicit CDomePositionBar(QWidget* parent = nullptr);
    ~CDomePositionBar() override;

    // Makes the six edits, children of the bar, showing the figures given last (their texts and
    // colours); the bar puts them in the figures' places.
    std::function<Edits()> makeEdits;

    // The figures shown; a figure that changed is painted again, the others are left alone. Once
    // the edits are built they show the figures and the bar paints none.
    void SetFigures(const std::array<PositionFigure, kPositionFigures>& figures);
    const PositionFigure& Figure(int index) const { return figures_[static_cast<std::size_t>(index)]; }
    // A figure's place in the bar (its edit's, once built); the index of the figure at pos, -1 between.
    QRect FigureRect(int index) const;
    int FigureAt(const QPoint& pos) const;

    // The edits are built at the trader's first reach; Build makes them at once.
    bool Built() const { return built_; }
    const Edits& BuiltEdits() const { return edits_; }
    void Build();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    class CFigureItem;
    friend class CFigureItem;
    // What a read-only edit of the bar's font asks of the row (as its layout item would).
    struct EditSizes {
        QSize hint, minimum, maximum;
    };
    const EditSizes& Sizes() const;
    void PaintFigure(QPainter& p, std::size_t i);
    void LayOutText(std::size_t i);
    bool Forward(QMouseEvent* e);

    std::array<PositionFigure, kPositionFigures> figures_;
    // Each figure's text as its edit lays it out, and the edit's scroll of it (kept between paints,
    // as the edit keeps it).
    std::array<QTextLayout, kPositionFigures> lines_;
    std::array<int, kPositionFigures> ascents_{};
    std::array<int, kPositionFigures> hscroll_{};
    std::array<CFigureItem*, kPositionFigures> items_{};
    mutable EditSizes sizes_;
    mutable bool measured_ = false;
    bool built_ = false;
    Edits edits_{};
    QLineEdit* pressed_ = nullptr;  // the edit a press on a figure went on to, until its release
};

} // namespace tvl::ladder
