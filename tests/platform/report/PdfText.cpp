#include "PdfText.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace reporttest {

namespace {

QByteArray run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error((program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError()))
                                     .toStdString());
    return p.readAllStandardOutput();
}

} // namespace

bool popplerAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

std::vector<QString> pdfPages(const QString& pdfPath)
{
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                pdfPath, QStringLiteral("-")}));
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // pdftotext ends every page with a form feed
    return std::vector<QString>(pages.begin(), pages.end());
}

QStringList lines(const QString& pageText)
{
    QStringList out;
    for (const QString& l : pageText.split(u'\n'))
        if (!l.trimmed().isEmpty())
            out << l.trimmed();
    return out;
}

int lineOf(const QStringList& ls, const QString& text)
{
    for (int i = 0; i < ls.size(); ++i)
        if (ls[i].contains(text))
            return i;
    return -1;
}

std::vector<QSizeF> pdfPageSizes(const QString& pdfPath)
{
    const QString info = QString::fromUtf8(
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9999"), pdfPath}));
    std::vector<QSizeF> out;
    static const QRegularExpression re(QStringLiteral("Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        out.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return out;
}

QStringList pdfFonts(const QString& pdfPath)
{
    const QStringList rows = QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdfPath})).split(u'\n');
    QStringList out;
    // Two heading lines, then one font a line with its name first.
    for (int i = 2; i < rows.size(); ++i) {
        QString name = rows[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (name.isEmpty())
            continue;
        const qsizetype plus = name.indexOf(u'+');
        if (plus == 6)
            name = name.mid(7);
        if (!out.contains(name))
            out << name;
    }
    out.sort();
    return out;
}

QStringList foreignFonts(const QStringList& fonts)
{
    static const QRegularExpression own(QStringLiteral("^Liberation(Sans|Serif|Mono)(-(Bold|Italic|BoldItalic))?$"));
    QStringList out;
    for (const QString& f : fonts)
        if (!own.match(f).hasMatch())
            out << f;
    return out;
}

QString pdfPageToPng(const QString& pdfPath, int page, const QString& pngPrefix, int dpi)
{
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-singlefile"), pdfPath, pngPrefix});
    return pngPrefix + QStringLiteral(".png");
}

QString outputDir()
{
    const QString kept = qEnvironmentVariable("FISCAL_REPORT_SAMPLE_DIR");
    if (!kept.isEmpty()) {
        QDir().mkpath(kept);
        return kept;
    }
    static std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    return dir->path();
}

} // namespace reporttest
