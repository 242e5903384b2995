#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <libpq-fe.h>

namespace fiscal {

class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
class TF_Erro;

// Module-wide instances made by the start-up block.
extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
extern TF_Erro* F_Erro;

// The module's short date format (Qt notation of "dd/mm/yyyy"), for every date turned into text
// or read from text without a format of its own.
extern const QString ShortDateFormat;

// Loading and unloading of the library: the application object, then the start-up block once
// the host's QApplication exists.
void loadModule();
void unloadModule();
void startUp();
bool startedUp();

// The bodies of the three exports.
void DBSync(PGconn* handle);
void Ex_F_ApuracaoIcmsIPI(bool modal);
void LibExit();

// Connection parameters left by the host in tresk.tresk_session, as "NAME=value" lines; deletes them.
QString ParametrosSessaoBDE();

// Server clock against the local one: more than 0.125 day apart either way.
bool RelogioDivergente(const QDateTime& servidor, const QDateTime& local);
// Clocks the check reads (tests replace them).
struct Relogios {
    std::function<QDateTime()> servidor;
    std::function<QDateTime()> local;
};
Relogios& relogios();

// The grid layer's start and end (initialized by start-up, finalized by LibExit).
bool gridPackInitialized();

} // namespace fiscal
