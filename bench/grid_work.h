#pragma once

// The clerk's work in the period detail window's exit grid ("Notas Saídas"), timed: a title
// click, a value of a column's filter, "Marcar todas", "Inverter", "Desmarcar todas", the
// "Crédito Presumido / Crédito Outorgado" code change over 1 000 marked rows, the export of the
// whole grid and the window closed and opened again with the filter kept. Offscreen, driven
// through the windows' object names and the grid's own API, the message boxes answered.

#include <QByteArray>

#include <libpq-fe.h>

namespace bench {

struct GridWorkOptions {
    int empresa = 0;
    int idApuracao = 0;
    double copySeconds = 0; // the raw COPY of the month's items, made in the same run
    qint64 copyRows = 0;
    // An action still running after this many seconds has its statements cancelled and is
    // reported as stopped; the run ends when it does not return within two minutes more.
    double actionTimeout = 300;
    // With a connection to the cluster's pg_stat_statements (scripts/bench --profile), each
    // action is followed by its slowest statements in `database`.
    PGconn* statements = nullptr;
    QByteArray database;
};

// Prints "grid ACTION: X s" per action, the raw COPY line and the peak resident memory.
// `host` is the connection fiscal::database() runs on (its statements are cancelled through
// it); `owner` a connection of the database's owner, for counting what the database holds.
void runGridWork(PGconn* host, PGconn* owner, const GridWorkOptions& o);

// The period list on the company and the period's detail window on its exit page, on the real
// display, for the clerk to try by hand; returns once the period list is closed.
void showPeriod(int empresa, int idApuracao);

} // namespace bench
