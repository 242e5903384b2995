/*
 * Writes an EFD ICMS/IPI file in layout 004 for a period inside 2011, taking its fields from the
 * columns of named SQL queries. The run checks the options first, then writes blocks 0, C, D, E,
 * G, H and 1 in that order, and finally offers the inconsistencies it collected. Block 0 has to
 * come first because it leaves state that later blocks read: the inventory total, the profile
 * parameter, the asset flag and two queries that are already open. Numbered keys of a shared
 * scratch list carry ids and codes between the steps, so when a key is cleared matters as much as
 * when it is filled.
 */
#include "efd/first/Run004.h"

#include "efd/engine/Cadastros.h"
#include "efd/engine/TextosAlterados.h"
#include "efd/first/PrimeiraGeracao.h"

#include "GlobalRoutines.h"
#include "InscricaoParticipante.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"

#include <QLocale>

#include <algorithm>

namespace efd {

using primeira::chave;
using primeira::texto;
using primeira::valor;

namespace {

// Replaces a column name in a field list when that field must go out blank. The entry is
// overwritten and not removed, because the position in the list is the position in the record.
const QString kEmpty;

} // namespace

// The layout's own folder is listed ahead of the 003 one. A list handed to the constructor
// replaces both folders and is not added to them.
QStringList pastasDoLeiaute004()
{
    return {QStringLiteral("efd/first/004"), QStringLiteral("efd/first/003")};
}

// The parameters are read from the member opcoes and not from the argument o, which has been moved
// from by then. The company code is not set here: execute sets it on each run.
Run004::Run004(db::Connection& connection, Opcoes004 o, QStringList sqlFolders)
    : Generator(connection, sqlFolders.isEmpty() ? pastasDoLeiaute004() : std::move(sqlFolders)), opcoes(std::move(o))
{
    setParam(QStringLiteral("data_inicial"), opcoes.dataInicial);
    setParam(QStringLiteral("data_final"), opcoes.dataFinal);
    setParam(QStringLiteral("codigo_finalidade"), opcoes.finalidade);
    setParam(QStringLiteral("cod_ver"), QStringLiteral("004"));
}



// Both registration passes choose through this method, so the 0015 and 0150 rows follow the same
// rule.
QString Run004::escolheInscricao(const QString& tipo, const QString& origem, const QString& uf, const QString& inscricao,
                                 const QVariant& idEntidade)
{
    return escolheInscricaoDoCadastro(*this, tipo, origem, uf, inscricao, idEntidade, false);
}

// Checks the period, then the companies, then the file name, and stops at the first refusal. No
// return follows db::abort, so the code counts on that call not coming back.
void Run004::verifica()
{
    const QDate inicio(2011, 1, 1), fim(2011, 12, 31);
    // Both dates are tested against each limit, so a period that straddles a year end is refused
    // too. For example, 15/12/2011 to 05/01/2012 passes this test and is stopped by the next one,
    // because the final date is after 31/12/2011. An unset QDate compares as earlier than a valid
    // one and is refused here.
    if (opcoes.dataFinal < inicio || opcoes.dataInicial < inicio) {
        dialogs::warning(QStringLiteral("Período não permitido nesta versão. Para datas até 31/12/2010 utilizar a versão "
                                        "anterior"));
        db::abort();
    }
    if (opcoes.dataFinal > fim || opcoes.dataInicial > fim) {
        dialogs::warning(QStringLiteral("Período não permitido nesta versão. Para datas maiores de 31/12/2011 utilizar a "
                                        "versão anterior (2.0.3)"));
        db::abort();
    }
    // The two lambdas give the shared check its means to clear key 1 and to add a company code to
    // it. This happens before the file is begun, which is why execute leaves key 1 out of the keys
    // it clears.
    primeira::verificaEmpresas(
        *this, opcoes.empresas, focaEmpresas, [] { fiscal::LimpaClausulaIn(1); },
        [](db::Query& q) { fiscal::InsereClausulaIn(1, q.fieldByName(QStringLiteral("codigo_empresa")).asFloat()); });
    if (opcoes.caminhoArquivo.isEmpty()) {
        dialogs::information(QStringLiteral("Por favor especifique o arquivo antes de continuar."));
        db::abort();
    }
}

void Run004::execute()
{
    verifica();
    // The inventory pass adds to this total and never resets it, so a second run on the same
    // object would otherwise start from the first run's sum.
    totalInventario = 0;
    v_inscricao_estadual.clear();
    // An empresaAtual of zero means none was given, and the application's current company is used.
    // The parameter must be set before the queries below are opened, since passeInventario reads
    // it back.
    setParam(QStringLiteral("codigo_empresa"),
             opcoes.empresaAtual ? QVariant(opcoes.empresaAtual) : fiscal::EmpresaAtual());
    primeira::escreveArquivo(*this, opcoes.caminhoArquivo, [this] {
        // Empties what an earlier run left before anything is collected. Key 1 is missing because
        // verifica has just filled it, and key 3 because passeChave3 clears it itself. Keys 10 and
        // 11 stay empty when block H is not requested.
        for (int k : {2, 10, 11, 12, 7, 8, 9})
            fiscal::LimpaClausulaIn(k);
        // Has to follow the clearing loop above, which empties key 12 as well.
        db::Query& c400 = open(QStringLiteral("Q_ValidaRegistroC400"));
        for (c400.first(); !c400.eof(); c400.next())
            fiscal::InsereClausulaIn(12, c400.fieldByName(QStringLiteral("sequencial_nota_saida")).asFloat());
        primeira::exigeConfiguracaoDoExercicio(*this);
        bloco0();
        blocoC();
        blocoD();
        blocoE();
        blocoG();
        blocoH();
        bloco1();
    });
    ofereceInconsistencias();
    dialogs::information(QStringLiteral("Processamento Concluído!"));
}

// What the run collected under keys 7, 8, 9 and 12, offered once the file is complete.
void Run004::ofereceInconsistencias()
{
    db::Query& q = open(QStringLiteral("Q_Inscricao"));
    // This comes ahead of the empty test, so the test judges the query as this call left it.
    incluiTextosAlterados(q);
    if (q.isEmpty())
        return;
    if (dialogs::show(dialogs::Kind::Information,
                      QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
                      dialogs::Yes | dialogs::No)
            == dialogs::Yes
        && mostraInconsistencias)
        mostraInconsistencias(q);
}

// Collects the inventory before any record is written: item codes go under key 10, units under key
// 11, and the item values are summed into totalInventario. Block H later decides from that sum
// whether it has an inventory to write.
void Run004::passeInventario()
{
    // The callback runs before the query below is opened, so that what it posts is already in
    // place when the rows are read.
    if (opcoes.editarItens && postaInventario)
        postaInventario();
    const QVariant empresa = param(QStringLiteral("codigo_empresa"));
    // A non-zero inclusion option counts only while item editing is on. With editing on, option 1
    // or 2 sends "S"; with editing off, the same option sends "N".
    const bool salvo = opcoes.editarItens && opcoes.opcaoInclusao != 0;
    db::Query& q = open(QStringLiteral("Q_RegistroH005_H010"),
                        {{QStringLiteral("data_base"), opcoes.dataBase},
                         {QStringLiteral("ultimo_processamento"), salvo ? QStringLiteral("S") : QStringLiteral("N")},
                         {QStringLiteral("empresa"), empresa.toString()}});
    // Both early returns leave totalInventario at the zero set by execute, and blocoH then passes
    // on no inventory query.
    if (q.isEmpty())
        return;
    q.first();
    // Only the first row is consulted, as valor_total is taken to speak for the whole inventory.
    // At zero or below, no item or unit is collected.
    if (q.fieldByName(QStringLiteral("valor_total")).asFloat() <= 0)
        return;
    for (q.first(); !q.eof(); q.next()) {
        fiscal::InsereClausulaIn(10, texto(q, QStringLiteral("cod_item")));
        fiscal::InsereClausulaIn(11, texto(q, QStringLiteral("unid")));
        // The sum is made row by row: values of 100 and 50 give 150. An item that appears on two
        // rows counts twice.
        totalInventario += q.fieldByName(QStringLiteral("valor_item")).asFloat();
    }
}

// Rebuilds the working table of state registrations: empties it, then inserts one row for each row
// of the state query with the registration chosen for it. The delete must come first, or rows of
// an earlier run would stay among the new ones.
void Run004::passe0015()
{
    query(QStringLiteral("Q_DeleteTable0015")).execSql();
    v_inscricao_estadual.clear();
    db::Query& estados = open(QStringLiteral("Q_inscricao_estadual_0015"));
    // The insert is fetched once and reused. Both of its parameters are set again on every pass,
    // so no value carries over from the previous state.
    db::Query& inclui = query(QStringLiteral("Q_Incluir_inscricao_estadual_0015"));
    for (estados.first(); !estados.eof(); estados.next()) {
        // The entity id comes under one of two column names, depending on the SQL in use. The
        // destination column wins when the query has both.
        const QString entidade =
            estados.findField(QStringLiteral("id_entidade_dest")) ? QStringLiteral("id_entidade_dest") : QStringLiteral("id_entidade");
        v_inscricao_estadual = escolheInscricao(texto(estados, QStringLiteral("tipo_dest")), texto(estados, QStringLiteral("origem")),
                                                texto(estados, QStringLiteral("uf_st")), texto(estados, QStringLiteral("id_st")),
                                                valor(estados, entidade));
        inclui.paramByName(QStringLiteral("UF_DEST")).setValue(texto(estados, QStringLiteral("uf_st")));
        inclui.paramByName(QStringLiteral("INSCRICAO_ESTADUAL_DEST")).setAsString(v_inscricao_estadual);
        executaEConfirma(connection(), inclui);
    }
}

// Does for participants what passe0015 does for states, and ends by checking the CNPJs. bloco0
// calls it ahead of the 0150 records, so a refusal comes before any of them is written.
void Run004::passe0150()
{
    query(QStringLiteral("Q_DeleteTable0150")).execSql();
    v_inscricao_estadual.clear();
    db::Query& p = open(QStringLiteral("Q_Inscricao_0150"));
    db::Query& inclui = query(QStringLiteral("Q_Incluir_Inscricao_0150"));
    // A column the layout's query lacks goes as Null.
    const auto copia = [&p](const QString& coluna) {
        // A null field is treated like a missing column, while an empty string is passed on as an
        // empty string.
        db::Field* f = p.findField(coluna);
        return f && !f->isNull() ? QVariant(f->asString()) : QVariant();
    };
    for (p.first(); !p.eof(); p.next()) {
        v_inscricao_estadual = escolheInscricao(texto(p, QStringLiteral("tipo")), texto(p, QStringLiteral("origem")),
                                                texto(p, QStringLiteral("uf")), texto(p, QStringLiteral("ie")),
                                                valor(p, QStringLiteral("cod_part")));
        incluiParticipante0150(connection(), inclui, v_inscricao_estadual, copia);
    }
    // Every CNPJ of the file is known now: these layouts type it as a number, so none may carry
    // letters.
    primeira::recusaCnpjComLetras(*this, opcoes);
}

// Writes block 0 and prepares what later blocks need. Each pass stands directly before the records
// it prepares, so the calls cannot be reordered freely, even where a pass writes no line itself.
void Run004::bloco0()
{
    // The inventory pass comes first: records 0190 and 0200 list its items and units.
    if (opcoes.blocoH)
        passeInventario();
    db::Query& q0000 = primeira::registro0000(*this);
    // Block D reads the declarant's profile.
    setParam(QStringLiteral("perfil"), q0000.isEmpty() ? QVariant() : QVariant(texto(q0000, QStringLiteral("ind_perfil"))));

    // Opened here, but its record is written only after 0015, which keeps the records in ascending
    // order.
    db::Query& q0100 = open(QStringLiteral("Q_Registro0100"));
    primeira::registros0001e0005(*this);

    passe0015();
    primeira::registro(*this, "0015", "reg|uf_st|id_st");

    if (!q0100.isEmpty())
        primeira::registro0100(*this, q0100);
    // Stands outside the test, so the 0100 count is stored even when there was no row to write.
    storeCounts({QStringLiteral("0100")});

    passe0150();
    primeira::registros0150e0190(*this);

    db::Query& q0200 = open(QStringLiteral("Q_Registro0200"));
    for (q0200.first(); !q0200.eof(); q0200.next()) {
        writeNamed(q0200, QStringLiteral("0200"), primeira::campos0200());
        // Items without NCM that need one go to the inconsistency report.
        static const QStringList semNcm{QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                        QStringLiteral("10"), QStringLiteral("99")};
        db::Field* ncm = q0200.findField(QStringLiteral("cod_ncm"));
        // A missing column, a null and an empty text all count as no NCM. An item of type "00"
        // without one is reported, while an item of type "07" is not.
        if ((!ncm || ncm->isNull() || ncm->asString().isEmpty())
            && !semNcm.contains(texto(q0200, QStringLiteral("tipo_item")))) {
            // An item with a material code is reported by that code under key 8. One without it
            // can only be reported by its description, under key 9. So a blank NCM with material
            // 1234 adds 1234 to key 8.
            const QVariant material = valor(q0200, QStringLiteral("codigo_material"));
            if (!material.isNull())
                file().IncluirClausulaIN(8, QStringLiteral("I"), material.toDouble());
            else
                fiscal::InsereClausulaIn(9, texto(q0200, QStringLiteral("descr_item")));
        }
    }
    storeCounts({QStringLiteral("0200")});

    // The answer is kept for blocoG, which also reuses this query without opening it again.
    // Assets, accounts and cost centres are written only when it has rows.
    m_temG110 = !open(QStringLiteral("Q_RegistroG110")).isEmpty();
    // Reset here because the loop below can only turn it on, and the loop does not run at all
    // without G110 rows.
    m_tem0305 = false;
    if (m_temG110) {
        db::Query& bens = open(QStringLiteral("Q_Registro0300"));
        for (bens.first(); !bens.eof(); bens.next()) {
            writeNamed(bens, QStringLiteral("0300"),
                  primeira::campos("reg|cod_ind_bem|ident_merc|descr_item|cod_prnc|cod_cta|nr_parc"));
            // Reopened for each asset with that asset's id. At most one 0305 line is written per
            // asset, even if the query returns more rows.
            db::Query& uso = open(QStringLiteral("Q_Registro0305"), {{QStringLiteral("ID_BEM"), chave(bens, QStringLiteral("id_bem"))}});
            // 0600 follows when any asset has its use row: it declares the centres they name.
            const bool tem0305 = !uso.isEmpty();
            // The flag accumulates: if the first asset has a use row and the second has none, it
            // stays true. A plain assignment would keep only the last asset's answer.
            m_tem0305 = m_tem0305 || tem0305;
            if (tem0305)
                writeNamed(uso, QStringLiteral("0305"),
                      primeira::campos("reg|cod_ccus|func|vida_util"));
        }
        storeCounts({QStringLiteral("0300"), QStringLiteral("0305")});
    }

    primeira::registros0400e0450(*this, QStringLiteral("cod_inf"));

    // Two conditions are nested here: 0500 needs G110 rows, and 0600 needs at least one 0305 line
    // as well. Without G110 rows neither is written.
    if (m_temG110) {
        primeira::registro(*this, "0500", "reg|dt_alt|cd_nat_cc|ind_cta|nivel|cod_cta|nome_cta");
        if (m_tem0305) {
            primeira::registro(*this, "0600", "reg|dt_alt|cod_ccus|ccus");
        }
    }
    // Adds no line to the file, so its place before the closing record does not affect the block's
    // line count.
    passeChave3();
    file().closeBlock(QStringLiteral("0990"));
}

// The exit documents of the C320 and C390 groups under key 3 (no record of this layout reads
// them; the key is kept for the scratch table's other readers).
void Run004::passeChave3()
{
    // execute does not clear this key, so it is done here; otherwise ids of an earlier run would
    // mix with the new ones.
    fiscal::LimpaClausulaIn(3);
    db::Query& c300 = open(QStringLiteral("Q_RegistroC300"));
    for (c300.first(); !c300.eof(); c300.next()) {
        // The C300 row has no single document id to pass on, so its documents are found by number
        // range. A row covering 101 to 150 opens the query with those two limits and adds the id
        // of each row found.
        db::Query& c320 = open(QStringLiteral("Q_RegistroC320"),
                               {{QStringLiteral("doc_inicial"), c300.fieldByName(QStringLiteral("num_doc_ini")).asFloat()},
                                {QStringLiteral("doc_final"), c300.fieldByName(QStringLiteral("num_doc_fin")).asFloat()}});
        for (c320.first(); !c320.eof(); c320.next())
            fiscal::InsereClausulaIn(3, c320.fieldByName(QStringLiteral("id_nota_fiscal")).asFloat());
    }
    db::Query& c350 = open(QStringLiteral("Q_RegistroC350"));
    for (c350.first(); !c350.eof(); c350.next()) {
        // This group is linked by document id and not by number range. One insert is made per C390
        // row, with no test here for an id that is already under the key.
        db::Query& c390 = open(QStringLiteral("Q_RegistroC390"), {{QStringLiteral("id_nota_fiscal"), chave(c350, QStringLiteral("id_nota_fiscal"))}});
        for (c390.first(); !c390.eof(); c390.next())
            fiscal::InsereClausulaIn(3, c390.fieldByName(QStringLiteral("id_nota_fiscal")).asFloat());
    }
}

// The block is opened and closed whatever the C100 query returns, so C001 and C990 always come as
// a pair.
void Run004::blocoC()
{
    db::Query& c100 = open(QStringLiteral("Q_RegistroC100"));
    primeira::abreBloco(*this, QStringLiteral("C001"), !c100.isEmpty());
    if (!c100.isEmpty()) {
        familiaC100(c100);
        gruposC300C350();
        grupoC400();
        grupoC500();
    }
    file().closeBlock(QStringLiteral("C990"));
}

// Writes each C100 document followed by its child records, in ascending order of code. The model
// decides which children are looked up. C130 and C190 are looked up for every document, and the
// situation code changes only the C100 line itself.
void Run004::familiaC100(db::Query& c100)
{
    const QStringList campos100 = primeira::campos("reg|ind_oper|ind_emit|cod_part|cod_mod|cod_sit|ser|num_doc|"
        "chv_nfe|dt_doc|dt_e_s|vl_doc|ind_pgto|vl_desc|vl_abat_nt|vl_merc|ind_frt|vl_frt|vl_seg|vl_out_da|vl_bc_icms|"
        "vl_icms|vl_bc_icms_st|vl_icms_st|vl_ipi|vl_pis|vl_cofins|vl_pis_st|vl_confins_st");
    const QStringList campos170 = primeira::camposC170();
    const QStringList campos190 = primeira::campos("reg|cst_icms|cfop|aliq_icms|vl_opr|vl_bc_icms|vl_icms|"
        "vl_bc_icms_st|vl_icms_st|vl_red_bc|vl_ipi|");
    const QStringList campos110 = primeira::campos("reg|cod_inf|txt_compl");
    // The empty name between ser and num_doc holds the place of a field this run leaves blank.
    // Removing it would shift num_doc and dt_doc one position to the left.
    const QStringList campos113 = primeira::campos("reg|ind_oper|ind_emit|cod_part|cod_mod|ser||num_doc|dt_doc");
    const QStringList campos115 = primeira::campos("reg|ind_carga|cnpj_col|ie_col|cpf_col|cod_mun_col|cnpj_entg|"
        "ie_entg|cpf_entg|cod_mun_entg");
    const QStringList campos120 = primeira::campos("reg|cod_doc_imp|num_doc_imp|pis_imp|confins_imp|num_acdraw");
    const QStringList campos130 = primeira::campos("reg|vl_serv_nt|vl_bc_issqn|vl_issqn|vl_bc_irrf|vl_irrf|"
        "vl_bc_prev|vl_prev");
    const QStringList campos140 = primeira::campos("reg|ind_emit|ind_tit|desc_tit|num_tit|qtd_parc|vl_tit");
    const QStringList campos141 = primeira::campos("reg|num_parc|dt_vcto|vl_parc");
    const QStringList campos160 = primeira::campos("reg|cod_part|veic_id|qtd_vol|peso_brt|peso_liq|uf_id");
    const QStringList campos172 = primeira::campos("reg|vl_bc_issqn|aliq_issqn|vl_issqn");
    // Writes only the first row, for records that may occur once under their parent. The query is
    // returned even when empty, so the caller can test it and read further columns, as is done for
    // C140.
    const auto primeira = [this](const QString& nome, const QString& code, const QStringList& campos, const QVariantMap& chave) {
        db::Query& q = open(nome, chave);
        if (!q.isEmpty()) {
            q.first();
            writeNamed(q, code, campos);
        }
        return &q;
    };
    for (c100.first(); !c100.eof(); c100.next()) {
        const QString sit = texto(c100, QStringLiteral("cod_sit"));
        // A fresh copy for each document, so fields blanked for a cancelled one are back for the
        // next.
        QStringList campos = campos100;
        // Cancelled, denied and voided documents: no participant and nothing from the key on;
        // fiscal-printer invoices (08) keep only their issue date of those.
        if (sit == QLatin1String("02") || sit == QLatin1String("03") || sit == QLatin1String("04") || sit == QLatin1String("05")) {
            // The numbers are positions in campos100: 3 is cod_part, 8 is chv_nfe and 9 is dt_doc.
            // What remains is reg to num_doc without the participant. Inserting a column in the
            // first ten entries means changing these indexes too.
            campos[3] = kEmpty;
            for (int i = 8; i < campos.size(); ++i)
                campos[i] = kEmpty;
        } else if (sit == QLatin1String("08")) {
            // Blanks position 8 and everything from 10 on. Position 3 is not touched, so cod_part
            // stays in the line for this situation.
            for (int i = 8; i < campos.size(); ++i)
                if (i != 9)
                    campos[i] = kEmpty;
        }
        const QVariantMap doc{{QStringLiteral("id_nota_fiscal"), chave(c100, QStringLiteral("id_nota_fiscal"))}};
        // The coupons are looked up before the document's line, as the window did.
        db::Query& c114 = open(QStringLiteral("Q_RegistroC114"), doc);
        writeNamed(c100, QStringLiteral("C100"), campos);
        const QString mod = texto(c100, QStringLiteral("cod_mod"));
        const QString emitente = texto(c100, QStringLiteral("ind_emit"));
        const bool m01 = mod == QLatin1String("01");
        if (m01 || mod == QLatin1String("1B") || mod == QLatin1String("04") || mod == QLatin1String("55")) {
            db::Query& c110 = writeAllNamed(QStringLiteral("Q_RegistroC110"), QStringLiteral("C110"), campos110, doc);
            // C113 and C115 take the key from where the C110 query stopped: none without C110.
            const QVariantMap porC110{{QStringLiteral("id_nota_fiscal"),
                                       c110.isEmpty() ? QVariant(0) : chave(c110, QStringLiteral("id_nota_fiscal"))}};
            writeAllNamed(QStringLiteral("Q_RegistroC113"), QStringLiteral("C113"), campos113, porC110);
            // The one record this layout writes through the line writer: values trimmed.
            for (c114.first(); !c114.eof(); c114.next())
                file().writeRow(c114, 6, QStringLiteral("C114"));
            writeAllNamed(QStringLiteral("Q_RegistroC115"), QStringLiteral("C115"), campos115, porC110);
        }
        if (m01)
            writeAllNamed(QStringLiteral("Q_RegistroC120"), QStringLiteral("C120"), campos120, doc);
        primeira(QStringLiteral("Q_RegistroC130"), QStringLiteral("C130"), campos130, doc);
        if (m01) {
            db::Query* c140 = primeira(QStringLiteral("Q_RegistroC140"), QStringLiteral("C140"), campos140, doc);
            // The instalment query takes two keys, of which one is filled and the other stays
            // null. A C140 of type "P" with key 57 gives chave_pagar 57; any other type fills
            // chave_receber. Without a C140 row, chave_receber is 0.
            QVariantMap titulo{{QStringLiteral("chave_receber"), QVariant()}, {QStringLiteral("chave_pagar"), QVariant()}};
            if (!c140->isEmpty() && texto(*c140, QStringLiteral("tipo")) == QLatin1String("P"))
                titulo[QStringLiteral("chave_pagar")] = chave(*c140, QStringLiteral("chave"));
            else
                titulo[QStringLiteral("chave_receber")] = c140->isEmpty() ? QVariant(0) : chave(*c140, QStringLiteral("chave"));
            writeAllNamed(QStringLiteral("Q_RegistroC141"), QStringLiteral("C141"), campos141, titulo);
        }
        if (m01 || mod == QLatin1String("04"))
            primeira(QStringLiteral("Q_RegistroC160"), QStringLiteral("C160"), campos160, doc);
        // Model 55 lists its items only when ind_emit is "1". With any other value the document
        // goes on to C190 without C170 lines.
        if (m01 || mod == QLatin1String("1B") || mod == QLatin1String("04")
            || (mod == QLatin1String("55") && emitente == QLatin1String("1"))) {
            db::Query& c170 = open(QStringLiteral("Q_RegistroC170"), doc);
            for (c170.first(); !c170.eof(); c170.next()) {
                writeNamed(c170, QStringLiteral("C170"), campos170);
                // Runs inside the item loop, so that a C172 line directly follows the C170 line it
                // belongs to.
                if (m01)
                    primeira(QStringLiteral("Q_RegistroC172"), QStringLiteral("C172"), campos172,
                             {{QStringLiteral("id_item_nota"), chave(c170, QStringLiteral("id_item_nota"))}});
            }
        }
        writeAllNamed(QStringLiteral("Q_RegistroC190"), QStringLiteral("C190"), campos190, doc);
    }
    // Some of these codes, such as C111, C176 and C197, have no line written by this method, yet
    // they are stored along with the rest.
    storeCounts({QStringLiteral("C100"), QStringLiteral("C110"), QStringLiteral("C111"), QStringLiteral("C112"),
           QStringLiteral("C113"), QStringLiteral("C114"), QStringLiteral("C115"), QStringLiteral("C120"),
           QStringLiteral("C130"), QStringLiteral("C140"), QStringLiteral("C141"), QStringLiteral("C160"),
           QStringLiteral("C170"), QStringLiteral("C172"), QStringLiteral("C176"), QStringLiteral("C179"),
           QStringLiteral("C190"), QStringLiteral("C195"), QStringLiteral("C197")});
}

void Run004::gruposC300C350()
{
    primeira::gruposC300C350(*this, kEmpty, kEmpty);
}

// Walks three levels: the printer, its Z reductions, and the records of each reduction. C405 is
// found by sequencial_pdv, while C410, C420, C460 and C490 share the reduction's id_reducao_z.
// Each child is written before the next parent, because a record's place in the file is what ties
// it to its parent.
void Run004::grupoC400()
{
    const QStringList campos460 = primeira::campos("reg|cod_mod|cod_sit|num_doc|dt_doc|vl_doc|vl_pis|vl_cofins||");
    const QStringList campos470 = primeira::campos("reg|cod_item|qtd|qtd_canc|unid|vl_item|cst_icms|cfop|aliq_icms|"
        "vl_pis|vl_cofins");
    db::Query& c400 = open(QStringLiteral("Q_RegistroC400"));
    for (c400.first(); !c400.eof(); c400.next()) {
        writeNamed(c400, QStringLiteral("C400"),
              primeira::campos("reg|cod_mod|ecf_mod|ecf_fab|ecf_cx"));
        db::Query& c405 = open(QStringLiteral("Q_RegistroC405"),
                               {{QStringLiteral("sequencial_pdv"), chave(c400, QStringLiteral("sequencial_pdv"))}});
        for (c405.first(); !c405.eof(); c405.next()) {
            writeNamed(c405, QStringLiteral("C405"),
                  primeira::campos("reg|dt_doc|cro|crz|num_coo_fin|gt_fin|vl_brt"));
            const QVariantMap z{{QStringLiteral("id_reducao_z"), chave(c405, QStringLiteral("id_reducao_z"))}};
            db::Query& c410 = open(QStringLiteral("Q_RegistroC410"), z);
            for (c410.first(); !c410.eof(); c410.next())
                writeNamed(c410, QStringLiteral("C410"), primeira::campos("reg|vl_pis|vl_cofins"));
            db::Query& c420 = open(QStringLiteral("Q_RegistroC420"), z);
            for (c420.first(); !c420.eof(); c420.next())
                writeNamed(c420, QStringLiteral("C420"),
                      primeira::campos("reg|cod_tot_par|vlr_acum_tot|nr_tot|descr_nr_tot"));
            db::Query& c460 = open(QStringLiteral("Q_RegistroC460"), z);
            for (c460.first(); !c460.eof(); c460.next()) {
                writeNamed(c460, QStringLiteral("C460"), campos460);
                // A cancelled coupon lists no items.
                if (texto(c460, QStringLiteral("cod_sit")) == QLatin1String("02"))
                    continue;
                // Items are found by the coupon's own document id and not by the reduction's id
                // used for the other queries here.
                db::Query& c470 = open(QStringLiteral("Q_RegistroC470"),
                                       {{QStringLiteral("id_nota_fiscal"), chave(c460, QStringLiteral("id_nota_fiscal"))}});
                for (c470.first(); !c470.eof(); c470.next())
                    writeNamed(c470, QStringLiteral("C470"), campos470);
            }
            // Follows all the coupons of the reduction. The continue above skips only to the next
            // coupon, so a cancelled one does not suppress these totals.
            db::Query& c490 = open(QStringLiteral("Q_RegistroC490"), z);
            for (c490.first(); !c490.eof(); c490.next())
                writeNamed(c490, QStringLiteral("C490"),
                      primeira::campos("reg|cst_icms|cfop|aliq_icms|vl_opr|vl_bc_icms|vl_icms|"));
        }
    }
    storeCounts({QStringLiteral("C400"), QStringLiteral("C405"), QStringLiteral("C410"), QStringLiteral("C420"),
           QStringLiteral("C460"), QStringLiteral("C470"), QStringLiteral("C490")});
}

void Run004::grupoC500()
{
    // The consecutive bars after ser leave two blank fields, at positions 7 and 8, which puts
    // num_doc at 9 and dt_doc at 10. The blanking loop below depends on these positions.
    const QStringList campos500 = primeira::campos("reg|ind_oper|ind_emit|cod_part|cod_mod|cod_sit|ser|||num_doc|"
        "dt_doc|dt_e_s|vl_doc|vl_desc|vl_forn|vl_serv_nt|vl_terc|vl_da|vl_bc_icms|vl_icms|vl_bc_icms_st|vl_icms_st|"
        "cod_inf|vl_pis|vl_cofins||");
    const QStringList campos510 = primeira::campos("reg|num_item|cod_item|cod_class|qtd|unid|vl_item|vl_desc|"
        "cst_icms|cfop|vl_bc_icms|aliq_icms|vl_icms|vl_bc_icms_st|aliq_st|vl_icms_st|ind_rec|cod_part|vl_pis|"
        "vl_cofins|");
    const QStringList campos590 = primeira::campos("reg|cst_icms|cfop|aliq_icms|vl_opr|vl_bc_icms|vl_icms|"
        "vl_bc_icms_st|vl_icms_st|vl_red_icms|");
    db::Query& c500 = open(QStringLiteral("Q_RegistroC500"));
    for (c500.first(); !c500.eof(); c500.next()) {
        QStringList campos = campos500;
        const QString sit = texto(c500, QStringLiteral("cod_sit"));
        // A cancelled bill keeps no participant and none of its values.
        if (sit == QLatin1String("02") || sit == QLatin1String("03")) {
            campos[3] = kEmpty;
            // Positions 11 to 24 run from dt_e_s to vl_cofins, and the last two entries of the
            // list are blank already. The document number and date, at 9 and 10, are kept. If a
            // column is added to campos500, both limits need checking.
            for (int i = 11; i < 25; ++i)
                campos[i] = kEmpty;
        }
        writeNamed(c500, QStringLiteral("C500"), campos);
        const QVariantMap nota{{QStringLiteral("id_nota_fiscal"), chave(c500, QStringLiteral("id_nota_fiscal"))}};
        db::Query& c510 = open(QStringLiteral("Q_RegistroC510"), nota);
        for (c510.first(); !c510.eof(); c510.next())
            writeNamed(c510, QStringLiteral("C510"), campos510);
        db::Query& c590 = open(QStringLiteral("Q_RegistroC590"), nota);
        for (c590.first(); !c590.eof(); c590.next())
            writeNamed(c590, QStringLiteral("C590"), campos590);
    }
    storeCounts({QStringLiteral("C500"), QStringLiteral("C510"), QStringLiteral("C590")});
}

void Run004::blocoD()
{
    // The lists are assigned by position, in the order D110, D120, D130, D160, D162, D190.
    // Swapping two of them would still compile but would write one record with another's columns.
    const primeira::CamposFilhosD100 filhos{
        primeira::campos("reg|num_item|cod_item|vl_serv|vl_outr"),
        primeira::campos("reg|cod_mun_orig|cod_mun_dest|veic_id|uf_placa"),
        primeira::campos("reg|||ind_frt_red|cod_mun_orig|cod_mun_dest|veic_id|vl_liq_frt|vl_sec_cat|vl_desp|vl_pedg|"
            "vl_out|vl_frt|uf_id"),
        primeira::campos("reg||cnpj_cpf_rem|ie_rem|cod_mun_orig|cnpj_cpf_dest|ie_dest|cod_mun_dest"),
        primeira::camposD162(),
        primeira::camposD190()};

    db::Query& d100 = open(QStringLiteral("Q_RegistroD100"));
    db::Query& d500 = open(QStringLiteral("Q_RegistroD500"));
    const bool temD100 = !d100.isEmpty();
    // Both queries are opened before this line because D001 must already say whether the block has
    // content, and rows in either one are enough.
    primeira::abreBloco(*this, QStringLiteral("D001"), temD100 || !d500.isEmpty());
    if (temD100) {
        const QStringList campos100 = primeira::camposD100();
        for (d100.first(); !d100.eof(); d100.next()) {
            writeNamed(d100, QStringLiteral("D100"), campos100);
            primeira::filhosD100(*this, d100, filhos);
        }
        storeCounts({QStringLiteral("D100"), QStringLiteral("D110"), QStringLiteral("D120"), QStringLiteral("D130"),
               QStringLiteral("D160"), QStringLiteral("D162"), QStringLiteral("D190")});
    }
    // This layout puts one more field, tp_assinante, after the shared D500 ones. The lambda below
    // ignores the row it is given, so every D500 line uses the same list.
    const QStringList campos500 = primeira::camposD500() << QStringLiteral("tp_assinante");
    primeira::grupoD500(*this, d500, [&campos500](db::Query&) { return campos500; }, primeira::camposD590());
    file().closeBlock(QStringLiteral("D990"));
}

void Run004::blocoE()
{
    primeira::blocoE(*this, opcoes.dataInicial, opcoes.dataFinal, true);
}

void Run004::blocoG()
{
    primeira::abreBloco(*this, QStringLiteral("G001"), m_temG110);
    if (m_temG110) {
        // Fetched with query and not open, because bloco0 opened it when it set m_temG110. Calling
        // this method without bloco0 before it would break that.
        db::Query& g110 = query(QStringLiteral("Q_RegistroG110"));
        for (g110.first(); !g110.eof(); g110.next()) {
            db::Query& g125 = open(QStringLiteral("Q_RegistroG125"));
            g125.first();
            // SALDO_IN_ICMS is read from the first movement row, empty when there is none.
            const QString saldoIn = g125.eof() ? QString() : texto(g125, QStringLiteral("saldo_in_icms"));
            // Written from a list of values because the line mixes two queries: the balance comes
            // from G125 and the rest from G110. The order of the values is the order of the
            // fields.
            file().writeAssembled(QStringLiteral("G110"),
                                  {texto(g110, QStringLiteral("reg")), texto(g110, QStringLiteral("dt_ini")),
                                   texto(g110, QStringLiteral("dt_fin")), saldoIn, texto(g110, QStringLiteral("som_parc")),
                                   texto(g110, QStringLiteral("vl_trib_exp")), texto(g110, QStringLiteral("vl_total")),
                                   texto(g110, QStringLiteral("ind_per_sai")), texto(g110, QStringLiteral("icms_aprop")),
                                   texto(g110, QStringLiteral("som_icms_oc"))});
            // Goes back to the first row, so the movement that supplied the balance is written as
            // a line too.
            for (g125.first(); !g125.eof(); g125.next()) {
                writeNamed(g125, QStringLiteral("G125"),
                      primeira::campos("reg|cod_ind_bem|dt_mov|tipo_mov|vl_imob_icms_op|vl_imob_icms_st|"
                          "vl_imob_icms_frt|vl_imob_icms_dif|num_parc|vl_parc_pass"));
                // Needs both the movement type and the asset id. An asset with two movements of
                // different types gets a separate lookup for each.
                db::Query& g130 = open(QStringLiteral("Q_RegistroG130"),
                                       {{QStringLiteral("TIPO_MOV"), texto(g125, QStringLiteral("tipo_mov"))},
                                        {QStringLiteral("ID_BEM"), chave(g125, QStringLiteral("id_bem"))}});
                for (g130.first(); !g130.eof(); g130.next()) {
                    writeNamed(g130, QStringLiteral("G130"),
                          primeira::campos("reg|ind_emit|cod_part|cod_mod|ser|num_doc|chv_nfe_cte|dt_doc"));
                    db::Query& g140 = open(
                        QStringLiteral("Q_RegistroG140"),
                        {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave(g130, QStringLiteral("sequencial_nota_entrada"))}});
                    for (g140.first(); !g140.eof(); g140.next())
                        writeNamed(g140, QStringLiteral("G140"),
                              primeira::campos("reg|num_item|cod_item"));
                }
            }
        }
    }
    // Outside the test, so the counts are stored even when the block has no assets.
    storeCounts({QStringLiteral("G110"), QStringLiteral("G125"), QStringLiteral("G130"), QStringLiteral("G140")});
    file().closeBlock(QStringLiteral("G990"));
}

// The query was opened by passeInventario and is only fetched here. A total of 150 hands it on; a
// total of zero, whether from an empty inventory or because block H was not requested, hands on a
// null pointer.
void Run004::blocoH()
{
    primeira::blocoH(*this, totalInventario,
                     totalInventario > 0 ? &query(QStringLiteral("Q_RegistroH005_H010")) : nullptr, false);
}

// Opens its three main queries before the opening record, since rows in any one of them mark the
// block as having content. The records then follow in ascending order, 1100, 1400, 1700, and not
// in the order the queries were opened.
void Run004::bloco1()
{
    const auto abre = [this](const QString& nome) -> db::Query* { return &open(nome); };
    db::Query* q1100 = abre(QStringLiteral("Q_Registro1100"));
    db::Query* q1700 = abre(QStringLiteral("Q_Registro1700"));
    db::Query* q1400 = abre(QStringLiteral("Q_Registro1400"));
    const bool movimento = (q1100 && !q1100->isEmpty()) || (q1700 && !q1700->isEmpty()) || (q1400 && !q1400->isEmpty());
    primeira::abreBloco(*this, QStringLiteral("1001"), movimento);
    if (q1100)
        primeira::exportacoes1100(*this, *q1100);
    if (q1400) {
        for (q1400->first(); !q1400->eof(); q1400->next())
            writeNamed(*q1400, QStringLiteral("1400"),
                  primeira::campos("reg|cod_item|mun|valor"));
        storeCounts({QStringLiteral("1400")});
    }
    if (q1700) {
        for (q1700->first(); !q1700->eof(); q1700->next()) {
            writeNamed(*q1700, QStringLiteral("1700"), primeira::campos1700());
            confereNumAut1700(file(), *q1700);
            // The detail rows are found by the number range of the 1700 row, the only link passed
            // to the query. A row from 1 to 50 asks for the 1710 rows with those limits, and they
            // are written before the next 1700 line.
            db::Query& q1710 =
                open(QStringLiteral("Q_Registro1710"),
                     {{QStringLiteral("NUM_DOC_INI"), q1700->fieldByName(QStringLiteral("num_doc_ini")).asFloat()},
                      {QStringLiteral("NUM_DOC_FIM"), q1700->fieldByName(QStringLiteral("num_doc_fim")).asFloat()}});
            for (q1710.first(); !q1710.eof(); q1710.next())
                writeNamed(q1710, QStringLiteral("1710"),
                      primeira::campos("reg|num_doc_ini|num_doc_fim"));
        }
        storeCounts({QStringLiteral("1700"), QStringLiteral("1710")});
    }
    file().closeBlock(QStringLiteral("1990"));
}

} // namespace efd
