// Text fields of the order ticket and lists: symbol (case inverted for suffixes), account and
// trader (letters and digits), upper-case text, and filter patterns with one trailing "*".
#pragma once
#include "gui/controls/TvlEdit.h"

class CSymbolEdit : public CTvlEdit {
    Q_OBJECT
public:
    explicit CSymbolEdit(QWidget* parent = nullptr) : CTvlEdit(parent) {}
    void SetIndex(bool v) { m_bIndex = v; }
    bool GetIndex() const { return m_bIndex; }
    void SetNotifyParent(bool v) { m_bNotifyParent = v; }
    bool GetNotifyParent() const { return m_bNotifyParent; }

signals:
    // A left click, in the coordinates of the parent's parent (a window under a symbol combo).
    void leftClickRelayed(QPoint pos, Qt::KeyboardModifiers mods);

protected:
    int PreTranslateChar(int ch) override;
    void OnChar(int ch, QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_bIndex = false;
    bool m_bNotifyParent = true;
    Qt::KeyboardModifiers m_mods;
    // The trader began the symbol with Shift held: shifted letters stay capitals until a plain one.
    bool m_bShiftCapitals = false;
};

class CAcctEdit : public CTvlEdit {
    Q_OBJECT
public:
    explicit CAcctEdit(QWidget* parent = nullptr) : CTvlEdit(parent) {}
    void SetNotifyParent(bool v) { m_bNotifyParent = v; }
    bool GetNotifyParent() const { return m_bNotifyParent; }

protected:
    void OnChar(int ch, QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    bool m_bNotifyParent = true;
};

class CTraderEdit : public CTvlEdit {
    Q_OBJECT
public:
    explicit CTraderEdit(QWidget* parent = nullptr) : CTvlEdit(parent) {}
    void SetNotifyParent(bool v) { m_bNotifyParent = v; }
    bool GetNotifyParent() const { return m_bNotifyParent; }

protected:
    void OnChar(int ch, QKeyEvent* e) override;

private:
    bool m_bNotifyParent = true;
};

class CUpperEdit : public CTvlEdit {
    Q_OBJECT
public:
    explicit CUpperEdit(QWidget* parent = nullptr) : CTvlEdit(parent) {}

protected:
    int PreTranslateChar(int ch) override;
    void OnChar(int ch, QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

class CFilterEdit : public CTvlEdit {
    Q_OBJECT
public:
    explicit CFilterEdit(QWidget* parent = nullptr) : CTvlEdit(parent) {}
    void SetSymbolMode(bool v) { m_bSymbolMode = v; }
    bool GetSymbolMode() const { return m_bSymbolMode; }

protected:
    int PreTranslateChar(int ch) override;
    void OnChar(int ch, QKeyEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_bSymbolMode = false;
    Qt::KeyboardModifiers m_mods;
};
