// The "Apuração Parcial" page of the period detail window: its three buttons and the rules of
// its partial-period list Q_ApuracaoParcial (defaults, checks, the link row, the delete block).
#include "ApuracaoComum.h"
#include "ApuracaoIcmsIPI.h"
#include "ApuracaoIcmsIPIDetalhe.h"
#include "ApuracaoIcmsIPIDetalheApuracaoParcial.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>

namespace fiscal {

namespace {

QString sqlParcial(const char* name)
{
    return sqlText(QStringLiteral("apportionment/ApuracaoParcial/%1.sql").arg(QLatin1String(name)));
}

// A refusal of the save: an error box, then a silent abort.
[[noreturn]] void recusa(const char* texto, QWidget* parent)
{
    dialogs::show(dialogs::Kind::Error, QString::fromUtf8(texto), dialogs::Ok, {}, parent);
    db::abort();
}

void reabre(db::Query* q)
{
    if (!q)
        return;
    q->close();
    q->open();
}

} // namespace

void TF_ApuracaoIcmsIPIDetalhe::ligaApuracaoParcial()
{
    db::Query& p = *Q_ApuracaoParcial;
    p.afterOpen = [this](db::Query& q) { Q_ApuracaoParcialAfterOpen(q); };
    p.onNewRecord = [this](db::Query& q) { Q_ApuracaoParcialNewRecord(q); };
    p.afterInsert = [this](db::Query& q) { Q_ApuracaoParcialAfterInsert(q); };
    p.beforePost = [this](db::Query& q) { Q_ApuracaoParcialBeforePost(q); };
    p.afterPost = [this](db::Query& q) { Q_ApuracaoParcialAfterPost(q); };
    p.beforeDelete = [this](db::Query& q) { Q_ApuracaoParcialBeforeDelete(q); };
    connect(B_IncluiApuracaoParcial, &QToolButton::clicked, this,
            [this] { guarded(this, [this] { B_IncluiApuracaoParcialClick(); }); });
    connect(B_ModificaApuracaoParcial, &QToolButton::clicked, this,
            [this] { guarded(this, [this] { B_ModificaApuracaoParcialClick(); }); });
    connect(B_ExcluiApuracaoParcial, &QToolButton::clicked, this,
            [this] { guarded(this, [this] { B_ExcluiApuracaoParcialClick(); }); });
    // One instance for the life of the detail window, which owns it.
    F_Parcial = new TF_ApuracaoIcmsIPIDetalheApuracaoParcial(this);
    F_ApuracaoIcmsIPIDetalheApuracaoParcial = F_Parcial;
}

void TF_ApuracaoIcmsIPIDetalhe::B_IncluiApuracaoParcialClick()
{
    db::Query& t = lista();
    F_Parcial->dtpDataInicial->setDate(t[QStringLiteral("DATA_INICIAL")].asDate());
    F_Parcial->dtpDataFinal->setDate(t[QStringLiteral("DATA_FINAL")].asDate());
    F_Parcial->NovoRegistro(Q_ApuracaoParcial);
    reabre(QryResumo);
}

void TF_ApuracaoIcmsIPIDetalhe::B_ModificaApuracaoParcialClick()
{
    // Nothing listed, nothing to change.
    if (!Q_ApuracaoParcial->active() || Q_ApuracaoParcial->isEmpty())
        return;
    F_Parcial->AlteraRegistro(Q_ApuracaoParcial);
    if (QryResumo)
        QryResumo->close();
    Q_ApuracaoParcial->close();
    if (QryResumo)
        QryResumo->open();
    Q_ApuracaoParcial->paramByName(QStringLiteral("id_apuracao_icms_principal"))
        .setAsFloat(lista()[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    Q_ApuracaoParcial->open();
}

void TF_ApuracaoIcmsIPIDetalhe::B_ExcluiApuracaoParcialClick()
{
    if (!Q_ApuracaoParcial->active() || Q_ApuracaoParcial->isEmpty())
        return;
    F_Parcial->ExcluiRegistro(Q_ApuracaoParcial);
    reabre(QryResumo);
}

void TF_ApuracaoIcmsIPIDetalhe::Q_ApuracaoParcialAfterOpen(db::Query&)
{
    // The amounts show as ",0.00" through the grid's columns.
}

void TF_ApuracaoIcmsIPIDetalhe::Q_ApuracaoParcialNewRecord(db::Query& DataSet)
{
    db::Query& t = lista();
    DataSet[QStringLiteral("ID_APURACAO_ICMS")].setAsFloat(ProximoSequencial(QStringLiteral("TRESK_FIS.SQ_APURACAO_ICMS")));
    for (const char* c : {"VALOR_SAIDA_SUBST", "VALOR_ENTRADA_SUBST", "estorno_credito", "estorno_debito",
                          "saldo_credor_periodo_anterior", "deducao", "imposto_recolher", "saldo_credor_transportar",
                          "valor_saida", "valor_entrada", "total_debito", "total_credito", "TIPO_ESCRITURACAO",
                          "saldo_devedor", "ATIVIDADE_PREPONDERANTE"})
        DataSet[QString::fromLatin1(c)].setAsFloat(0);
    DataSet[QStringLiteral("TIPO")].setAsString(QStringLiteral("P"));
    DataSet[QStringLiteral("DATA_INICIAL")].setAsDate(t[QStringLiteral("DATA_INICIAL")].asDate());
    DataSet[QStringLiteral("DATA_FINAL")].setAsDate(t[QStringLiteral("DATA_FINAL")].asDate());
}

void TF_ApuracaoIcmsIPIDetalhe::Q_ApuracaoParcialAfterInsert(db::Query& DataSet)
{
    db::Query& t = lista();
    DataSet[QStringLiteral("ID_APURACAO_ICMS_PRINCIPAL")].setValue(t[QStringLiteral("ID_APURACAO_ICMS")].value());
    for (const char* c : {"GERA_BLOCO_1400", "GERA_BLOCO_K", "UTILIZA_DATA_AVERBACAO_1100", "ATIVIDADE_PREPONDERANTE",
                          "NOME_CONTADOR", "CPF_CONTADOR", "CRC_CONTADOR"})
        DataSet[QString::fromLatin1(c)].setValue(t[QString::fromLatin1(c)].value());
    db::Query& empresa = *F_Lista->QryEmpresa;
    DataSet[QStringLiteral("CODIGO_EMPRESA")].setValue(
        empresa.active() && !empresa.isEmpty() ? empresa[QStringLiteral("CODIGO_EMPRESA")].value()
                                               : t[QStringLiteral("CODIGO_EMPRESA")].value());
}

void TF_ApuracaoIcmsIPIDetalhe::Q_ApuracaoParcialBeforePost(db::Query& DataSet)
{
    db::Query& t = lista();
    QWidget* janela = F_Parcial ? static_cast<QWidget*>(F_Parcial) : this;
    // 1. The main period is stored first.
    if (db::editing(t)) {
        Grava();
        t.edit();
    }
    const QDate inicioPrincipal = t[QStringLiteral("DATA_INICIAL")].asDate();
    const QDate fimPrincipal = t[QStringLiteral("DATA_FINAL")].asDate();
    const QDate inicio = DataSet[QStringLiteral("DATA_INICIAL")].asDate();
    const QDate fim = DataSet[QStringLiteral("DATA_FINAL")].asDate();
    // 2. to 4.
    if (!(inicioPrincipal <= inicio && inicio <= fimPrincipal && inicioPrincipal <= fim && fim <= fimPrincipal))
        recusa("Não é permitido informar um período que não esteja dentro do período da Apuração Principal! Por "
               "favor, verifique!",
               janela);
    if (inicio == inicioPrincipal && fim == fimPrincipal)
        recusa("Não é permitido informar um período parcial que seja igual ao da Apuração Principal! Por favor, "
               "verifique!",
               janela);
    if (fim < inicio)
        recusa("Período Inválido! Data Inicial maior que a Data Final! Por favor, verifique!", janela);
    // 5. Partial periods of the company, of any main period, must not overlap.
    {
        db::Query q(database(), sqlParcial("ExistePeriodoParcial"));
        q.objectName = QStringLiteral("QryExisteParcial");
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(DataSet[QStringLiteral("CODIGO_EMPRESA")].asFloat());
        q.paramByName(QStringLiteral("ID_APURACAO_ICMS")).setAsFloat(DataSet[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(inicio);
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(fim);
        q.open();
        if (q[QStringLiteral("quantidade")].asInteger() > 0)
            recusa("Já existe Apuração Parcial para o Período Informado! Por favor, verifique!", janela);
    }
    // 6.
    DataSet[QStringLiteral("ANO")].setAsInteger(inicio.year());
    DataSet[QStringLiteral("MES")].setAsInteger(inicio.month());
    // 7. The figures of the partial window's summary.
    db::Query* resumo = F_Parcial ? F_Parcial->QryResumo : nullptr;
    if (DataSet[QStringLiteral("ID_APURACAO_ICMS")].asFloat() != 0 && resumo && resumo->active()
        && !resumo->isEmpty()) {
        apuracao::copiaTotaisIcms(DataSet, *resumo);
    }
}

void TF_ApuracaoIcmsIPIDetalhe::Q_ApuracaoParcialAfterPost(db::Query& DataSet)
{
    db::Connection& conn = DataSet.connection();
    // The row is stored and committed at once, then its link.
    if (!conn.inTransaction())
        conn.startTransaction();
    DataSet.applyUpdates();
    conn.commit();
    DataSet.commitUpdates();
    db::Query vinculo(conn, sqlParcial("GravaRelacionamento"));
    vinculo.objectName = QStringLiteral("QryGravaRelacionamento");
    vinculo.paramByName(QStringLiteral("ID_APURACAO_ICMS_PRINCIPAL"))
        .setAsFloat(lista()[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    vinculo.paramByName(QStringLiteral("ID_APURACAO_ICMS_PARCIAL"))
        .setAsFloat(DataSet[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    vinculo.execSql();
    if (conn.inTransaction())
        conn.commit();
}

void TF_ApuracaoIcmsIPIDetalhe::Q_ApuracaoParcialBeforeDelete(db::Query& DataSet)
{
    db::Query bloco(DataSet.connection(), sqlParcial("ExcluiDependenciasParcial"));
    bloco.objectName = QStringLiteral("QryExcluiParcial");
    bloco.paramByName(QStringLiteral("P_ID_APURACAO_PARCIAL"))
        .setAsFloat(DataSet[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    bloco.paramByName(QStringLiteral("P_ID_APURACAO_ICMS"))
        .setAsFloat(DataSet[QStringLiteral("ID_APURACAO_ICMS_PRINCIPAL")].asFloat());
    bloco.execSql();
}

} // namespace fiscal
