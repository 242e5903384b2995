#pragma once

#include "XSTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace soap {

// Element flags of members, parameters and results. Optional and nillable carry the values that
// the registrations use (1 and 4); the rest complete the set.
enum Flag : unsigned {
    NoFlags = 0,
    Optional = 0x1,     // minOccurs 0; the member has a specified flag
    Unbounded = 0x2,    // one element per array item, no wrapper
    Nillable = 0x4,     // may be written as nil
    Unqualified = 0x8,  // element name without namespace
    Attribute = 0x10,
    Text = 0x20,
    Any = 0x40,
    Ref = 0x80,         // reference to a global element
    Qualified = 0x100,
};
using Flags = unsigned;

// What a member (or an array item, or a parameter) holds.
enum class Kind {
    Text,        // xs:string, QString
    Int,         // xs:int, int32_t
    Long,        // xs:long, int64_t
    Short,       // xs:short, int16_t
    UnsignedByte, // xs:unsignedByte, uint8_t
    Double,      // xs:double
    Boolean,     // xs:boolean
    Enumeration, // value by ordinal, written by name
    Decimal,     // owned TXSDecimal*
    DateTime,    // owned TXSDateTime*
    Variant,     // xs:anyType, QVariant
    Object,      // owned TRemotable* of a data-contract class
    Array,       // items of the array type's item kind
    Xml,         // IXMLDocument (counted reference)
};

struct TypeInfo;
class TRemotable;

// One published property of a contract class, in wire order.
struct MemberInfo {
    const char* name;
    Kind kind;
    Flags flags;
    const TypeInfo* type = nullptr; // class, enumeration or array type; null for plain values

    // The property has a specified flag, setter and stored test only when it is optional.
    bool hasSpecifiedFlag() const { return flags & Optional; }
};

// A named string type is a simple type of its own over text: registered under its name, read and
// written as a string.
enum class TypeKind { Class, Enumeration, Array, String };

// Descriptor of a contract class, an enumeration or an array type: the identity that the
// registries key on. Classes list only their own members; an element class names its
// complex-type class as parent and adds none. A null parent is TRemotable.
struct TypeInfo {
    TypeKind kind;
    const char* name;
    const TypeInfo* parent = nullptr;
    std::span<const MemberInfo> members = {};
    std::span<const char* const> values = {};   // enumerations: names from ordinal 0
    Kind itemKind = Kind::Text;                 // arrays
    const TypeInfo* itemType = nullptr;         // arrays of objects or enumerations
    TRemotable* (*factory)(const TypeInfo&) = nullptr; // classes with a native base (headers)

    // A new empty contract of this class (classes only).
    TRemotable* create() const;
    // Ancestor test, the class itself included.
    bool inheritsFrom(const TypeInfo& other) const;
    // Enumerations: ordinal of a value name, -1 when absent.
    int ordinal(QStringView valueName) const;
};

using TextArray = QList<QString>;
using ValueArray = QList<QVariant>;           // plain items (ints, doubles, booleans, enumeration ordinals)
using ObjectArray = std::vector<TRemotable*>; // owned items
// An array type of unsigned-byte items is a byte stream: held as bytes, carried as base64 text.
using ByteArray = QByteArray;

// Base of every data contract. Members are the class's data table (ancestors first); values
// live in one slot per member. A setter stores the value and raises the specified flag and
// does nothing else: it frees no object it replaces (the caller owns the replaced one).
// Destruction frees the owned objects: array items first (each slot cleared before its item is
// freed), then every object, decimal and date-time member (each field cleared first).
class TRemotable {
public:
    explicit TRemotable(const TypeInfo& type);
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;
    virtual ~TRemotable();

    const TypeInfo& classType() const { return *m_type; }
    // All members in wire order.
    const std::vector<const MemberInfo*>& members() const { return m_members; }
    // Index of a member by its name, -1 when the class has none of that name.
    int indexOf(QStringView name) const;
    const MemberInfo& member(int index) const { return *m_members[size_t(index)]; }

    // Reads: the held value (defaults for a new contract: empty, 0, false, first ordinal, null).
    QString text(QStringView name) const;
    int32_t intValue(QStringView name) const;
    int64_t longValue(QStringView name) const;
    int16_t shortValue(QStringView name) const;
    uint8_t unsignedByteValue(QStringView name) const;
    double doubleValue(QStringView name) const;
    bool boolValue(QStringView name) const;
    int enumValue(QStringView name) const;
    TXSDecimal* decimal(QStringView name) const;
    TXSDateTime* dateTime(QStringView name) const;
    QVariant variant(QStringView name) const;
    TRemotable* object(QStringView name) const;
    const TextArray& texts(QStringView name) const;
    const ValueArray& values(QStringView name) const;
    const ObjectArray& objects(QStringView name) const;
    const ByteArray& bytes(QStringView name) const;
    IXMLDocument xml(QStringView name) const;

    // Writes (the setters).
    void setText(QStringView name, const QString& value);
    void setInt(QStringView name, int32_t value);
    void setLong(QStringView name, int64_t value);
    // Refuse a value outside the member's range (std::out_of_range) and leave the member as it was.
    void setShort(QStringView name, int value);
    void setUnsignedByte(QStringView name, int value);
    void setDouble(QStringView name, double value);
    void setBool(QStringView name, bool value);
    void setEnum(QStringView name, int ordinal);
    void setDecimal(QStringView name, TXSDecimal* value);
    void setDateTime(QStringView name, TXSDateTime* value);
    void setVariant(QStringView name, const QVariant& value);
    void setObject(QStringView name, TRemotable* value);
    void setTexts(QStringView name, const TextArray& value);
    void setValues(QStringView name, const ValueArray& value);
    void setObjects(QStringView name, const ObjectArray& value);
    void setBytes(QStringView name, const ByteArray& value);
    void setXml(QStringView name, const IXMLDocument& value);

    // The stored test: true when the runtime writes the element (always for a member without
    // a specified flag).
    bool isStored(QStringView name) const;
    bool isStored(int index) const;
    // The members the runtime writes, in wire order.
    std::vector<const MemberInfo*> storedMembers() const;

    // Conversions to and from the wire. The module makes no calls; these give a minimal
    // document-literal form over the registrations.
    virtual QString ObjectToSOAP(const QString& elementName, const QString& elementNamespace) const;

    // Contracts alive now; the ownership tests read it.
    static int instances() { return s_live.load(); }

    // One member's storage (public so that the layer's helpers can name it).
    using Value = std::variant<std::monostate, QString, int32_t, int64_t, int16_t, uint8_t, double, bool, TXSDecimal*,
                               TXSDateTime*, QVariant, TRemotable*, TextArray, ValueArray, ObjectArray,
                               ByteArray, IXMLDocument>;
    struct Slot {
        Value value;
        bool specified = false;
    };

protected:
    Slot& slot(QStringView name, Kind expected);
    const Slot* slotIf(QStringView name, Kind expected) const;

private:
    const TypeInfo* m_type;
    std::vector<const MemberInfo*> m_members;
    std::vector<Slot> m_slots;
    static inline std::atomic<int> s_live{0};
};

// Base of SOAP header classes.
class TSOAPHeader : public TRemotable {
public:
    using TRemotable::TRemotable;
    bool mustUnderstand = false;
};

// Base of service interfaces (the bindings describe theirs as data, see InterfaceInfo).
class IInvokable {
public:
    virtual ~IInvokable() = default;
};

} // namespace soap
