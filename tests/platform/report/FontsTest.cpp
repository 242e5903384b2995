#include "PdfText.h"
#include "report/Fonts.h"
#include "report/Report.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

using namespace report;

// Runs under a font configuration (fontconfig/fonts.conf) that knows only DejaVu and answers
// Arial, Times New Roman and Courier New with it, as a machine without the project's fonts would.
TEST(ReportFonts, TheMachinesSubstituteForArialIsAnotherFace)
{
    // The premise of the tests below: asked through the machine, Arial would not be Liberation.
    EXPECT_FALSE(QFontInfo(QFont(QStringLiteral("Arial"))).family().startsWith(QStringLiteral("Liberation")));
}

TEST(ReportFonts, EveryFamilyResolvesToOneOfTheProjectsFaces)
{
    struct Caso {
        const char* familia;
        QFont::StyleHint dica;
        Face face;
    };
    const Caso casos[] = {
        {"Arial", QFont::AnyStyle, Face::Sans},
        {"MS Sans Serif", QFont::AnyStyle, Face::Sans},
        {"Família Inexistente", QFont::AnyStyle, Face::Sans},
        {"Times New Roman", QFont::AnyStyle, Face::Serif},
        {"Courier New", QFont::AnyStyle, Face::Mono},
        {"courier new ", QFont::AnyStyle, Face::Mono},
        {"Família Inexistente", QFont::TypeWriter, Face::Mono},
        {"Família Inexistente", QFont::Serif, Face::Serif},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(faceFor(QString::fromUtf8(c.familia), c.dica), c.face) << c.familia;
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(7);
    arial.setBold(true);
    const QFont f = resolvedFont(arial);
    EXPECT_EQ(f.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(f.pointSizeF(), 7);
}

TEST(ReportFonts, APdfEmbedsOnlyTheProjectsFaces)
{
    REQUIRE_POPPLER();
    struct Texto {
        const char* familia;
        bool negrito, italico;
    };
    const Texto textos[] = {
        {"Arial", false, false},           {"Arial", true, false},        {"Times New Roman", false, true},
        {"Courier New", false, false},     {"Família Inexistente", true, true},
    };
    Report r;
    r.objectName = QStringLiteral("Fontes");
    Band& t = r.title();
    t.height = 200;
    double y = 0;
    int n = 0;
    for (const Texto& x : textos) {
        Label& l = t.addLabel(QStringLiteral("L%1").arg(++n), QStringLiteral("VALOR CONTÁBIL Ação 1.234,56"), 0, y);
        l.font = QFont(QString::fromUtf8(x.familia));
        l.font.setPointSizeF(9);
        l.font.setBold(x.negrito);
        l.font.setItalic(x.italico);
        y += 20;
    }
    const QString pdf = reporttest::outputDir() + QStringLiteral("/fontes.pdf");
    r.generate();
    r.exportPdf(pdf);
    EXPECT_EQ(reporttest::pdfFonts(pdf).join(QStringLiteral(", ")).toStdString(),
              "LiberationMono, LiberationSans, LiberationSans-Bold, LiberationSans-BoldItalic, LiberationSerif-Italic");
}

} // namespace
