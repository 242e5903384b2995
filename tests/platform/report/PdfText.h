#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace reporttest {

// pdftotext and pdftoppm (Debian's poppler-utils) are there.
bool popplerAvailable();

// Text of each page of a PDF file as pdftotext reads it with its layout kept.
std::vector<QString> pdfPages(const QString& pdfPath);
// The lines of a page's text that are not blank, trimmed.
QStringList lines(const QString& pageText);
// Index of the first line containing `text`, or -1.
int lineOf(const QStringList& lines, const QString& text);

// Page sizes in points (pdfinfo).
std::vector<QSizeF> pdfPageSizes(const QString& pdfPath);

// Names of the fonts a PDF embeds (pdffonts), without the subset prefix ("ABCDEF+"), sorted, once each.
QStringList pdfFonts(const QString& pdfPath);
// The fonts among them that are not the report layer's own (Liberation Sans, Serif, Mono).
QStringList foreignFonts(const QStringList& fonts);

// Renders one page (1-based) to a PNG file at `dpi`; returns the PNG's path.
QString pdfPageToPng(const QString& pdfPath, int page, const QString& pngPrefix, int dpi = 96);

// Folder for the files a test writes: $FISCAL_REPORT_SAMPLE_DIR when set (kept for a look),
// else a temporary folder removed when the binary exits.
QString outputDir();

} // namespace reporttest

#define REQUIRE_POPPLER()                                                                                        \
    do {                                                                                                         \
        if (!::reporttest::popplerAvailable())                                                                   \
            GTEST_SKIP() << "pdftotext/pdftoppm missing (apt-get install poppler-utils)";                       \
    } while (0)
