// A button showing a colour that opens a small picker: a default entry (the caller's text), a row of
// standard colours and "more" through the system colour dialog. The choice is announced as a signal.
#pragma once
#include <QPushButton>
#include <cstdint>

class CColourButton : public QPushButton {
    Q_OBJECT
public:
    explicit CColourButton(QWidget* parent = nullptr, int id = 0);

    std::uint32_t GetColour() const { return m_cr; }
    void SetColour(std::uint32_t cr);
    std::uint32_t GetDefaultColour() const { return m_crDefault; }
    void SetDefaultColour(std::uint32_t cr) { m_crDefault = cr; }
    void SetDefaultText(const QString& text) { m_defaultText = text; }
    const QString& DefaultText() const { return m_defaultText; }

    // What the picker calls when an entry is chosen: sets the colour and announces it.
    void ChooseColour(std::uint32_t cr);
    void ChooseDefault() { ChooseColour(m_crDefault); }

signals:
    // A colour was chosen (the system's message 0x07EC): the colour and the button's control id.
    void colourChosen(std::uint32_t cr, int ctrlId);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void OpenPicker();

    std::uint32_t m_cr = 0;
    std::uint32_t m_crDefault = 0;
    QString m_defaultText;
};
