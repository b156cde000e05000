// Combos whose edit field is a typed edit: account, upper-case, symbol and trader (completion and
// typed-character relays), quantity, decimal number, price and free text.
#pragma once
#include "gui/controls/BaseCombo.h"
#include "gui/controls/DoubleEdit.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/QtyEdit.h"
#include "gui/controls/TextEdits.h"

#include <string>
#include <vector>

// Each class pairs the shared combo behaviour with one kind of edit, reached through GetEdit for
// settings and values. The constructor creates the edit and attaches it, so m_edit is set from
// then on. Classes that override OnEditChar react to typed characters, and those that override
// wheelEvent step the value in the edit.
class CTvlCombo : public CBaseCombo {
    Q_OBJECT
public:
    explicit CTvlCombo(QWidget* parent = nullptr);
    CTvlEdit* GetEdit() const { return m_edit; }

private:
    CTvlEdit* m_edit;
};

class CAcctCombo : public CBaseCombo {
    Q_OBJECT
public:
    explicit CAcctCombo(QWidget* parent = nullptr);
    CAcctEdit* GetEdit() const { return m_edit; }
    // One entry per account of an account reply, in its order; the drop-down never narrows.
    void Fill(const std::vector<std::string>& accounts);

protected:
    void OnEditChar(int ch) override;

private:
    // A plain pointer to the edit made in the constructor; this class never deletes or replaces
    // it.
    CAcctEdit* m_edit;
};

class CUpperCombo : public CBaseCombo {
    Q_OBJECT
public:
    explicit CUpperCombo(QWidget* parent = nullptr);
    CUpperEdit* GetEdit() const { return m_edit; }

protected:
    // Completes after every character but backspace; unlike the symbol and trader combos there is
    // no switch for it.
    void OnEditChar(int ch) override;

private:
    CUpperEdit* m_edit;
};

class CSymbolCombo : public CBaseCombo {
    Q_OBJECT
public:
    explicit CSymbolCombo(QWidget* parent = nullptr);
    CSymbolEdit* GetEdit() const { return m_edit; }
    void SetAutoComplete(bool v) { m_bAutoComplete = v; }
    bool GetAutoComplete() const { return m_bAutoComplete; }
    // Puts the current text first in the list, replacing an entry that differs only in case. Text
    // that is empty or starts with a lower-case a to z is not stored.
    void AddStringToHistory();

protected:
    void OnEditChar(int ch) override;

private:
    CSymbolEdit* m_edit;
    // Off until SetAutoComplete(true); typed characters are relayed either way.
    bool m_bAutoComplete = false;
};

class CTraderCombo : public CBaseCombo {
    Q_OBJECT
public:
    explicit CTraderCombo(QWidget* parent = nullptr);
    CTraderEdit* GetEdit() const { return m_edit; }
    void SetAutoComplete(bool v) { m_bAutoComplete = v; }
    bool GetAutoComplete() const { return m_bAutoComplete; }
    // As for symbols, but stricter: the text must start with A to Z, so one with a leading digit
    // is not stored.
    void AddStringToHistory();

protected:
    void OnEditChar(int ch) override;

private:
    CTraderEdit* m_edit;
    bool m_bAutoComplete = false;
};

class CQtyCombo : public CBaseCombo {
    Q_OBJECT
public:
    explicit CQtyCombo(QWidget* parent = nullptr);
    CQtyEdit* GetEdit() const { return m_edit; }

protected:
    // One wheel event is one step up or down, whatever the size of its delta.
    void wheelEvent(QWheelEvent* e) override;

private:
    CQtyEdit* m_edit;
};

class CDoubleCombo : public CBaseCombo {
    Q_OBJECT
public:
    explicit CDoubleCombo(QWidget* parent = nullptr);
    CDoubleEdit* GetEdit() const { return m_edit; }

private:
    CDoubleEdit* m_edit;
};

class CPriceCombo : public CBaseCombo {
    Q_OBJECT
public:
    explicit CPriceCombo(QWidget* parent = nullptr);
    CPriceEdit* GetEdit() const { return m_edit; }
    // The price choices; `names` adds the quote names ((Last), (Bid) ...). `first` has no effect.
    void Fill(bool first, bool names);

protected:
    void OnEditChar(int ch) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    CPriceEdit* m_edit;
};
