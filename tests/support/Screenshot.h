// Saves a picture of a widget (QWidget::grab) into the test's output folder for a reviewer.
#pragma once
#include <filesystem>
#include <string>

class QWidget;

namespace tvltest {

// Returns the PNG's path; empty when the picture could not be written.
std::filesystem::path SaveScreenshot(QWidget* widget, const std::string& name);

} // namespace tvltest
