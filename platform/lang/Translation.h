#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTranslator;

namespace lang {

enum Language { Portuguese = 1, Spanish = 2, English = 3 };

// The three texts of one translatable item.
struct Texts {
    QString portuguese, spanish, english;
    const QString& in(int language) const
    {
        return language == Spanish ? spanish : language == English ? english : portuguese;
    }
};

// The module-wide dispatcher: one active language for every window that carries a translator.
class Dispatcher : public QObject {
    Q_OBJECT
public:
    explicit Dispatcher(QObject* parent = nullptr);
    const QStringList& languageNames() const { return m_names; }
    int activeLanguage() const { return m_active; }
    // 1 Portuguese, 2 Spanish, 3 English; any other number selects Portuguese.
    void setActiveLanguage(int language);

signals:
    void languageChanged(int language);

private:
    QStringList m_names;
    int m_active = Portuguese;
};

// The translation component of one window: its items, re-applied whenever the dispatcher's
// language changes.
class Translator : public QObject {
    Q_OBJECT
public:
    Translator(Dispatcher* dispatcher, QObject* owner);
    void add(const QString& key, const Texts& texts, std::function<void(const QString&)> apply = {});
    QString text(const QString& key) const;
    // A window that sets its own text for an item it inherits drops the item.
    void remove(const QString& key);
    void translate();
    Dispatcher* dispatcher() const { return m_dispatcher; }

private:
    struct Item {
        QString key;
        Texts texts;
        std::function<void(const QString&)> apply;
    };
    QPointer<Dispatcher> m_dispatcher;
    std::vector<Item> m_items;
};

// Qt's own texts (standard buttons, file dialogs, I/O errors) in the dispatcher's language, from
// the translations that come with Qt (Debian's qt6-translations-l10n); English needs none. The
// translation is installed while this object lives.
class QtTexts : public QObject {
    Q_OBJECT
public:
    explicit QtTexts(Dispatcher* dispatcher, QObject* parent = nullptr);
    ~QtTexts() override;
    void use(int language);
    // The catalogue in use ("qtbase_pt_BR"), empty when none is installed.
    const QString& catalogue() const { return m_catalogue; }

private:
    QTranslator* m_translator = nullptr;
    QString m_catalogue;
};

} // namespace lang
