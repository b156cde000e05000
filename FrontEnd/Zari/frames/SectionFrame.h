// CSectionFrame: a window whose settings are numbered sections "<prefix>-N": the layout save, the
// save and close, the close without saving and the close box all go through one set of close rules.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/SectionClose.h"

#include <functional>
#include <string>

namespace tvl::frames {

class CSectionFrame : public CBaseFrame {
    Q_OBJECT
protected:
    // write(asTemplate) writes the window's settings into m_strSection as it stands.
    CSectionFrame(std::string prefix, std::function<void(bool asTemplate)> write, QWidget* parent = nullptr);

public:
    void SaveSettings(int number) override;
    void SaveAndClose(int number) override;
    void CloseWindow() override;

protected:
    // The tab stop and the snapping a window section keeps; num reads the section's whole numbers.
    void ReadTabAndSnap(const std::function<int(const char* key, int def)>& num);
    // The link group too, where the section keeps one above 0.
    void ReadLinkTabAndSnap(const std::function<int(const char* key, int def)>& num);
    // After the close box's save, before the window goes: what the window lets go of then.
    virtual void OnClosing() {}
    void closeEvent(QCloseEvent* e) override;

    CSectionClose m_Close;
};

} // namespace tvl::frames
