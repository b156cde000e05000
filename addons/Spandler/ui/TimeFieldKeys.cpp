// The typing rules of the time fields: one filter on the field and on its edit.
#include "addons/Spandler/ui/TimeFieldKeys.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <optional>

namespace tvl::spandler {

namespace {

class TimeFieldFilter : public QObject {
public:
    explicit TimeFieldFilter(QDateTimeEdit* field) : QObject(field), field_(field) {}

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            typedInto_.reset();
            // After the field has put the caret where the click was: the part there is typed over.
            QTimer::singleShot(0, field_, [f = field_] {
                if (f->hasFocus())
                    f->setSelectedSection(f->currentSection());
            });
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(e)->text();
        const bool separator = text == QLatin1String(":") || text == QLatin1String(" ");
        if (!separator) {
            if (text.size() == 1 && text[0].isPrint()) {
                // The first key into a part replaces the whole part, wherever the caret stands in
                // it; with the whole time selected, the typing starts at its first part. Left as
                // it was, a digit put before or after the hour made no hour and was dropped.
                const QLineEdit* edit = field_->findChild<QLineEdit*>();
                if (edit && !edit->text().isEmpty() && edit->selectedText() == edit->text())
                    field_->setSelectedSection(field_->sectionAt(0));
                else if (typedInto_ != field_->currentSection())
                    field_->setSelectedSection(field_->currentSection());
                typedInto_ = field_->currentSection();
            } else {
                typedInto_.reset();
            }
            return false;
        }
        // The part just typed is whole and the field has moved on by itself: the separator the
        // trader types next is the one already passed, not a step to the part after.
        const bool movedOn = typedInto_ && *typedInto_ != field_->currentSection();
        typedInto_.reset();
        if (movedOn) {
            field_->setSelectedSection(field_->currentSection());
            return true;
        }
        return false;
    }

private:
    QDateTimeEdit* field_;
    std::optional<QDateTimeEdit::Section> typedInto_; // the part the last key went into
};

} // namespace

void TypeTimesWhole(QDateTimeEdit* field)
{
    auto* filter = new TimeFieldFilter(field);
    field->installEventFilter(filter);
    if (QLineEdit* edit = field->findChild<QLineEdit*>())
        edit->installEventFilter(filter);
}

} // namespace tvl::spandler
