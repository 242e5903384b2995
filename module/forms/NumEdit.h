#pragma once

#include <QLineEdit>

#include <functional>

namespace fiscal {

// Numeric edit: accepts only a number with a fixed count of decimals, shows it with thousands
// separators while it has no focus, and checks an optional range when the user leaves it.
class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class TAlignment { LeftJustify, RightJustify, Center };

    explicit TNumEdit(QWidget* parent = nullptr);
    ~TNumEdit() override;

    double Value() const;
    void setValue(double value);
    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals); // 0..255
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    using QLineEdit::setAlignment;
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);
    double MinValue = 0; // both 0: no range
    double MaxValue = 0;
    // Called when the user leaves the control with a value out of range (the exit is refused).
    std::function<void(TNumEdit&)> OnOutOfRange;

    // The decimal separator of the module's format settings.
    static constexpr QChar DecimalSeparator = u',';

    // What the control paints while it has no focus.
    QString paintedText() const;
    // The value as the control writes it into its text (fixed notation, no separators).
    QString fixedText(double value) const;
    bool inRange() const;

signals:
    // The user left the control normally (after the range check).
    void exited();
    void entered();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void writeValue(double value);
    void refuse();

    int m_decimals = 2;
    TAlignment m_alignment = TAlignment::RightJustify;
    bool m_showSeparator = true;
    bool m_selectOnClick = false;
};

} // namespace fiscal
