// The toolkit's translation files by language code, from the toolkit's own translations folder.
#include "platform/ui/ToolkitTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {
// Owns the translator in use, null while the toolkit shows its built-in English; the application
// itself keeps only a plain pointer to it.
std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
} // namespace

bool UseToolkitTexts(const std::string& languageCode)
{
    // Done before the code is looked at, so "ENG" or an unknown code also drops the old
    // translation and then returns false.
    if (Installed()) {
        QCoreApplication::removeTranslator(Installed().get());
        Installed().reset();
    }
    QStringList names;
    if (languageCode == "POR")
        names = {"qtbase_pt_BR", "qtbase_pt", "qtbase_pt_PT"};
    else if (languageCode == "CHI")
        names = {"qtbase_zh_CN"};
    if (names.isEmpty() || QCoreApplication::instance() == nullptr)
        return false;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    // The names stand in order of preference and the first file that loads wins: for "POR",
    // qtbase_pt is tried only when qtbase_pt_BR does not load.
    for (const QString& name : names)
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator.get());
            // Moving the unique_ptr leaves the translator at the address just installed.
            Installed() = std::move(translator);
            return true;
        }
    return false;
}

QString StandardButtonText(int id)
{
    // The toolkit's own message boxes take these words from the same translation context.
    switch (id) {
    case IDOK: return QCoreApplication::translate("QPlatformTheme", "OK");
    case IDCANCEL: return QCoreApplication::translate("QPlatformTheme", "Cancel");
    case IDYES: return QCoreApplication::translate("QPlatformTheme", "&Yes");
    case IDNO: return QCoreApplication::translate("QPlatformTheme", "&No");
    default: return {};
    }
}
