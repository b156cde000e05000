// The status bar's fields: their control ids, colours and looks, painted on the bar's own ground.
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "gui/controls/LabelFields.h"

namespace {
// The widths the fields keep whatever they show, in the bar's order; the message takes the rest.
constexpr int kFixedWidth[CL1StatusFields::kCount] = {0, 32, 32, 32, 20, 110};

// Takes a colour packed as 0xRRGGBB and ignores any bits above the red: 0x102030 gives red 16,
// green 32, blue 48.
QColor Rgb(std::uint32_t c)
{
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}
std::size_t At(L1StatusField f)
{
    return static_cast<std::size_t>(f);
}
} // namespace

CL1StatusBar::CL1StatusBar(QWidget* parent) : QWidget(parent)
{
    // The row comes first because the fields are built on a reference to it.
    m_pRow = new QHBoxLayout(this);
    m_pRow->setContentsMargins(2, 1, 2, 1);
    m_pShown = std::make_unique<CLabelFields>(*this, *m_pRow);
    // A field's place in this loop is its index from here on: the painted fields, the kept records
    // and kL1StatusIds are all read by it, so their orders must agree.
    for (std::size_t i = 0; i < CL1StatusFields::kCount; ++i) {
        CLabelFields::Look look; // a plain label: left, no padding, no frame
        // Least and widest set alike pin the field, so a longer text does not push its neighbours;
        // a width of 0 leaves the look's own limits.
        if (kFixedWidth[i]) {
            look.least = kFixedWidth[i];
            look.widest = kFixedWidth[i];
        }
        m_pShown->Add(look, Rgb(kL1StatusBack), Rgb(kL1StatusFore), i == At(L1StatusField::Message) ? 1 : 0);
    }
    UpdateMailIcon(false);
    PaintPosition(0);
}

// Defined here, where CLabelFields is a whole type, as deleting the held fields needs it.
CL1StatusBar::~CL1StatusBar() = default;

QString CL1StatusBar::Text(int id) const
{
    const int i = L1StatusFieldOf(id);
    return i < 0 ? QString() : m_pShown->Text(static_cast<std::size_t>(i));
}

// An id that is none of the bar's gives 0, which is also black, so the result alone does not tell
// the two apart.
std::uint32_t CL1StatusBar::Back(int id) const
{
    const int i = L1StatusFieldOf(id);
    return i < 0 ? 0 : m_Fields.At(static_cast<std::size_t>(i)).back;
}

std::uint32_t CL1StatusBar::Fore(int id) const
{
    const int i = L1StatusFieldOf(id);
    return i < 0 ? 0 : m_Fields.At(static_cast<std::size_t>(i)).fore;
}

QRect CL1StatusBar::FieldRect(int id) const
{
    const int i = L1StatusFieldOf(id);
    return i < 0 ? QRect() : m_pShown->Rect(static_cast<std::size_t>(i));
}

// Answers with a control id, not an index, and with 0 where no field lies.
int CL1StatusBar::FieldAt(const QPoint& pos) const
{
    const int i = m_pShown->At(pos);
    return i < 0 ? 0 : kL1StatusIds[i];
}

// The kept record decides what is painted anew: an equal text and colours end here, a new text
// sets the colours too, and new colours leave the text alone.
void CL1StatusBar::SetField(L1StatusField field, const std::string& text, std::uint32_t back, std::uint32_t fore)
{
    const std::size_t i = At(field);
    switch (m_Fields.Set(i, text, back, fore)) {
    case CL1StatusFields::Change::None:
        return;
    case CL1StatusFields::Change::Text:
        m_pShown->SetText(i, QString::fromStdString(text));
        [[fallthrough]];
    case CL1StatusFields::Change::Colours:
        m_pShown->SetColours(i, Rgb(back), Rgb(fore));
        return;
    }
}

// The record keeps its colours and loses only its text, so the next SetField is compared with an
// empty field.
void CL1StatusBar::ClearField(L1StatusField field)
{
    const std::size_t i = At(field);
    const tvl::core::StatusField& f = m_Fields.At(i);
    m_Fields.Set(i, std::string(), f.back, f.fore);
    m_pShown->Clear(i);
}

void CL1StatusBar::PaintPosition(int position)
{
    const CL1PositionLook look = L1PositionLook(position);
    SetField(L1StatusField::Position, look.Text, look.Background, look.Foreground);
}

// An indicator that is off is an empty text in the same colours, so switching it changes the text
// alone.
void CL1StatusBar::SetIndicators(bool etb, bool ssr, bool tpp)
{
    SetField(L1StatusField::Etb, etb ? "ETB" : "", kL1StatusBack, kL1StatusFore);
    SetField(L1StatusField::Ssr, ssr ? "SSR" : "", kL1StatusBack, kL1StatusFore);
    SetField(L1StatusField::Tpp, tpp ? "TPP" : "", kL1StatusBack, kL1StatusFore);
}

void CL1StatusBar::SetMessage(const QString& text, const QColor& colour)
{
    // QColor::rgb() carries alpha in its top byte; the mask drops it, so opaque red 0xFFFF0000 is
    // kept as 0xFF0000, packed like the bar's other colours.
    SetField(L1StatusField::Message, text.toStdString(), kL1StatusBack, colour.rgb() & 0xFFFFFF);
}

void CL1StatusBar::UpdateMailIcon(bool on)
{
    if (m_nMailOn == int(on))
        return;
    m_nMailOn = int(on);
    const tvl::core::StatusField look = L1MailLook(on);
    SetField(L1StatusField::Mail, look.text, look.back, look.fore);
}

// The mail field is left as it stands.
void CL1StatusBar::ResetIndicators()
{
    ClearField(L1StatusField::Message);
    ClearField(L1StatusField::Position);
    SetIndicators(false, false, false);
}

// The bar's ground between and round the fields, then the fields.
void CL1StatusBar::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Rgb(kL1StatusBack));
    m_pShown->Paint(p, event->region());
}

void CL1StatusBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_pShown->MeasureAll();
}

// A press on the position hands its size to the frame (the window's right-button drag takes its
// presses first); every press and double click goes on to the window as a label's did.
void CL1StatusBar::mousePressEvent(QMouseEvent* event)
{
    if (FieldAt(event->position().toPoint()) == kL1StatusIds[At(L1StatusField::Position)])
        emit positionClicked();
    // The signal has already gone out by now, so its direct receivers run before the parent widget
    // gets the ignored press.
    event->ignore();
}

// The press handler is not called from here, so a double click on the position emits
// positionClicked once, for its first press.
void CL1StatusBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (FieldAt(event->position().toPoint()) == kL1StatusIds[At(L1StatusField::Mail)])
        emit mailDoubleClicked();
    event->ignore();
}
