// Column header of the list views: flat dark drawing with filter and auto-sort marks and a sort
// arrow, a last filler column that takes the remaining width and stays last, and relays of mouse
// actions and column changes to the owning window.
#pragma once
#include <QHeaderView>
#include <array>

class CTvlHeaderCtrl : public QHeaderView {
    Q_OBJECT
public:
    explicit CTvlHeaderCtrl(QWidget* parent = nullptr);

    void SetNoSort(bool v) { m_bNoSort = v; viewport()->update(); }
    bool GetNoSort() const { return m_bNoSort; }
    void SetAdjustHeight(bool v) { m_bAdjustHeight = v; updateGeometry(); }
    bool GetAdjustHeight() const { return m_bAdjustHeight; }
    void SetIsListCtrl(bool v) { m_bIsListCtrl = v; }
    bool GetIsListCtrl() const { return m_bIsListCtrl; }
    void SetTree(bool v);
    bool GetTree() const { return m_bTree; }
    void SetSortCol(int c) { m_nSortCol = c; viewport()->update(); }
    int GetSortCol() const { return m_nSortCol; }
    void SetSortUp(bool v) { m_bSortUp = v; viewport()->update(); }
    bool GetSortUp() const { return m_bSortUp; }
    // Marks exist for columns 0-99; other columns read as unmarked and ignore writes.
    void SetFiltered(int col, bool v);
    bool GetFiltered(int col) const;
    void SetAutoSort(int col, bool v);
    bool GetAutoSort(int col) const;
    void ClearFiltered();
    void ClearAutoSorts();

    // Gives the filler column the width left of the parent; false when that is 0.
    bool ResizeLastColumn();
    // `screenPt` in screen coordinates; -1 outside every item.
    int GetItemFromPt(const QPoint& screenPt) const;
    // 1 centred, 2 right-aligned, 0 otherwise.
    int GetItemFormat(int item) const;
    QString GetItemText(int item) const;
    void SetItemText(int item, const QString& text);
    // Whether a drop of a dragged column at `x` (client coordinates) is accepted.
    bool AcceptsDropAt(int logicalDragged, int x) const;
    QSize sizeHint() const override;
    // The window the relays are meant for: the parent's parent for a list inside a view.
    QWidget* GetMsgParent() const;

signals:
    // WM_COMMAND relays: (control id, 0x0204 / 0x0200 / 0x8204) with the client point.
    void command(int ctrlId, int code, QPoint pos);
    void columnsResized();     // WM_APP + 0x206
    void columnOrderChanged(); // WM_APP + 0x209

protected:
    void paintSection(QPainter* p, const QRect& rect, int logical) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ApplyTrackingRules();
    void OnSectionMoved(int logical, int oldVisual, int newVisual);

    std::array<bool, 100> m_filtered{};
    std::array<bool, 100> m_autoSort{};
    bool m_bNoSort = false;
    bool m_bAdjustHeight = false;
    bool m_bIsListCtrl = false;
    bool m_bTree = false;
    int m_nSortCol = -1;
    bool m_bSortUp = false;
    bool m_bResizing = false;
    bool m_bReverting = false;
    int m_nReleaseX = -1;
};
