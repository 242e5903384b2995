#pragma once

#include "db/Query.h"

#include <QDate>
#include <QString>

#include <memory>

namespace efd {

// The saved block H inventory of layout 004 (tresk_fis.inventario_efd) of one company text,
// period and base date: taken from the system's stock, kept from the last processing, or
// emptied, then edited row by row.
class Inventario004 {
public:
    enum Opcao { ValoresDoSistema = 0, UltimoProcessamento = 1, Vazio = 2 };

    Inventario004(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial, const QDate& dataFinal,
                  const QDate& dataBase);

    // The question asked before processing with that inclusion option.
    static QString pergunta(int opcao);
    // The audit text of a processing (the dates as the window's edits show them).
    QString textoAuditoria(int opcao, const QString& dataBaseTexto) const;

    // After the user confirmed: audit entry, then Q_Inventario and the rewrite the option asks for.
    void processa(int opcao, const QString& dataBaseTexto);
    // Q_Inventario with 'S' (saved rows) or 'N' (the system's stock).
    db::Query& AbrirConsultaInventario(bool ultimoProcessamento);
    // Replaces the saved rows with the rows of Q_Inventario (none with the option "Vazio").
    void gera_inventario(const QString& empresa, int opcao);

    // Q_InventarioEFD, the grid's query over the saved rows, every edit stored at once.
    db::Query& abreInventarioEFD();
    db::Query& inventarioEFD() { return *m_inventarioEFD; }
    db::Query& inventario() { return *m_inventario; }

    QString empresa() const { return QString::number(m_codigoEmpresa); }

private:
    db::Connection& m_conn;
    int m_codigoEmpresa;
    QDate m_dataInicial, m_dataFinal, m_dataBase;
    std::unique_ptr<db::Query> m_inventario;
    std::unique_ptr<db::Query> m_inventarioEFD;
};

} // namespace efd
