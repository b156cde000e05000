// The carded trade entry window (kind 138): a fixed-size frame around the card form. It routes
// quote replies and the trade maintenance replies, handles the Enter keys and saves its section.
#pragma once
#include "FrontEnd/Zari/level1/cardedte/core/CteSettings.h"
#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeServices.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

class CCardedTeView;

class CCardedTeFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 138;

    explicit CCardedTeFrame(const CCteFrameServices& services, QWidget* parent = nullptr);
    ~CCardedTeFrame() override;

    void StartUp() override;
    // 15 quote reply, 56 the request coming back, 57 the reply (a popup when it carries rejects).
    void OnReply(CBaseMsg* msg) override;
    void OnReplyOfType(int type, bool hasRejectReasons);
    void SaveSettings(int number) override;
    void SaveAndClose(int number) override;
    void CloseWindow() override;
    void RequestQuotes(int) override;
    // The store's switches again after a settings change: the next send and key read them.
    void OnSettingsChanged(int, int) override;

    CCardedTeView* View() const { return m_pView; }
    std::string LinkSymbol() const override;
    CCteWindowSettings& Settings() { return m_Settings; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    // Going from normal to minimised or maximised first keeps the place (own section and template).
    void changeEvent(QEvent* e) override;

private:
    void Save(bool toTemplate);

    CCteFrameServices m_Services;
    CCteWindowSettings m_Settings;
    CCardedTeView* m_pView = nullptr;
    bool m_bSaveOnClose = true, m_bClosing = false;
};

// The window registry's factory.
CBaseFrame* CreateCardedTeFrame(const CCteFrameServices& services, QWidget* parent);
