// What the settings store needs of the shell around it (resource texts, message boxes, the log, the
// main window, start switches, the hotkey table and the cache's tables); the shell implements it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/OrderedMap.h"

class CListExchInfo;
class CPropDestItemEx;

namespace tvl::settings {

enum class BoxIcon { Error, Warning, Information };

using IntRateTable = tvl::cache::OrderedMap<std::string, double>;
using ListExchTable = tvl::cache::OrderedMap<std::string, std::unique_ptr<CListExchInfo>>;
using PropDestList = std::vector<std::unique_ptr<CPropDestItemEx>>;

class ISettingsHost {
public:
    virtual ~ISettingsHost() = default;

    // --- texts -------------------------------------------------------------------------------
    // A string of the language library by id (empty when the library lacks it).
    virtual std::string LoadResString(int id) const = 0;
    // The display text of a stored (English) value when the display language is not English;
    // the text itself otherwise or when the shell's map does not hold it.
    virtual std::string ToDisplayText(const std::string& stored) const { return stored; }
    // The English text to store for a displayed value, the reverse of ToDisplayText.
    virtual std::string ToStoredText(const std::string& shown) const { return shown; }
    // The display name of a destination code for an instrument class.
    virtual std::string DestDisplayName(const std::string& dest, char instrument) const = 0;
    // The display text of an instrument-class character.
    virtual std::string InstrumentText(char instrument) const = 0;

    // --- user interface ----------------------------------------------------------------------
    // A modal message box owned by the main window.
    virtual void MessageBox(const std::string& text, const std::string& caption, BoxIcon icon) = 0;
    virtual void WriteLog(const std::string& line) = 0;
    // A step of the login progress dialog, when that dialog is open.
    virtual void AddLoginProgress(const std::string& text) = 0;
    // Marks the main window so that closing neither asks nor saves, then posts the exit command.
    virtual void CloseWithoutSaving() = 0;
    // Moves the main window (with repainting).
    virtual void MoveMainWindow(int left, int top, int width, int height) = 0;
    // The main window applies its own settings of section "Zari" of the current settings file.
    virtual void ApplyMainFrameSettings() = 0;
    // Every general setting was read again: the shell takes its copies of them.
    virtual void GeneralLoaded() = 0;
    // The system's caption colours (0x00BBGGRR).
    virtual std::uint32_t SystemCaptionColor(bool active) const = 0;

    // --- hotkey table --------------------------------------------------------------------------
    virtual void SetHotKeyMode(int mode) = 0;
    // 2 Shift, 3 Alt, otherwise Ctrl.
    virtual void SetHotKeyModifierType(int type) = 0;
    // Destroys the accelerators and, when build is true, builds them again.
    virtual void ResetHotKeyAccelerators(bool build) = 0;

    // --- start switches and session ------------------------------------------------------------
    virtual bool ServerParamsSwitch() const = 0;   // servers from the command line
    virtual bool KelvarnSwitch() const = 0;        // keep cycling the director list
    virtual std::string LabelText() const = 0;     // the "Label:" switch text
    virtual bool LabelProfileFlag() const = 0;     // settings kept per label
    // The shell's director list: the lines of the director file, in file order.
    virtual std::vector<std::string>& DirectorList() = 0;
    // A random number in [0, n) for the first director (n > 0).
    virtual int RandomBelow(int n) = 0;

    // --- tables of the cache that the side files feed -------------------------------------------
    virtual IntRateTable& IntRates() = 0;
    virtual ListExchTable& ListExchInfo() = 0;
    virtual PropDestList& PropDests() = 0;
};

} // namespace tvl::settings
