#include "report/Fonts.h"

#include "db/Error.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <mutex>

namespace report {

namespace {

// Debian's fonts-liberation2 first; the older package has the same faces and widths.
const char* const kFolders[] = {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"};

const char* const kFiles[3] = {"LiberationSans", "LiberationSerif", "LiberationMono"};

struct Faces {
    QString family[3];
    QString missing;
};

Faces load()
{
    Faces f;
    for (int k = 0; k < 3; ++k) {
        QStringList tried;
        for (const char* folder : kFolders) {
            const QDir dir(QString::fromLatin1(folder));
            const QString regular = dir.filePath(QString::fromLatin1(kFiles[k]) + QStringLiteral("-Regular.ttf"));
            tried << regular;
            if (!QFile::exists(regular))
                continue;
            // Every style of the face, so that bold and italic text never falls back elsewhere.
            for (const char* style : {"-Regular", "-Bold", "-Italic", "-BoldItalic"}) {
                const int id = QFontDatabase::addApplicationFont(
                    dir.filePath(QString::fromLatin1(kFiles[k]) + QString::fromLatin1(style) + QStringLiteral(".ttf")));
                const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
                if (!names.isEmpty() && f.family[k].isEmpty())
                    f.family[k] = names.first();
            }
            break;
        }
        if (f.family[k].isEmpty())
            f.missing += (f.missing.isEmpty() ? QString() : QStringLiteral(", ")) + tried.join(QStringLiteral(" ou "));
    }
    return f;
}

const Faces& faces()
{
    static std::once_flag once;
    static Faces f;
    std::call_once(once, [] { f = load(); });
    return f;
}

} // namespace

Face faceFor(const QString& family, QFont::StyleHint hint)
{
    static const QHash<QString, Face> known = [] {
        QHash<QString, Face> h;
        for (const char* n : {"courier", "courier new", "lucida console", "consolas", "fixedsys", "monospace",
                              "liberation mono", "dejavu sans mono", "nimbus mono ps", "nimbus mono l"})
            h.insert(QString::fromLatin1(n), Face::Mono);
        for (const char* n : {"times", "times new roman", "georgia", "garamond", "book antiqua", "serif",
                              "liberation serif", "dejavu serif", "nimbus roman", "nimbus roman no9 l"})
            h.insert(QString::fromLatin1(n), Face::Serif);
        return h;
    }();
    const auto it = known.constFind(family.trimmed().toLower());
    if (it != known.constEnd())
        return *it;
    switch (hint) {
    case QFont::Monospace:
    case QFont::TypeWriter:
        return Face::Mono;
    case QFont::Serif:
        return Face::Serif;
    default:
        return Face::Sans;
    }
}

QString faceFamily(Face face)
{
    const Faces& f = faces();
    const QString& name = f.family[static_cast<int>(face)];
    if (name.isEmpty())
        throw db::Error(QStringLiteral("As fontes dos relatórios não foram encontradas (%1); instale o pacote "
                                       "fonts-liberation2.")
                            .arg(f.missing));
    return name;
}

QFont resolvedFont(const QFont& font)
{
    QFont f = font;
    const QString family = faceFamily(faceFor(font.family(), font.styleHint()));
    if (f.family() != family || f.families().size() > 1)
        f.setFamilies({family});
    // A glyph the face lacks shows as missing rather than drawn with another font.
    f.setStyleStrategy(static_cast<QFont::StyleStrategy>(f.styleStrategy() | QFont::NoFontMerging));
    return f;
}

} // namespace report
