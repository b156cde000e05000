// How a window whose close box leaves its settings as the next window's defaults closes: a save
// and close that writes its own section first, a close without saving, and the close box's save.
#pragma once
#include <functional>

class QCloseEvent;
class QWidget;

namespace tvl::frames {

class CTemplateClose {
public:
    explicit CTemplateClose(QWidget& window) : m_Window(window) {}

    // Saves through `save`, then closes without the close box's save; a close asked for while
    // saving is refused.
    void SaveAndClose(const std::function<void()>& save);
    // Shutdown and disconnect: closes without saving.
    void CloseWithoutSaving();
    // From the window's close event: false, with the event ignored, while a save and close is
    // saving; otherwise true, after writing the template once through `saveTemplate` when the
    // close came from the trader.
    bool OnClose(QCloseEvent* e, const std::function<void()>& saveTemplate);

private:
    QWidget& m_Window;
    bool m_bSaveOnClose = true;
    bool m_bBusy = false;
};

} // namespace tvl::frames
