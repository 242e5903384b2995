#include "DataModule.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "grid/DbGrid.h"

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

// The component's own connect step: role without password, session settings, default company.
TEST(DataModule, OwnConnectSetsRoleDateStyleAndDefaultCompany)
{
    FISCAL_REQUIRE_DB();
    struct Row {
        const char* parameter; // DEFAULT COMPANY line, or null for none
        int company;
    } rows[] = {{"DEFAULT COMPANY=12", 12}, {nullptr, 1}, {"DEFAULT COMPANY=doze", 1}, {"DEFAULT COMPANY=", 1}};
    for (const Row& r : rows) {
        fiscal::TDataModule_Library dm;
        dm.Database1.connectionString = TestDatabase::instance().conninfo();
        dm.Database1.params.clear();
        if (r.parameter)
            dm.Database1.params << QString::fromLatin1(r.parameter);
        db::Query q(dm.Database1, QStringLiteral("select pkg_tresk.get_empresa() empresa, current_user who, "
                                                 "'31/01/2026'::date d, current_setting('DateStyle') ds"));
        q.open(); // opening a data set connects the component by itself
        EXPECT_TRUE(dm.Database1.ownsHandle());
        EXPECT_EQ(q[QStringLiteral("empresa")].asInteger(), r.company) << (r.parameter ? r.parameter : "none");
        EXPECT_EQ(q[QStringLiteral("who")].asString(), QStringLiteral("tresk_user"));
        EXPECT_EQ(q[QStringLiteral("d")].asDate(), QDate(2026, 1, 31));
    }
}

TEST(DataModule, SetEmpresaMakesTheCompanyCurrent)
{
    FISCAL_REQUIRE_DB();
    fiscal::TDataModule_Library dm;
    dm.Database1.connectionString = TestDatabase::instance().conninfo();
    dm.Database1.open();
    dm.SetEmpresa(7);
    EXPECT_EQ(dm.Database1.selectValue(QStringLiteral("select pkg_tresk.get_empresa()")).toInt(), 7);
}

TEST(DataModule, GridTranslationsFromTheOptionalFileBesideTheHost)
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.ini");
    QFile::remove(path);
    {
        fiscal::TDataModule_Library dm;
        EXPECT_FALSE(dm.cxLocalizer.active());
        EXPECT_EQ(dm.cxLocalizer.text(QStringLiteral("scxGridGroupByBoxCaption"), QStringLiteral("Drag here")),
                  QStringLiteral("Drag here"));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Portuguese (Brazil)]\nscxGridGroupByBoxCaption=Arraste aqui\nscxGridFilterAll=(Todas as linhas)\n"
            "[English]\nscxGridGroupByBoxCaption=Drag\nscxGridFilterAll=(All)\n");
    f.close();
    {
        fiscal::TDataModule_Library dm;
        EXPECT_TRUE(dm.cxLocalizer.active());
        EXPECT_EQ(dm.cxLocalizer.languageCount(), 2);
        EXPECT_EQ(dm.cxLocalizer.text(QStringLiteral("scxGridGroupByBoxCaption"), QStringLiteral("Drag here")),
                  QStringLiteral("Arraste aqui"));
        // The grids' own texts come in the localizer's language; those the file lacks stay built in.
        grid::DbGrid g(nullptr, grid::GridStyle::TableView);
        grid::Column c;
        c.fieldName = QStringLiteral("x");
        g.setColumns({c});
        std::unique_ptr<QMenu> menu(g.filterMenu(0));
        const auto* values = menu->findChild<QListWidget*>(QStringLiteral("filterValues"));
        ASSERT_TRUE(values && values->count() > 0);
        EXPECT_EQ(values->item(0)->text(), QStringLiteral("(Todas as linhas)"));
        EXPECT_EQ(grid::DbGrid::text(QStringLiteral("scxGridFilterBlanks"), QStringLiteral("(Vazios)")), QStringLiteral("(Vazios)"));
    }
    // Without the data module the grids speak their built-in texts.
    EXPECT_EQ(grid::DbGrid::text(QStringLiteral("scxGridFilterAll"), QStringLiteral("(Todos)")), QStringLiteral("(Todos)"));
    // unreadable: the data module is not created
    f.setPermissions(QFileDevice::Permissions());
    if (!QFile(path).open(QIODevice::ReadOnly)) { // root reads anything
        EXPECT_THROW(fiscal::TDataModule_Library(), db::Error);
    }
    QFile::remove(path);
}

} // namespace
