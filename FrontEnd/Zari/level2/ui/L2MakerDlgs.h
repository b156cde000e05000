// The book page's maker dialogs: maker colours, symbol makers (with import and export), the maker
// filter list and its editor, and the general editor of a list of ECN or destination names.
#pragma once
#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2FilterFiles.h"
#include "FrontEnd/Zari/level2/model/L2MakerLists.h"

class CColourButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace tvl::level2 {

using L2Texts = std::function<std::string(int)>;

// Maker colours (492): a background and text colour per maker; OK replaces the caller's map.
class CL2MakerColorsDlg : public QDialog {
    Q_OBJECT
public:
    CL2MakerColorsDlg(QWidget* parent, L2Texts texts, std::map<std::string, ColorPair>& map);
    void OnAdd();
    void OnRemove();
    void OnRemoveAll();
    void accept() override;
    const CL2MakerColorList& List() const { return list_; }

private:
    void Fill();
    L2Texts texts_;
    std::map<std::string, ColorPair>& map_;
    CL2MakerColorList list_;
    QLineEdit* name_;
    QTreeWidget* items_;
    CColourButton* back_;
    CColourButton* text_;
};

// Symbol makers (1717): for each symbol the ECN names whose rows are highlighted.
class CL2SymMakersDlg : public QDialog {
    Q_OBJECT
public:
    CL2SymMakersDlg(QWidget* parent, L2Texts texts, std::map<std::string, std::vector<std::string>>& map);
    void OnAdd();
    void OnRemove();
    void OnRemoveAll();
    // The file dialogs' work on a chosen path (the buttons ask for it first).
    bool ImportFrom(const std::string& path);
    bool ExportTo(const std::string& path);
    void accept() override;
    const CL2SymMakerList& List() const { return list_; }

private:
    void Fill();
    L2Texts texts_;
    std::map<std::string, std::vector<std::string>>& map_;
    CL2SymMakerList list_;
    QLineEdit* symbol_;
    QLineEdit* names_;
    QTreeWidget* items_;
};

// Where the filter dialogs keep what they edit: the window's own maker set and its mode, the
// filter name shown on the book page.
struct L2FilterTarget {
    std::vector<std::string>* selected = nullptr;  // "SelectedEcnsList"
    int* activeMode = nullptr;                     // 0 show only, 1 hide
    std::string* pageFilter = nullptr;
    // Told the name of a filter file written or deleted, so every window using it reads it again.
    std::function<void(const std::string&)> fileChanged{};
};

// One filter (446): its mode and makers, written to its file or to the window's own set.
class CAddRemoveEcnsDlg : public QDialog {
    Q_OBJECT
public:
    CAddRemoveEcnsDlg(QWidget* parent, L2Texts texts, L2FilterTarget target);
    bool m_bNewFilter = false;
    std::string m_strName;
    // The names the filter list holds, for the refusal of a new name like an existing one.
    std::vector<std::string> existing;
    void Start();
    void OnAdd();
    void accept() override;

private:
    L2Texts texts_;
    L2FilterTarget target_;
    QLineEdit* name_;
    QComboBox* mode_;
    QLineEdit* maker_;
    QListWidget* list_;
};

// The filter list (445): the window's own filter, then every filter file.
class CMakerFiltersDlg : public QDialog {
    Q_OBJECT
public:
    CMakerFiltersDlg(QWidget* parent, L2Texts texts, L2FilterTarget target);
    std::string m_strChosen;
    void OnNew();
    void OnEdit();
    void OnDelete();
    QListWidget* List() const { return list_; }
    // Runs an editor (the hook lets tests answer it without a nested loop).
    std::function<int(CAddRemoveEcnsDlg&)> runEditor;

private:
    L2Texts texts_;
    L2FilterTarget target_;
    QListWidget* list_;
};

// A list of ECN names (444, name mode) or destinations of an asset class (destination modes).
class CSpecificEcnsDlg : public QDialog {
    Q_OBJECT
public:
    CSpecificEcnsDlg(QWidget* parent, L2Texts texts);
    std::vector<std::string> m_items;
    bool m_bDestMode = false, m_bDestMode2 = false;
    std::string m_strAsset = "E";
    // Destinations on offer in the destination modes (the caller gives the cache's list).
    std::vector<std::string> destinations;
    void Start();
    void OnAdd();
    void accept() override;

private:
    L2Texts texts_;
    std::function<void()> update_;  // the Add and Remove buttons' enabled states
    QComboBox* dest_;
    QLineEdit* name_;
    QListWidget* list_;
};

} // namespace tvl::level2
