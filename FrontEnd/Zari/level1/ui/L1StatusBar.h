// The bottom bar of the Level 1 window: position, "ETB", "SSR" and "TPP" indicators, the mail
// icon and the message line; a click on the position hands its size to the frame.
#pragma once
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "FrontEnd/Zari/level1/core/L1StatusFields.h"

class CLabelFields;
class QHBoxLayout;

// The bar paints its six fields itself, each as the plain label of its text and colours that it
// stood for, laid out by a row as such labels were.
class CL1StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit CL1StatusBar(QWidget* parent = nullptr);
    ~CL1StatusBar() override;
    void PaintPosition(int position);
    void SetIndicators(bool etb, bool ssr, bool tpp);
    void SetMessage(const QString& text, const QColor& colour);
    void UpdateMailIcon(bool blinkOn);
    void ResetIndicators();

    // What a field shows, by its control id (kL1StatusIds): its text, colours (0x00RRGGBB) and
    // place in the bar; the id of the field at pos, 0 between fields.
    const CL1StatusFields& Fields() const { return m_Fields; }
    QString Text(int id) const;
    std::uint32_t Back(int id) const;
    std::uint32_t Fore(int id) const;
    QRect FieldRect(int id) const;
    int FieldAt(const QPoint& pos) const;

signals:
    void positionClicked();
    void mailDoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SetField(L1StatusField field, const std::string& text, std::uint32_t back, std::uint32_t fore);
    // The field left without a text, as a cleared label is; its colours stay.
    void ClearField(L1StatusField field);

    CL1StatusFields m_Fields{kL1StatusBack, kL1StatusFore};
    std::unique_ptr<CLabelFields> m_pShown; // the fields as drawn, placed by the row
    QHBoxLayout* m_pRow = nullptr;
    int m_nMailOn = -1; // the mail mark's phase last shown; -1 before the first
};
