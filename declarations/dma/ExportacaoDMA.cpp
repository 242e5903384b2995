#include "declarations/dma/ExportacaoDMA.h"

#include "DataModule.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/AjustesDaSessao.h"
#include "efd/engine/PeriodSnapshot.h"
#include "efd/engine/RunDoPeriodo.h"
#include "text/LineWriter.h"
#include "textfile/TaxFile.h"

namespace fiscal {

TF_ExportacaoDMA* F_ExportacaoDMA = nullptr;

namespace {

// Record 01 ends with the count of its lines, which only record 99 writes.
constexpr const char* kQuantidade = "QUANTIDADE_DMA";

constexpr const char* kPasta = "declarations/dma";

// The copies hold a month of items, and the session is the window's: they go with the run.
void largaCopias(db::Connection& c) noexcept
{
    try {
        efd::dropPeriodSnapshot(c);
    } catch (...) {
        // a broken connection holds nothing any more
    }
}

} // namespace

TF_ExportacaoDMA::TF_ExportacaoDMA(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                                   const QDate& /*dataFinal*/, const QString& caminhoArquivo)
    : TF_Print_Form5(owner), v_CodigoEmpresa(codigoEmpresa), v_idApuracaoIcms(idApuracao),
      v_Ano(dataInicial.year()), v_Mes(dataInicial.month()), v_caminhoArquivo(caminhoArquivo.trimmed())
{
    setObjectName(QStringLiteral("F_ExportacaoDMA"));
    setWindowTitle(QStringLiteral("DMA"));
    db::Connection& conn = database();
    // The records read the month's documents from the run's copies of the document views (see
    // GerarArquivo): the views' per-row subqueries are computed once, not once per record.
    auto cria = [&](const char* nome) {
        const QString n = QString::fromLatin1(nome);
        m_queries.push_back(std::make_unique<db::Query>(
            conn, efd::lendoDaFotografia(sqlText(QStringLiteral("%1/%2.sql").arg(QLatin1String(kPasta), n)))));
        m_queries.back()->objectName = n;
        return m_queries.back().get();
    };
    Q_Tipo00 = cria("Q_Tipo00");
    Q_Tipo01 = cria("Q_Tipo01");
    Q_Tipo08 = cria("Q_Tipo08");
    Q_Tipo09 = cria("Q_Tipo09");
    Q_Tipo10 = cria("Q_Tipo10");
    Q_Tipo11 = cria("Q_Tipo11");
    Q_Tipo13 = cria("Q_Tipo13");
    Q_Tipo14 = cria("Q_Tipo14");
    Q_Tipo15 = cria("Q_Tipo15");
    Q_Tipo16 = cria("Q_Tipo16");
    Q_Tipo17 = cria("Q_Tipo17");
    Q_Tipo21 = cria("Q_Tipo21");
    Q_Tipo22 = cria("Q_Tipo22");
}

TF_ExportacaoDMA::~TF_ExportacaoDMA() = default;

void TF_ExportacaoDMA::GerarArquivo()
{
    textfile::TaxFile arquivo;
    arquivo.open(v_caminhoArquivo);
    try {
        // The copies and every record read one picture of the database.
        efd::FotografiaDaExecucao fotografia(database());
        // As the EFD runs: no JIT for mid-sized statements, and a work_mem the month's sorts fit in.
        const efd::AjustesDaSessao ajustes(database());
        // The month's documents of every record in one picture: the group's rows the records
        // select lie within the copies (same CNPJ; issue or entry date in the month).
        const QDate inicio(v_Ano, v_Mes, 1);
        efd::takePeriodSnapshot(database(), v_CodigoEmpresa, inicio, inicio.addMonths(1).addDays(-1),
                                {QString::fromLatin1(kPasta)});
        // The entries are selected by their book date, the later of entry and issue; without its
        // statistics the planner takes the month's entries for a few hundred and looks their
        // documents up one item at a time.
        database().exec(efd::lendoDaFotografia(QStringLiteral(
            "CREATE STATISTICS pg_temp.dma_data_do_livro ON (greatest(data_saida_entrada, data_emissao)) "
            "FROM tresk_fis.v_nota_entrada_icms")));
        database().exec(
            efd::lendoDaFotografia(QStringLiteral("ANALYZE tresk_fis.v_nota_entrada_icms (data_saida_entrada, data_emissao)")));
        // Records 14 and 15 read the period by its id, the others the company group by company.
        for (const auto& q : m_queries) {
            q->close();
            for (db::Param& p : q->params()) {
                const QString nome = p.name().toLower();
                if (nome == QLatin1String("codigo_empresa"))
                    p.setAsInteger(v_CodigoEmpresa);
                else if (nome == QLatin1String("id_apuracao_icms"))
                    p.setAsInteger(v_idApuracaoIcms);
                else if (nome == QLatin1String("ano"))
                    p.setAsInteger(v_Ano);
                else if (nome == QLatin1String("mes"))
                    p.setAsInteger(v_Mes);
            }
            q->open();
        }
        for (const auto& q : m_queries) {
            const bool comQuantidade = q.get() == Q_Tipo01;
            const int campos = q->fieldCount() - (comQuantidade ? 1 : 0);
            for (q->first(); !q->eof(); q->next())
                GravaLinhaArquivo(*q, campos, QString(), arquivo, 0);
        }
        // No identification line gives a count of zero.
        Q_Tipo01->first();
        const QString quantidade =
            Q_Tipo01->isEmpty() ? QStringLiteral("00000") : Q_Tipo01->fieldByName(QLatin1String(kQuantidade)).asString();
        arquivo.write(QStringLiteral("99"));
        arquivo.write(quantidade);
        arquivo.writeLine();
        // Committed before the file replaces the previous one: a commit that fails keeps it.
        fotografia.encerra();
        arquivo.close();
        largaCopias(database());
    } catch (...) {
        // A failed run leaves no file that could be taken for a declaration.
        arquivo.discard();
        largaCopias(database());
        throw;
    }
    dialogs::information(QStringLiteral("Processamento Concluído!"));
}

} // namespace fiscal
