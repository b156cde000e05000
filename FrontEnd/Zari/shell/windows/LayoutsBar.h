// CLayoutsBar: the strip of up to twelve layout buttons that the main window docks (a plain widget:
// put it in a QToolBar or a layout). A button press asks for its layout (layoutCommand); a right
// click on the bar opens the popup with add (44002), change (44003), remove (44004) and order (44005).
#pragma once
#include "FrontEnd/Zari/shell/windows/LayoutsBarModel.h"
#include "gui/controls/TvlButton.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QMenu;

namespace tvl::windows {

class CLayoutsBar : public QWidget {
    Q_OBJECT
public:
    enum : int { ID_ADD = 44002, ID_CHANGE = 44003, ID_REMOVE = 44004, ID_ORDER = 44005, kBarCtrlId = 501 };

    explicit CLayoutsBar(QWidget* parent = nullptr);
    ~CLayoutsBar() override;

    CLayoutsBarModel& Model() { return m_Model; }

    // The stored list: key "LayoutButtons" of the section with the empty name of ".\$TvlGlobal.ini".
    void LoadButtons();
    void SaveButtons();
    void BuildButtons();
    void DestroyButtons();
    void ClearPaths() { m_Model.ClearPaths(); }
    int FirstEmptySlot() const { return m_Model.FirstEmptySlot(); }
    CTvlButton* Button(int slot) const { return m_Buttons.at(static_cast<size_t>(slot)); }
    CTvlButton* SelectedButton() const { return m_pSelected; }

    // The popup's commands.
    void AddButton();
    void ChangeButton();
    void RemoveButton();
    void OrderButtons();
    bool OnCommand(int id);
    bool IsCommandEnabled(int id) const;
    // The button under a screen point becomes the selected one (none when the point misses them all).
    void HitTest(const QPoint& globalPos);
    // The popup for the current selection (owned by the caller); ShowPopup runs it at the point.
    QMenu* BuildPopup(QWidget* parent);
    void ShowPopup(const QPoint& globalPos);

    // How a layout file is chosen (a file-open dialog by default): the initial name in, the full
    // path out; empty when cancelled. Tests put their own.
    std::function<std::string(const std::string& initial)> ChooseFile;
    std::function<std::string()> AppTitle;

signals:
    // A layout button was pressed: its command (1868 + slot) and the slot's path.
    void layoutCommand(int command, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The bar's popup comes at the right button's release; the press's context menu stops here, so
    // the main window's own menu of its bars never opens over the bar.
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    std::string DefaultChooseFile(const std::string& initial);
    void Warn(const std::string& text);

    CLayoutsBarModel m_Model;
    std::array<CTvlButton*, CLayoutsBarModel::kSlots> m_Buttons{};
    QPointer<CTvlButton> m_pSelected;
};

} // namespace tvl::windows
