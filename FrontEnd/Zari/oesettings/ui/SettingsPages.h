// The order-entry settings pages over their Qt-free models: futures, Level 1, Level 2,
// confirmations, miscellaneous, keyboard, quick keys, quick order entry, options and basket.
#pragma once
#include "FrontEnd/Zari/oesettings/core/BasketModel.h"
#include "FrontEnd/Zari/oesettings/core/FoeModel.h"
#include "FrontEnd/Zari/oesettings/core/KeyboardModels.h"
#include "FrontEnd/Zari/oesettings/core/LevelPageModels.h"
#include "FrontEnd/Zari/oesettings/core/MessagesMiscModels.h"
#include "FrontEnd/Zari/oesettings/core/OptionsOeModel.h"
#include "FrontEnd/Zari/oesettings/core/QuickOeModel.h"
#include "FrontEnd/Zari/oesettings/ui/OePageEnv.h"
#include "FrontEnd/Zari/oesettings/ui/OesFormPage.h"

// Forward declarations are enough here because these classes appear only behind pointers; code
// that calls into them needs the full headers.
class CPriceSpinCombo;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

// A page that keeps its model itself; the base keeps the walker and the controls.
template <class M>
class COesModelPage : public COesFormPage {
public:
    // The base constructor receives a reference to m_own before m_own itself is constructed, so it
    // may keep that reference but must not read the model through it. moc does not handle class
    // templates, which is why Q_OBJECT stands in the concrete pages.
    COesModelPage(const QString& caption, const OePageEnv& env, QWidget* parent = nullptr)
        : COesFormPage(caption, m_own, parent), m_env(env)
    {
    }
    // Hands out the page's live model, not a copy: a write through the reference changes the
    // page's own values at once, and the reference dies with the page.
    M& Values() { return m_own; }

protected:
    M m_own;
    // Held by reference, so the environment passed to the constructor must outlive the page.
    const OePageEnv& m_env;
};

// Overrides both directions of the control transfer as well as BuildExtra, so a change to the
// quantity combo's handling has to be kept in step across the three.
class CFoePg : public COesModelPage<CFoeModel> {
    Q_OBJECT
public:
    explicit CFoePg(const OePageEnv& env, QWidget* parent = nullptr);

protected:
    void BuildExtra() override;
    void ToControls() override;
    void FromControls() override;

private:
    QComboBox* m_qty = nullptr;
};

class CLevelOnePg : public COesModelPage<CLevelOneModel> {
    Q_OBJECT
public:
    explicit CLevelOnePg(const OePageEnv& env, QWidget* parent = nullptr);
    void OnTabOrder();
};

class CLevelTwoPg : public COesModelPage<CLevelTwoModel> {
    Q_OBJECT
public:
    explicit CLevelTwoPg(const OePageEnv& env, QWidget* parent = nullptr);
    void OnTabOrder();
    void OnCustomRouting();
    void OnMisc();
};

class CMessagesPage : public COesModelPage<CMessagesModel> {
    Q_OBJECT
public:
    explicit CMessagesPage(const OePageEnv& env, QWidget* parent = nullptr);
};

class CMiscOesPage : public COesModelPage<CMiscOesModel> {
    Q_OBJECT
public:
    explicit CMiscOesPage(const OePageEnv& env, QWidget* parent = nullptr);
    void OnSwipeLists();
    void OnMultiLists();
};

class COesKeyboardPg : public COesModelPage<COesKeyboardModel> {
    Q_OBJECT
public:
    explicit COesKeyboardPg(const OePageEnv& env, QWidget* parent = nullptr);
    bool OnKillActive() override;
    void OnDefaults() override;

protected:
    void BuildExtra() override;
    void ToControls() override;
    void FromControls() override;

private:
    QComboBox* m_qty[2] = {};
    // Looked up by integer key. Indexing with an unknown key would insert a null combo, so use
    // find when the key may be absent.
    std::map<int, QComboBox*> m_price;
};

// Derives from CTreePropPage directly instead of COesModelPage, so it takes no OePageEnv and
// declares its own model, Values and ToControls.
class COesQuickKeysPg : public CTreePropPage {
    Q_OBJECT
public:
    explicit COesQuickKeysPg(QWidget* parent = nullptr);
    COesQuickKeysModel& Values() { return m_model; }
    void OnInitDialog() override;
    bool OnKillActive() override;
    void OnDefaults();

private:
    void ToControls();
    COesQuickKeysModel m_model;
    QComboBox* m_price[4] = {};
    QLineEdit* m_qty[4] = {};
};

// Overrides BuildExtra but neither ToControls nor FromControls, so the form page's own transfer
// stays in force and the list is refilled separately through Fill.
class CQuickOePage : public COesModelPage<CQuickOeModel> {
    Q_OBJECT
public:
    explicit CQuickOePage(const OePageEnv& env, QWidget* parent = nullptr);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();
    void OnMove(bool up);
    void OnUpdateControls() override;
    // The pointer is null until the list has been created, so callers must not use it on a freshly
    // constructed page without checking.
    QTreeWidget* List() const { return m_list; }

protected:
    void BuildExtra() override;

private:
    void Fill(int select);
    int Selected() const;
    QTreeWidget* m_list = nullptr;
    QLabel *m_label1566 = nullptr, *m_label1567 = nullptr;
};

class COptionsOePg : public COesModelPage<COptionsOeModel> {
    Q_OBJECT
public:
    explicit COptionsOePg(const OePageEnv& env, QWidget* parent = nullptr);
    bool OnKillActive() override;
    void OnUpdateControls() override;
    void OnCustomRouting();
    // Button 2313: the after-order choices, through the sheet's dialog.
    void OnChoices();

protected:
    void BuildExtra() override;
    void ToControls() override;
    void FromControls() override;

private:
    QComboBox *m_qty = nullptr, *m_covered = nullptr, *m_joinTake = nullptr;
    // The empty braces set both elements to null, as they do for the price array below.
    QComboBox* m_stop[2] = {};
    CPriceSpinCombo* m_price[2] = {};
};

class CBasketPg : public COesModelPage<CBasketModel> {
    Q_OBJECT
public:
    explicit CBasketPg(const OePageEnv& env, QWidget* parent = nullptr);
    bool OnKillActive() override;
    void OnUpdateControls() override;

protected:
    void BuildExtra() override;
    void ToControls() override;
    void FromControls() override;

private:
    // Combos and edits are kept in separate maps because their pointer types differ, so a lookup
    // must go to the map that matches the control's kind.
    std::map<int, QComboBox*> m_combos;
    std::map<int, QLineEdit*> m_edits;
};
