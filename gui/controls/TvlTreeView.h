// A tree view for the dark scheme: the expand and collapse marks are light triangles on a dark
// square in place of the style's own buttons.
#pragma once
#include <QTreeView>

class CTvlTreeView : public QTreeView {
public:
    explicit CTvlTreeView(QWidget* parent = nullptr) : QTreeView(parent) {}

protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};
