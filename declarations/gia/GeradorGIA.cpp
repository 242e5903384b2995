/*
 * Writes the GIA declaration of one company and period to a text file, in the layout chosen from
 * the company's state: concatenated records for Nova GIA and MS, an XML document for MT. Named SQL
 * queries supply the record contents, and the code here decides their order, nesting and counts. A
 * run enters through gera, which keeps the options, makes the checks that precede the file, opens
 * it and hands it to one writer. The writers take each query from a cache by name, bind and open
 * it, then copy its columns out. An exception on the way discards the file.
 */
#include "declarations/gia/GeradorGIA.h"

#include "CnpjComLetras.h"
#include "DataModule.h"
#include "SqlCatalog.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/RunDoPeriodo.h"
#include "grid/Format.h"
#include "textfile/TaxFile.h"

#include <stdexcept>

namespace fiscal {

namespace {

// A column holding this text ends the written part of its row. Columns after it stay out of the
// file but can still be read by name.
const QString kFim = QStringLiteral("#FIM#");

// Sub-items whose occurrence is followed by its reimbursement rows (tables 25 and 28).
bool temRessarcimento(const QString& subitem)
{
    // The comparison is on the exact text, so the sub-item must arrive with its leading zeros:
    // 00218 matches, 218 does not.
    static const QStringList codigos = {
        QStringLiteral("00218"), QStringLiteral("00219"), QStringLiteral("00704"), QStringLiteral("00705"),
        QStringLiteral("00706"), QStringLiteral("00707"), QStringLiteral("00729"), QStringLiteral("00730"),
        QStringLiteral("00220"), QStringLiteral("00221"), QStringLiteral("00740"), QStringLiteral("00741"),
        QStringLiteral("00223"), QStringLiteral("00744"), QStringLiteral("00745")};
    return codigos.contains(subitem);
}

// Pads with zeros on the left to the fixed width of the count fields: 7 becomes 0007 and 0 becomes
// 0000.
QString numero4(int n) { return QString::number(n).rightJustified(4, u'0', true); }

// Lines of the XML document: every column of every row is one line.
void gravaColunas(textfile::TaxFile& f, db::Query& q)
{
    for (q.first(); !q.eof(); q.next())
        for (int i = 0; i < q.fieldCount(); ++i) {
            // The break leaves the column loop alone, so the next row starts again at its first
            // column. A column with empty text still produces a line.
            if (q.field(i).asString() == kFim)
                break;
            f.writeLine(q.field(i).asString());
        }
}

// A recipient of CR 18 whose CNPJ has letters ("S") or is none ("I"): the field is numeric, the
// run stops.
void recusaCnpjComLetrasCR18(db::Query& cr18)
{
    // N alone lets the row pass; any other value throws. The exception travels through
    // gravaNovaGIA to gera, which discards the file begun so far.
    const QString recusa = cr18.fieldByName(QStringLiteral("CNPJ_COM_LETRAS")).asString();
    if (recusa == QLatin1String("N"))
        return;
    const fiscal::CnpjComLetras c{false, cr18.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString(),
                                  cr18.fieldByName(QStringLiteral("NOME_DEST")).asString(),
                                  cr18.fieldByName(QStringLiteral("CNPJ_NORMALIZADO")).asString(), {},
                                  recusa == QLatin1String("I")};
    throw std::runtime_error(
        fiscal::mensagemCnpjComLetras({c}, QString(), QStringLiteral("campo CNPJ do registro CR 18")).toStdString());
}

} // namespace

// Writes one row as one line: prefix, columns joined with no separator, suffix. Since nothing is
// padded here, each query has to deliver its columns already at the width of the record. The
// suffix is added even when the end marker cut the columns short.
void gravaLinhaGIA(textfile::TaxFile& f, db::Query& q, const QString& prefixo, const QString& sufixo)
{
    f.write(prefixo);
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString texto = q.field(i).asString();
        if (texto == kFim)
            break;
        f.write(texto);
    }
    f.write(sufixo);
    f.writeLine();
}

// Turns the text of an amount into a number with a point and two decimals. Once numberText has
// normalised it, 1234.5 gives 1234.50; empty or unreadable text gives 0.00 instead of an error.
QString valorXmlDoTexto(const QString& texto)
{
    const QString t = grid::numberText(texto.trimmed());
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (t.isEmpty() || !ok)
        return QStringLiteral("0.00");
    return QString::number(v, 'f', 2);
}

GeradorGIA::GeradorGIA(QStringList pastasSql, int codigoEmpresa, const QDate& dataInicial, const QDate& dataFinal)
    : m_pastas(std::move(pastasSql)), m_empresa(codigoEmpresa), m_inicio(dataInicial), m_fim(dataFinal)
{
}

// Defined here, where db::Query is a complete type, because destroying the cached queries needs
// its destructor.
GeradorGIA::~GeradorGIA() = default;

// The match is exact and in capitals. Any state other than MT or MS, an empty one included, gets
// the Nova GIA layout.
GeradorGIA::Forma GeradorGIA::formaDoEstado(const QString& uf)
{
    if (uf == QLatin1String("MT"))
        return Forma::MT;
    if (uf == QLatin1String("MS"))
        return Forma::MS;
    return Forma::NovaGIA;
}

// Creates a query on first use and returns the same object for that name afterwards. The reference
// stays good while the generator lives, but two users of one name share its cursor, so a query
// must not be reopened inside a loop over its own rows.
db::Query& GeradorGIA::consulta(const QString& nome)
{
    auto it = m_consultas.find(nome);
    if (it == m_consultas.end()) {
        auto q = std::make_unique<db::Query>(database(), sqlFromLayers(m_pastas, nome));
        q->objectName = nome;
        it = m_consultas.emplace(nome, std::move(q)).first;
    }
    return *it->second;
}

void GeradorGIA::abre(db::Query& q, const QVariantMap& extra)
{
    // Closed before binding because the same object is opened many times in a run with other
    // values, such as once per CFOP.
    q.close();
    // The options are bound as text, and the two cash amounts pass through valorXmlDoTexto first
    // so that the SQL gets a plain decimal number.
    const QVariantMap opcoes = {
        {QStringLiteral("tipo"), m_opcoes.tipo},
        {QStringLiteral("motivo"), m_opcoes.motivo},
        {QStringLiteral("periodicidade"), m_opcoes.periodicidade},
        {QStringLiteral("caixa_inicio"), valorXmlDoTexto(m_opcoes.caixaInicio)},
        {QStringLiteral("caixa_final"), valorXmlDoTexto(m_opcoes.caixaFinal)},
        {QStringLiteral("funcionarios_inicio"), m_opcoes.funcionariosInicio},
        {QStringLiteral("funcionarios_final"), m_opcoes.funcionariosFinal},
        {QStringLiteral("tipo_contabilista"), m_opcoes.tipoContabilista},
        {QStringLiteral("movimentacao_periodo"), m_opcoes.movimentacaoPeriodo},
        {QStringLiteral("movimentacao_exercicio"), m_opcoes.movimentacaoExercicio},
        {QStringLiteral("tipo_substituta"), m_opcoes.tipoSubstituta},
        {QStringLiteral("tipo_substituida"), m_opcoes.tipoSubstituida},
        {QStringLiteral("forma_entrega"), m_opcoes.formaEntrega},
        {QStringLiteral("justificativa"), m_opcoes.justificativa},
        {QStringLiteral("ano_substituida"), m_opcoes.anoSubstituida},
        {QStringLiteral("mes_i_substituida"), m_opcoes.mesISubstituida},
        {QStringLiteral("mes_f_substituida"), m_opcoes.mesFSubstituida},
        {QStringLiteral("ano_mudanca"), m_opcoes.anoMudanca},
        {QStringLiteral("mes_mudanca"), m_opcoes.mesMudanca},
    };
    // The first match wins: company, period and apuração, then the caller's extra values, then the
    // options. A parameter that matches none of them is left untouched.
    for (db::Param& p : q.params()) {
        // Names are compared in lower case, so the keys of extra must be written in lower case too
        // or they will not be found.
        const QString nome = p.name().toLower();
        if (nome == QLatin1String("codigo_empresa"))
            p.setAsInteger(m_empresa);
        else if (nome == QLatin1String("data_inicial"))
            p.setAsDate(m_inicio);
        else if (nome == QLatin1String("data_final"))
            p.setAsDate(m_fim);
        else if (nome == QLatin1String("id_apuracao_icms"))
            p.setAsInteger(m_idApuracao);
        else if (auto e = extra.constFind(nome); e != extra.constEnd())
            p.setValue(*e);
        else if (auto o = opcoes.constFind(nome); o != opcoes.constEnd())
            p.setAsString(o->toString());
    }
    q.open();
}

void GeradorGIA::gera(Forma forma, const QString& caminho, const OpcoesGIA& opcoes)
{
    // Kept before anything else because abre reads the options from here, including for the MT
    // check that runs before the file is opened.
    m_opcoes = opcoes;
    // The checks and every record read one picture of the database.
    efd::FotografiaDaExecucao fotografia(database());
    // Its refusals (the checks before the file and those of its lines) end the picture first.
    const efd::MensagemForaDaFotografia recusaForaDaFotografia(database());
    if (forma == Forma::MT)
        verificaGeralMT();
    // Of the three forms only the Nova GIA writes a CNPJ: the company's in CR 05, the
    // free-trade-zone recipients' in CR 18 (checked as they are written).
    if (forma == Forma::NovaGIA)
        fiscal::recusaCnpjComLetras(database(), m_empresa, m_inicio, m_fim, QStringLiteral("campo CNPJ do registro CR 05"),
                                    QString());
    textfile::TaxFile arquivo;
    // Outside the try block, so a failure to open skips both the discard and the message prefix
    // below.
    arquivo.open(caminho); // a file that cannot be created fails as it is
    try {
        switch (forma) {
        case Forma::NovaGIA: gravaNovaGIA(arquivo); break;
        case Forma::MS: gravaMS(arquivo); break;
        case Forma::MT: gravaMT(arquivo); break;
        }
        // Committed before the file replaces the previous one: a commit that fails keeps it.
        fotografia.encerra();
        arquivo.close();
    } catch (const std::exception& e) {
        // A failed run leaves no file that could be taken for a declaration.
        arquivo.discard();
        // MT passes the exception on unchanged, with its own type and text. The other two layouts
        // put the general error heading before the message.
        if (forma == Forma::MT)
            throw;
        throw std::runtime_error(
            (QStringLiteral("Erro na geração do arquivo!!!\r\r") + QString::fromUtf8(e.what())).toStdString());
    } catch (...) {
        // Exceptions not derived from std::exception also discard the file, then go on to the
        // caller as they are.
        arquivo.discard();
        throw;
    }
}

// Writes the master row and the header, then each CFOP with its interstate details and their CR 18
// rows, each occurrence with its reimbursements, the DIPAM-B rows and the CR 31 rows. The four
// queries opened at the start stay open and are rewound when their own records are written.
void GeradorGIA::gravaNovaGIA(textfile::TaxFile& f)
{
    // The counts of the header come from the records' own queries, opened first.
    db::Query& cfop = consulta(QStringLiteral("Q_CFOP"));
    db::Query& ocorrencias = consulta(QStringLiteral("Q_Ocorrencias"));
    db::Query& dipam = consulta(QStringLiteral("Q_DipamB"));
    db::Query& cr31 = consulta(QStringLiteral("Q_CR31"));
    abre(cfop);
    abre(ocorrencias);
    abre(dipam);
    abre(cr31);
    ocorrencias.first();
    // This count is read from the QUANTIDADE column of the first row, unlike the other three,
    // which are row counts; with no occurrences it is zero.
    const qint64 q20 =
        ocorrencias.isEmpty() ? 0 : ocorrencias.fieldByName(QStringLiteral("QUANTIDADE")).asInteger();

    db::Query& mestre = consulta(QStringLiteral("Q_RegistroMestre"));
    abre(mestre);
    for (mestre.first(); !mestre.eof(); mestre.next())
        gravaLinhaGIA(f, mestre);

    db::Query& cabecalho = consulta(QStringLiteral("Q_CabecalhoDocumentoFiscal"));
    abre(cabecalho, {{QStringLiteral("q10"), cfop.recordCount()},
                     {QStringLiteral("q20"), q20},
                     {QStringLiteral("q30"), dipam.recordCount()},
                     {QStringLiteral("q31"), cr31.recordCount()}});
    for (cabecalho.first(); !cabecalho.eof(); cabecalho.next())
        gravaLinhaGIA(f, cabecalho);

    db::Query& interestaduais = consulta(QStringLiteral("Q_DetalhesInterestaduais"));
    db::Query& cr18 = consulta(QStringLiteral("Q_CR18"));
    for (cfop.first(); !cfop.eof(); cfop.next()) {
        const qint64 codigo = cfop.fieldByName(QStringLiteral("CFOP_INTEIRO")).asInteger();
        // Opened before the CFOP line is written because that line ends with the number of its
        // details: three detail rows append 0003.
        abre(interestaduais, {{QStringLiteral("cfop"), codigo}});
        gravaLinhaGIA(f, cfop, {}, numero4(interestaduais.recordCount()));
        for (interestaduais.first(); !interestaduais.eof(); interestaduais.next()) {
            // Only exits to the free-trade zone have documents of record 18.
            int n18 = 0;
            const bool saida = interestaduais.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("S");
            if (saida) {
                abre(cr18, {{QStringLiteral("cfop"), codigo},
                            {QStringLiteral("uf"), interestaduais.fieldByName(QStringLiteral("CODIGO_UF")).asInteger()}});
                n18 = cr18.recordCount();
            }
            // The suffix is a flag followed by the count of CR 18 rows: 12 documents give 10012,
            // none gives 00000.
            gravaLinhaGIA(f, interestaduais, {}, (n18 > 0 ? QStringLiteral("1") : QStringLiteral("0")) + numero4(n18));
            // The test is repeated because for other rows cr18 was not reopened and may still hold
            // the documents of an earlier exit.
            if (saida)
                for (cr18.first(); !cr18.eof(); cr18.next()) {
                    recusaCnpjComLetrasCR18(cr18);
                    gravaLinhaGIA(f, cr18);
                }
        }
    }

    db::Query& ressarcimento = consulta(QStringLiteral("Q_Ressarcimento"));
    for (ocorrencias.first(); !ocorrencias.eof(); ocorrencias.next()) {
        gravaLinhaGIA(f, ocorrencias);
        const QString subitem = ocorrencias.fieldByName(QStringLiteral("SUBITEM")).asString();
        if (!temRessarcimento(subitem))
            continue;
        // The reimbursement rows are tied to their occurrence either by sub-item code or by the id
        // of the occurrence's own item, depending on which parameter the SQL in use expects.
        if (m_ressarcimentoPorSubitem)
            abre(ressarcimento, {{QStringLiteral("p_codigo_subitem"), subitem}});
        else
            abre(ressarcimento, {{QStringLiteral("id_apuracao_icms_item"),
                                  ocorrencias.fieldByName(QStringLiteral("ID_APURACAO_ICMS_ITEM")).asInteger()}});
        for (ressarcimento.first(); !ressarcimento.eof(); ressarcimento.next())
            gravaLinhaGIA(f, ressarcimento);
    }

    for (dipam.first(); !dipam.eof(); dipam.next()) {
        const db::Field& cidade = dipam.fieldByName(QStringLiteral("NOME_MUNICIPIO"));
        // A row with no city name passes without a code; one that names a city must have its GIA
        // code, or the run stops before that row is written.
        if (!cidade.isNull() && dipam.fieldByName(QStringLiteral("CODIGO_GIA")).isNull()) {
            dialogs::information(QStringLiteral("Código GIA não cadastrado para a cidade (%1).").arg(cidade.asString()));
            db::abort();
        }
        gravaLinhaGIA(f, dipam);
    }

    for (cr31.first(); !cr31.eof(); cr31.next())
        gravaLinhaGIA(f, cr31);
}

void GeradorGIA::gravaMS(textfile::TaxFile& f)
{
    db::Query& cabecalho = consulta(QStringLiteral("Q_CabecalhoGia"));
    abre(cabecalho);
    for (cabecalho.first(); !cabecalho.eof(); cabecalho.next()) {
        gravaLinhaGIA(f, cabecalho);
        const QString prefixo = cabecalho.fieldByName(QStringLiteral("PREFIXO")).asString();
        // These four take no value from the header row; what links their lines to it is the
        // PREFIXO written in front of each.
        for (const char* nome : {"Q_Operacoes", "Q_ApuracaoICMS", "Q_ApuracaoIcmsST", "Q_DiferencialAliquota"}) {
            db::Query& q = consulta(QString::fromLatin1(nome));
            abre(q);
            for (q.first(); !q.eof(); q.next())
                gravaLinhaGIA(f, q, prefixo);
        }
        // Only the first group of other credits.
        db::Query& outros = consulta(QStringLiteral("Q_ApuracaoOutrosCreditos"));
        abre(outros);
        outros.first();
        // An if in place of a loop, so one row at most is written, and none when the result is
        // empty.
        if (!outros.eof())
            gravaLinhaGIA(f, outros, prefixo);
    }
}

// Without the GERAL row (no company row, no exercise configuration of the head office, no city
// for the CEP) the document would open <GIA> with an empty header: the state's program refuses
// it, so the run is refused before any file is made.
void GeradorGIA::verificaGeralMT()
{
    db::Query& geral = consulta(QStringLiteral("Q_GERAL"));
    abre(geral);
    if (geral.isEmpty()) {
        dialogs::information(kSemGeralMT);
        db::abort();
    }
}

// Writes the XML as lines: the GERAL columns first, then one block per query. No line here writes
// the opening GIA tag, so it has to come from the GERAL columns, while the closing one is written
// at the end.
void GeradorGIA::gravaMT(textfile::TaxFile& f)
{
    f.writeLine(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    f.writeLine(QStringLiteral("<!DOCTYPE GIA SYSTEM \"DTDGia.DTD\">"));
    db::Query& geral = consulta(QStringLiteral("Q_GERAL"));
    abre(geral);
    geral.first();
    // Q_GERAL was opened again after the earlier check, so its row is tested once more before its
    // columns are read.
    if (geral.eof())
        throw std::runtime_error(kSemGeralMT.toStdString());
    for (int i = 0; i < geral.fieldCount(); ++i) {
        if (geral.field(i).asString() == kFim)
            break;
        f.writeLine(geral.field(i).asString());
    }
    // Read by name while geral is still on its row; S adds the annexes after the four common
    // blocks.
    const bool anexos =
        geral.fieldByName(QStringLiteral("MOVIMENTACAOEXERCICIO")).asString() == QLatin1String("S");
    // Opens a query and writes its columns one per line. A query without rows adds nothing, not
    // even an empty element.
    auto bloco = [&](const char* nome) {
        db::Query& q = consulta(QString::fromLatin1(nome));
        abre(q);
        gravaColunas(f, q);
    };
    bloco("Q_ESTOQUE");
    bloco("Q_APURACAO");
    bloco("Q_RECOLHIMENTO");
    bloco("Q_ENTRADASSAIDAS");
    if (anexos) {
        f.writeLine(QStringLiteral(" <ANEXO>"));
        bloco("Q_AnexoI");
        f.writeLine(QStringLiteral(" </ANEXO>"));
        f.writeLine(QStringLiteral(" <ANEXOIII>"));
        bloco("Q_ANEXOIII_ENTRADA");
        bloco("Q_ANEXOIII_SAIDA");
        f.writeLine(QStringLiteral(" </ANEXOIII>"));
        // No enclosing tags are written here for this annex, unlike the two before it.
        bloco("Q_ANEXOVI");
    }
    f.writeLine(QStringLiteral("</GIA>"));
}

} // namespace fiscal
