// The notifications page: sound, message box and beep for mail, trades, rejects, the desk and the
// account status, each with its wave file; its rules live in CGsNotifModel.
#pragma once
#include "FrontEnd/Zari/settings/sheet/GsNotifModel.h"
#include "gui/controls/TreePropSheet.h"

#include <functional>

class CGsNotifPg : public CTreePropPage {
    Q_OBJECT
public:
    explicit CGsNotifPg(tvl::sheet::CGsNotifModel& model, QWidget* parent = nullptr);

    // The wave-file chooser: the chosen full path, empty when cancelled.
    std::function<std::string(int group)> BrowseWave;
    // Where the chooser opens: the system's sound folder.
    static std::string SoundFolder();

    void OnInitDialog() override;
    bool OnKillActive() override;
    void OnUpdateControls() override;
    void OnDefaults();
    void OnBrowse(int group);

private:
    void ToControls();
    void FromControls();
    std::vector<tvl::sheet::Bind> Binds() const;

    tvl::sheet::CGsNotifModel& m;
};
