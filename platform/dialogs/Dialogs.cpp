#include "dialogs/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

namespace dialogs {

namespace {
WidgetService g_widgets;
Service* g_service = &g_widgets;
} // namespace

Service& service() { return *g_service; }

Service* setService(Service* s)
{
    Service* old = g_service;
    g_service = s ? s : &g_widgets;
    return old;
}

Button show(Kind kind, const QString& text, Buttons buttons, const QString& caption, QWidget* parent)
{
    return g_service->show(kind, text, buttons, caption, parent);
}

Button WidgetService::show(Kind kind, const QString& text, Buttons buttons, const QString& caption, QWidget* parent)
{
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    switch (kind) {
    case Kind::Information: box.setIcon(QMessageBox::Information); break;
    case Kind::Warning: box.setIcon(QMessageBox::Warning); break;
    case Kind::Error: box.setIcon(QMessageBox::Critical); break;
    case Kind::Confirmation: box.setIcon(QMessageBox::Question); break;
    }
    static const QString defaults[] = {QStringLiteral("Informação"), QStringLiteral("Aviso"), QStringLiteral("Erro"),
                                       QStringLiteral("Confirmação")};
    box.setWindowTitle(caption.isEmpty() ? defaults[static_cast<int>(kind)] : caption);
    box.setText(text);
    struct Map {
        Button ours;
        QMessageBox::StandardButton qt;
    };
    static const Map map[] = {{Yes, QMessageBox::Yes},     {No, QMessageBox::No},         {Ok, QMessageBox::Ok},
                              {Cancel, QMessageBox::Cancel}, {Abort, QMessageBox::Abort}, {Retry, QMessageBox::Retry},
                              {Ignore, QMessageBox::Ignore}, {All, QMessageBox::YesToAll}};
    for (const Map& m : map)
        if (buttons & m.ours)
            box.addButton(m.qt);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const Map& m : map)
        if (m.qt == pressed)
            return m.ours;
    return (buttons & Cancel) ? Cancel : (buttons & No) ? No : Ok;
}

RecordingService::RecordingService() : m_previous(setService(this)) {}

RecordingService::~RecordingService() { setService(m_previous); }

Button RecordingService::show(Kind kind, const QString& text, Buttons buttons, const QString& caption, QWidget*)
{
    shown.push_back({kind, text, buttons, caption});
    if (onShow)
        onShow(shown.back());
    if (!answers.empty()) {
        const Button b = answers.front();
        answers.erase(answers.begin());
        return b;
    }
    for (Button b : {Yes, Ok})
        if (buttons & b)
            return b;
    return Ok;
}

QStringList RecordingService::texts() const
{
    QStringList out;
    for (const Shown& s : shown)
        out << s.text;
    return out;
}

} // namespace dialogs
