/*
 * Writes the fiscal file of layout 002 or 003, with layout002() choosing between them wherever
 * records, columns or checks differ. execute() refuses bad options, sets the company, clears the
 * key lists, then writes blocks 0, C, D, E, H and 1 in that order inside primeira::escreveArquivo.
 * Block 0 has to come first: its passes fill the numbered key lists and the inventory total that
 * later queries and block H read, and its record 0000 query stays open so that blocks C and D can
 * take the profile from it. Each block opens its queries by name, writes parents followed by their
 * children, stores the record counts and closes itself.
 */
#include "efd/first/Run002.h"
#include "efd/engine/TextosAlterados.h"

#include "efd/engine/Cadastros.h"
#include "efd/engine/Lote.h"

#include "efd/first/PrimeiraGeracao.h"

#include "GlobalRoutines.h"
#include "InscricaoParticipante.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"

#include <QLocale>

namespace efd {

using primeira::texto;

namespace {

// An empty column name writes an empty field. Putting it over a position blanks the value while
// the line keeps its number of fields.
const QString kEmpty;

// Empties one numbered list, so that rows left by an earlier run do not mix with those
// IncluirClausulaIN adds. In this run key 1 holds the companies, 3 the exits cited by observation
// codes, 7 to 9 the inconsistencies, 10 and 11 the items and units of the inventory.
void limpaChave(db::Connection& c, int chave)
{
    c.exec(QStringLiteral("DELETE /*PRG# 8424*/ FROM tresk.clausula_in WHERE CHAVE = :Chave"),
           {{QStringLiteral("Chave"), chave}});
}

} // namespace

// Layout 2 gives {002, 003}, its own folder ahead of the one it shares with layout 003; any other
// number gives {003} alone.
QStringList pastasDoLeiaute002(int leiaute)
{
    QStringList pastas;
    if (leiaute == 2)
        pastas << QStringLiteral("efd/first/002");
    pastas << QStringLiteral("efd/first/003");
    return pastas;
}

// The base is built before the member opcoes, so o.leiaute is still intact when the folders are
// chosen, and o is moved from only afterwards. A non-empty sqlFolders replaces the layout's own
// folders altogether.
Run002::Run002(db::Connection& connection, Opcoes002 o, QStringList sqlFolders)
    : Generator(connection, sqlFolders.isEmpty() ? pastasDoLeiaute002(o.leiaute) : std::move(sqlFolders)),
      opcoes(std::move(o))
{
    // These read opcoes and not o, which has been moved from by now. The company is not set here
    // but in execute(), once the options have passed their checks.
    setParam(QStringLiteral("data_inicial"), opcoes.dataInicial);
    setParam(QStringLiteral("data_final"), opcoes.dataFinal);
    setParam(QStringLiteral("codigo_finalidade"), opcoes.finalidade);
    setParam(QStringLiteral("cod_ver"), codVer());
}



// Runs before the file or any block is touched. No return follows the db::abort() calls, so the
// checks count on that call not coming back.
void Run002::verifica()
{
    const QDate limite(2011, 1, 1);
    // One date past the limit is enough: a period from 01/12/2010 to 31/01/2011 is refused because
    // of its end. Layout 002 skips this test.
    if (!layout002() && (opcoes.dataFinal > limite || opcoes.dataInicial > limite)) {
        dialogs::warning(QStringLiteral("Período não permitido nesta versão. Para datas a partir de 01/01/2011 utilizar "
                                        "a nova versão"));
        db::abort();
    }
    // Key 1 is emptied before the first company and then takes one row per accepted line. This is
    // why execute() must not clear key 1 again afterwards.
    primeira::verificaEmpresas(
        *this, opcoes.empresas, focaEmpresas, [this] { limpaChave(connection(), 1); },
        // CARACTER stays null for a company key: the documents join on NUMERO.
        [this](db::Query& q) {
            file().IncluirClausulaIN(1, QString(), static_cast<double>(q.fieldByName(QStringLiteral("codigo_empresa")).asInteger()));
        });
    // A path of blanks counts as missing. The trimmed copy serves this test only; execute() hands
    // the path on as it was typed.
    if (opcoes.caminhoArquivo.trimmed().isEmpty()) {
        dialogs::information(QStringLiteral("Por favor especifique o arquivo antes de continuar."));
        db::abort();
    }
}

// The order of the steps matters: the checks fill the company list, the resets and the company
// parameter come next, and the blocks then rely on all of them.
void Run002::execute()
{
    verifica();
    // Block H reads both members even when the inventory pass does not run, so a second execute()
    // on the same object would otherwise write the inventory of the first.
    totalInventario = 0;
    inventario = nullptr;
    // Must be set before the blocks: passeInventario reads this parameter back to choose whose
    // inventory to open.
    setParam(QStringLiteral("codigo_empresa"),
             opcoes.empresaAtual ? QVariant(opcoes.empresaAtual) : fiscal::EmpresaAtual());
    primeira::escreveArquivo(*this, opcoes.caminhoArquivo, [this] {
        // Keys 7, 8 and 9 are filled only on the paths of layout 003 (registrations and NCM), so
        // only that layout clears them. Key 1 is left out because verifica() has just filled it,
        // and key 3 because passeChave3 clears it itself.
        const QList<int> chaves = layout002() ? QList<int>{2, 10, 11} : QList<int>{2, 10, 11, 7, 8, 9};
        for (int chave : chaves)
            limpaChave(connection(), chave);
        if (!layout002())
            primeira::exigeConfiguracaoDoExercicio(*this);
        // Block 0 leaves behind what the others need: totalInventario and inventario for block H,
        // the open record 0000 for the profile in blocks C and D.
        bloco0();
        blocoC();
        blocoD();
        blocoE();
        blocoH();
        bloco1();
    });
}

// Block H pass: the inventory of the current company, whose items and units records 0190 and
// 0200 list (keys 10 and 11).
void Run002::passeInventario()
{
    const QVariant empresa = param(QStringLiteral("codigo_empresa"));
    db::Query* q = nullptr;
    bool soMarcados = false;
    // Layout 002 can take the query the user has ticked rows in, and then only the ticked rows
    // count. In all other cases the inventory is opened here from the base date and the company.
    if (layout002() && opcoes.itensH010 && opcoes.inventarioSelecionado) {
        q = opcoes.inventarioSelecionado;
        soMarcados = true;
    } else {
        // "S" is sent only in layout 003 with the H010 items asked for and an inclusion option
        // other than 0; every other combination sends "N".
        const bool salvo = !layout002() && opcoes.itensH010 && opcoes.opcaoInclusao != 0;
        q = &open(QStringLiteral("Q_RegistroH005_H010"),
                  {{QStringLiteral("data_base"), opcoes.dataBase},
                   {QStringLiteral("ultimo_processamento"), salvo ? QStringLiteral("S") : QStringLiteral("N")},
                   {QStringLiteral("empresa"), empresa.toString()},
                   {QStringLiteral("seleciona"), 1}});
    }
    // Kept before the early returns, so block H receives the query even when the total stays 0.
    inventario = q;
    if (!q->active() || q->isEmpty())
        return;
    q->first();
    // valor_total of the first row decides for the whole inventory. At zero or less no item or
    // unit is listed and totalInventario stays 0, which keeps block H without inventory lines.
    if (q->fieldByName(QStringLiteral("valor_total")).asFloat() <= 0)
        return;
    // The total is summed from the rows that are kept, not copied from valor_total: with ticked
    // rows of 100 and 30 and an unticked one of 50, totalInventario ends at 130. Items and units
    // of skipped rows stay out of keys 10 and 11 as well.
    for (q->first(); !q->eof(); q->next()) {
        if (soMarcados && q->fieldByName(QStringLiteral("seleciona")).asInteger() != 1)
            continue;
        file().IncluirClausulaIN(10, texto(*q, QStringLiteral("cod_item")), 0);
        file().IncluirClausulaIN(11, texto(*q, QStringLiteral("unid")), 0);
        totalInventario += q->fieldByName(QStringLiteral("valor_item")).asFloat();
    }
}

// The registration written for a participant: the check replaces a rejected one by the entity's
// own; an entity rejected too goes under key 7 for the inconsistency report.
QString Run002::escolheInscricao(const QString& tipo, const QString& origem, const QString& uf,
                                 const QString& inscricao, const QVariant& idEntidade)
{
    // The choice itself is made in the shared function; this method supplies the four things it
    // asks for: whether validation is switched on, the check of a number against its state, the
    // entity's own registration, and the report of a rejected entity.
    return fiscal::escolheInscricaoParticipante(
        tipo, origem, uf, inscricao,
        [] {
            // Validation is on only when the setting exists, reads as a number and equals 1. A
            // null or non-numeric setting turns it off.
            const QVariant v = fiscal::ValorConfiguracao(QStringLiteral("validar_inscricao_estadual"));
            bool ok = false;
            return !v.isNull() && v.toDouble(&ok) == 1 && ok;
        },
        [](const QString& ie, const QString& estado) { return fiscal::ValidaInscricaoEstadual(ie, estado); },
        [&] {
            // When the entity is not found, the default-built value goes back as it is. An exempt
            // entity returns no number, even if its row holds one.
            fiscal::InscricaoCadastrada c;
            db::Query& q = open(QStringLiteral("Q_entidade"), {{QStringLiteral("id_entidade"), idEntidade}});
            if (!q.isEmpty()) {
                c.uf = texto(q, QStringLiteral("uf"));
                c.isenta = q.fieldByName(QStringLiteral("isento")).asInteger() == 1;
                c.inscricao = c.isenta ? QString() : texto(q, QStringLiteral("inscricao"));
            }
            return c;
        },
        [&] {
            // Without an entity id there is nothing to list under key 7, so the participant is not
            // reported.
            if (!idEntidade.isNull())
                file().IncluirClausulaIN(7, QStringLiteral("I"), idEntidade.toDouble());
        });
}


// Rebuilds the table behind record 0015: it is emptied, then each state and number found gets the
// registration escolheInscricao picks. It has to finish before bloco0 writes the 0015 lines.
void Run002::passeInscricoes0015()
{
    bind(QStringLiteral("Q_DeleteTable0015")).execSql();
    v_inscricao_estadual.clear();
    db::Query& q = open(QStringLiteral("Q_inscricao_estadual_0015"));
    for (q.first(); !q.eof(); q.next()) {
        v_inscricao_estadual = escolheInscricao(texto(q, QStringLiteral("tipo_dest")), texto(q, QStringLiteral("origem")),
                                                texto(q, QStringLiteral("uf_st")), texto(q, QStringLiteral("id_st")),
                                                q.fieldByName(QStringLiteral("id_entidade_dest")).value());
        db::Query& inclui = bind(QStringLiteral("Q_Incluir_inscricao_estadual_0015"),
                                 {{QStringLiteral("UF_DEST"), texto(q, QStringLiteral("uf_st"))},
                                  {QStringLiteral("INSCRICAO_ESTADUAL_DEST"), v_inscricao_estadual}});
        executaEConfirma(connection(), inclui);
    }
}

// Rebuilds the participants' table in the same way, with the chosen registration beside the other
// data of the participant. The CNPJ check and record 0150 read this table, so bloco0 runs the pass
// ahead of both.
void Run002::passeInscricoes0150()
{
    bind(QStringLiteral("Q_DeleteTable0150")).execSql();
    v_inscricao_estadual.clear();
    db::Query& q = open(QStringLiteral("Q_Inscricao_0150"));
    for (q.first(); !q.eof(); q.next()) {
        // cod_part goes in as the raw value and not as text, so that a null id is still recognised
        // as null when the entity would be reported.
        v_inscricao_estadual = escolheInscricao(texto(q, QStringLiteral("tipo")), texto(q, QStringLiteral("origem")),
                                                texto(q, QStringLiteral("uf")), texto(q, QStringLiteral("ie")),
                                                q.fieldByName(QStringLiteral("cod_part")).value());
        // Goes through texto, so a null or absent column is passed on as empty text.
        const auto t = [&](const char* c) { return QVariant(texto(q, QString::fromLatin1(c))); };
        db::Query& inclui = bind(QStringLiteral("Q_Incluir_Inscricao_0150"),
                                 {{QStringLiteral("INSCRICAO_ESTADUAL_DEST"), v_inscricao_estadual},
                                  {QStringLiteral("TIPO_DEST"), t("tipo")},
                                  {QStringLiteral("ID_ENTIDADE_DEST"), t("cod_part")},
                                  {QStringLiteral("NOME_DEST"), t("nome")},
                                  {QStringLiteral("CODIGO_PAIS_DEST"), t("cod_pais")},
                                  {QStringLiteral("CNPJ_DEST"), t("cnpj")},
                                  {QStringLiteral("CPF_DEST"), t("cpf")},
                                  {QStringLiteral("CODIGO_MUNICIPIO_DEST"), t("cod_mun")},
                                  {QStringLiteral("SUFRAMA_DEST"), t("suframa")},
                                  {QStringLiteral("LOGRADOURO_DEST"), t("end")},
                                  {QStringLiteral("NUMERO_DEST"), t("num")},
                                  {QStringLiteral("BAIRRO_DEST"), t("bairro")},
                                  {QStringLiteral("CODIGO_CLIENTE"), t("codigo_cliente")}});
        executaEConfirma(connection(), inclui);
    }
}

// An item without NCM whose type needs one goes to the inconsistency report: its material
// under key 8, or its description under key 9 when it has no material.
void Run002::verificaNcm(db::Query& q0200)
{
    // The item types that may go without NCM.
    static const QStringList semNcm{QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                    QStringLiteral("10"), QStringLiteral("99")};
    // Only a null code counts as missing; whatever else the column holds is left alone here.
    if (!q0200.fieldByName(QStringLiteral("cod_ncm")).isNull()
        || semNcm.contains(texto(q0200, QStringLiteral("tipo_item"))))
        return;
    // An item of type "00" without NCM and with material 123 adds 123 to key 8; the same item
    // without a material adds its description to key 9. The item's line has already been written
    // and stays in the file.
    db::Field& material = q0200.fieldByName(QStringLiteral("codigo_material"));
    if (!material.isNull())
        file().IncluirClausulaIN(8, QStringLiteral("I"), material.asFloat());
    else
        file().IncluirClausulaIN(9, texto(q0200, QStringLiteral("descr_item")), 0);
}

void Run002::bloco0()
{
    // The inventory pass comes first: records 0190 and 0200 list its items and units.
    if (opcoes.blocoH)
        passeInventario();
    primeira::registro0000(*this);
    primeira::registros0001e0005(*this);

    // The accounting office decides how far block 0 goes. Without a row here the block has only
    // 0000, 0001 and 0005 before it closes.
    db::Query& q0100 = open(QStringLiteral("Q_Registro0100"));
    if (!q0100.isEmpty()) {
        // Layout 003 reads its 0015 lines from the table this pass fills, so the pass must come
        // before the record is written.
        if (!layout002())
            passeInscricoes0015();
        primeira::registro(*this, "0015", "reg|uf_st|ie_st");

        primeira::registro0100(*this, q0100);
        // Lines written one by one need their count stored by hand; primeira::registro, as used
        // for 0015 and 0460, stores its own.
        storeCounts({QStringLiteral("0100")});

        // The order of these three steps is fixed: fill the participants' table, check its CNPJs,
        // write the lines.
        if (!layout002())
            passeInscricoes0150();
        recusaCnpjComLetras();
        primeira::registros0150e0190(*this);

        db::Query& q0200 = open(QStringLiteral("Q_Registro0200"));
        for (q0200.first(); !q0200.eof(); q0200.next()) {
            writeNamed(q0200, QStringLiteral("0200"), primeira::campos0200());
            if (!layout002())
                verificaNcm(q0200);
            // The conversions belong directly below their item, so they are opened for each 0200
            // row by its code. The guard skips them when the layout's folders have no such query.
            if (hasQuery(QStringLiteral("Q_Registro0220"))) {
                db::Query& q0220 =
                    open(QStringLiteral("Q_Registro0220"), {{QStringLiteral("cod_item"), texto(q0200, QStringLiteral("cod_item"))}});
                for (q0220.first(); !q0220.eof(); q0220.next())
                    writeNamed(q0220, QStringLiteral("0220"),
                          primeira::campos("reg|unid_conv|fat_conv"));
            }
        }
        storeCounts({QStringLiteral("0200"), QStringLiteral("0220")});

        primeira::registros0400e0450(*this, QStringLiteral("cod"));
        // Must run before record 0460, whose query lists the texts of the exits under key 3.
        passeChave3();
        primeira::registro(*this, "0460", "reg|cod|txt");
    } else {
        // The company and the participants of the documents are still checked when there is no
        // accounting office to write.
        recusaCnpjComLetras();
    }
    file().closeBlock(QStringLiteral("0990"));
}

// Every CNPJ of the file is known once its participants are: these layouts type it as a number,
// so none may carry letters. Layout 002 lists its participants straight from the documents, so
// the 0150 table the check reads holds none of another run.
void Run002::recusaCnpjComLetras()
{
    if (layout002())
        bind(QStringLiteral("Q_DeleteTable0150")).execSql();
    primeira::recusaCnpjComLetras(*this, opcoes);
}

// The exit documents whose observation codes the C320 (and, in 003, C390) lines cite: record
// 0460 lists only those exits.
void Run002::passeChave3()
{
    db::Query& c300 = open(QStringLiteral("Q_RegistroC300"));
    // execute() does not clear this key, so it is emptied here before the exits of this run go in.
    limpaChave(connection(), 3);
    for (c300.first(); !c300.eof(); c300.next()) {
        db::Query& c320 = open(QStringLiteral("Q_RegistroC320"), faixa(c300));
        for (c320.first(); !c320.eof(); c320.next())
            file().IncluirClausulaIN(3, QString(), c320.fieldByName(QStringLiteral("id_nota_fiscal")).asFloat());
    }
    // In layout 002 consumidor() writes the observation field of C390 empty, so those exits need
    // no text in record 0460.
    if (layout002())
        return;
    db::Query& c350 = open(QStringLiteral("Q_RegistroC350"));
    for (c350.first(); !c350.eof(); c350.next()) {
        db::Query& c390 = open(QStringLiteral("Q_RegistroC390"),
                               {{QStringLiteral("id_nota_fiscal"), c350.fieldByName(QStringLiteral("id_nota_fiscal")).value()}});
        for (c390.first(); !c390.eof(); c390.next())
            file().IncluirClausulaIN(3, QString(), c390.fieldByName(QStringLiteral("id_nota_fiscal")).asFloat());
    }
}

// Turns a C300 row into the key of its C320 lines, the range of document numbers it sums up: 101
// and 150 in num_doc_ini and num_doc_fin become doc_inicial 101 and doc_final 150.
QVariantMap Run002::faixa(db::Query& c300)
{
    return {{QStringLiteral("doc_inicial"), c300.fieldByName(QStringLiteral("num_doc_ini")).asFloat()},
            {QStringLiteral("doc_final"), c300.fieldByName(QStringLiteral("num_doc_fin")).asFloat()}};
}

// Called by blocoC only when C100 has rows, the same test that sets the flag of C001, so a block
// opened as empty gets no lines from here.
void Run002::consumidor()
{
    primeira::gruposC300C350(*this, QStringLiteral("cod_obs"), layout002() ? kEmpty : QStringLiteral("cod_obs"));

    // Utility bills; the profile of record 0000 keeps the exits out for profile "B".
    db::Query& q0000 = query(QStringLiteral("Q_Registro0000"));
    // Reads the query left open by record 0000 without running it again. If it is closed or has no
    // row, the profile goes as empty text.
    const QString perfil = q0000.active() && !q0000.isEmpty() ? texto(q0000, QStringLiteral("ind_perfil")) : QString();
    db::Query& c500 = open(QStringLiteral("Q_RegistroC500"), {{QStringLiteral("perfil"), perfil}});
    for (c500.first(); !c500.eof(); c500.next()) {
        QStringList campos = primeira::campos("reg|ind_oper|ind_emit|cod_part|cod_mod|cod_sit|ser|||num_doc|dt_doc|"
            "dt_e_s|vl_doc|vl_desc|vl_forn|vl_serv_nt|vl_terc|vl_da|vl_bc_icms|vl_icms|vl_bc_icms_st|vl_icms_st|"
            "cod_inf|vl_pis|vl_cofins");
        const QString sit = texto(c500, QStringLiteral("cod_sit"));
        // Blanking goes by position: 3 is cod_part and 11 is dt_e_s, so the number (9) and the
        // issue date (10) are the last fields that keep their values. A name added to or taken
        // from the list above moves these indexes.
        if (sit == QLatin1String("02") || sit == QLatin1String("03")) {
            campos[3] = kEmpty;
            for (int i = 11; i < campos.size(); ++i)
                campos[i] = kEmpty;
        }
        // Layout 003 has two more fields at the end, left empty: 27 instead of 25.
        if (!layout002())
            campos << kEmpty << kEmpty;
        writeNamed(c500, QStringLiteral("C500"), campos);
        const QVariantMap doc{{QStringLiteral("id_nota_fiscal"), c500.fieldByName(QStringLiteral("id_nota_fiscal")).value()}};
        db::Query& c510 = open(QStringLiteral("Q_RegistroC510"), doc);
        // The column list ends with a bar, which gives each C510 line an empty last field.
        for (c510.first(); !c510.eof(); c510.next())
            writeNamed(c510, QStringLiteral("C510"),
                  primeira::campos("reg|num_item|cod_item|cod_class|qtd|unid|vl_item|vl_desc|cst_icms|cfop|"
                      "vl_bc_icms|aliq_icms|vl_icms|vl_bc_icms_st|aliq_st|vl_icms_st|ind_rec|cod_part|vl_pis|"
                      "vl_cofins|"));
        db::Query& c590 = open(QStringLiteral("Q_RegistroC590"), doc);
        // The last field carries the observation code in layout 002 and stays empty in 003, the
        // reverse of C190 below, where 003 has the code.
        for (c590.first(); !c590.eof(); c590.next())
            writeNamed(c590, QStringLiteral("C590"),
                  {QStringLiteral("reg"), QStringLiteral("cst_icms"), QStringLiteral("cfop"), QStringLiteral("aliq_icms"),
                   QStringLiteral("vl_opr"), QStringLiteral("vl_bc_icms"), QStringLiteral("vl_icms"),
                   QStringLiteral("vl_bc_icms_st"), QStringLiteral("vl_icms_st"), QStringLiteral("vl_red_icms"),
                   layout002() ? QStringLiteral("cod_obs") : kEmpty});
    }
    storeCounts({QStringLiteral("C500"), QStringLiteral("C510"), QStringLiteral("C590")});
}

void Run002::blocoC()
{
    // Opened before C001 because the opening record must already say whether the block has data.
    db::Query& c100 = open(QStringLiteral("Q_RegistroC100"));
    primeira::abreBloco(*this, QStringLiteral("C001"), !c100.isEmpty());
    if (!c100.isEmpty()) {
        const QStringList campos100 = primeira::campos("reg|ind_oper|ind_emit|cod_part|cod_mod|cod_sit|ser|num_doc|"
            "chv_nfe|dt_doc|dt_e_s|vl_doc|ind_pgto|vl_desc|vl_abat_nt|vl_merc|ind_frt|vl_frt|vl_seg|vl_out_da|"
            "vl_bc_icms|vl_icms|vl_bc_icms_st|vl_icms_st|vl_ipi|vl_pis|vl_cofins|vl_pis_st|vl_cofins_st");
        const QStringList campos170 = primeira::camposC170();
        QStringList campos190 = primeira::campos("reg|cst_icms|cfop|aliq_icms|vl_opr|vl_bc_icms|vl_icms|"
            "vl_bc_icms_st|vl_icms_st|vl_red_bc|vl_ipi");
        // Layout 003 ends C190 with the observation code; layout 002 has no such field.
        if (!layout002())
            campos190 << QStringLiteral("cod_obs");

        // The children every document asks for, read for all of them at once.
        const QVariantList documentos = valoresDaColuna(c100, QStringLiteral("id_nota_fiscal"));
        // These five share the key id_nota_fiscal and are read below through linhas and
        // primeiraLinha. C120, C140 and C160 are left out because only some models ask for them,
        // so they are opened document by document.
        for (const char* name : {"Q_RegistroC110", "Q_RegistroC113", "Q_RegistroC130", "Q_RegistroC170", "Q_RegistroC190"})
            antecipa(QString::fromLatin1(name), QStringLiteral("id_nota_fiscal"), documentos);
        // C176 takes no document: the same row for the whole run.
        db::Query* c176 = nullptr;

        for (c100.first(); !c100.eof(); c100.next()) {
            const QString sit = texto(c100, QStringLiteral("cod_sit"));
            // A fresh copy for each document, so that the fields blanked for a cancelled one do
            // not stay blank for the next.
            QStringList campos = campos100;
            // Cancelled and denied documents: the participant and every value from the key on are empty.
            if (sit == QLatin1String("02") || sit == QLatin1String("03") || sit == QLatin1String("04")
                || sit == QLatin1String("05")) {
                // Position 3 is cod_part and 8 is chv_nfe; num_doc at 7 is the last field kept.
                campos[3] = kEmpty;
                for (int i = 8; i < campos.size(); ++i)
                    campos[i] = kEmpty;
            }
            writeNamed(c100, QStringLiteral("C100"), campos);
            const QVariantMap doc{{QStringLiteral("id_nota_fiscal"), c100.fieldByName(QStringLiteral("id_nota_fiscal")).value()}};
            const QString mod = texto(c100, QStringLiteral("cod_mod"));
            const QString emitente = texto(c100, QStringLiteral("ind_emit"));
            // Only documents with ind_emit "1" get C110 and C113. ultimo stays null until a C110
            // row is written, and that decides whether C113 is asked for.
            if (emitente == QLatin1String("1")) {
                QVariant ultimo;
                linhas(QStringLiteral("Q_RegistroC110"), doc, [&](db::Query& c110) {
                    writeNamed(c110, QStringLiteral("C110"), primeira::campos("reg|cod_inf|txt_compl"));
                    ultimo = c110.fieldByName(QStringLiteral("id_nota_fiscal")).value();
                });
                // C113 follows the last C110 row; without one its key is null and it yields nothing.
                if (!ultimo.isNull())
                    linhas(QStringLiteral("Q_RegistroC113"), {{QStringLiteral("id_nota_fiscal"), ultimo}}, [&](db::Query& c113) {
                        writeNamed(c113, QStringLiteral("C113"),
                                   primeira::campos("reg|ind_oper|ind_emit|cod_part|cod_mod|ser||num_doc|dt_doc"));
                    });
            }
            if (mod == QLatin1String("01")) {
                db::Query& c120 = open(QStringLiteral("Q_RegistroC120"), doc);
                QStringList campos120 = primeira::campos("reg|cod_doc_imp|num_doc_imp|pis_imp|cofins_imp");
                if (!layout002())
                    campos120 << QStringLiteral("num_acdraw");
                for (c120.first(); !c120.eof(); c120.next())
                    writeNamed(c120, QStringLiteral("C120"), campos120);
            }
            // primeiraLinha gives a null pointer when there is no row, so a document has one C130
            // at most.
            if (db::Query* c130 = primeiraLinha(QStringLiteral("Q_RegistroC130"), doc))
                writeNamed(*c130, QStringLiteral("C130"),
                      primeira::campos("reg|vl_serv_nt|vl_bc_issqn|vl_issqn|vl_bc_irrf|vl_irrf|vl_bc_prev|vl_prev"));
            if (mod == QLatin1String("01")) {
                db::Query& c140 = open(QStringLiteral("Q_RegistroC140"), doc);
                if (!c140.isEmpty())
                    writeNamed(c140, QStringLiteral("C140"),
                          primeira::campos("reg|ind_emit|ind_tit|desc_tit|num_tit|qtd_parc|vl_tit"));
                // The instalments of the title written in C140 only; a document without one finds none.
                const QVariant chave = c140.isEmpty() ? QVariant() : c140.fieldByName(QStringLiteral("chave")).value();
                // The title's key goes to one side only and the other stays null, which selects
                // nothing: key 55 with tipo "P" looks for chave_pagar 55, and any other tipo looks
                // for chave_receber 55.
                const bool pagar = !c140.isEmpty() && texto(c140, QStringLiteral("tipo")) == QLatin1String("P");
                db::Query& c141 = open(QStringLiteral("Q_RegistroC141"),
                                       {{QStringLiteral("chave_receber"), pagar ? QVariant() : chave},
                                        {QStringLiteral("chave_pagar"), pagar ? chave : QVariant()}});
                for (c141.first(); !c141.eof(); c141.next())
                    writeNamed(c141, QStringLiteral("C141"),
                          primeira::campos("reg|num_parc|dt_vcto|vl_parc"));
            }
            if (mod == QLatin1String("01") || mod == QLatin1String("04")) {
                db::Query& c160 = open(QStringLiteral("Q_RegistroC160"), doc);
                if (!c160.isEmpty())
                    writeNamed(c160, QStringLiteral("C160"),
                          primeira::campos("reg|cod_part|veic_id|qtd_vol|peso_brt|peso_liq|uf_id"));
            }
            // Models 01, 1B and 04 list their items whoever issued them, model 55 only with
            // ind_emit "1". A model 55 document with another value goes straight on to its C190
            // lines.
            if (mod == QLatin1String("01") || mod == QLatin1String("1B") || mod == QLatin1String("04")
                || (mod == QLatin1String("55") && emitente == QLatin1String("1"))) {
                // Writes at most one line for an item, and only for model 01; for the other models
                // the call does nothing.
                const auto c172 = [&](const QVariant& item) {
                    if (mod != QLatin1String("01"))
                        return;
                    if (db::Query* q = primeiraLinha(QStringLiteral("Q_RegistroC172"), {{QStringLiteral("id_item_nota"), item}}))
                        writeNamed(*q, QStringLiteral("C172"), primeira::campos("reg|vl_bc_issqn|aliq_issqn|vl_issqn"));
                };
                bool itens = false;
                QVariant ultimoItem;
                // In layout 003 each C172 comes right below its own C170. Layout 002 only
                // remembers the last item here and writes its C172 after the loop.
                linhas(QStringLiteral("Q_RegistroC170"), doc, [&](db::Query& c170) {
                    writeNamed(c170, QStringLiteral("C170"), campos170);
                    itens = true;
                    ultimoItem = c170.fieldByName(QStringLiteral("id_item_nota")).value();
                    if (!layout002())
                        c172(ultimoItem);
                });
                if (layout002() && itens) {
                    // Layout 002: C172 once, for the last item, then the last ST entry of the period.
                    c172(ultimoItem);
                    // Opened at the first document that needs it and kept for the following ones,
                    // as its row does not depend on the document.
                    if (!c176)
                        c176 = &open(QStringLiteral("Q_RegistroC176"));
                    if (!c176->isEmpty())
                        writeNamed(*c176, QStringLiteral("C176"),
                                   primeira::campos("reg|cod_mod_ult_e|num_doc_ult_e|ser_ult_e|dt_ult_e|cod_part_ult|"
                                       "quant_ult_e|vl_unit_ult_e|vl_unit_bc_st"));
                }
            }
            // Asked for every document, whatever its model, issuer or status, and after all the
            // item lines.
            linhas(QStringLiteral("Q_RegistroC190"), doc,
                   [&](db::Query& c190) { writeNamed(c190, QStringLiteral("C190"), campos190); });
        }
        // The rows read ahead serve this loop only, so they are released once the last document is
        // done.
        encerraAntecipadas();
        storeCounts({QStringLiteral("C100"), QStringLiteral("C110"), QStringLiteral("C111"), QStringLiteral("C112"),
               QStringLiteral("C113"), QStringLiteral("C114"), QStringLiteral("C115"), QStringLiteral("C120"),
               QStringLiteral("C130"), QStringLiteral("C140"), QStringLiteral("C141"), QStringLiteral("C160"),
               QStringLiteral("C170"), QStringLiteral("C172"), QStringLiteral("C176"), QStringLiteral("C179"),
               QStringLiteral("C190"), QStringLiteral("C195"), QStringLiteral("C197")});
        consumidor();
    }
    // Outside the test, so the block is closed even when it has no documents.
    file().closeBlock(QStringLiteral("C990"));
}

// Transport documents of the book notes with the children their model calls for; the children
// select nothing for a cancelled note, and D190 nothing for a denied one either.
void Run002::familiaD100(db::Query& d100)
{
    // The lists are matched to the struct by position: D110, D120, D130, D160, D162, D190. All
    // have the same type, so two of them swapped would still compile and put columns in the wrong
    // records.
    const primeira::CamposFilhosD100 filhos{
        primeira::campos("reg|num_item|cod_item|vl_serv|vl_out"),
        primeira::campos("reg|cod_mun_orig|cod_mun_dest|veic_id|uf_id"),
        primeira::campos("reg|cod_part_consg|cod_part_red|ind_frt_red|cod_mun_orig|cod_mun_dest|veic_id|vl_liq_frt|"
            "vl_sec_cat|vl_desp|vl_pedg|vl_out|vl_frt|uf_id"),
        primeira::campos("reg|despacho|cnpj_cpf_rem|ie_rem|cod_mun_ori|cnpj_cpf_dest|ie_dest|cod_mun_dest"),
        primeira::camposD162(),
        primeira::camposD190()};
    for (d100.first(); !d100.eof(); d100.next()) {
        QStringList campos = primeira::camposD100();
        const QString sit = texto(d100, QStringLiteral("cod_sit"));
        if (sit == QLatin1String("02") || sit == QLatin1String("03") || sit == QLatin1String("04")
            || sit == QLatin1String("05")) {
            // The positions follow the order of primeira::camposD100, so a change there must be
            // carried over here. For these statuses 3, 10, 11 and everything from 14 on go empty,
            // while 12 and 13 are left to the layout.
            campos[3] = kEmpty;
            campos[10] = kEmpty;
            campos[11] = kEmpty;
            for (int i = 14; i < campos.size(); ++i)
                campos[i] = kEmpty;
        }
        // Layout 002 leaves these two fields empty on every row, whatever its status.
        if (layout002()) {
            campos[9] = kEmpty;
            campos[12] = kEmpty;
        }
        writeNamed(d100, QStringLiteral("D100"), campos);
        // Called while d100 still stands on the row just written, so that the children follow
        // their parent in the file.
        primeira::filhosD100(*this, d100, filhos);
    }
    storeCounts({QStringLiteral("D100"), QStringLiteral("D110"), QStringLiteral("D120"), QStringLiteral("D130"),
           QStringLiteral("D160"), QStringLiteral("D162"), QStringLiteral("D190")});
}

void Run002::blocoD()
{
    db::Query& q0000 = query(QStringLiteral("Q_Registro0000"));
    const QString perfil = q0000.active() && !q0000.isEmpty() ? texto(q0000, QStringLiteral("ind_perfil")) : QString();
    db::Query& d100 = open(QStringLiteral("Q_RegistroD100"));
    db::Query& d500 = open(QStringLiteral("Q_RegistroD500"), {{QStringLiteral("perfil"), perfil}});
    // Both queries are opened before D001, since rows in either one make the block count as having
    // data.
    primeira::abreBloco(*this, QStringLiteral("D001"), !d100.isEmpty() || !d500.isEmpty());
    if (!d100.isEmpty())
        familiaD100(d100);
    // Builds the list anew for each row, because the status decides which fields are blank. The
    // subscriber type of layout 003 is added after the blanking, so it is written for cancelled
    // rows too.
    const auto campos500 = [this](db::Query& linha) {
        QStringList campos = primeira::camposD500();
        const QString sit = texto(linha, QStringLiteral("cod_sit"));
        if (sit == QLatin1String("02") || sit == QLatin1String("03")) {
            campos[3] = kEmpty;
            for (int i = 10; i < campos.size(); ++i)
                campos[i] = kEmpty;
        }
        if (!layout002())
            campos << QStringLiteral("tp_assinante");
        return campos;
    };
    QStringList campos590 = primeira::camposD590();
    // The shared list ends with an empty observation field; both layouts of this run fill it, so
    // the last name is replaced and not appended.
    campos590.last() = QStringLiteral("cod_obs");
    primeira::grupoD500(*this, d500, campos500, campos590);
    file().closeBlock(QStringLiteral("D990"));
}

void Run002::blocoE()
{
    // The false leaves MES_REF out of E250, which neither of these layouts has.
    primeira::blocoE(*this, opcoes.dataInicial, opcoes.dataFinal, false);
}

void Run002::blocoH()
{
    // Runs even when the inventory was not asked for; the total is then 0 and the query null, as
    // execute() reset them.
    primeira::blocoH(*this, totalInventario, inventario, layout002() && opcoes.itensH010);
}

void Run002::bloco1()
{
    db::Query& q1100 = open(QStringLiteral("Q_Registro1100"));
    // Layout 002 has no record 1700, so the null pointer stands for that and keeps both the
    // opening flag and the lines below from using it.
    db::Query* q1700 = layout002() ? nullptr : &open(QStringLiteral("Q_Registro1700"));
    // Exports or 1700 rows alone are enough to open the block as having data.
    primeira::abreBloco(*this, QStringLiteral("1001"), !q1100.isEmpty() || (q1700 && !q1700->isEmpty()));
    primeira::exportacoes1100(*this, q1100);
    if (q1700) {
        for (q1700->first(); !q1700->eof(); q1700->next()) {
            writeNamed(*q1700, QStringLiteral("1700"), primeira::campos1700());
            confereNumAut1700(file(), *q1700);
        }
        storeCounts({QStringLiteral("1700")});
        primeira::registro(*this, "1710", "reg|num_doc_ini|num_doc_fim");
    }
    file().closeBlock(QStringLiteral("1990"));
}

} // namespace efd
