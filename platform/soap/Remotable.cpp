#include "Remotable.h"

#include "Registry.h"

#include <QXmlStreamWriter>

#include <limits>
#include <stdexcept>
#include <string>

namespace soap {

TRemotable* TypeInfo::create() const
{
    if (kind != TypeKind::Class)
        throw std::logic_error("not a class type");
    return factory ? factory(*this) : new TRemotable(*this);
}

bool TypeInfo::inheritsFrom(const TypeInfo& other) const
{
    for (const TypeInfo* t = this; t; t = t->parent)
        if (t == &other)
            return true;
    return false;
}

int TypeInfo::ordinal(QStringView valueName) const
{
    for (size_t i = 0; i < values.size(); ++i)
        if (valueName == QString::fromUtf8(values[i]))
            return int(i);
    return -1;
}

namespace {
void collectMembers(const TypeInfo* type, std::vector<const MemberInfo*>& out)
{
    if (!type)
        return;
    collectMembers(type->parent, out);
    for (const MemberInfo& m : type->members)
        out.push_back(&m);
}

TRemotable::Value initialValue(const MemberInfo& m)
{
    switch (m.kind) {
    case Kind::Text: return QString();
    case Kind::Int: return int32_t(0);
    case Kind::Long: return int64_t(0);
    case Kind::Short: return int16_t(0);
    case Kind::UnsignedByte: return uint8_t(0);
    case Kind::Double: return 0.0;
    case Kind::Boolean: return false;
    case Kind::Enumeration: return int32_t(0);
    case Kind::Decimal: return static_cast<TXSDecimal*>(nullptr);
    case Kind::DateTime: return static_cast<TXSDateTime*>(nullptr);
    case Kind::Variant: return QVariant();
    case Kind::Object: return static_cast<TRemotable*>(nullptr);
    case Kind::Array:
        if (m.type && m.type->itemKind == Kind::Object)
            return ObjectArray();
        if (m.type && m.type->itemKind == Kind::Text)
            return TextArray();
        if (m.type && m.type->itemKind == Kind::UnsignedByte)
            return ByteArray();
        return ValueArray();
    case Kind::Xml: return IXMLDocument();
    }
    return std::monostate();
}

} // namespace

TRemotable::TRemotable(const TypeInfo& type) : m_type(&type)
{
    collectMembers(&type, m_members);
    m_slots.reserve(m_members.size());
    for (const MemberInfo* m : m_members)
        m_slots.push_back(Slot{initialValue(*m), false});
    ++s_live;
}

TRemotable::~TRemotable()
{
    // Array items first, each slot cleared before its item goes; then the object members.
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (auto* items = std::get_if<ObjectArray>(&m_slots[i].value)) {
            for (TRemotable*& item : *items) {
                TRemotable* doomed = item;
                item = nullptr;
                delete doomed;
            }
            items->clear();
        }
    }
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Value& v = m_slots[i].value;
        if (auto* o = std::get_if<TRemotable*>(&v)) {
            TRemotable* doomed = *o;
            *o = nullptr;
            delete doomed;
        } else if (auto* d = std::get_if<TXSDecimal*>(&v)) {
            TXSDecimal* doomed = *d;
            *d = nullptr;
            delete doomed;
        } else if (auto* t = std::get_if<TXSDateTime*>(&v)) {
            TXSDateTime* doomed = *t;
            *t = nullptr;
            delete doomed;
        }
    }
    --s_live;
}

int TRemotable::indexOf(QStringView name) const
{
    for (size_t i = 0; i < m_members.size(); ++i)
        if (name == QString::fromUtf8(m_members[i]->name))
            return int(i);
    return -1;
}

TRemotable::Slot& TRemotable::slot(QStringView name, Kind expected)
{
    const int i = indexOf(name);
    if (i < 0)
        throw std::invalid_argument("no member " + name.toString().toStdString() + " in " + m_type->name);
    if (m_members[size_t(i)]->kind != expected)
        throw std::invalid_argument("member " + name.toString().toStdString() + " of " + m_type->name +
                                    " holds another kind");
    return m_slots[size_t(i)];
}

const TRemotable::Slot* TRemotable::slotIf(QStringView name, Kind expected) const
{
    return &const_cast<TRemotable*>(this)->slot(name, expected);
}

namespace {
template <class T> const T& held(const TRemotable::Value& v)
{
    static const T empty{};
    const T* p = std::get_if<T>(&v);
    return p ? *p : empty;
}
} // namespace

// Arrays store by item kind; the accessors pick the storage the member was given.
QString TRemotable::text(QStringView name) const { return held<QString>(slotIf(name, Kind::Text)->value); }
int32_t TRemotable::intValue(QStringView name) const { return held<int32_t>(slotIf(name, Kind::Int)->value); }
int64_t TRemotable::longValue(QStringView name) const { return held<int64_t>(slotIf(name, Kind::Long)->value); }
int16_t TRemotable::shortValue(QStringView name) const { return held<int16_t>(slotIf(name, Kind::Short)->value); }
uint8_t TRemotable::unsignedByteValue(QStringView name) const
{
    return held<uint8_t>(slotIf(name, Kind::UnsignedByte)->value);
}
double TRemotable::doubleValue(QStringView name) const { return held<double>(slotIf(name, Kind::Double)->value); }
bool TRemotable::boolValue(QStringView name) const { return held<bool>(slotIf(name, Kind::Boolean)->value); }
int TRemotable::enumValue(QStringView name) const { return held<int32_t>(slotIf(name, Kind::Enumeration)->value); }
TXSDecimal* TRemotable::decimal(QStringView name) const { return held<TXSDecimal*>(slotIf(name, Kind::Decimal)->value); }
TXSDateTime* TRemotable::dateTime(QStringView name) const
{
    return held<TXSDateTime*>(slotIf(name, Kind::DateTime)->value);
}
QVariant TRemotable::variant(QStringView name) const { return held<QVariant>(slotIf(name, Kind::Variant)->value); }
TRemotable* TRemotable::object(QStringView name) const { return held<TRemotable*>(slotIf(name, Kind::Object)->value); }
const TextArray& TRemotable::texts(QStringView name) const { return held<TextArray>(slotIf(name, Kind::Array)->value); }
const ValueArray& TRemotable::values(QStringView name) const
{
    return held<ValueArray>(slotIf(name, Kind::Array)->value);
}
const ObjectArray& TRemotable::objects(QStringView name) const
{
    return held<ObjectArray>(slotIf(name, Kind::Array)->value);
}
const ByteArray& TRemotable::bytes(QStringView name) const
{
    return held<ByteArray>(slotIf(name, Kind::Array)->value);
}
IXMLDocument TRemotable::xml(QStringView name) const { return held<IXMLDocument>(slotIf(name, Kind::Xml)->value); }

namespace {
template <class T> void store(TRemotable::Slot& s, const T& value)
{
    s.value = value;
    s.specified = true;
}
} // namespace

void TRemotable::setText(QStringView name, const QString& value) { store(slot(name, Kind::Text), value); }
void TRemotable::setInt(QStringView name, int32_t value) { store(slot(name, Kind::Int), value); }
void TRemotable::setLong(QStringView name, int64_t value) { store(slot(name, Kind::Long), value); }
void TRemotable::setShort(QStringView name, int value)
{
    Slot& s = slot(name, Kind::Short);
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw std::out_of_range("member " + name.toString().toStdString() + " holds a short: " + std::to_string(value));
    store(s, int16_t(value));
}
void TRemotable::setUnsignedByte(QStringView name, int value)
{
    Slot& s = slot(name, Kind::UnsignedByte);
    if (value < 0 || value > std::numeric_limits<uint8_t>::max())
        throw std::out_of_range("member " + name.toString().toStdString() + " holds an unsigned byte: " +
                                std::to_string(value));
    store(s, uint8_t(value));
}
void TRemotable::setDouble(QStringView name, double value) { store(slot(name, Kind::Double), value); }
void TRemotable::setBool(QStringView name, bool value) { store(slot(name, Kind::Boolean), value); }
void TRemotable::setEnum(QStringView name, int ordinal) { store(slot(name, Kind::Enumeration), int32_t(ordinal)); }
void TRemotable::setDecimal(QStringView name, TXSDecimal* value) { store(slot(name, Kind::Decimal), value); }
void TRemotable::setDateTime(QStringView name, TXSDateTime* value) { store(slot(name, Kind::DateTime), value); }
void TRemotable::setVariant(QStringView name, const QVariant& value) { store(slot(name, Kind::Variant), value); }
void TRemotable::setObject(QStringView name, TRemotable* value) { store(slot(name, Kind::Object), value); }
void TRemotable::setXml(QStringView name, const IXMLDocument& value) { store(slot(name, Kind::Xml), value); }

void TRemotable::setTexts(QStringView name, const TextArray& value)
{
    Slot& s = slot(name, Kind::Array);
    if (!std::holds_alternative<TextArray>(s.value))
        throw std::invalid_argument("member " + name.toString().toStdString() + " is no array of texts");
    store(s, value);
}

void TRemotable::setValues(QStringView name, const ValueArray& value)
{
    Slot& s = slot(name, Kind::Array);
    if (!std::holds_alternative<ValueArray>(s.value))
        throw std::invalid_argument("member " + name.toString().toStdString() + " is no array of values");
    store(s, value);
}

void TRemotable::setObjects(QStringView name, const ObjectArray& value)
{
    Slot& s = slot(name, Kind::Array);
    if (!std::holds_alternative<ObjectArray>(s.value))
        throw std::invalid_argument("member " + name.toString().toStdString() + " is no array of objects");
    store(s, value);
}

void TRemotable::setBytes(QStringView name, const ByteArray& value)
{
    Slot& s = slot(name, Kind::Array);
    if (!std::holds_alternative<ByteArray>(s.value))
        throw std::invalid_argument("member " + name.toString().toStdString() + " is no byte stream");
    store(s, value);
}

bool TRemotable::isStored(int index) const
{
    const MemberInfo& m = *m_members[size_t(index)];
    return !m.hasSpecifiedFlag() || m_slots[size_t(index)].specified;
}

bool TRemotable::isStored(QStringView name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw std::invalid_argument("no member " + name.toString().toStdString() + " in " + m_type->name);
    return isStored(i);
}

std::vector<const MemberInfo*> TRemotable::storedMembers() const
{
    std::vector<const MemberInfo*> out;
    for (size_t i = 0; i < m_members.size(); ++i)
        if (isStored(int(i)))
            out.push_back(m_members[i]);
    return out;
}

namespace {
const TypeInfo* registeredAncestor(const TypeInfo* t)
{
    // Classes nobody registered travel under their nearest registered ancestor's name.
    for (; t; t = t->parent)
        if (RemClassRegistry().isRegistered(*t))
            return t;
    return nullptr;
}

QString scalarText(const TRemotable::Value& v, const MemberInfo& m, const TypeInfo* enumType)
{
    if (auto* s = std::get_if<QString>(&v))
        return *s;
    if (auto* i = std::get_if<int32_t>(&v)) {
        if (m.kind == Kind::Enumeration && enumType && size_t(*i) < enumType->values.size())
            return QString::fromUtf8(enumType->values[size_t(*i)]);
        return QString::number(*i);
    }
    if (auto* l = std::get_if<int64_t>(&v))
        return QString::number(*l);
    if (auto* h = std::get_if<int16_t>(&v))
        return QString::number(*h);
    if (auto* b = std::get_if<uint8_t>(&v))
        return QString::number(*b);
    if (auto* d = std::get_if<double>(&v))
        return QString::number(*d, 'g', 17);
    if (auto* b = std::get_if<bool>(&v))
        return *b ? QStringLiteral("true") : QStringLiteral("false");
    if (auto* dec = std::get_if<TXSDecimal*>(&v))
        return *dec ? (*dec)->DecimalString() : QString();
    if (auto* dt = std::get_if<TXSDateTime*>(&v))
        return *dt ? (*dt)->NativeToXS() : QString();
    if (auto* var = std::get_if<QVariant>(&v))
        return var->toString();
    return {};
}

void writeObject(QXmlStreamWriter& w, const TRemotable& o, const QString& element, const QString& ns);

void writeNil(QXmlStreamWriter& w, const QString& element, const QString& ns)
{
    w.writeStartElement(ns, element);
    w.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("nil"),
                     QStringLiteral("true"));
    w.writeEndElement();
}

void writeArray(QXmlStreamWriter& w, const TRemotable& o, const MemberInfo& m, const QString& ns,
                const TRemotable::Value& v)
{
    const TypeInfo* arrayType = m.type;
    QString item = RemClassRegistry().arrayItemName(o.classType(), QString::fromUtf8(m.name));
    const QString itemNs = arrayType ? RemClassRegistry().namespaceOf(*arrayType) : ns;
    const bool unbounded = m.flags & Unbounded;
    if (item.isEmpty())
        item = unbounded ? QString::fromUtf8(m.name) : QStringLiteral("item");
    if (!unbounded)
        w.writeStartElement(ns, QString::fromUtf8(m.name));
    const QString childNs = unbounded ? ns : itemNs;
    if (auto* objs = std::get_if<ObjectArray>(&v)) {
        for (const TRemotable* it : *objs)
            if (it)
                writeObject(w, *it, item, childNs);
            else
                writeNil(w, item, childNs);
    } else if (auto* txt = std::get_if<TextArray>(&v)) {
        for (const QString& s : *txt)
            w.writeTextElement(childNs, item, s);
    } else if (auto* vals = std::get_if<ValueArray>(&v)) {
        const TypeInfo* itemType = arrayType ? arrayType->itemType : nullptr;
        for (const QVariant& val : *vals) {
            QString s = val.toString();
            if (arrayType && arrayType->itemKind == Kind::Enumeration && itemType &&
                size_t(val.toInt()) < itemType->values.size())
                s = QString::fromUtf8(itemType->values[size_t(val.toInt())]);
            else if (val.typeId() == QMetaType::Bool)
                s = val.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            w.writeTextElement(childNs, item, s);
        }
    }
    if (!unbounded)
        w.writeEndElement();
}

void writeObject(QXmlStreamWriter& w, const TRemotable& o, const QString& element, const QString& ns)
{
    w.writeStartElement(ns, element);
    const TypeInfo* own = registeredAncestor(&o.classType());
    const QString memberNs = own ? RemClassRegistry().namespaceOf(*own) : ns;
    const auto& members = o.members();
    for (size_t i = 0; i < members.size(); ++i) {
        if (!o.isStored(int(i)))
            continue;
        const MemberInfo& m = *members[i];
        const QString name = QString::fromUtf8(m.name);
        const QString elementNs = (m.flags & Unqualified) ? QString() : memberNs;
        // A member holding no value is nil where the element may be nil; elsewhere it is left
        // out, since an empty element would be read as a value.
        auto writeNull = [&] {
            if (m.flags & Nillable)
                writeNil(w, name, elementNs);
        };
        switch (m.kind) {
        case Kind::Object:
            if (TRemotable* child = o.object(name))
                writeObject(w, *child, name, elementNs);
            else
                writeNull();
            break;
        case Kind::Array: {
            const Kind items = m.type ? m.type->itemKind : Kind::Int;
            if (items == Kind::UnsignedByte)
                w.writeTextElement(elementNs, name, QString::fromLatin1(o.bytes(name).toBase64()));
            else if (items == Kind::Object)
                writeArray(w, o, m, elementNs, ObjectArray(o.objects(name)));
            else if (items == Kind::Text)
                writeArray(w, o, m, elementNs, o.texts(name));
            else
                writeArray(w, o, m, elementNs, o.values(name));
            break;
        }
        case Kind::Decimal:
            if (const TXSDecimal* d = o.decimal(name))
                w.writeTextElement(elementNs, name, d->DecimalString());
            else
                writeNull();
            break;
        case Kind::DateTime:
            if (const TXSDateTime* t = o.dateTime(name))
                w.writeTextElement(elementNs, name, t->NativeToXS());
            else
                writeNull();
            break;
        case Kind::Xml:
            if (auto doc = o.xml(name))
                w.writeTextElement(elementNs, name, doc->xml);
            else
                writeNull();
            break;
        case Kind::Variant:
            if (const QVariant v = o.variant(name); v.isValid())
                w.writeTextElement(elementNs, name, v.toString());
            else
                writeNull();
            break;
        case Kind::Enumeration:
            w.writeTextElement(elementNs, name, scalarText(int32_t(o.enumValue(name)), m, m.type));
            break;
        case Kind::Text: w.writeTextElement(elementNs, name, o.text(name)); break;
        case Kind::Int: w.writeTextElement(elementNs, name, QString::number(o.intValue(name))); break;
        case Kind::Long: w.writeTextElement(elementNs, name, QString::number(o.longValue(name))); break;
        case Kind::Short: w.writeTextElement(elementNs, name, QString::number(o.shortValue(name))); break;
        case Kind::UnsignedByte:
            w.writeTextElement(elementNs, name, QString::number(o.unsignedByteValue(name)));
            break;
        case Kind::Double:
            w.writeTextElement(elementNs, name, QString::number(o.doubleValue(name), 'g', 17));
            break;
        case Kind::Boolean:
            w.writeTextElement(elementNs, name, o.boolValue(name) ? QStringLiteral("true") : QStringLiteral("false"));
            break;
        }
    }
    w.writeEndElement();
}
} // namespace

QString TRemotable::ObjectToSOAP(const QString& elementName, const QString& elementNamespace) const
{
    QString out;
    QXmlStreamWriter w(&out);
    writeObject(w, *this, elementName, elementNamespace);
    return out;
}

} // namespace soap
