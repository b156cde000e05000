// Widget screenshots for review.
#include "tests/support/Screenshot.h"
#include "tests/support/TestOutput.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tvltest {

// Polishes the widget, gives a hidden one its preferred size because it may never have been laid
// out, then grabs it; a null widget, empty grab or failed save yields an empty path.
std::filesystem::path SaveScreenshot(QWidget* widget, const std::string& name) {
    if (!widget)
        return {};
    widget->ensurePolished();
    if (!widget->isVisible())
        widget->adjustSize();
    std::filesystem::path file = TestOutputDir() / (name + ".png");
    QPixmap shot = widget->grab();
    if (shot.isNull() || !shot.save(QString::fromStdString(file.string()), "PNG"))
        return {};
    return file;
}

} // namespace tvltest
