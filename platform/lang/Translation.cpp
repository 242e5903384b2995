#include "lang/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lang {

Dispatcher::Dispatcher(QObject* parent)
    : QObject(parent), m_names{QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}
{
}

void Dispatcher::setActiveLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    m_active = language;
    emit languageChanged(language);
}

Translator::Translator(Dispatcher* dispatcher, QObject* owner) : QObject(owner), m_dispatcher(dispatcher)
{
    if (dispatcher)
        connect(dispatcher, &Dispatcher::languageChanged, this, [this] { translate(); });
}

void Translator::add(const QString& key, const Texts& texts, std::function<void(const QString&)> apply)
{
    m_items.push_back({key, texts, std::move(apply)});
    if (m_items.back().apply)
        m_items.back().apply(texts.in(m_dispatcher ? m_dispatcher->activeLanguage() : Portuguese));
}

QString Translator::text(const QString& key) const
{
    const int language = m_dispatcher ? m_dispatcher->activeLanguage() : Portuguese;
    for (const Item& i : m_items)
        if (i.key == key)
            return i.texts.in(language);
    return {};
}

void Translator::remove(const QString& key)
{
    std::erase_if(m_items, [&](const Item& i) { return i.key == key; });
}

void Translator::translate()
{
    const int language = m_dispatcher ? m_dispatcher->activeLanguage() : Portuguese;
    for (const Item& i : m_items)
        if (i.apply)
            i.apply(i.texts.in(language));
}

QtTexts::QtTexts(Dispatcher* dispatcher, QObject* parent) : QObject(parent)
{
    use(dispatcher ? dispatcher->activeLanguage() : Portuguese);
    if (dispatcher)
        connect(dispatcher, &Dispatcher::languageChanged, this, [this](int language) { use(language); });
}

QtTexts::~QtTexts() { use(English); }

void QtTexts::use(int language)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
        m_catalogue.clear();
    }
    const QString catalogue = language == Spanish ? QStringLiteral("qtbase_es")
                            : language == English ? QString()
                                                  : QStringLiteral("qtbase_pt_BR");
    if (catalogue.isEmpty() || !QCoreApplication::instance())
        return;
    auto* t = new QTranslator();
    if (!t->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t; // without the package Qt keeps its English texts
        return;
    }
    QCoreApplication::installTranslator(t);
    m_translator = t;
    m_catalogue = catalogue;
}

} // namespace lang
