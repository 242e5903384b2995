/*
 * Writes the records that the first-generation layouts have in common, from the company checks
 * before the run to block 9 at its end. The pattern repeats: a query is opened by record name, its
 * rows are written through a list of column names in record order, children are opened with keys
 * taken from the parent row, and storeCounts registers the record codes. Where layouts differ, the
 * caller passes column names, lists or callbacks. The Generator carries the shared state: queries,
 * output file and counts. Block 9 comes last because it needs the counts of the blocks before it.
 */
#include "efd/first/PrimeiraGeracao.h"

#include "CnpjComLetras.h"
#include "GlobalRoutines.h"

#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/AjustesDaSessao.h"
#include "efd/engine/Generator.h"
#include "efd/engine/RunDoPeriodo.h"
#include "efd/engine/TextosAlterados.h"

#include <QLocale>

namespace efd::primeira {

// A column the query lacks and a column that is null both give an empty string, so a caller cannot
// tell the two apart. That lets one helper serve queries whose columns differ between layouts.
QString texto(db::Query& q, const QString& coluna)
{
    db::Field* f = q.findField(coluna);
    return (f && !f->isNull()) ? f->asString() : QString();
}

// Same lookup as texto, but the value keeps its type and a missing or null column gives a null
// QVariant.
QVariant valor(db::Query& q, const QString& coluna)
{
    db::Field* f = q.findField(coluna);
    return (f && !f->isNull()) ? f->value() : QVariant();
}

// split keeps empty parts, which the lists rely on: "cst_ipi||vl_bc_ipi" gives three entries with
// an empty one in the middle, and a trailing bar gives an empty last entry. Each entry stands for
// one position of the record, so dropping the empty ones would shift all that follow.
QStringList campos(const char* nomes)
{
    return QString::fromLatin1(nomes).split(u'|');
}

// The query name is derived from the code: "0190" is read from Q_Registro0190 and counted under
// "0190". It fits records without children, since all rows are written in one go.
void registro(Generator& run, const char* codigo, const char* colunas)
{
    const QString code = QString::fromLatin1(codigo);
    run.writeAllNamed(QStringLiteral("Q_Registro") + code, code, campos(colunas));
    run.storeCounts(QStringList{code});
}

// Gives 0 in place of a missing or null key, so a child query receives a number to compare with. A
// comparison with null would never be true in SQL.
QVariant chave(db::Query& q, const QString& coluna)
{
    const QVariant v = valor(q, coluna);
    return v.isNull() ? QVariant(0) : v;
}

// Writes the whole of block E, from startBlock to E990, in record order: the E100 group, the E200
// group by state, then the E500 group. The caller must not have another block open. mesReferencia
// adds one more column to E250 for the layouts that have it.
void blocoE(Generator& run, const QDate& dataInicial, const QDate& dataFinal, bool mesReferencia)
{
    const QStringList campos110 = primeira::campos("reg|vl_tot_debitos|vl_aj_debitos|vl_total_aj_debitos|"
        "vl_estornos_cred|vl_tot_creditos|vl_aj_creditos|vl_total_aj_creditos|vl_estorno_deb|vl_sld_credor_ant|"
        "vl_sld_apurado|vl_tot_ded|vl_icms_recolher|vl_sld_credor_transportar|deb_esp");
    const QStringList camposAjuste = primeira::campos("reg|cod_aj_apur|descr_compl_aj|vl_aj_apur");
    const QStringList campos210 = primeira::campos("reg|ind_mov_st|vl_sld_cred_ant_st|vl_devol_st|vl_ressarc_st|"
        "vl_out_cred_st|vl_aj_creditos_st|vl_retencao_st|vl_out_deb_st|vl_aj_debitos_st|vl_sld_dev_ant_st|"
        "vl_deducoes_st|vl_icms_recol_st|vl_sld_cred_st_transportar|deb_esp_st");
    QStringList campos250 = primeira::campos("reg|cod_or|vl_or|dt_vcto|cod_rec|num_proc|ind_proc|proc|txt_compl");
    if (mesReferencia)
        campos250 << QStringLiteral("mes_ref");
    // Dates go out as eight digits without separators: 1 March 2012 becomes 01032012. E100 and
    // E500 share these two texts, so both declare the same period.
    const QString ini = dataInicial.toString(QStringLiteral("ddMMyyyy"));
    const QString fin = dataFinal.toString(QStringLiteral("ddMMyyyy"));

    db::Query& e110 = run.open(QStringLiteral("Q_RegistroE110"));
    run.file().startBlock();
    run.file().writeAssembled(QStringLiteral("E001"), {QStringLiteral("E001"), QStringLiteral("0")});
    run.storeCounts({QStringLiteral("E001")});
    // E100 is assembled from the period itself and not read from a query, so it is written once
    // even when E110 has no rows.
    run.file().writeAssembled(QStringLiteral("E100"), {QStringLiteral("E100"), ini, fin});
    for (e110.first(); !e110.eof(); e110.next()) {
        run.writeNamed(e110, QStringLiteral("E110"), campos110);
        db::Query& e111 = run.open(QStringLiteral("Q_RegistroE111"));
        for (e111.first(); !e111.eof(); e111.next())
            run.writeNamed(e111, QStringLiteral("E111"), camposAjuste);
    }
    run.storeCounts({QStringLiteral("E100"), QStringLiteral("E110"), QStringLiteral("E111")});

    db::Query& e200 = run.open(QStringLiteral("Q_RegistroE200"));
    for (e200.first(); !e200.eof(); e200.next()) {
        run.writeNamed(e200, QStringLiteral("E200"), primeira::campos("reg|uf|dt_ini|dt_fin"));
        // E210 is opened anew for the state of the current E200 row; parent and child use
        // different queries, so the outer loop keeps its place.
        db::Query& e210 = run.open(QStringLiteral("Q_RegistroE210"), {{QStringLiteral("uf"), texto(e200, QStringLiteral("uf"))}});
        for (e210.first(); !e210.eof(); e210.next()) {
            run.writeNamed(e210, QStringLiteral("E210"), campos210);
            // Taken once because E220 and E250 both hang from this same state row. E220 is further
            // narrowed by id_apuracao_icms, which is also read from E210.
            const QVariant linhaSt = chave(e210, QStringLiteral("id_apuracao_icms_st"));
            db::Query& e220 = run.open(QStringLiteral("Q_RegistroE220"),
                                   {{QStringLiteral("id_apuracao_icms"), chave(e210, QStringLiteral("id_apuracao_icms"))},
                                    {QStringLiteral("id_apuracao_icms_st"), linhaSt}});
            for (e220.first(); !e220.eof(); e220.next())
                run.writeNamed(e220, QStringLiteral("E220"), camposAjuste);
            // the obligation of the state row the period stores, as E210 declares it due
            db::Query& e250 = run.open(QStringLiteral("Q_RegistroE250"), {{QStringLiteral("id_apuracao_icms_st"), linhaSt}});
            for (e250.first(); !e250.eof(); e250.next())
                run.writeNamed(e250, QStringLiteral("E250"), campos250);
        }
    }
    // Counts are stored after the loops, when the last row of the group has been written.
    run.storeCounts({QStringLiteral("E200"), QStringLiteral("E210"), QStringLiteral("E220"), QStringLiteral("E250")});

    run.file().writeAssembled(QStringLiteral("E500"), {QStringLiteral("E500"), QStringLiteral("0"), ini, fin});
    db::Query& e510 = run.open(QStringLiteral("Q_RegistroE510"));
    for (e510.first(); !e510.eof(); e510.next())
        run.writeNamed(e510, QStringLiteral("E510"),
              primeira::campos("reg|cfop|cst_ipi|vl_cont_ipi|vl_bc_ipi|vl_ipi"));
    db::Query& e520 = run.open(QStringLiteral("Q_RegistroE520"));
    // At most one E520 is written for the period, hence a test and no loop: the row on which the
    // query stands after opening.
    if (!e520.isEmpty())
        run.writeNamed(e520, QStringLiteral("E520"),
              primeira::campos("reg|vl_sd_ant_ipi|vl_deb_ipi|vl_cred_ipi|vl_od_ipi|vl_oc_ipi|vl_sc_ipi|vl_sd_ipi"));
    run.storeCounts({QStringLiteral("E500"), QStringLiteral("E510"), QStringLiteral("E520")});
    run.file().closeBlock(QStringLiteral("E990"));}

// Writes the two groups of consumer invoices: C300 by number range with C310, C320 and C321 below
// it, and C350 by single document with C370 and C390. obsC320 and obsC390 are the column names for
// the last position of those records, which the caller chooses for its layout. The block itself is
// opened and closed by the caller.
void gruposC300C350(Generator& run, const QString& obsC320, const QString& obsC390)
{
    db::Query& c300 = run.open(QStringLiteral("Q_RegistroC300"));
    for (c300.first(); !c300.eof(); c300.next()) {
        run.writeNamed(c300, QStringLiteral("C300"),
              {QStringLiteral("reg"), QStringLiteral("cod_mod"), QStringLiteral("ser"), QString(), QStringLiteral("num_doc_ini"),
               QStringLiteral("num_doc_fin"), QStringLiteral("dt_doc"), QStringLiteral("vl_doc"), QStringLiteral("vl_pis"),
               QStringLiteral("vl_cofins"), QString()});
        // The children of C300 are found by document number and not by an id: a row covering
        // numbers 101 to 150 passes 101 and 150 as doc_inicial and doc_final, and its C310 and
        // C320 rows are read for that range.
        const QVariantMap faixa{{QStringLiteral("doc_inicial"), c300.fieldByName(QStringLiteral("num_doc_ini")).asFloat()},
                                {QStringLiteral("doc_final"), c300.fieldByName(QStringLiteral("num_doc_fin")).asFloat()}};
        db::Query& c310 = run.open(QStringLiteral("Q_RegistroC310"), faixa);
        for (c310.first(); !c310.eof(); c310.next())
            run.writeNamed(c310, QStringLiteral("C310"), primeira::campos("reg|num_doc_canc"));
        db::Query& c320 = run.open(QStringLiteral("Q_RegistroC320"), faixa);
        for (c320.first(); !c320.eof(); c320.next()) {
            run.writeNamed(c320, QStringLiteral("C320"),
                  {QStringLiteral("reg"), QStringLiteral("cst_icms"), QStringLiteral("cfop"), QStringLiteral("aliq_icms"),
                   QStringLiteral("vl_opr"), QStringLiteral("vl_bc_icms"), QStringLiteral("vl_icms"),
                   QStringLiteral("vl_red_icms"), obsC320});
            // C321 needs the range and also the cfop, cst_icms and aliq_icms of its C320 row.
            // Working on a copy leaves faixa as it was for the next rows.
            QVariantMap g = faixa;
            for (const QString& c : primeira::campos("cfop|cst_icms|aliq_icms"))
                g.insert(c, texto(c320, c));
            db::Query& c321 = run.open(QStringLiteral("Q_RegistroC321"), g);
            for (c321.first(); !c321.eof(); c321.next())
                run.writeNamed(c321, QStringLiteral("C321"),
                      primeira::campos("reg|cod_item|qtd|unid|vl_item|vl_desc|vl_bc_icms|vl_icms|vl_pis|vl_cofins"));
        }
    }
    run.storeCounts({QStringLiteral("C300"), QStringLiteral("C310"), QStringLiteral("C320"), QStringLiteral("C321")});

    db::Query& c350 = run.open(QStringLiteral("Q_RegistroC350"));
    for (c350.first(); !c350.eof(); c350.next()) {
        run.writeNamed(c350, QStringLiteral("C350"),
              {QStringLiteral("reg"), QStringLiteral("ser"), QString(), QStringLiteral("num_doc"), QStringLiteral("dt_doc"),
               QStringLiteral("cnpj_cpj"), QStringLiteral("vl_merc"), QStringLiteral("vl_doc"), QStringLiteral("vl_desc"),
               QStringLiteral("vl_pis"), QStringLiteral("vl_cofins"), QString()});
        // A single document has its own id, so one map with id_nota_fiscal serves both C370 and
        // C390.
        const QVariantMap doc{{QStringLiteral("id_nota_fiscal"), chave(c350, QStringLiteral("id_nota_fiscal"))}};
        db::Query& c370 = run.open(QStringLiteral("Q_RegistroC370"), doc);
        for (c370.first(); !c370.eof(); c370.next())
            run.writeNamed(c370, QStringLiteral("C370"),
                  primeira::campos("reg|num_item|cod_item|qtd|unid|vl_item|vl_desc"));
        db::Query& c390 = run.open(QStringLiteral("Q_RegistroC390"), doc);
        for (c390.first(); !c390.eof(); c390.next())
            run.writeNamed(c390, QStringLiteral("C390"),
                  {QStringLiteral("reg"), QStringLiteral("cst_icms"), QStringLiteral("cfop"), QStringLiteral("aliq_icms"),
                   QStringLiteral("vl_opr"), QStringLiteral("vl_bc_icms"), QStringLiteral("vl_icms"),
                   QStringLiteral("vl_red_bc"), obsC390});
    }
    run.storeCounts({QStringLiteral("C350"), QStringLiteral("C370"), QStringLiteral("C390")});}

// Checks the list of companies and hands the query row of each to inclui. limpa runs once, after
// the list has proved not to be empty and before the first inclui, so rows of an earlier run do
// not mix with the new ones. A company that is not found stops the run when the ones before it
// have already been included.
void verificaEmpresas(Generator& run, const QStringList& empresas, const std::function<void()>& focaEmpresas,
                      const std::function<void()>& limpa, const std::function<void(db::Query&)>& inclui)
{
    // Message, focus, then abort, in that order, so the user returns to the field concerned. The
    // code after a refusal has no branch of its own and counts on db::abort not returning;
    // otherwise inclui would be given an empty query. focaEmpresas may be empty, for a caller
    // without a window.
    const auto recusa = [&](const QString& mensagem) {
        dialogs::error(mensagem);
        if (focaEmpresas)
            focaEmpresas();
        db::abort();
    };
    if (empresas.join(u'\n').isEmpty())
        recusa(QStringLiteral("É necessário informar a empresa!"));
    limpa();
    for (const QString& l : empresas) {
        // Blank lines, such as one left by a final line break in the edit, are skipped and not
        // refused.
        if (l.trimmed().isEmpty())
            continue;
        db::Query& q = run.open(QStringLiteral("Q_Empresa"), {{QStringLiteral("codigo_empresa"), l}});
        if (q.isEmpty())
            recusa(QStringLiteral("Empresa (%1) não cadastrada!").arg(l));
        inclui(q);
    }
}

// Runs the check for the period's company and for the listed ones. An empresaAtual of 0 means that
// no company was handed over, and the connection's current one is used.
void recusaCnpjComLetras(Generator& run, const OpcoesPrimeiraGeracao& opcoes)
{
    // Record 0000 declares the period's company; the participants are those of the listed
    // companies' documents and the buyers of their consumer invoices (C350); record 0100 the one
    // fiscal-year configuration its query reads.
    QList<int> listadas;
    for (const QString& l : opcoes.empresas)
        if (bool ok = false; l.trimmed().toInt(&ok), ok)
            listadas << l.trimmed().toInt();
    fiscal::recusaCnpjComLetrasEfd(run.connection(),
                                   opcoes.empresaAtual ? opcoes.empresaAtual : fiscal::EmpresaAtual().toInt(), listadas,
                                   opcoes.dataInicial, opcoes.dataFinal, 0,
                                   escritorio0100(run.query(QStringLiteral("Q_Registro0100"))), true);
}

// Meant to run before the file is written: registro0100 writes the first row of this query without
// asking whether there is one.
void exigeConfiguracaoDoExercicio(Generator& run)
{
    if (run.open(QStringLiteral("Q_Registro0100")).isEmpty()) {
        dialogs::error(QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao período "
                                      "selecionado! "));
        db::abort();
    }
}

// Wraps the caller's blocks with what each run needs around them: the session setting, the writing
// of the file and block 9. blocos must write all the other blocks and store their counts, since
// block 9 follows directly after it.
void escreveArquivo(Generator& run, const QString& caminho, const std::function<void()>& blocos)
{
    // The children of block C are read for every document of the month at once, whose plans the
    // planner costs by every document: compiling them (JIT) took longer than running them, as in
    // the later layouts' runs. The session gets its setting back after.
    const AjusteDaSessao semJit(run.connection(), QStringLiteral("jit"), QStringLiteral("off"));
    // Every read of the run, block 9's scratch counts included, in one picture.
    efd::escreveArquivo(run, caminho, [&] {
        blocos();
        db::Query& q9001 = run.bind(QStringLiteral("Q_Registro9001"), {{QStringLiteral("tem_movimento"), 1}});
        run.file().writeBlock9(q9001, run.query(QStringLiteral("Q_Registro9900")));
    });
}

// Opens block 0 and leaves it open, because records 0001 to 0450 still belong to it; the caller
// closes it. The query is returned, still on its row, so the caller can go on using the company's
// data. It may be empty, in which case no 0000 was written.
db::Query& registro0000(Generator& run)
{
    run.file().startBlock();
    db::Query& q0000 = run.open(QStringLiteral("Q_Registro0000"));
    if (!q0000.isEmpty())
        run.writeNamed(q0000, QStringLiteral("0000"),
              {QStringLiteral("reg"), QStringLiteral("cod_ver"), QStringLiteral("cod_fin"), QStringLiteral("dt_ini"),
               QStringLiteral("dt_fin"), QStringLiteral("nome"), QStringLiteral("cnpj"), QStringLiteral("cpf"),
               QStringLiteral("uf"), QStringLiteral("ie"), QStringLiteral("cod_mun"), QStringLiteral("im"), QString(),
               QStringLiteral("ind_perfil"), QStringLiteral("ind_ativ")});
    run.storeCounts({QStringLiteral("0000")});
    return q0000;
}

// Continues the block opened by registro0000. 0001 is fixed at "0", while 0005 is written when its
// query has a row, and then just once.
void registros0001e0005(Generator& run)
{
    run.file().writeAssembled(QStringLiteral("0001"), {QStringLiteral("0001"), QStringLiteral("0")});
    run.storeCounts({QStringLiteral("0001")});
    db::Query& q0005 = run.open(QStringLiteral("Q_Registro0005"));
    if (!q0005.isEmpty())
        run.writeNamed(q0005, QStringLiteral("0005"),
              {QStringLiteral("reg"), QStringLiteral("fantasia"), QStringLiteral("cep"), QStringLiteral("end"),
               QStringLiteral("num"), QString(), QStringLiteral("bairro"), QStringLiteral("fone"), QStringLiteral("fax"),
               QStringLiteral("email")});
    run.storeCounts({QStringLiteral("0005")});
}

// Takes a query that is already open and has at least one row, which exigeConfiguracaoDoExercicio
// checks. Unlike its neighbours it does not store the count of its record.
void registro0100(Generator& run, db::Query& q0100)
{
    q0100.first();
    run.writeNamed(q0100, QStringLiteral("0100"),
          primeira::campos("reg|nome|cpf|crc|cnpj|cep|end|num|compl|bairro|fone|fax|email|cod_mun"));
    // Works on the same row just written, so q0100 must not be moved between the two calls.
    confereEmail0100(run.file(), q0100);
}

// Neither record has children here, so writeAllNamed handles each query in one call. The calls
// stand in the order in which the records appear in the file.
void registros0150e0190(Generator& run)
{
    run.writeAllNamed(QStringLiteral("Q_Registro0150"), QStringLiteral("0150"),
          {QStringLiteral("reg"), QStringLiteral("cod_part"), QStringLiteral("nome"), QStringLiteral("cod_pais"),
           QStringLiteral("cnpj"), QStringLiteral("cpf"), QStringLiteral("ie"), QStringLiteral("cod_mun"),
           QStringLiteral("suframa"), QStringLiteral("end"), QStringLiteral("num"), QString(), QStringLiteral("bairro")});
    run.storeCounts({QStringLiteral("0150")});
    run.writeAllNamed(QStringLiteral("Q_Registro0190"), QStringLiteral("0190"),
          primeira::campos("reg|unid|descr"));
    run.storeCounts({QStringLiteral("0190")});
}

// Twelve positions, the fifth of them without a column. Only the list is shared; the caller writes
// the record, and its query must offer these names.
QStringList campos0200()
{
    return {QStringLiteral("reg"),      QStringLiteral("cod_item"), QStringLiteral("descr_item"), QStringLiteral("cod_barra"),
            QString(),                  QStringLiteral("unid_inv"), QStringLiteral("tipo_item"),  QStringLiteral("cod_ncm"),
            QStringLiteral("ex_ipi"),   QStringLiteral("cod_gen"),  QStringLiteral("cod_lst"),    QStringLiteral("aliq_icms")};
}

// codigo0450 is the name of the column that holds the code in the query of 0450, passed in because
// it is not the same for all callers.
void registros0400e0450(Generator& run, const QString& codigo0450)
{
    run.writeAllNamed(QStringLiteral("Q_Registro0400"), QStringLiteral("0400"),
          primeira::campos("reg|cod_nat|descr_nat"));
    run.storeCounts({QStringLiteral("0400")});
    run.writeAllNamed(QStringLiteral("Q_Registro0450"), QStringLiteral("0450"), {QStringLiteral("reg"), codigo0450, QStringLiteral("txt")});
    run.storeCounts({QStringLiteral("0450")});
}

// 37 positions; the 21st, between cst_ipi and vl_bc_ipi, and the last, after the closing bar, have
// no column. Removing either bar would shift or shorten the record without any error from the
// compiler.
QStringList camposC170()
{
    return campos("reg|num_item|cod_item|descr_compl|qtd|unid|vl_item|vl_desc|ind_mov|cst_icms|cfop|cod_nat|vl_bc_icms|"
                  "aliq_icms|vl_icms|vl_bc_icms_st|aliq_st|vl_icms_st|ind_apur|cst_ipi||vl_bc_ipi|aliq_ipi|vl_ipi|cst_pis|"
                  "vl_bc_pis|aliq_pis|quant_bc_pis|aliq_pis1|vl_pis|cst_cofins|vl_bc_cofins|aliq_cofins|quant_bc_confins|"
                  "aliq_cofins1|vl_cofins|");
}

// 23 positions, with no column for the 8th, the 14th and the last two. The names must match the
// columns of the caller's query as spelled here.
QStringList camposD100()
{
    return {QStringLiteral("reg"),     QStringLiteral("ind_oper"), QStringLiteral("ind_emit"), QStringLiteral("cod_part"),
            QStringLiteral("cod_mod"), QStringLiteral("cod_sit"),  QStringLiteral("ser"),      QString(),
            QStringLiteral("num_doc"), QStringLiteral("chv_cte"),  QStringLiteral("dt_doc"),   QStringLiteral("dt_a_p"),
            QStringLiteral("tp_cte"),  QString(),                  QStringLiteral("vl_doc"),   QStringLiteral("vl_desc"),
            QStringLiteral("ind_frt"), QStringLiteral("vl_serv"),  QStringLiteral("vl_bc_icms"), QStringLiteral("vl_icms"),
            QStringLiteral("vl_nt"),   QString(),                  QString()};
}

// Ten positions, all with a column; this is a list a caller can place in CamposFilhosD100 for
// filhosD100.
QStringList camposD162()
{
    return primeira::campos("reg|cod_mod|ser|num_doc|dt_doc|vl_doc|vl_merc|qtd_vol|peso_brt|peso_liq");
}

// Nine positions, the last one kept empty. The eighth reads vl_red_bc, whereas camposD590 takes
// vl_red_icms for its reduction, so the two lists are not interchangeable.
QStringList camposD190()
{
    return {QStringLiteral("reg"),    QStringLiteral("cst_icms"),   QStringLiteral("cfop"),    QStringLiteral("aliq_icms"),
            QStringLiteral("vl_opr"), QStringLiteral("vl_bc_icms"), QStringLiteral("vl_icms"), QStringLiteral("vl_red_bc"),
            QString()};
}

// 23 positions, the 8th and the last without a column. grupoD500 asks for its list row by row, so
// a caller can return this one or a changed copy.
QStringList camposD500()
{
    return {QStringLiteral("reg"),       QStringLiteral("ind_oper"),   QStringLiteral("ind_emit"),  QStringLiteral("cod_part"),
            QStringLiteral("cod_mod"),   QStringLiteral("cod_sit"),    QStringLiteral("ser"),       QString(),
            QStringLiteral("num_doc"),   QStringLiteral("dt_doc"),     QStringLiteral("dt_a_p"),    QStringLiteral("vl_doc"),
            QStringLiteral("vl_desc"),   QStringLiteral("vl_serv"),    QStringLiteral("vl_serv_nt"), QStringLiteral("vl_terc"),
            QStringLiteral("vl_da"),     QStringLiteral("vl_bc_icms"), QStringLiteral("vl_icms"),   QStringLiteral("cod_inf"),
            QStringLiteral("vl_pis"),    QStringLiteral("vl_cofins"),  QString()};
}

// Eleven positions: compared with camposD190 it also carries vl_bc_icms_st and vl_icms_st, before
// the reduction.
QStringList camposD590()
{
    return {QStringLiteral("reg"),        QStringLiteral("cst_icms"),    QStringLiteral("cfop"),
            QStringLiteral("aliq_icms"),  QStringLiteral("vl_opr"),      QStringLiteral("vl_bc_icms"),
            QStringLiteral("vl_icms"),    QStringLiteral("vl_bc_icms_st"), QStringLiteral("vl_icms_st"),
            QStringLiteral("vl_red_icms"), QString()};
}

// Eight positions, the fifth empty. The end of the range is num_doc_fim here but num_doc_fin in
// C300; each name follows its own query.
QStringList campos1700()
{
    return {QStringLiteral("reg"), QStringLiteral("cod_disp"), QStringLiteral("cod_mod"), QStringLiteral("ser"), QString(),
            QStringLiteral("num_doc_ini"), QStringLiteral("num_doc_fim"), QStringLiteral("num_aut")};
}

// The indicator runs against intuition: "0" says that the block has data and "1" that it has none.
// abreBloco with "H001" and false writes H001 with "1". The block stays open, and the caller must
// close it even when it is empty.
void abreBloco(Generator& run, const QString& registro, bool movimento)
{
    run.file().startBlock();
    run.file().writeAssembled(registro, {registro, movimento ? QStringLiteral("0") : QStringLiteral("1")});
    run.storeCounts({registro});
}

// Writes the children of the D100 row on which the query stands, chosen by cod_mod: "07" gets
// D110, D120 and D190; "08" and "8B" get D130, D160, D162 and D190; "09", "10", "11", "26" and
// "27" the same without D130; "57" gets D190 alone; other models get none. Counts are not stored
// here, as the method runs once per document.
void filhosD100(Generator& run, db::Query& d100, const CamposFilhosD100& campos)
{
    static const QStringList modelosD160{QStringLiteral("08"), QStringLiteral("8B"), QStringLiteral("09"),
                                         QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("26"),
                                         QStringLiteral("27")};
    const QVariantMap saida{{QStringLiteral("sequencial_nota_saida"), chave(d100, QStringLiteral("sequencial_nota_saida"))}};
    // D110 and D190 are looked up by the outgoing and the incoming key, the other children by the
    // outgoing one. A row that lacks one of the keys passes 0 for it.
    QVariantMap ambas = saida;
    ambas.insert(QStringLiteral("sequencial_nota_entrada"), chave(d100, QStringLiteral("sequencial_nota_entrada")));
    const QString mod = texto(d100, QStringLiteral("cod_mod"));
    if (mod == QLatin1String("07")) {
        run.writeAllNamed(QStringLiteral("Q_RegistroD110"), QStringLiteral("D110"), campos.d110, ambas);
        run.writeAllNamed(QStringLiteral("Q_RegistroD120"), QStringLiteral("D120"), campos.d120, saida);
    }
    if (mod == QLatin1String("08") || mod == QLatin1String("8B"))
        run.writeAllNamed(QStringLiteral("Q_RegistroD130"), QStringLiteral("D130"), campos.d130, saida);
    if (modelosD160.contains(mod)) {
        run.writeAllNamed(QStringLiteral("Q_RegistroD160"), QStringLiteral("D160"), campos.d160, saida);
        run.writeAllNamed(QStringLiteral("Q_RegistroD162"), QStringLiteral("D162"), campos.d162, saida);
    }
    // Tested separately and last, so that D190 follows whichever children the model had.
    if (mod == QLatin1String("07") || mod == QLatin1String("57") || modelosD160.contains(mod))
        run.writeAllNamed(QStringLiteral("Q_RegistroD190"), QStringLiteral("D190"), campos.d190, ambas);
}

// Expects d500 to be open and goes through it from the first row. campos500 is called for each
// document, so the columns may depend on that row, whereas campos590 is the same for all. D510 and
// D590 are both found by the document's id.
void grupoD500(Generator& run, db::Query& d500, const std::function<QStringList(db::Query&)>& campos500,
               const QStringList& campos590)
{
    const QStringList campos510{
        QStringLiteral("reg"),       QStringLiteral("num_item"),   QStringLiteral("cod_item"),  QStringLiteral("cod_class"),
        QStringLiteral("qtd"),       QStringLiteral("unid"),       QStringLiteral("vl_item"),   QStringLiteral("vl_desc"),
        QStringLiteral("cst_icms"),  QStringLiteral("cfop"),       QStringLiteral("vl_bc_icms"), QStringLiteral("aliq_icms"),
        QStringLiteral("vl_icms"),   QStringLiteral("vl_bc_icms_st"), QStringLiteral("vl_icms_st"), QStringLiteral("ind_rec"),
        QStringLiteral("cod_part"),  QStringLiteral("vl_pis"),     QStringLiteral("vl_cofins"), QString()};
    for (d500.first(); !d500.eof(); d500.next()) {
        run.writeNamed(d500, QStringLiteral("D500"), campos500(d500));
        const QVariantMap nota{{QStringLiteral("ID_NOTA_FISCAL"), chave(d500, QStringLiteral("id_nota_fiscal"))}};
        run.writeAllNamed(QStringLiteral("Q_RegistroD510"), QStringLiteral("D510"), campos510, nota);
        run.writeAllNamed(QStringLiteral("Q_RegistroD590"), QStringLiteral("D590"), campos590, nota);
    }
    run.storeCounts({QStringLiteral("D500"), QStringLiteral("D510"), QStringLiteral("D590")});
}

// The total decides whether the block has data and comes from the caller, so it must cover the
// same rows that are written here: with soMarcados, the marked ones. The block is opened and
// closed in both cases; without a positive total it holds no H005 or H010.
void blocoH(Generator& run, double totalInventario, db::Query* inventario, bool soMarcados)
{
    const bool movimento = totalInventario > 0;
    abreBloco(run, QStringLiteral("H001"), movimento);
    if (movimento && inventario) {
        db::Query& q = *inventario;
        // H005 takes its date from the first row, so the query is placed there before the loop
        // begins.
        q.first();
        // The total as the system's regional settings write it: comma, two decimals.
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        // The Brazilian format also puts points between thousands, which are taken out again:
        // 1234.5 becomes "1.234,50" and then "1234,50".
        const QString total = br.toString(totalInventario, 'f', 2).remove(br.groupSeparator());
        run.file().writeAssembled(QStringLiteral("H005"), {QStringLiteral("H005"), texto(q, QStringLiteral("dt_inv")), total});
        for (q.first(); !q.eof(); q.next()) {
            // The column seleciona is read just when soMarcados is set, so a query without it can
            // be used as long as the flag is off.
            if (soMarcados && q.fieldByName(QStringLiteral("seleciona")).asInteger() != 1)
                continue;
            run.writeNamed(q, QStringLiteral("H010"),
                  {QStringLiteral("reg"), QStringLiteral("cod_item"), QStringLiteral("unid"), QStringLiteral("qtd"),
                   QStringLiteral("vl_unit"), QStringLiteral("vl_item"), QStringLiteral("ind_prop"), QString(), QString(),
                   QStringLiteral("cod_cta")});
        }
        run.storeCounts({QStringLiteral("H005"), QStringLiteral("H010")});
    }
    run.file().closeBlock(QStringLiteral("H990"));
}

// Writes each 1100 row followed by its 1105 rows, found by id_invoice. The caller opens q1100
// beforehand and also opens and closes the block; starting at first() makes the result independent
// of where the query stood.
void exportacoes1100(Generator& run, db::Query& q1100)
{
    for (q1100.first(); !q1100.eof(); q1100.next()) {
        run.writeNamed(q1100, QStringLiteral("1100"),
              primeira::campos("reg|ind_doc|nro_de|dt_de|nat_exp|nro_re|dt_re|chc_emb|dt_chc|dt_avb|tp_chc|pais"));
        run.writeAllNamed(QStringLiteral("Q_Registro1105"), QStringLiteral("1105"),
              primeira::campos("reg|cod_mod|serie|num_doc|chv_nfe|dt_doc|cod_item"),
              {{QStringLiteral("id_invoice"), chave(q1100, QStringLiteral("id_invoice"))}});
    }
    run.storeCounts({QStringLiteral("1100"), QStringLiteral("1105")});
}

} // namespace efd::primeira
