#include "lang/Translation.h"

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

} // namespace lang
