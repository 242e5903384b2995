#include "forms/NumEdit.h"

#include "grid/Format.h"
#include "report/Format.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace fiscal {

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    writeValue(0);
}

TNumEdit::~TNumEdit() = default;

double TNumEdit::Value() const
{
    const QString t = text();
    if (!objectName().isEmpty() && t == objectName())
        return 0;
    // A number pasted whole is read as every typed number is ("2.5" is two and a half).
    bool ok = false;
    const double lido = grid::numberText(t).toDouble(&ok);
    if (ok && std::isfinite(lido))
        return lido == 0 ? 0.0 : lido; // "-0" is no negative number
    // Else digits and the first decimal separator; thousands separators and anything else drop out.
    QString kept = QStringLiteral("0");
    bool separator = false;
    for (QChar c : t) {
        if (c >= u'0' && c <= u'9') {
            kept += c;
        } else if (c == DecimalSeparator && !separator) {
            separator = true;
            kept += u'.';
        }
    }
    const double v = kept.toDouble();
    if (v != 0 && t.startsWith(u'-'))
        return -v;
    return v;
}

QString TNumEdit::fixedText(double value) const
{
    // Fixed notation rounds half away from zero, like the module's other number texts.
    QString mask = QStringLiteral("0");
    if (m_decimals > 0)
        mask += u'.' + QString(m_decimals, u'0');
    return report::formatFloat(mask, value);
}

void TNumEdit::writeValue(double value)
{
    setText(fixedText(value));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setValue(double value) { writeValue(value); }

void TNumEdit::setDecimals(int decimals)
{
    const double v = Value();
    m_decimals = std::clamp(decimals, 0, 255);
    writeValue(v);
}

void TNumEdit::setAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    switch (alignment) {
    case TAlignment::LeftJustify: QLineEdit::setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
    case TAlignment::RightJustify: QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
    case TAlignment::Center: QLineEdit::setAlignment(Qt::AlignHCenter | Qt::AlignVCenter); break;
    }
    update();
}

void TNumEdit::setShowSeparator(bool show)
{
    m_showSeparator = show;
    update();
}

QString TNumEdit::paintedText() const
{
    if (!m_showSeparator)
        return fixedText(Value());
    QString mask = QStringLiteral("#,0");
    if (m_decimals > 0)
        mask += u'.' + QString(m_decimals, u'0');
    return report::formatFloat(mask, Value());
}

bool TNumEdit::inRange() const
{
    if (MinValue == 0 && MaxValue == 0)
        return true;
    const double v = Value();
    return v >= MinValue && v <= MaxValue;
}

void TNumEdit::refuse() { QApplication::beep(); }

bool TNumEdit::event(QEvent* e)
{
    // Window shortcuts (Ctrl+P, Ctrl+G, Ctrl+Z of the preview) win over the edit's own
    // Ctrl combinations; only the clipboard keys stay with the edit.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->modifiers() & Qt::ControlModifier) && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z
            && k->key() != Qt::Key_C && k->key() != Qt::Key_V && k->key() != Qt::Key_X) {
            e->ignore();
            return false;
        }
    }
    return QLineEdit::event(e);
}

void TNumEdit::keyPressEvent(QKeyEvent* e)
{
    // The clipboard keys by their combination (the character a platform sends with Ctrl varies).
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
        refuse();
        return;
    }
    const QString typed = e->text();
    if (typed.size() != 1) {
        QLineEdit::keyPressEvent(e); // caret movement, Delete and other keys without a character
        return;
    }
    QChar ch = typed[0];
    // Enter, Tab and Esc belong to the window; Delete is no character either.
    if (ch == u'\r' || ch == u'\n' || ch == u'\t' || ch == QChar(27) || ch == QChar(127)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (ch == u'.' || ch == u',')
        ch = DecimalSeparator;
    const bool digit = ch >= u'0' && ch <= u'9';
    const bool backspace = ch == QChar(8);
    if (!digit && !backspace && ch != u'-' && ch != DecimalSeparator) {
        refuse();
        return;
    }

    const QString t = text();
    const bool selected = hasSelectedText();
    const bool allSelected = selectedText().size() == t.size();
    const int pos = selected ? selectionStart() : cursorPosition();

    if (Value() < 0 && pos == 0 && !selected && ch != u'-')
        return;
    if (ch == DecimalSeparator && m_decimals == 0)
        return;

    if (ch == u'-') {
        if (allSelected) {
            insert(QStringLiteral("-"));
            return;
        }
        const int fromEnd = static_cast<int>(t.size()) - cursorPosition();
        const double v = Value();
        if (v > 0)
            setText(u'-' + t);
        else if (v < 0)
            setText(t.mid(1));
        setCursorPosition(static_cast<int>(text().size()) - fromEnd);
        return;
    }

    if (ch == DecimalSeparator) {
        const int sep = static_cast<int>(t.indexOf(DecimalSeparator));
        if (sep >= 0 && !allSelected) {
            setCursorPosition(sep + 1);
            return;
        }
        if (!allSelected && t.size() - pos > m_decimals) {
            setText(t.left(pos + m_decimals));
            setCursorPosition(pos);
        }
        insert(QString(DecimalSeparator));
        return;
    }

    // A digit after complete decimals: overwrite from the caret, never grow the decimals.
    if (digit && !selected) {
        const int sep = static_cast<int>(t.indexOf(DecimalSeparator));
        if (sep >= 0 && pos > sep && t.size() - sep - 1 >= m_decimals) {
            if (pos < t.size()) {
                setText(t.left(t.size() - 1));
                setCursorPosition(pos);
            } else {
                refuse();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TNumEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    writeValue(Value());
    selectAll();
    m_selectOnClick = e->reason() == Qt::MouseFocusReason;
    emit entered();
}

void TNumEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    m_selectOnClick = false;
    update();
    // Another window coming to the front or a pop-up is no exit.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    if (inRange()) {
        emit exited();
        return;
    }
    if (OnOutOfRange)
        OnOutOfRange(*this);
    else
        QApplication::beep();
    selectAll();
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
}

void TNumEdit::mousePressEvent(QMouseEvent* e)
{
    // The click that brings the focus in selects the whole text instead of placing the caret.
    if (m_selectOnClick) {
        m_selectOnClick = false;
        selectAll();
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void TNumEdit::paintEvent(QPaintEvent* e)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins());
    r.adjust(2, 0, -2, 0);
    const QString s = paintedText();
    const int w = fontMetrics().horizontalAdvance(s);
    int x = r.left();
    if (m_alignment == TAlignment::RightJustify)
        x = r.right() - w - 1;
    else if (m_alignment == TAlignment::Center)
        x = r.left() + (r.width() - w) / 2;
    p.setPen(isEnabled() ? palette().color(QPalette::Text) : QColor(Qt::gray));
    p.setFont(font());
    p.drawText(QRect(x, r.top(), w + 2, r.height()), Qt::AlignLeft | Qt::AlignVCenter, s);
}

} // namespace fiscal
