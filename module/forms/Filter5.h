#pragma once

#include <QDialog>
#include <QVBoxLayout> // clientLayout() is where subclasses put their controls

class QPushButton;

namespace grid {
class KeyPreview;
}

namespace fiscal {

// The small OK/Cancel dialog base: subclasses put their controls into clientArea(). Enter moves
// to the next control (in a plain data grid to the next column, wrapping).
class TFilter5 : public QDialog {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QPushButton* SpeedButton2; // "&OK"
    QPushButton* SpeedButton1; // "&Cancela"
    // mrOk or mrCancel once the dialog closed through its buttons (0 before).
    int ModalResult = 0;

    QWidget* clientArea() const { return m_client; }
    QVBoxLayout* clientLayout() const { return m_clientLayout; }

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
    virtual void FormKeyPress(QChar& Key);

    // Runs the dialog; true when it was closed with OK.
    bool executa();

private:
    QWidget* m_client;
    QVBoxLayout* m_clientLayout;
    grid::KeyPreview* m_keys;
};

// Moves the focus to the next control of the window in tab order (wrapping).
void FocaProximoControle(QWidget* window);

// Enter as the base windows take it: the next column of a plain data grid (wrapping) or the next
// control in tab order. True when Key was used (and cleared).
bool MoveFocoComEnter(QWidget* window, QChar& Key);

} // namespace fiscal
