// The progress window while a spread list loads: "Load Spread List", one step a spread until the
// bar is full, gone when the load ends.
#pragma once
#include <QPointer>
#include <QProgressDialog>
#include <functional>
#include <string>

namespace tvl::optchain {

class COcLoadProgress {
public:
    using TextFn = std::function<std::string(int, const char*)>;
    // Shown at once over `owner`; a window of an earlier load is gone first.
    COcLoadProgress(QWidget* owner, const TextFn& text);
    ~COcLoadProgress();
    COcLoadProgress(const COcLoadProgress&) = delete;
    COcLoadProgress& operator=(const COcLoadProgress&) = delete;

    void Step();
    void Hide();

private:
    QPointer<QProgressDialog> m_pDialog;
};

} // namespace tvl::optchain
