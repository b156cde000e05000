// Static text of the dark look with its own colours, font and alignment, optionally with a
// separator line at its right edge; and the dialog bar that colours one edit field.
#pragma once
#include <QFrame>
#include <cstdint>

class CTvlStatic : public QFrame {
    Q_OBJECT
public:
    explicit CTvlStatic(QWidget* parent = nullptr);
    explicit CTvlStatic(const QString& text, QWidget* parent = nullptr);

    void SetTextColor(std::uint32_t c) { m_clrText = c; update(); }
    std::uint32_t GetTextColor() const { return m_clrText; }
    void SetBkgrndColor(std::uint32_t c) { m_clrBk = c; update(); }
    std::uint32_t GetBkgrndColor() const { return m_clrBk; }
    // 0 left, 1 centred, 2 right.
    void SetAlignment(int a) { m_nAlign = a; update(); }
    int GetAlignment() const { return m_nAlign; }
    void SetText(const QString& t) { m_strText = t; update(); }
    QString GetText() const { return m_strText; }
    void SetFont(const QFont& f) { setFont(f); repaint(); }
    void SetPixmap(const QPixmap& p) { m_pixmap = p; update(); }
    void PaintText(QPainter* p, const QRect& r) const;
    QSize sizeHint() const override;

    bool m_bRightSeparator = false;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::uint32_t m_clrText;
    std::uint32_t m_clrBk;
    int m_nAlign = 1;
    QString m_strText;
    QPixmap m_pixmap;
};

// A bar of controls; the control with the edit id (or 1001) gets the edit background colour.
class CTvlDlgBar : public QWidget {
    Q_OBJECT
public:
    explicit CTvlDlgBar(QWidget* parent = nullptr) : QWidget(parent) {}
    void Create(int editId) { m_nEditId = editId; UpdateEditBrush(); }
    // Applies the current edit background colour to the coloured controls.
    void UpdateEditBrush();
    int GetEditId() const { return m_nEditId; }

    std::uint32_t m_clrEditBk = 0x181818;

signals:
    void leftButtonDown(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void childEvent(QChildEvent* e) override;

private:
    int m_nEditId = -1;
};
