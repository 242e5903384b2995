#pragma once

#include "db/Connection.h"
#include "lang/Translation.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace fiscal {

// Texts of the grid layer's own captions (menus, filter and customization dialogs), loaded from
// the optional "traducaodevexpress.ini" beside the host program.
class GridLocalizer {
public:
    // Loads every section of the file; raises on an unreadable file.
    void loadFromFile(const QString& path);
    void setLanguageIndex(int index) { m_languageIndex = index; } // 1-based
    void setActive(bool active) { m_active = active; }
    bool active() const { return m_active; }
    int languageCount() const { return static_cast<int>(m_sections.size()); }
    // The active language's text for a built-in text, else the built-in text.
    QString text(const QString& key, const QString& builtIn) const;

private:
    std::vector<std::pair<QString, QHash<QString, QString>>> m_sections;
    int m_languageIndex = 1;
    bool m_active = false;
};

// The shared data module: the database component every query of the module runs on, the
// translation dispatcher and the grid localizer.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    db::Connection Database1;
    lang::Dispatcher siLangDispatcher_Main;
    // Qt's standard dialogs and buttons speak the dispatcher's language.
    lang::QtTexts qtTexts{&siLangDispatcher_Main};
    GridLocalizer cxLocalizer;

    // Makes the company the connection's current company.
    void SetEmpresa(double empresa);

    void DataModuleCreate();
    void Database1AfterConnect(db::Connection& connection);

    // Folder of the host program's executable (where "traducaodevexpress.ini" is looked for).
    static QString hostProgramFolder();
};

extern TDataModule_Library* DataModule_Library;

// The database component of the data module; raises when there is none.
db::Connection& database();

// Design-time connection parameters, used only when the component connects by itself.
QStringList designTimeParameters();

} // namespace fiscal
