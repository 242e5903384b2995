#pragma once

// The generators the benchmark can time besides the layout-019 window: every EFD ICMS/IPI layout
// through its run and every other declaration through its window, as the period detail window
// drives them.

#include <QDate>
#include <QString>
#include <QStringList>

namespace bench {

// Every name --generator accepts, in the order of the table of --all.
QStringList generatorNames();

// Takes "--generator NAME" or "--dispatch NAME" (the generator through the period detail
// window's button, *dispatch set) out of the arguments; "efd-019" when absent. Exits with the
// usage on an unknown name, and after printing the names for --list-generators.
QString takeGenerator(QStringList& args, bool* dispatch);

// Runs the named generator (not "efd-019", which the benchmark runs through its window) over
// the period into path. The connection is fiscal::database(), already synchronised.
void runGenerator(const QString& name, int empresa, int idApuracao, const QDate& ini, const QDate& fim,
                  const QString& path);

} // namespace bench
