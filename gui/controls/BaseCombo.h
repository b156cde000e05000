// Base of the order-ticket combos: edit-field margins, tab-order moves, and the WM_COMMAND-style
// notifications (low word, code) that windows switch on.
#pragma once
#include <QComboBox>
#include <string>
#include <vector>

class CTvlEdit;

class CBaseCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CBaseCombo(QWidget* parent = nullptr);

    void SetMargins(int left, int right);
    void GoToNextCtrl();
    bool IsDroppedDown() const;
    // Adds each entry the list does not already hold exactly (case counts), in the given order.
    void AddMultiListNames(const std::vector<std::string>& entries);
    // Moves a non-empty text to the top (one copy) and selects it; an empty text does nothing.
    void PutTextFirst(const QString& text);

signals:
    void command(int lowWord, int code);

protected:
    // Takes over the combo's edit field with a typed edit (combos with an owned edit).
    void AttachEdit(CTvlEdit* edit);
    // A character the owned edit passed on (WM_CHAR on the combo).
    virtual void OnEditChar(int ch) { Q_UNUSED(ch); }
    // Posts the selection-by-key pair CBN_SELCHANGE, CBN_SELENDOK.
    void NotifySelectionByKey();
    // CB_SELECTSTRING / CB_FINDSTRING: first entry beginning with the text, case-insensitive.
    int FindPrefix(const QString& text) const;
    // CB_FINDSTRINGEXACT: whole text, case-insensitive.
    int FindExact(const QString& text) const;
    void SelectAndShow(int index);
    // Completes the field from the list, the completed tail selected.
    void AutoComplete();

    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;
};
