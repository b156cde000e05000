// What the RSS feed window needs of the running program: the cache's channel table, the feed
// file and settings file, the network access for downloads, the trader's id and opening a link.
#pragma once
#include "FrontEnd/Zari/cache/RssChannel.h"

#include <string>

class QDialog;
class QFont;
class QNetworkAccessManager;

namespace tvl::feeds {

class IRssShell {
public:
    virtual ~IRssShell() = default;
    // The channels, kept by the cache for the whole run.
    virtual RssChannelTable& Channels() = 0;
    virtual std::string FeedFile() const = 0;
    virtual std::string SettingsFile() const = 0;
    virtual QNetworkAccessManager& Network() = 0;
    virtual std::string TraderId() const { return {}; }
    // Opens an http or https address in the desktop's browser.
    virtual bool OpenLink(const std::string& url);
    virtual int RunModal(QDialog& dialog);
    // A command of the main window (the application's exit).
    virtual void MainCommand(unsigned id) {}
    // The font kept under prefix + "SkinFont" in the settings file's section; false when none reads.
    virtual bool ReadFont(const std::string& section, const char* prefix, QFont& font) const { return false; }
    virtual void WriteFont(const std::string& section, const char* prefix, const QFont& font) {}
};

} // namespace tvl::feeds
