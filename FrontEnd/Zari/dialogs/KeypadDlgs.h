// The on-screen keypads: CKeypadDlg (digits, A to Z, '/', backspace, clear) and CNumpadDlg (digits
// with "00" and "000" for quantities, or '.' for prices). Each opens below the caller's rectangle,
// inside the virtual screen, and hands back its text on OK.
#pragma once
#include "FrontEnd/Zari/dialogs/SmallDialogRules.h"

#include <QDialog>

class CTvlEdit;

namespace tvl::dialogs {

class CKeypadBase : public QDialog {
    Q_OBJECT
public:
    std::string m_strText;
    // A key press as the key's button does it.
    void PressKey(int id);
    QString EditText() const;
    // Moves the keypad below its anchor inside `screen`.
    void Place(const Rect& screen);

protected:
    CKeypadBase(int left, int top, int right, int bottom, KeypadKind kind, int editId, int templateId,
                QWidget* parent);
    void showEvent(QShowEvent* e) override;
    void accept() override;
    KeypadKind m_Kind;

private:
    Rect m_Anchor;
    CTvlEdit* m_pEdit;
    bool m_bPlaced = false;
};

class CKeypadDlg : public CKeypadBase {
    Q_OBJECT
public:
    CKeypadDlg(int left, int top, int right, int bottom, QWidget* parent = nullptr);
};

class CNumpadDlg : public CKeypadBase {
    Q_OBJECT
public:
    CNumpadDlg(int left, int top, int right, int bottom, bool priceMode, QWidget* parent = nullptr);
};

// What the callers do: run the keypad modally under the field's rectangle; the typed text on OK,
// none on Cancel (the field stays as it was).
std::optional<std::string> RunKeypad(QWidget* field, KeypadKind kind, const std::string& text = {});

} // namespace tvl::dialogs
