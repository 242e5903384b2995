#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace dialogs {

enum class Kind { Information, Warning, Error, Confirmation };
enum Button : unsigned { Ok = 1, Cancel = 2, Yes = 4, No = 8, Abort = 16, Retry = 32, Ignore = 64, All = 128 };
using Buttons = unsigned;

// What one dialog asked; the record tests read.
struct Shown {
    Kind kind;
    QString text;
    Buttons buttons;
    QString caption;
};

// The one place every message box of the module goes through.
class Service {
public:
    virtual ~Service() = default;
    // Shows a message and returns the button pressed.
    virtual Button show(Kind kind, const QString& text, Buttons buttons, const QString& caption, QWidget* parent) = 0;
};

Service& service();
// Replaces the service (tests install an answerer); returns the previous one.
Service* setService(Service* s);

Button show(Kind kind, const QString& text, Buttons buttons, const QString& caption = {}, QWidget* parent = nullptr);
inline void information(const QString& text, QWidget* parent = nullptr) { show(Kind::Information, text, Ok, {}, parent); }
inline void warning(const QString& text, QWidget* parent = nullptr) { show(Kind::Warning, text, Ok, {}, parent); }
inline void error(const QString& text, QWidget* parent = nullptr) { show(Kind::Error, text, Ok, {}, parent); }
// Yes/No question; true on Yes.
inline bool confirm(const QString& text, QWidget* parent = nullptr)
{
    return show(Kind::Confirmation, text, Yes | No, {}, parent) == Yes;
}

// Message boxes on screen (QMessageBox).
class WidgetService : public Service {
public:
    Button show(Kind kind, const QString& text, Buttons buttons, const QString& caption, QWidget* parent) override;
};

// Records what was shown and answers from a script (tests).
class RecordingService : public Service {
public:
    RecordingService();
    ~RecordingService() override;
    std::vector<Shown> shown;
    // Answers in order; when they run out, the first of Yes, Ok of the buttons offered.
    std::vector<Button> answers;
    // Called while the dialog would be on screen (e.g. to check what the window shows).
    std::function<void(const Shown&)> onShow;
    Button show(Kind kind, const QString& text, Buttons buttons, const QString& caption, QWidget* parent) override;
    QStringList texts() const;

private:
    Service* m_previous;
};

} // namespace dialogs
