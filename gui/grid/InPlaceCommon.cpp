// One mapping of editing-ending keys and one end-of-edit notice for all in-place editors, so that
// a text, list or date editor ends and reports alike.
#include "gui/grid/InPlaceCommon.h"

#include <QKeyEvent>
#include <QWidget>

// Returns the VK_ code of a key that ends the edit, or 0 when the editor keeps the key. Escape,
// Enter and Tab end it whatever the modifiers; Backtab also gives VK_TAB, so the direction isn't
// in the result.
int InPlaceEndKey(const QKeyEvent& e, bool exitOnArrows)
{
    switch (e.key()) {
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    default: break;
    }
    int vk = 0;
    switch (e.key()) {
    case Qt::Key_PageUp: vk = VK_PRIOR; break;
    case Qt::Key_PageDown: vk = VK_NEXT; break;
    case Qt::Key_Left: vk = VK_LEFT; break;
    case Qt::Key_Up: vk = VK_UP; break;
    case Qt::Key_Right: vk = VK_RIGHT; break;
    case Qt::Key_Down: vk = VK_DOWN; break;
    default: return 0;
    }
    // Arrow and page keys end the edit only with exitOnArrows or Ctrl held.
    return (exitOnArrows || (e.modifiers() & Qt::ControlModifier)) ? vk : 0;
}

QKeyEvent* InPlaceTabPress(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return nullptr;
    // The cast is valid only because the event type was checked first. The result is the caller's
    // own event, not a copy.
    auto* k = static_cast<QKeyEvent*>(e);
    return (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) ? k : nullptr;
}

// The notice holds a bare pointer to the editor, which must not be null here and must outlive any
// use of hwndFrom.
GV_DISPINFO InPlaceEndNotice(QWidget* editor, int row, int col, std::string text, int lastChar)
{
    GV_DISPINFO dispinfo;
    dispinfo.hdr.hwndFrom = editor;
    // An editor without this property reports id 0.
    dispinfo.hdr.idFrom = editor->property("ctrlId").toInt();
    dispinfo.hdr.code = GVN_ENDLABELEDIT;
    dispinfo.item.mask = GVIF_TEXT | GVIF_PARAM;
    dispinfo.item.row = row;
    dispinfo.item.col = col;
    dispinfo.item.strText = std::move(text);
    // The key that ended the edit travels in lParam, hence GVIF_PARAM in the mask.
    dispinfo.item.lParam = lastChar;
    return dispinfo;
}
