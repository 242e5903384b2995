#pragma once

// Test helper: an .xls file as a public reader (Debian's python3-xlrd) reads it.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <map>
#include <stdexcept>
#include <vector>

namespace xlrdread {

struct Sheet {
    QString name;
    // By reference ("A1"): "s:" and the text, or "n", the number's format unless General
    // (" dd/mm/yyyy"), ":" and the number as %.16G writes it.
    std::map<QString, QString> cells;
    std::map<int, int> widths; // column -> 1/256 of a character
};

// How the file is opened: by xlrd whole, or its compound file by olefile (Debian's
// python3-olefile, which takes every sector size, refusing any incorrect value), the
// "Workbook" stream it reads then given to xlrd.
enum class Opener { Xlrd, Olefile };

inline std::vector<Sheet> read(const QString& path, Opener opener = Opener::Xlrd)
{
    static const char* const script = R"(
import json, sys, xlrd
if sys.argv[2] == 'olefile':
    import olefile
    ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
    book = xlrd.open_workbook(file_contents=ole.openstream('Workbook').read(), formatting_info=True, ragged_rows=True)
else:
    book = xlrd.open_workbook(sys.argv[1], formatting_info=True, ragged_rows=True)
out = []
for sh in book.sheets():
    cells = {}
    for r in range(sh.nrows):
        for c in range(sh.row_len(r)):
            cell = sh.cell(r, c)
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            if cell.ctype == xlrd.XL_CELL_TEXT:
                v = 's:' + cell.value
            else:
                fmt = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
                v = 'n' + ('' if fmt == 'General' else ' ' + fmt) + ':' + ('%.16G' % cell.value)
            cells[xlrd.cellname(r, c)] = v
    widths = {str(c): i.width for c, i in sh.colinfo_map.items()}
    out.append({'name': sh.name, 'cells': cells, 'widths': widths})
print(json.dumps(out))
)";
    QProcess p;
    // Debian's interpreter, where the package puts the reader.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path,
                                                 opener == Opener::Olefile ? QStringLiteral("olefile") : QStringLiteral("xlrd")});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("xlrd did not read " + path.toStdString() + ": " + p.readAllStandardError().toStdString());
    std::vector<Sheet> out;
    for (const QJsonValue& s : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        Sheet sheet;
        sheet.name = s[QStringLiteral("name")].toString();
        const QJsonObject cells = s[QStringLiteral("cells")].toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it)
            sheet.cells[it.key()] = it.value().toString();
        const QJsonObject widths = s[QStringLiteral("widths")].toObject();
        for (auto it = widths.begin(); it != widths.end(); ++it)
            sheet.widths[it.key().toInt()] = it.value().toInt();
        out.push_back(std::move(sheet));
    }
    return out;
}

} // namespace xlrdread
