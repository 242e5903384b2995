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

const QString kEmpty;

} // namespace

QStringList pastasDoLeiaute004()
{
    return {QStringLiteral("efd/first/004"), QStringLiteral("efd/first/003")};
}

Run004::Run004(db::Connection& connection, Opcoes004 o, QStringList sqlFolders)
    : Generator(connection, sqlFolders.isEmpty() ? pastasDoLeiaute004() : std::move(sqlFolders)), opcoes(std::move(o))
{
    setParam(QStringLiteral("data_inicial"), opcoes.dataInicial);
    setParam(QStringLiteral("data_final"), opcoes.dataFinal);
    setParam(QStringLiteral("codigo_finalidade"), opcoes.finalidade);
    setParam(QStringLiteral("cod_ver"), QStringLiteral("004"));
}



QString Run004::escolheInscricao(const QString& tipo, const QString& origem, const QString& uf, const QString& inscricao,
                                 const QVariant& idEntidade)
{
    return escolheInscricaoDoCadastro(*this, tipo, origem, uf, inscricao, idEntidade, false);
}

void Run004::verifica()
{
    const QDate inicio(2011, 1, 1), fim(2011, 12, 31);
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
    if (opcoes.empresas.join(u'\n').isEmpty()) {
        dialogs::error(QStringLiteral("É necessário informar a empresa!"));
        if (focaEmpresas)
            focaEmpresas();
        db::abort();
    }
    fiscal::LimpaClausulaIn(1);
    for (const QString& l : opcoes.empresas) {
        if (l.trimmed().isEmpty())
            continue;
        db::Query& q = open(QStringLiteral("Q_Empresa"), {{QStringLiteral("codigo_empresa"), l}});
        if (q.isEmpty()) {
            dialogs::error(QStringLiteral("Empresa (%1) não cadastrada!").arg(l));
            if (focaEmpresas)
                focaEmpresas();
            db::abort();
        }
        fiscal::InsereClausulaIn(1, q.fieldByName(QStringLiteral("codigo_empresa")).asFloat());
    }
    if (opcoes.caminhoArquivo.isEmpty()) {
        dialogs::information(QStringLiteral("Por favor especifique o arquivo antes de continuar."));
        db::abort();
    }
}

void Run004::execute()
{
    verifica();
    totalInventario = 0;
    v_inscricao_estadual.clear();
    setParam(QStringLiteral("codigo_empresa"),
             opcoes.empresaAtual ? QVariant(opcoes.empresaAtual) : fiscal::EmpresaAtual());
    file().open(opcoes.caminhoArquivo);
    try {
        for (int k : {2, 10, 11, 12, 7, 8, 9})
            fiscal::LimpaClausulaIn(k);
        db::Query& c400 = open(QStringLiteral("Q_ValidaRegistroC400"));
        for (c400.first(); !c400.eof(); c400.next())
            fiscal::InsereClausulaIn(12, c400.fieldByName(QStringLiteral("sequencial_nota_saida")).asFloat());
        if (open(QStringLiteral("Q_Registro0100")).isEmpty()) {
            dialogs::error(QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao período "
                                          "selecionado! "));
            db::abort();
        }
        if (opcoes.blocoH)
            passeInventario();
        bloco0();
        blocoC();
        blocoD();
        blocoE();
        blocoG();
        blocoH();
        bloco1();
        db::Query& q9001 = bind(QStringLiteral("Q_Registro9001"), {{QStringLiteral("tem_movimento"), 1}});
        file().writeBlock9(q9001, query(QStringLiteral("Q_Registro9900")));
        file().close();
    } catch (...) {
        // A failed generation leaves no half file that could be taken for a declaration.
        file().discard();
        throw;
    }
    ofereceInconsistencias();
    dialogs::information(QStringLiteral("Processamento Concluído!"));
}

// What the run collected under keys 7, 8, 9 and 12, offered once the file is complete.
void Run004::ofereceInconsistencias()
{
    db::Query& q = open(QStringLiteral("Q_Inscricao"));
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

void Run004::passeInventario()
{
    if (opcoes.editarItens && postaInventario)
        postaInventario();
    const QVariant empresa = param(QStringLiteral("codigo_empresa"));
    const bool salvo = opcoes.editarItens && opcoes.opcaoInclusao != 0;
    db::Query& q = open(QStringLiteral("Q_RegistroH005_H010"),
                        {{QStringLiteral("data_base"), opcoes.dataBase},
                         {QStringLiteral("ultimo_processamento"), salvo ? QStringLiteral("S") : QStringLiteral("N")},
                         {QStringLiteral("empresa"), empresa.toString()}});
    if (q.isEmpty())
        return;
    q.first();
    if (q.fieldByName(QStringLiteral("valor_total")).asFloat() <= 0)
        return;
    for (q.first(); !q.eof(); q.next()) {
        fiscal::InsereClausulaIn(10, texto(q, QStringLiteral("cod_item")));
        fiscal::InsereClausulaIn(11, texto(q, QStringLiteral("unid")));
        totalInventario += q.fieldByName(QStringLiteral("valor_item")).asFloat();
    }
}

void Run004::passe0015()
{
    query(QStringLiteral("Q_DeleteTable0015")).execSql();
    v_inscricao_estadual.clear();
    db::Query& estados = open(QStringLiteral("Q_inscricao_estadual_0015"));
    db::Query& inclui = query(QStringLiteral("Q_Incluir_inscricao_estadual_0015"));
    for (estados.first(); !estados.eof(); estados.next()) {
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

void Run004::passe0150()
{
    query(QStringLiteral("Q_DeleteTable0150")).execSql();
    v_inscricao_estadual.clear();
    db::Query& p = open(QStringLiteral("Q_Inscricao_0150"));
    db::Query& inclui = query(QStringLiteral("Q_Incluir_Inscricao_0150"));
    // A column the layout's query lacks goes as Null.
    const auto copia = [&p](const QString& coluna) {
        db::Field* f = p.findField(coluna);
        return f && !f->isNull() ? QVariant(f->asString()) : QVariant();
    };
    for (p.first(); !p.eof(); p.next()) {
        v_inscricao_estadual = escolheInscricao(texto(p, QStringLiteral("tipo")), texto(p, QStringLiteral("origem")),
                                                texto(p, QStringLiteral("uf")), texto(p, QStringLiteral("ie")),
                                                valor(p, QStringLiteral("cod_part")));
        incluiParticipante0150(connection(), inclui, v_inscricao_estadual, copia);
    }
}

void Run004::bloco0()
{
    file().startBlock();
    db::Query& q0000 = open(QStringLiteral("Q_Registro0000"));
    if (!q0000.isEmpty())
        writeNamed(q0000, QStringLiteral("0000"),
              {QStringLiteral("reg"), QStringLiteral("cod_ver"), QStringLiteral("cod_fin"), QStringLiteral("dt_ini"),
               QStringLiteral("dt_fin"), QStringLiteral("nome"), QStringLiteral("cnpj"), QStringLiteral("cpf"),
               QStringLiteral("uf"), QStringLiteral("ie"), QStringLiteral("cod_mun"), QStringLiteral("im"), kEmpty,
               QStringLiteral("ind_perfil"), QStringLiteral("ind_ativ")});
    storeCounts({QStringLiteral("0000")});
    // Block D reads the declarant's profile.
    setParam(QStringLiteral("perfil"), q0000.isEmpty() ? QVariant() : QVariant(texto(q0000, QStringLiteral("ind_perfil"))));

    db::Query& q0100 = open(QStringLiteral("Q_Registro0100"));
    file().writeAssembled(QStringLiteral("0001"), {QStringLiteral("0001"), QStringLiteral("0")});
    storeCounts({QStringLiteral("0001")});
    db::Query& q0005 = open(QStringLiteral("Q_Registro0005"));
    if (!q0005.isEmpty())
        writeNamed(q0005, QStringLiteral("0005"),
              {QStringLiteral("reg"), QStringLiteral("fantasia"), QStringLiteral("cep"), QStringLiteral("end"),
               QStringLiteral("num"), kEmpty, QStringLiteral("bairro"), QStringLiteral("fone"), QStringLiteral("fax"),
               QStringLiteral("email")});
    storeCounts({QStringLiteral("0005")});

    passe0015();
    db::Query& q0015 = open(QStringLiteral("Q_Registro0015"));
    for (q0015.first(); !q0015.eof(); q0015.next())
        writeNamed(q0015, QStringLiteral("0015"), {QStringLiteral("reg"), QStringLiteral("uf_st"), QStringLiteral("id_st")});
    storeCounts({QStringLiteral("0015")});

    if (!q0100.isEmpty()) {
        q0100.first();
        writeNamed(q0100, QStringLiteral("0100"),
              {QStringLiteral("reg"), QStringLiteral("nome"), QStringLiteral("cpf"), QStringLiteral("crc"),
               QStringLiteral("cnpj"), QStringLiteral("cep"), QStringLiteral("end"), QStringLiteral("num"),
               QStringLiteral("compl"), QStringLiteral("bairro"), QStringLiteral("fone"), QStringLiteral("fax"),
               QStringLiteral("email"), QStringLiteral("cod_mun")});
        confereEmail0100(file(), q0100);
    }
    storeCounts({QStringLiteral("0100")});

    passe0150();
    db::Query& q0150 = open(QStringLiteral("Q_Registro0150"));
    for (q0150.first(); !q0150.eof(); q0150.next())
        writeNamed(q0150, QStringLiteral("0150"),
              {QStringLiteral("reg"), QStringLiteral("cod_part"), QStringLiteral("nome"), QStringLiteral("cod_pais"),
               QStringLiteral("cnpj"), QStringLiteral("cpf"), QStringLiteral("ie"), QStringLiteral("cod_mun"),
               QStringLiteral("suframa"), QStringLiteral("end"), QStringLiteral("num"), kEmpty, QStringLiteral("bairro")});
    storeCounts({QStringLiteral("0150")});

    db::Query& q0190 = open(QStringLiteral("Q_Registro0190"));
    for (q0190.first(); !q0190.eof(); q0190.next())
        writeNamed(q0190, QStringLiteral("0190"), {QStringLiteral("reg"), QStringLiteral("unid"), QStringLiteral("descr")});
    storeCounts({QStringLiteral("0190")});

    db::Query& q0200 = open(QStringLiteral("Q_Registro0200"));
    for (q0200.first(); !q0200.eof(); q0200.next()) {
        writeNamed(q0200, QStringLiteral("0200"),
              {QStringLiteral("reg"), QStringLiteral("cod_item"), QStringLiteral("descr_item"), QStringLiteral("cod_barra"),
               kEmpty, QStringLiteral("unid_inv"), QStringLiteral("tipo_item"), QStringLiteral("cod_ncm"),
               QStringLiteral("ex_ipi"), QStringLiteral("cod_gen"), QStringLiteral("cod_lst"), QStringLiteral("aliq_icms")});
        // Items without NCM that need one go to the inconsistency report.
        static const QStringList semNcm{QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                        QStringLiteral("10"), QStringLiteral("99")};
        db::Field* ncm = q0200.findField(QStringLiteral("cod_ncm"));
        if ((!ncm || ncm->isNull() || ncm->asString().isEmpty())
            && !semNcm.contains(texto(q0200, QStringLiteral("tipo_item")))) {
            const QVariant material = valor(q0200, QStringLiteral("codigo_material"));
            if (!material.isNull())
                file().IncluirClausulaIN(8, QStringLiteral("I"), material.toDouble());
            else
                fiscal::InsereClausulaIn(9, texto(q0200, QStringLiteral("descr_item")));
        }
    }
    storeCounts({QStringLiteral("0200")});

    m_temG110 = !open(QStringLiteral("Q_RegistroG110")).isEmpty();
    m_tem0305 = false;
    if (m_temG110) {
        db::Query& bens = open(QStringLiteral("Q_Registro0300"));
        for (bens.first(); !bens.eof(); bens.next()) {
            writeNamed(bens, QStringLiteral("0300"),
                  {QStringLiteral("reg"), QStringLiteral("cod_ind_bem"), QStringLiteral("ident_merc"),
                   QStringLiteral("descr_item"), QStringLiteral("cod_prnc"), QStringLiteral("cod_cta"),
                   QStringLiteral("nr_parc")});
            db::Query& uso = open(QStringLiteral("Q_Registro0305"), {{QStringLiteral("ID_BEM"), chave(bens, QStringLiteral("id_bem"))}});
            // 0600 follows when any asset has its use row: it declares the centres they name.
            const bool tem0305 = !uso.isEmpty();
            m_tem0305 = m_tem0305 || tem0305;
            if (tem0305)
                writeNamed(uso, QStringLiteral("0305"),
                      {QStringLiteral("reg"), QStringLiteral("cod_ccus"), QStringLiteral("func"), QStringLiteral("vida_util")});
        }
        storeCounts({QStringLiteral("0300"), QStringLiteral("0305")});
    }

    db::Query& q0400 = open(QStringLiteral("Q_Registro0400"));
    for (q0400.first(); !q0400.eof(); q0400.next())
        writeNamed(q0400, QStringLiteral("0400"), {QStringLiteral("reg"), QStringLiteral("cod_nat"), QStringLiteral("descr_nat")});
    storeCounts({QStringLiteral("0400")});

    db::Query& q0450 = open(QStringLiteral("Q_Registro0450"));
    for (q0450.first(); !q0450.eof(); q0450.next())
        writeNamed(q0450, QStringLiteral("0450"), {QStringLiteral("reg"), QStringLiteral("cod_inf"), QStringLiteral("txt")});
    storeCounts({QStringLiteral("0450")});

    if (m_temG110) {
        db::Query& contas = open(QStringLiteral("Q_Registro0500"));
        for (contas.first(); !contas.eof(); contas.next())
            writeNamed(contas, QStringLiteral("0500"),
                  {QStringLiteral("reg"), QStringLiteral("dt_alt"), QStringLiteral("cd_nat_cc"), QStringLiteral("ind_cta"),
                   QStringLiteral("nivel"), QStringLiteral("cod_cta"), QStringLiteral("nome_cta")});
        storeCounts({QStringLiteral("0500")});
        if (m_tem0305) {
            db::Query& centros = open(QStringLiteral("Q_Registro0600"));
            for (centros.first(); !centros.eof(); centros.next())
                writeNamed(centros, QStringLiteral("0600"),
                      {QStringLiteral("reg"), QStringLiteral("dt_alt"), QStringLiteral("cod_ccus"), QStringLiteral("ccus")});
            storeCounts({QStringLiteral("0600")});
        }
    }
    passeChave3();
    file().closeBlock(QStringLiteral("0990"));
}

// The exit documents of the C320 and C390 groups under key 3 (no record of this layout reads
// them; the key is kept for the scratch table's other readers).
void Run004::passeChave3()
{
    fiscal::LimpaClausulaIn(3);
    db::Query& c300 = open(QStringLiteral("Q_RegistroC300"));
    for (c300.first(); !c300.eof(); c300.next()) {
        db::Query& c320 = open(QStringLiteral("Q_RegistroC320"),
                               {{QStringLiteral("doc_inicial"), c300.fieldByName(QStringLiteral("num_doc_ini")).asFloat()},
                                {QStringLiteral("doc_final"), c300.fieldByName(QStringLiteral("num_doc_fin")).asFloat()}});
        for (c320.first(); !c320.eof(); c320.next())
            fiscal::InsereClausulaIn(3, c320.fieldByName(QStringLiteral("id_nota_fiscal")).asFloat());
    }
    db::Query& c350 = open(QStringLiteral("Q_RegistroC350"));
    for (c350.first(); !c350.eof(); c350.next()) {
        db::Query& c390 = open(QStringLiteral("Q_RegistroC390"), {{QStringLiteral("id_nota_fiscal"), chave(c350, QStringLiteral("id_nota_fiscal"))}});
        for (c390.first(); !c390.eof(); c390.next())
            fiscal::InsereClausulaIn(3, c390.fieldByName(QStringLiteral("id_nota_fiscal")).asFloat());
    }
}

void Run004::blocoC()
{
    db::Query& c100 = open(QStringLiteral("Q_RegistroC100"));
    file().startBlock();
    file().writeAssembled(QStringLiteral("C001"), {QStringLiteral("C001"), c100.isEmpty() ? QStringLiteral("1") : QStringLiteral("0")});
    storeCounts({QStringLiteral("C001")});
    if (!c100.isEmpty()) {
        familiaC100(c100);
        gruposC300C350();
        grupoC400();
        grupoC500();
    }
    file().closeBlock(QStringLiteral("C990"));
}

void Run004::familiaC100(db::Query& c100)
{
    const QStringList campos100{
        QStringLiteral("reg"),        QStringLiteral("ind_oper"),  QStringLiteral("ind_emit"),   QStringLiteral("cod_part"),
        QStringLiteral("cod_mod"),    QStringLiteral("cod_sit"),   QStringLiteral("ser"),        QStringLiteral("num_doc"),
        QStringLiteral("chv_nfe"),    QStringLiteral("dt_doc"),    QStringLiteral("dt_e_s"),     QStringLiteral("vl_doc"),
        QStringLiteral("ind_pgto"),   QStringLiteral("vl_desc"),   QStringLiteral("vl_abat_nt"), QStringLiteral("vl_merc"),
        QStringLiteral("ind_frt"),    QStringLiteral("vl_frt"),    QStringLiteral("vl_seg"),     QStringLiteral("vl_out_da"),
        QStringLiteral("vl_bc_icms"), QStringLiteral("vl_icms"),   QStringLiteral("vl_bc_icms_st"), QStringLiteral("vl_icms_st"),
        QStringLiteral("vl_ipi"),     QStringLiteral("vl_pis"),    QStringLiteral("vl_cofins"),  QStringLiteral("vl_pis_st"),
        QStringLiteral("vl_confins_st")};
    const QStringList campos170{
        QStringLiteral("reg"),        QStringLiteral("num_item"),   QStringLiteral("cod_item"),     QStringLiteral("descr_compl"),
        QStringLiteral("qtd"),        QStringLiteral("unid"),       QStringLiteral("vl_item"),      QStringLiteral("vl_desc"),
        QStringLiteral("ind_mov"),    QStringLiteral("cst_icms"),   QStringLiteral("cfop"),         QStringLiteral("cod_nat"),
        QStringLiteral("vl_bc_icms"), QStringLiteral("aliq_icms"),  QStringLiteral("vl_icms"),      QStringLiteral("vl_bc_icms_st"),
        QStringLiteral("aliq_st"),    QStringLiteral("vl_icms_st"), QStringLiteral("ind_apur"),     QStringLiteral("cst_ipi"),
        kEmpty,                       QStringLiteral("vl_bc_ipi"),  QStringLiteral("aliq_ipi"),     QStringLiteral("vl_ipi"),
        QStringLiteral("cst_pis"),    QStringLiteral("vl_bc_pis"),  QStringLiteral("aliq_pis"),     QStringLiteral("quant_bc_pis"),
        QStringLiteral("aliq_pis1"),  QStringLiteral("vl_pis"),     QStringLiteral("cst_cofins"),   QStringLiteral("vl_bc_cofins"),
        QStringLiteral("aliq_cofins"), QStringLiteral("quant_bc_confins"), QStringLiteral("aliq_cofins1"),
        QStringLiteral("vl_cofins"),  kEmpty};
    const QStringList campos190{QStringLiteral("reg"),        QStringLiteral("cst_icms"), QStringLiteral("cfop"),
                                QStringLiteral("aliq_icms"),  QStringLiteral("vl_opr"),   QStringLiteral("vl_bc_icms"),
                                QStringLiteral("vl_icms"),    QStringLiteral("vl_bc_icms_st"), QStringLiteral("vl_icms_st"),
                                QStringLiteral("vl_red_bc"),  QStringLiteral("vl_ipi"),   kEmpty};
    const QStringList campos110{QStringLiteral("reg"), QStringLiteral("cod_inf"), QStringLiteral("txt_compl")};
    const QStringList campos113{QStringLiteral("reg"),     QStringLiteral("ind_oper"), QStringLiteral("ind_emit"),
                                QStringLiteral("cod_part"), QStringLiteral("cod_mod"), QStringLiteral("ser"),
                                kEmpty,                    QStringLiteral("num_doc"), QStringLiteral("dt_doc")};
    const QStringList campos115{QStringLiteral("reg"),         QStringLiteral("ind_carga"), QStringLiteral("cnpj_col"),
                                QStringLiteral("ie_col"),      QStringLiteral("cpf_col"),   QStringLiteral("cod_mun_col"),
                                QStringLiteral("cnpj_entg"),   QStringLiteral("ie_entg"),   QStringLiteral("cpf_entg"),
                                QStringLiteral("cod_mun_entg")};
    const QStringList campos120{QStringLiteral("reg"),     QStringLiteral("cod_doc_imp"), QStringLiteral("num_doc_imp"),
                                QStringLiteral("pis_imp"), QStringLiteral("confins_imp"), QStringLiteral("num_acdraw")};
    const QStringList campos130{QStringLiteral("reg"),        QStringLiteral("vl_serv_nt"), QStringLiteral("vl_bc_issqn"),
                                QStringLiteral("vl_issqn"),   QStringLiteral("vl_bc_irrf"), QStringLiteral("vl_irrf"),
                                QStringLiteral("vl_bc_prev"), QStringLiteral("vl_prev")};
    const QStringList campos140{QStringLiteral("reg"),     QStringLiteral("ind_emit"), QStringLiteral("ind_tit"),
                                QStringLiteral("desc_tit"), QStringLiteral("num_tit"), QStringLiteral("qtd_parc"),
                                QStringLiteral("vl_tit")};
    const QStringList campos141{QStringLiteral("reg"), QStringLiteral("num_parc"), QStringLiteral("dt_vcto"),
                                QStringLiteral("vl_parc")};
    const QStringList campos160{QStringLiteral("reg"),     QStringLiteral("cod_part"), QStringLiteral("veic_id"),
                                QStringLiteral("qtd_vol"), QStringLiteral("peso_brt"), QStringLiteral("peso_liq"),
                                QStringLiteral("uf_id")};
    const QStringList campos172{QStringLiteral("reg"), QStringLiteral("vl_bc_issqn"), QStringLiteral("aliq_issqn"),
                                QStringLiteral("vl_issqn")};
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
        QStringList campos = campos100;
        // Cancelled, denied and voided documents: no participant and nothing from the key on;
        // fiscal-printer invoices (08) keep only their issue date of those.
        if (sit == QLatin1String("02") || sit == QLatin1String("03") || sit == QLatin1String("04") || sit == QLatin1String("05")) {
            campos[3] = kEmpty;
            for (int i = 8; i < campos.size(); ++i)
                campos[i] = kEmpty;
        } else if (sit == QLatin1String("08")) {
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
            QVariantMap titulo{{QStringLiteral("chave_receber"), QVariant()}, {QStringLiteral("chave_pagar"), QVariant()}};
            if (!c140->isEmpty() && texto(*c140, QStringLiteral("tipo")) == QLatin1String("P"))
                titulo[QStringLiteral("chave_pagar")] = chave(*c140, QStringLiteral("chave"));
            else
                titulo[QStringLiteral("chave_receber")] = c140->isEmpty() ? QVariant(0) : chave(*c140, QStringLiteral("chave"));
            writeAllNamed(QStringLiteral("Q_RegistroC141"), QStringLiteral("C141"), campos141, titulo);
        }
        if (m01 || mod == QLatin1String("04"))
            primeira(QStringLiteral("Q_RegistroC160"), QStringLiteral("C160"), campos160, doc);
        if (m01 || mod == QLatin1String("1B") || mod == QLatin1String("04")
            || (mod == QLatin1String("55") && emitente == QLatin1String("1"))) {
            db::Query& c170 = open(QStringLiteral("Q_RegistroC170"), doc);
            for (c170.first(); !c170.eof(); c170.next()) {
                writeNamed(c170, QStringLiteral("C170"), campos170);
                if (m01)
                    primeira(QStringLiteral("Q_RegistroC172"), QStringLiteral("C172"), campos172,
                             {{QStringLiteral("id_item_nota"), chave(c170, QStringLiteral("id_item_nota"))}});
            }
        }
        writeAllNamed(QStringLiteral("Q_RegistroC190"), QStringLiteral("C190"), campos190, doc);
    }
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

void Run004::grupoC400()
{
    const QStringList campos460{QStringLiteral("reg"),    QStringLiteral("cod_mod"), QStringLiteral("cod_sit"),
                                QStringLiteral("num_doc"), QStringLiteral("dt_doc"), QStringLiteral("vl_doc"),
                                QStringLiteral("vl_pis"), QStringLiteral("vl_cofins"), kEmpty, kEmpty};
    const QStringList campos470{QStringLiteral("reg"),      QStringLiteral("cod_item"), QStringLiteral("qtd"),
                                QStringLiteral("qtd_canc"), QStringLiteral("unid"),     QStringLiteral("vl_item"),
                                QStringLiteral("cst_icms"), QStringLiteral("cfop"),     QStringLiteral("aliq_icms"),
                                QStringLiteral("vl_pis"),   QStringLiteral("vl_cofins")};
    db::Query& c400 = open(QStringLiteral("Q_RegistroC400"));
    for (c400.first(); !c400.eof(); c400.next()) {
        writeNamed(c400, QStringLiteral("C400"),
              {QStringLiteral("reg"), QStringLiteral("cod_mod"), QStringLiteral("ecf_mod"), QStringLiteral("ecf_fab"),
               QStringLiteral("ecf_cx")});
        db::Query& c405 = open(QStringLiteral("Q_RegistroC405"),
                               {{QStringLiteral("sequencial_pdv"), chave(c400, QStringLiteral("sequencial_pdv"))}});
        for (c405.first(); !c405.eof(); c405.next()) {
            writeNamed(c405, QStringLiteral("C405"),
                  {QStringLiteral("reg"), QStringLiteral("dt_doc"), QStringLiteral("cro"), QStringLiteral("crz"),
                   QStringLiteral("num_coo_fin"), QStringLiteral("gt_fin"), QStringLiteral("vl_brt")});
            const QVariantMap z{{QStringLiteral("id_reducao_z"), chave(c405, QStringLiteral("id_reducao_z"))}};
            db::Query& c410 = open(QStringLiteral("Q_RegistroC410"), z);
            for (c410.first(); !c410.eof(); c410.next())
                writeNamed(c410, QStringLiteral("C410"), {QStringLiteral("reg"), QStringLiteral("vl_pis"), QStringLiteral("vl_cofins")});
            db::Query& c420 = open(QStringLiteral("Q_RegistroC420"), z);
            for (c420.first(); !c420.eof(); c420.next())
                writeNamed(c420, QStringLiteral("C420"),
                      {QStringLiteral("reg"), QStringLiteral("cod_tot_par"), QStringLiteral("vlr_acum_tot"),
                       QStringLiteral("nr_tot"), QStringLiteral("descr_nr_tot")});
            db::Query& c460 = open(QStringLiteral("Q_RegistroC460"), z);
            for (c460.first(); !c460.eof(); c460.next()) {
                writeNamed(c460, QStringLiteral("C460"), campos460);
                // A cancelled coupon lists no items.
                if (texto(c460, QStringLiteral("cod_sit")) == QLatin1String("02"))
                    continue;
                db::Query& c470 = open(QStringLiteral("Q_RegistroC470"),
                                       {{QStringLiteral("id_nota_fiscal"), chave(c460, QStringLiteral("id_nota_fiscal"))}});
                for (c470.first(); !c470.eof(); c470.next())
                    writeNamed(c470, QStringLiteral("C470"), campos470);
            }
            db::Query& c490 = open(QStringLiteral("Q_RegistroC490"), z);
            for (c490.first(); !c490.eof(); c490.next())
                writeNamed(c490, QStringLiteral("C490"),
                      {QStringLiteral("reg"), QStringLiteral("cst_icms"), QStringLiteral("cfop"), QStringLiteral("aliq_icms"),
                       QStringLiteral("vl_opr"), QStringLiteral("vl_bc_icms"), QStringLiteral("vl_icms"), kEmpty});
        }
    }
    storeCounts({QStringLiteral("C400"), QStringLiteral("C405"), QStringLiteral("C410"), QStringLiteral("C420"),
           QStringLiteral("C460"), QStringLiteral("C470"), QStringLiteral("C490")});
}

void Run004::grupoC500()
{
    const QStringList campos500{
        QStringLiteral("reg"),      QStringLiteral("ind_oper"),   QStringLiteral("ind_emit"),  QStringLiteral("cod_part"),
        QStringLiteral("cod_mod"),  QStringLiteral("cod_sit"),    QStringLiteral("ser"),       kEmpty,
        kEmpty,                     QStringLiteral("num_doc"),    QStringLiteral("dt_doc"),    QStringLiteral("dt_e_s"),
        QStringLiteral("vl_doc"),   QStringLiteral("vl_desc"),    QStringLiteral("vl_forn"),   QStringLiteral("vl_serv_nt"),
        QStringLiteral("vl_terc"),  QStringLiteral("vl_da"),      QStringLiteral("vl_bc_icms"), QStringLiteral("vl_icms"),
        QStringLiteral("vl_bc_icms_st"), QStringLiteral("vl_icms_st"), QStringLiteral("cod_inf"), QStringLiteral("vl_pis"),
        QStringLiteral("vl_cofins"), kEmpty,                      kEmpty};
    const QStringList campos510{
        QStringLiteral("reg"),        QStringLiteral("num_item"),  QStringLiteral("cod_item"),   QStringLiteral("cod_class"),
        QStringLiteral("qtd"),        QStringLiteral("unid"),      QStringLiteral("vl_item"),    QStringLiteral("vl_desc"),
        QStringLiteral("cst_icms"),   QStringLiteral("cfop"),      QStringLiteral("vl_bc_icms"), QStringLiteral("aliq_icms"),
        QStringLiteral("vl_icms"),    QStringLiteral("vl_bc_icms_st"), QStringLiteral("aliq_st"), QStringLiteral("vl_icms_st"),
        QStringLiteral("ind_rec"),    QStringLiteral("cod_part"),  QStringLiteral("vl_pis"),     QStringLiteral("vl_cofins"),
        kEmpty};
    const QStringList campos590{
        QStringLiteral("reg"),        QStringLiteral("cst_icms"),      QStringLiteral("cfop"),       QStringLiteral("aliq_icms"),
        QStringLiteral("vl_opr"),     QStringLiteral("vl_bc_icms"),    QStringLiteral("vl_icms"),    QStringLiteral("vl_bc_icms_st"),
        QStringLiteral("vl_icms_st"), QStringLiteral("vl_red_icms"),   kEmpty};
    db::Query& c500 = open(QStringLiteral("Q_RegistroC500"));
    for (c500.first(); !c500.eof(); c500.next()) {
        QStringList campos = campos500;
        const QString sit = texto(c500, QStringLiteral("cod_sit"));
        // A cancelled bill keeps no participant and none of its values.
        if (sit == QLatin1String("02") || sit == QLatin1String("03")) {
            campos[3] = kEmpty;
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
    const QStringList campos100{
        QStringLiteral("reg"),      QStringLiteral("ind_oper"), QStringLiteral("ind_emit"), QStringLiteral("cod_part"),
        QStringLiteral("cod_mod"),  QStringLiteral("cod_sit"),  QStringLiteral("ser"),      kEmpty,
        QStringLiteral("num_doc"),  QStringLiteral("chv_cte"),  QStringLiteral("dt_doc"),   QStringLiteral("dt_a_p"),
        QStringLiteral("tp_cte"),   kEmpty,                     QStringLiteral("vl_doc"),   QStringLiteral("vl_desc"),
        QStringLiteral("ind_frt"),  QStringLiteral("vl_serv"),  QStringLiteral("vl_bc_icms"), QStringLiteral("vl_icms"),
        QStringLiteral("vl_nt"),    kEmpty,                     kEmpty};
    const QStringList campos110{QStringLiteral("reg"), QStringLiteral("num_item"), QStringLiteral("cod_item"),
                                QStringLiteral("vl_serv"), QStringLiteral("vl_outr")};
    const QStringList campos120{QStringLiteral("reg"), QStringLiteral("cod_mun_orig"), QStringLiteral("cod_mun_dest"),
                                QStringLiteral("veic_id"), QStringLiteral("uf_placa")};
    const QStringList campos130{
        QStringLiteral("reg"),        kEmpty,                     kEmpty,                     QStringLiteral("ind_frt_red"),
        QStringLiteral("cod_mun_orig"), QStringLiteral("cod_mun_dest"), QStringLiteral("veic_id"), QStringLiteral("vl_liq_frt"),
        QStringLiteral("vl_sec_cat"), QStringLiteral("vl_desp"),  QStringLiteral("vl_pedg"),  QStringLiteral("vl_out"),
        QStringLiteral("vl_frt"),     QStringLiteral("uf_id")};
    const QStringList campos160{QStringLiteral("reg"),        kEmpty,                      QStringLiteral("cnpj_cpf_rem"),
                                QStringLiteral("ie_rem"),     QStringLiteral("cod_mun_orig"), QStringLiteral("cnpj_cpf_dest"),
                                QStringLiteral("ie_dest"),    QStringLiteral("cod_mun_dest")};
    const QStringList campos162{QStringLiteral("reg"),     QStringLiteral("cod_mod"), QStringLiteral("ser"),
                                QStringLiteral("num_doc"), QStringLiteral("dt_doc"),  QStringLiteral("vl_doc"),
                                QStringLiteral("vl_merc"), QStringLiteral("qtd_vol"), QStringLiteral("peso_brt"),
                                QStringLiteral("peso_liq")};
    const QStringList campos190{QStringLiteral("reg"),     QStringLiteral("cst_icms"),   QStringLiteral("cfop"),
                                QStringLiteral("aliq_icms"), QStringLiteral("vl_opr"),   QStringLiteral("vl_bc_icms"),
                                QStringLiteral("vl_icms"), QStringLiteral("vl_red_bc"), kEmpty};
    const QStringList campos500{
        QStringLiteral("reg"),       QStringLiteral("ind_oper"),   QStringLiteral("ind_emit"),  QStringLiteral("cod_part"),
        QStringLiteral("cod_mod"),   QStringLiteral("cod_sit"),    QStringLiteral("ser"),       kEmpty,
        QStringLiteral("num_doc"),   QStringLiteral("dt_doc"),     QStringLiteral("dt_a_p"),    QStringLiteral("vl_doc"),
        QStringLiteral("vl_desc"),   QStringLiteral("vl_serv"),    QStringLiteral("vl_serv_nt"), QStringLiteral("vl_terc"),
        QStringLiteral("vl_da"),     QStringLiteral("vl_bc_icms"), QStringLiteral("vl_icms"),   QStringLiteral("cod_inf"),
        QStringLiteral("vl_pis"),    QStringLiteral("vl_cofins"),  kEmpty,                      QStringLiteral("tp_assinante")};
    const QStringList campos510{
        QStringLiteral("reg"),       QStringLiteral("num_item"),   QStringLiteral("cod_item"),  QStringLiteral("cod_class"),
        QStringLiteral("qtd"),       QStringLiteral("unid"),       QStringLiteral("vl_item"),   QStringLiteral("vl_desc"),
        QStringLiteral("cst_icms"),  QStringLiteral("cfop"),       QStringLiteral("vl_bc_icms"), QStringLiteral("aliq_icms"),
        QStringLiteral("vl_icms"),   QStringLiteral("vl_bc_icms_st"), QStringLiteral("vl_icms_st"), QStringLiteral("ind_rec"),
        QStringLiteral("cod_part"),  QStringLiteral("vl_pis"),     QStringLiteral("vl_cofins"), kEmpty};
    const QStringList campos590{
        QStringLiteral("reg"),        QStringLiteral("cst_icms"),    QStringLiteral("cfop"),      QStringLiteral("aliq_icms"),
        QStringLiteral("vl_opr"),     QStringLiteral("vl_bc_icms"),  QStringLiteral("vl_icms"),   QStringLiteral("vl_bc_icms_st"),
        QStringLiteral("vl_icms_st"), QStringLiteral("vl_red_icms"), kEmpty};

    db::Query& d100 = open(QStringLiteral("Q_RegistroD100"));
    db::Query& d500 = open(QStringLiteral("Q_RegistroD500"));
    const bool temD100 = !d100.isEmpty();
    file().startBlock();
    file().writeAssembled(QStringLiteral("D001"),
                          {QStringLiteral("D001"), (temD100 || !d500.isEmpty()) ? QStringLiteral("0") : QStringLiteral("1")});
    storeCounts({QStringLiteral("D001")});
    if (temD100) {
        static const QStringList comD160{QStringLiteral("08"), QStringLiteral("8B"), QStringLiteral("09"), QStringLiteral("10"),
                                         QStringLiteral("11"), QStringLiteral("26"), QStringLiteral("27")};
        for (d100.first(); !d100.eof(); d100.next()) {
            writeNamed(d100, QStringLiteral("D100"), campos100);
            const QString mod = texto(d100, QStringLiteral("cod_mod"));
            const QVariant saida = chave(d100, QStringLiteral("sequencial_nota_saida"));
            const QVariantMap notas{{QStringLiteral("sequencial_nota_saida"), saida},
                                    {QStringLiteral("sequencial_nota_entrada"), chave(d100, QStringLiteral("sequencial_nota_entrada"))}};
            const QVariantMap nota{{QStringLiteral("sequencial_nota_saida"), saida}};
            if (mod == QLatin1String("07")) {
                writeAllNamed(QStringLiteral("Q_RegistroD110"), QStringLiteral("D110"), campos110, notas);
                writeAllNamed(QStringLiteral("Q_RegistroD120"), QStringLiteral("D120"), campos120, nota);
            }
            if (mod == QLatin1String("08") || mod == QLatin1String("8B"))
                writeAllNamed(QStringLiteral("Q_RegistroD130"), QStringLiteral("D130"), campos130, nota);
            if (comD160.contains(mod)) {
                writeAllNamed(QStringLiteral("Q_RegistroD160"), QStringLiteral("D160"), campos160, nota);
                writeAllNamed(QStringLiteral("Q_RegistroD162"), QStringLiteral("D162"), campos162, nota);
            }
            if (mod == QLatin1String("07") || mod == QLatin1String("57") || comD160.contains(mod))
                writeAllNamed(QStringLiteral("Q_RegistroD190"), QStringLiteral("D190"), campos190, notas);
        }
        storeCounts({QStringLiteral("D100"), QStringLiteral("D110"), QStringLiteral("D120"), QStringLiteral("D130"),
               QStringLiteral("D160"), QStringLiteral("D162"), QStringLiteral("D190")});
    }
    for (d500.first(); !d500.eof(); d500.next()) {
        writeNamed(d500, QStringLiteral("D500"), campos500);
        const QVariantMap nota{{QStringLiteral("ID_NOTA_FISCAL"), chave(d500, QStringLiteral("id_nota_fiscal"))}};
        writeAllNamed(QStringLiteral("Q_RegistroD510"), QStringLiteral("D510"), campos510, nota);
        writeAllNamed(QStringLiteral("Q_RegistroD590"), QStringLiteral("D590"), campos590, nota);
    }
    storeCounts({QStringLiteral("D500"), QStringLiteral("D510"), QStringLiteral("D590")});
    file().closeBlock(QStringLiteral("D990"));
}

void Run004::blocoE()
{
    primeira::blocoE(*this, opcoes.dataInicial, opcoes.dataFinal);
}

void Run004::blocoG()
{
    file().startBlock();
    file().writeAssembled(QStringLiteral("G001"), {QStringLiteral("G001"), m_temG110 ? QStringLiteral("0") : QStringLiteral("1")});
    storeCounts({QStringLiteral("G001")});
    if (m_temG110) {
        db::Query& g110 = query(QStringLiteral("Q_RegistroG110"));
        for (g110.first(); !g110.eof(); g110.next()) {
            db::Query& g125 = open(QStringLiteral("Q_RegistroG125"));
            g125.first();
            // SALDO_IN_ICMS is read from the first movement row, empty when there is none.
            const QString saldoIn = g125.eof() ? QString() : texto(g125, QStringLiteral("saldo_in_icms"));
            file().writeAssembled(QStringLiteral("G110"),
                                  {texto(g110, QStringLiteral("reg")), texto(g110, QStringLiteral("dt_ini")),
                                   texto(g110, QStringLiteral("dt_fin")), saldoIn, texto(g110, QStringLiteral("som_parc")),
                                   texto(g110, QStringLiteral("vl_trib_exp")), texto(g110, QStringLiteral("vl_total")),
                                   texto(g110, QStringLiteral("ind_per_sai")), texto(g110, QStringLiteral("icms_aprop")),
                                   texto(g110, QStringLiteral("som_icms_oc"))});
            for (g125.first(); !g125.eof(); g125.next()) {
                writeNamed(g125, QStringLiteral("G125"),
                      {QStringLiteral("reg"), QStringLiteral("cod_ind_bem"), QStringLiteral("dt_mov"),
                       QStringLiteral("tipo_mov"), QStringLiteral("vl_imob_icms_op"), QStringLiteral("vl_imob_icms_st"),
                       QStringLiteral("vl_imob_icms_frt"), QStringLiteral("vl_imob_icms_dif"), QStringLiteral("num_parc"),
                       QStringLiteral("vl_parc_pass")});
                db::Query& g130 = open(QStringLiteral("Q_RegistroG130"),
                                       {{QStringLiteral("TIPO_MOV"), texto(g125, QStringLiteral("tipo_mov"))},
                                        {QStringLiteral("ID_BEM"), chave(g125, QStringLiteral("id_bem"))}});
                for (g130.first(); !g130.eof(); g130.next()) {
                    writeNamed(g130, QStringLiteral("G130"),
                          {QStringLiteral("reg"), QStringLiteral("ind_emit"), QStringLiteral("cod_part"),
                           QStringLiteral("cod_mod"), QStringLiteral("ser"), QStringLiteral("num_doc"),
                           QStringLiteral("chv_nfe_cte"), QStringLiteral("dt_doc")});
                    db::Query& g140 = open(
                        QStringLiteral("Q_RegistroG140"),
                        {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave(g130, QStringLiteral("sequencial_nota_entrada"))}});
                    for (g140.first(); !g140.eof(); g140.next())
                        writeNamed(g140, QStringLiteral("G140"),
                              {QStringLiteral("reg"), QStringLiteral("num_item"), QStringLiteral("cod_item")});
                }
            }
        }
    }
    storeCounts({QStringLiteral("G110"), QStringLiteral("G125"), QStringLiteral("G130"), QStringLiteral("G140")});
    file().closeBlock(QStringLiteral("G990"));
}

void Run004::blocoH()
{
    const bool movimento = totalInventario > 0;
    file().startBlock();
    file().writeAssembled(QStringLiteral("H001"), {QStringLiteral("H001"), movimento ? QStringLiteral("0") : QStringLiteral("1")});
    storeCounts({QStringLiteral("H001")});
    if (movimento) {
        db::Query& q = query(QStringLiteral("Q_RegistroH005_H010"));
        q.first();
        // "###############0.00" with the regional decimal separator.
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        const QString total = br.toString(totalInventario, 'f', 2).remove(br.groupSeparator());
        file().writeAssembled(QStringLiteral("H005"), {QStringLiteral("H005"), texto(q, QStringLiteral("dt_inv")), total});
        for (q.first(); !q.eof(); q.next())
            writeNamed(q, QStringLiteral("H010"),
                  {QStringLiteral("reg"), QStringLiteral("cod_item"), QStringLiteral("unid"), QStringLiteral("qtd"),
                   QStringLiteral("vl_unit"), QStringLiteral("vl_item"), QStringLiteral("ind_prop"), kEmpty, kEmpty,
                   QStringLiteral("cod_cta")});
        storeCounts({QStringLiteral("H005"), QStringLiteral("H010")});
    }
    file().closeBlock(QStringLiteral("H990"));
}

void Run004::bloco1()
{
    const auto abre = [this](const QString& nome) -> db::Query* { return &open(nome); };
    db::Query* q1100 = abre(QStringLiteral("Q_Registro1100"));
    db::Query* q1700 = abre(QStringLiteral("Q_Registro1700"));
    db::Query* q1400 = abre(QStringLiteral("Q_Registro1400"));
    const bool movimento = (q1100 && !q1100->isEmpty()) || (q1700 && !q1700->isEmpty()) || (q1400 && !q1400->isEmpty());
    file().startBlock();
    file().writeAssembled(QStringLiteral("1001"), {QStringLiteral("1001"), movimento ? QStringLiteral("0") : QStringLiteral("1")});
    storeCounts({QStringLiteral("1001")});
    if (q1100) {
        for (q1100->first(); !q1100->eof(); q1100->next()) {
            writeNamed(*q1100, QStringLiteral("1100"),
                  {QStringLiteral("reg"), QStringLiteral("ind_doc"), QStringLiteral("nro_de"), QStringLiteral("dt_de"),
                   QStringLiteral("nat_exp"), QStringLiteral("nro_re"), QStringLiteral("dt_re"), QStringLiteral("chc_emb"),
                   QStringLiteral("dt_chc"), QStringLiteral("dt_avb"), QStringLiteral("tp_chc"), QStringLiteral("pais")});
            db::Query& q1105 = open(QStringLiteral("Q_Registro1105"),
                                    {{QStringLiteral("id_invoice"), chave(*q1100, QStringLiteral("id_invoice"))}});
            for (q1105.first(); !q1105.eof(); q1105.next())
                writeNamed(q1105, QStringLiteral("1105"),
                      {QStringLiteral("reg"), QStringLiteral("cod_mod"), QStringLiteral("serie"), QStringLiteral("num_doc"),
                       QStringLiteral("chv_nfe"), QStringLiteral("dt_doc"), QStringLiteral("cod_item")});
        }
        storeCounts({QStringLiteral("1100"), QStringLiteral("1105")});
    }
    if (q1400) {
        for (q1400->first(); !q1400->eof(); q1400->next())
            writeNamed(*q1400, QStringLiteral("1400"),
                  {QStringLiteral("reg"), QStringLiteral("cod_item"), QStringLiteral("mun"), QStringLiteral("valor")});
        storeCounts({QStringLiteral("1400")});
    }
    if (q1700) {
        for (q1700->first(); !q1700->eof(); q1700->next()) {
            writeNamed(*q1700, QStringLiteral("1700"),
                  {QStringLiteral("reg"), QStringLiteral("cod_disp"), QStringLiteral("cod_mod"), QStringLiteral("ser"), kEmpty,
                   QStringLiteral("num_doc_ini"), QStringLiteral("num_doc_fim"), QStringLiteral("num_aut")});
            db::Query& q1710 =
                open(QStringLiteral("Q_Registro1710"),
                     {{QStringLiteral("NUM_DOC_INI"), q1700->fieldByName(QStringLiteral("num_doc_ini")).asFloat()},
                      {QStringLiteral("NUM_DOC_FIM"), q1700->fieldByName(QStringLiteral("num_doc_fim")).asFloat()}});
            for (q1710.first(); !q1710.eof(); q1710.next())
                writeNamed(q1710, QStringLiteral("1710"),
                      {QStringLiteral("reg"), QStringLiteral("num_doc_ini"), QStringLiteral("num_doc_fim")});
        }
        storeCounts({QStringLiteral("1700"), QStringLiteral("1710")});
    }
    file().closeBlock(QStringLiteral("1990"));
}

} // namespace efd
