// Small list controls: date-time picker that repaints on change, tree with dark expand buttons,
// check list reorderable by dragging, and a report list whose columns cannot be resized.
#pragma once
#include <QDateTimeEdit>
#include <QListWidget>
#include <QTreeWidget>

class CTvlDateTimeCtrl : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit CTvlDateTimeCtrl(QWidget* parent = nullptr);
};

class CTvlTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CTvlTreeCtrl(QWidget* parent = nullptr) : QTreeWidget(parent) {}

protected:
    // The skinned look draws its own triangles on the window colour.
    void drawBranches(QPainter* p, const QRect& rect, const QModelIndex& index) const override;
};

class CDragCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CDragCheckListBox(QWidget* parent = nullptr);
    // Moves `source` above `dest` with its text, data and check state, and selects it; nothing
    // moves when either is -1 or `dest` is the source or the item just after it.
    bool MoveItem(int source, int dest);
    int GetInsertMark() const { return m_nInsertMark; }

protected:
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int m_nInsertMark = -1;
};

class CFixedListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CFixedListCtrl(QWidget* parent = nullptr);
    void SetFixed(bool fixed);
    bool GetFixed() const { return m_bFixed; }

signals:
    // Message 0x8206 to the parent: the frame changed while the list holds items.
    void frameChanged();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ApplyFixed();
    bool m_bFixed = true;
};
