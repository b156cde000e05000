// The dialogs the window layer opens but that are built with the common dialogs: adding a window to
// a link group, the execution report popup and the user profile. Each is reached through a factory
// that the dialogs install; tests install doubles.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class QDialog;
class QWidget;

namespace tvl::frames {

// The add-to-link-group dialog: on OK its text holds the typed group number.
class IAddToGroupDlg {
public:
    virtual ~IAddToGroupDlg() = default;
    virtual QDialog* Dialog() = 0;
    virtual std::string GroupText() const = 0;
};

class IAddToGroupDlgFactory {
public:
    virtual ~IAddToGroupDlgFactory() = default;
    virtual std::unique_ptr<IAddToGroupDlg> Create(QWidget* owner) = 0;
};

struct ExeReport {
    std::string Caption;
    std::string Report;
    std::string Detail;
    int IconId = 0;
    int Value = 0;
    std::uint32_t Colour = 0; // 0x00BBGGRR
};

// The execution report popup: modeless (it deletes itself when closed) or run modally.
class IExeReportDlg {
public:
    virtual ~IExeReportDlg() = default;
    // The popup's window; for a modeless popup it is gone (null) once the trader closed it.
    virtual QDialog* Dialog() = 0;
    // A further report: its text becomes the newest message, and the caption keeps the popup's
    // own title with the new time.
    virtual void AddReport(const std::string& text) = 0;
};

class IExeReportDlgFactory {
public:
    virtual ~IExeReportDlgFactory() = default;
    // A modeless popup, owned by its window (destroyed when closed), created without a parent.
    virtual IExeReportDlg* CreateModeless(QWidget* owner, const ExeReport& report) = 0;
    // A popup to run modally; the caller owns it.
    virtual std::unique_ptr<IExeReportDlg> CreateModal(QWidget* owner, const ExeReport& report) = 0;
};

// The station's five profile texts.
struct ProfileTexts {
    std::string Name, Email, City, State, Country;
};

class IProfileDlg {
public:
    virtual ~IProfileDlg() = default;
    virtual QDialog* Dialog() = 0;
    // After OK: the edited texts.
    virtual ProfileTexts Texts() const = 0;
};

class IProfileDlgFactory {
public:
    virtual ~IProfileDlgFactory() = default;
    virtual std::unique_ptr<IProfileDlg> Create(bool missing, const ProfileTexts& texts) = 0;
};

// The installed factories (null until the dialogs are built in); each setter returns the one before.
IAddToGroupDlgFactory* AddToGroupDlgFactory();
IAddToGroupDlgFactory* SetAddToGroupDlgFactory(IAddToGroupDlgFactory* factory);
IExeReportDlgFactory* ExeReportDlgFactory();
IExeReportDlgFactory* SetExeReportDlgFactory(IExeReportDlgFactory* factory);
IProfileDlgFactory* ProfileDlgFactory();
IProfileDlgFactory* SetProfileDlgFactory(IProfileDlgFactory* factory);

} // namespace tvl::frames
