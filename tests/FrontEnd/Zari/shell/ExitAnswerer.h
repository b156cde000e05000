// Answers the main window's exit question in tests: each time the exit dialog opens it records the
// question and the counts it shows, then ends it with the next queued answer (else the default).
#pragma once
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <string>
#include <vector>

namespace tvltest {

class ExitAnswerer : public QObject {
public:
    // The exit dialog's template.
    static constexpr int kTemplate = 233;

    explicit ExitAnswerer(int defaultAnswer = IDYES) : default_(defaultAnswer) { qApp->installEventFilter(this); }
    ~ExitAnswerer() override { qApp->removeEventFilter(this); }
    ExitAnswerer(const ExitAnswerer&) = delete;
    ExitAnswerer& operator=(const ExitAnswerer&) = delete;

    void Queue(int answer) { queued_.push_back(answer); }
    void SetDefault(int answer) { default_ = answer; }
    std::size_t Count() const { return asked_.size(); }
    // The question, the orders line and the positions line of the last dialog, one per line
    // (hidden lines left out); empty when none was asked.
    std::string LastText() const { return asked_.empty() ? std::string() : asked_.back(); }
    void Clear() { asked_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* dlg = qobject_cast<QDialog*>(watched);
        if (e->type() != QEvent::Show || !dlg || dlg->property("templateId").toInt() != kTemplate)
            return false;
        int answer = default_;
        if (!queued_.empty()) {
            answer = queued_.front();
            queued_.pop_front();
        }
        // The dialog fills its texts as it shows: they are read once it is up.
        QPointer<QDialog> target(dlg);
        QTimer::singleShot(0, dlg, [this, target, answer] {
            if (!target)
                return;
            std::string text;
            for (int id : {1138, 1137, 1139})
                if (auto* l = FindCtrlAs<QLabel>(target, id); l && !l->isHidden())
                    text += (text.empty() ? "" : "\n") + l->text().toStdString();
            asked_.push_back(text);
            target->done(answer);
        });
        return false;
    }

private:
    int default_;
    std::deque<int> queued_;
    std::vector<std::string> asked_;
};

} // namespace tvltest
