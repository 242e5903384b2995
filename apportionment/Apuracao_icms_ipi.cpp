#include "Apuracao_icms_ipi.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "forms/NumEdit.h"
#include "forms/Preview.h"
#include "report/Format.h"
#include "report/Report.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

namespace fiscal {

TF_Apuracao_icms_ipi* F_Apuracao_icms_ipi = nullptr;

std::function<void(report::Report&, TF_Apuracao_icms_ipi&, bool)> saidaLivroApuracao =
    [](report::Report& relatorio, TF_Apuracao_icms_ipi& janela, bool visualizar) {
        if (visualizar) {
            // A preview of its own, freed on every path.
            std::unique_ptr<TF_Preview> preview(new TF_Preview(&janela));
            preview->Execute(relatorio);
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialogo(&printer, &janela);
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (dialogo.exec() != QDialog::Accepted)
            return;
        relatorio.generate();
        relatorio.print(printer);
    };

void NumeracaoLivro::numeraPagina(int pagina)
{
    if (livro == 0)
        livro = livro_rel;
    folha = (pagina - 1) + folha_inicio_rel;
    const double n = numero_pagina_livro_entrada;
    const double p = pagina_inicial_livro_entrada;
    if (n == 0 || folha <= n)
        return;
    if (p == 2) {
        // The book is full: the page opens the next book at its first sheet.
        livro = livro + 1;
        folha = p;
        folha_inicio_rel = p - n - 1 + folha_inicio_rel;
    } else if (p > 2 && folha < p) {
        folha = p;
        folha_inicio_rel = p - n - 1 + folha_inicio_rel;
    }
}

namespace {

const QString kMoeda = QStringLiteral(",0.00;-,0.00");
const QString kResumo = QStringLiteral("#,0.00");
const QString kNumero = QStringLiteral("###,000");

QFont fonte(double pontos, bool negrito = false)
{
    QFont f = report::defaultFont();
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

double fieldOr0(db::Query* q, const QString& campo)
{
    if (!q || !q->active() || q->isEmpty())
        return 0;
    const db::Field* f = q->findField(campo);
    return f ? f->asFloat() : 0;
}

report::Label& rotulo(report::Band& b, const QString& nome, const QString& texto, double x, double y, double w = 0,
                      bool negrito = false, double pontos = 8)
{
    report::Label& l = b.addLabel(nome, texto, x, y, w, 14);
    l.font = fonte(pontos, negrito);
    if (w == 0)
        l.autoSize = true;
    return l;
}

report::DBText& campo(report::Band& b, const QString& nome, const QString& fieldName, double x, double y, double w,
                      const QString& formato = {}, db::Query* ds = nullptr, bool direita = true, double pontos = 8)
{
    report::DBText& t = b.addField(nome, fieldName, x, y, w, 14);
    t.font = fonte(pontos);
    t.displayFormat = formato;
    t.dataSet = ds;
    if (direita)
        t.alignment = Qt::AlignRight;
    return t;
}

void linha(report::Band& b, const QString& nome, double y, double largura)
{
    auto& l = b.add<report::Shape>(nome);
    l.kind = report::Shape::Kind::HorizontalLine;
    l.setGeometry(0, y, largura, 1);
}

// Field names of one book's apportionment section.
struct Campos {
    QString debito, outrosDebitos, estornosCredito, totalDebito;
    QString credito, outrosCreditos, estornosDebito, devolucao;
    QString subtotal, saldoCredor, totalCredito, saldoDevedor, deducao, imposto, saldoTransportar;
    // the amounts paid or due outside the apportionment (the ICMS book only)
    QString extra;
    QString numero;
};

Campos camposDe(const QString& sufixo)
{
    Campos c;
    c.debito = QStringLiteral("VALOR_IMPOSTO_%1_DEBITO").arg(sufixo);
    c.outrosDebitos = QStringLiteral("OUTROS_DEBITOS_%1").arg(sufixo);
    c.estornosCredito = QStringLiteral("ESTORNOS_CREDITO_%1").arg(sufixo);
    c.totalDebito = QStringLiteral("TOTAL_DEBITO_IMPOSTO_%1").arg(sufixo);
    c.credito = QStringLiteral("VALOR_IMPOSTO_%1_CREDITO").arg(sufixo);
    c.outrosCreditos = QStringLiteral("OUTROS_CREDITO_%1").arg(sufixo);
    c.estornosDebito = QStringLiteral("ESTORNOS_DEBITO_%1").arg(sufixo);
    c.subtotal = QStringLiteral("SUBTOTAL_%1").arg(sufixo);
    c.saldoCredor = QStringLiteral("SALDO_CREDOR_%1").arg(sufixo);
    c.totalCredito = QStringLiteral("TOTAL_CREDITO_IMPOSTO_%1").arg(sufixo);
    c.saldoDevedor = QStringLiteral("SALDO_DEVEDOR_%1").arg(sufixo);
    c.deducao = QStringLiteral("DEDUCAO_%1").arg(sufixo);
    c.imposto = QStringLiteral("IMPOSTO_RECOLHER_%1").arg(sufixo);
    c.saldoTransportar = QStringLiteral("SALDOCR_TRANS_SEGUINTE_%1").arg(sufixo);
    c.numero = QStringLiteral("ID_APURACAO_ICMS");
    return c;
}

// Builds the books into reports; element names carry a prefix per book.
class Montador {
public:
    Montador(report::Report& r, QString prefixo, TF_Apuracao_icms_ipi& w) : r(r), p(std::move(prefixo)), w(w)
    {
        largura = r.page.contentWidth();
    }
    report::Report& r;
    QString p;
    TF_Apuracao_icms_ipi& w;
    double largura = 0;
    int n = 0;
    std::vector<report::Label*> datas, periodos;

    QString nome(const char* base) { return p + QString::fromLatin1(base) + QString::number(++n); }

    // The book or sheet number at the heading's right, read as each page prints.
    void numeroDoLivro(report::Band& b, const QString& nomeCampo, double y, const double* numero)
    {
        auto& t = b.add<report::ExprText>(nomeCampo);
        t.expression = [numero](report::Report&) { return report::formatFloat(kNumero, *numero); };
        t.setGeometry(610, y, 100, 14);
        t.font = fonte(8);
        t.alignment = Qt::AlignRight;
    }

    // Title, company, registration numbers, period, book and sheet.
    double cabecalho(report::Band& b, std::function<QString(report::Report&)> titulo, double y = 0)
    {
        auto& t = b.add<report::ExprText>(nome("Titulo"));
        t.expression = std::move(titulo);
        t.setGeometry(0, y, largura, 20);
        t.font = fonte(12, true);
        t.alignment = Qt::AlignHCenter;
        y += 24;
        rotulo(b, nome("Label"), QStringLiteral("Empresa:"), 0, y, 0, true);
        campo(b, nome("DBText"), QStringLiteral("RAZAO_SOCIAL"), 70, y, 420, {}, nullptr, false);
        rotulo(b, nome("Label"), QStringLiteral("Livro:"), 560, y, 0, true);
        numeroDoLivro(b, nome("Livro"), y, &w.numeracao.livro);
        y += 16;
        rotulo(b, nome("Label"), QStringLiteral("CNPJ:"), 0, y, 0, true);
        campo(b, nome("DBText"), QStringLiteral("CGC"), 70, y, 150, {}, nullptr, false).editMask =
            QStringLiteral("99.999.999/9999-99;0;_");
        rotulo(b, nome("Label"), QStringLiteral("Inscrição Estadual:"), 240, y, 0, true);
        campo(b, nome("DBText"), QStringLiteral("INSCRICAO_ESTADUAL"), 365, y, 150, {}, nullptr, false).editMask =
            QStringLiteral("999.999.999.999;0;_");
        rotulo(b, nome("Label"), QStringLiteral("Folha:"), 560, y, 0, true);
        numeroDoLivro(b, nome("Folha"), y, &w.numeracao.folha);
        y += 16;
        rotulo(b, nome("Label"), QStringLiteral("Período:"), 0, y, 0, true);
        periodos.push_back(&rotulo(b, nome("Periodo"), QString(), 70, y, 300));
        y += 18;
        linha(b, nome("Line"), y, largura);
        return y + 4;
    }

    void rodape()
    {
        report::Band& f = r.pageFooter();
        f.height = 22;
        linha(f, nome("Line"), 0, largura);
        rotulo(f, nome("Label"), QStringLiteral("DRAVINEL Software"), 0, 4, 0, false, 7);
        rotulo(f, nome("Label"), QStringLiteral("Usuário:"), 240, 4, 0, false, 7);
        auto& u = f.add<report::ExprText>(nome("Usuario"));
        db::Query* ds = r.dataSet;
        u.expression = [ds](report::Report&) {
            if (ds && ds->active() && !ds->isEmpty())
                if (const db::Field* c = ds->findField(QStringLiteral("USUARIO")))
                    return c->asString();
            return UsuarioAtual();
        };
        u.setGeometry(285, 4, 200, 14);
        u.font = fonte(7);
        auto& e = f.add<report::SysData>(nome("Emissao"));
        e.kind = report::SysData::Kind::DateTime;
        e.prefix = QStringLiteral("Emissão: ");
        e.displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
        e.setGeometry(560, 4, 150, 14);
        e.font = fonte(7);
        e.alignment = Qt::AlignRight;
    }

    // One CFOP summary list: heading, one line per CFOP, subtotals and totals.
    report::SubDetail& resumo(report::Band& host, db::Query* q, bool entradas, bool ipi, double& flag,
                              std::function<void(report::Band&, double&)> cabecalhoProprio)
    {
        report::SubDetail& sd = host.addSubDetail(nome("Resumo"), q);
        report::Band& h = sd.header();
        double y = 0;
        if (cabecalhoProprio)
            cabecalhoProprio(h, y);
        h.beforePrint = [&flag](report::Band&, bool& print) { print = flag == 0; };
        h.afterPrint = [&flag](report::Band&) { flag = 1; };
        rotulo(h, nome("Label"), entradas ? QStringLiteral("ENTRADAS") : QStringLiteral("SAÍDAS"), 0, y, 0, true, 9);
        y += 18;
        struct Col {
            const char* titulo;
            const char* campo;
        };
        std::vector<Col> cols = {{"CODIFICAÇÃO", "CFOP"},
                                 {"VALOR CONTÁBIL", "VALOR_CONTABIL"},
                                 {"BASE DE CÁLCULO", "BASE_CALCULO"},
                                 {entradas ? "IMPOSTO CREDITADO" : "IMPOSTO DEBITADO", "VALOR"},
                                 {"ISENTAS", "VALOR_ISENTAS"},
                                 {"OUTRAS", "VALOR_OUTRAS"}};
        if (!ipi) {
            cols.push_back({"IPI", "VALOR_IPI"});
            cols.push_back({"Substituição", "VALOR_ST"});
            cols.push_back({"Difal", "VALOR_DIFAL"});
        }
        const double wCfop = 120;
        const double wCol = (largura - wCfop) / double(cols.size() - 1);
        auto x = [&](size_t i) { return i == 0 ? 0.0 : wCfop + wCol * double(i - 1); };
        for (size_t i = 0; i < cols.size(); ++i) {
            auto& l = rotulo(h, nome("Label"), QString::fromUtf8(cols[i].titulo), x(i), y, i == 0 ? wCfop : wCol, true, 7);
            l.alignment = i == 0 ? Qt::AlignLeft : Qt::AlignRight;
            l.wordWrap = true;
            l.height = 24;
        }
        y += 26;
        linha(h, nome("Line"), y, largura);
        h.height = y + 3;

        report::Band& d = sd.detail();
        d.height = 14;
        for (size_t i = 0; i < cols.size(); ++i)
            campo(d, nome("DBText"), QString::fromLatin1(cols[i].campo), x(i), 0, i == 0 ? wCfop : wCol,
                  i == 0 ? QString() : kResumo, q, i != 0, 7);

        report::Band& f = sd.footer();
        linha(f, nome("Line"), 2, largura);
        double fy = 6;
        rotulo(f, nome("Label"), QStringLiteral("SUBTOTAIS"), 0, fy, 0, true, 7);
        fy += 14;
        const QStringList nomes =
            entradas ? QStringList{ipi ? QStringLiteral("1.00  DO ESTADO") : QStringLiteral("1.00 DO ESTADO"),
                                   QStringLiteral("2.00  DE OUTROS ESTADOS"), QStringLiteral("3.00  DO EXTERIOR"),
                                   QStringLiteral("TOTAIS")}
                     : QStringList{QStringLiteral("5.00 DO ESTADO"), QStringLiteral("6.00  DE OUTROS ESTADOS"),
                                   QStringLiteral("7.00  DO EXTERIOR"), QStringLiteral("TOTAIS")};
        const char* sufixos[] = {"_DENTRO", "_FORA", "_EXTERIOR", "_TOTAL"};
        for (int k = 0; k < 4; ++k) {
            rotulo(f, nome("Label"), nomes[k], 0, fy, 0, k == 3, 7);
            for (size_t i = 1; i < cols.size(); ++i)
                campo(f, nome("DBText"), QString::fromLatin1(cols[i].campo) + QLatin1String(sufixos[k]), x(i), fy, wCol,
                      kResumo, q, true, 7);
            fy += 14;
        }
        f.height = fy + 4;
        return sd;
    }

    // A value row of the apportionment section.
    void valor(report::Band& b, double& y, const QString& texto, const QString& fieldName, bool negrito = false,
               double recuo = 10)
    {
        rotulo(b, nome("Label"), texto, recuo, y, 0, negrito);
        if (!fieldName.isEmpty())
            campo(b, nome("DBText"), fieldName, 560, y, 150, kMoeda);
        y += 16;
    }

    // A kind of adjustment lines: its total in the header, one line per history code.
    report::SubDetail& grupoLinhas(report::Band& host, db::Query* lista, const QString& texto,
                                   const QString& totalField, std::function<void(report::Band&, double&)> antes,
                                   std::function<void(report::Band&, double&)> depois = {})
    {
        report::SubDetail& sd = host.addSubDetail(nome("Linhas"), lista);
        sd.printIfEmpty = true;
        report::Band& h = sd.header();
        double y = 0;
        if (antes)
            antes(h, y);
        valor(h, y, texto, totalField);
        h.height = y;
        report::Band& d = sd.detail();
        d.height = 14;
        campo(d, nome("DBText"), QStringLiteral("DESCRICAO"), 30, 0, 500, {}, lista, false, 7);
        campo(d, nome("DBText"), QStringLiteral("VALOR"), 460, 0, 90, kMoeda, lista, true, 7);
        report::Band& f = sd.footer();
        double fy = 0;
        if (depois)
            depois(f, fy);
        f.height = fy;
        return sd;
    }

    // Debit, credit, balances and complementary information.
    // listas: other debits, reversals of credits, other credits, reversals of debits and, for
    // a book with c.extra, the amounts paid or due outside the apportionment.
    void apuracao(report::Band& host, const Campos& c, db::Query* const listas[], bool forcaPagina, bool devolucao,
                  const QString& valorInfo)
    {
        auto& od = grupoLinhas(host, listas[0], QStringLiteral("Outros Débitos"), c.outrosDebitos,
                               [&, c](report::Band& b, double& y) {
                                   rotulo(b, nome("Label"), QStringLiteral("DÉBITO DO IMPOSTO"), 0, y, 0, true, 9);
                                   rotulo(b, nome("Label"), QStringLiteral("VALORES"), 640, y, 0, true, 9);
                                   y += 18;
                                   valor(b, y, QStringLiteral("Por Saídas com Débito do Imposto"), c.debito);
                               });
        od.header().forceNewPage = forcaPagina;
        grupoLinhas(host, listas[1], QStringLiteral("Estorno de Créditos"), c.estornosCredito, {});
        grupoLinhas(host, listas[2], QStringLiteral("Outros Créditos"), c.outrosCreditos,
                    [&, c, devolucao](report::Band& b, double& y) {
                        y += 4;
                        rotulo(b, nome("Label"), QStringLiteral("CRÉDITO DO IMPOSTO"), 0, y, 0, true, 9);
                        y += 18;
                        valor(b, y, QStringLiteral("TOTAL"), c.totalDebito, true);
                        valor(b, y, QStringLiteral("Por entradas com Crédito do Imposto"), c.credito);
                        if (devolucao)
                            valor(b, y, QStringLiteral("Devolução de Notas de Saída"), c.devolucao);
                    });
        grupoLinhas(host, listas[3], QStringLiteral("Estorno de Débitos"), c.estornosDebito, {},
                    [&, c, valorInfo](report::Band& b, double& y) {
                        y += 4;
                        rotulo(b, nome("Label"), QStringLiteral("APURAÇÃO DE SALDOS"), 0, y, 0, true, 9);
                        y += 18;
                        valor(b, y, QStringLiteral("Subtotal"), c.subtotal);
                        valor(b, y, QStringLiteral("Saldo Credor do Período Anterior"), c.saldoCredor);
                        valor(b, y, QStringLiteral("TOTAL"), c.totalCredito, true);
                        valor(b, y, QStringLiteral("Saldo Devedor"), c.saldoDevedor);
                        valor(b, y, QStringLiteral("Deduções"), c.deducao);
                        valor(b, y, QStringLiteral("Imposto a Recolher"), c.imposto);
                        valor(b, y, QStringLiteral("Saldo Credor a Transportar para o Período Seguinte"),
                              c.saldoTransportar);
                        if (c.extra.isEmpty())
                            informacoes(b, y, c, valorInfo);
                    });
        if (c.extra.isEmpty())
            return;
        // What is paid or due outside the apportionment, on a row of its own when there is any;
        // its lines are told in the observations.
        report::SubDetail& ex = host.addSubDetail(nome("Extra"), listas[4]);
        ex.printIfEmpty = true;
        db::Query* ds = r.dataSet;
        report::Band& eh = ex.header();
        double ey = 0;
        valor(eh, ey, QStringLiteral("Valores recolhidos ou a recolher extra-apuração"), c.extra);
        eh.height = ey;
        const QString extra = c.extra;
        eh.beforePrint = [ds, extra](report::Band&, bool& print) { print = fieldOr0(ds, extra) != 0; };
        ex.detail().height = 0;
        ex.detail().beforePrint = [](report::Band&, bool& print) { print = false; };
        report::Band& ef = ex.footer();
        double fy = 0;
        informacoes(ef, fy, c, valorInfo);
        ef.height = fy;
    }

    // The complementary information that closes the apportionment section.
    void informacoes(report::Band& b, double& y, const Campos& c, const QString& valorInfo)
    {
        y += 4;
        linha(b, nome("Line"), y, largura);
        y += 4;
        rotulo(b, nome("Label"), QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), 0, y, 0, true, 9);
        y += 18;
        rotulo(b, nome("Label"), QStringLiteral("Guia de Recolhimento (GA)"), 10, y, 0, true);
        rotulo(b, nome("Label"), QStringLiteral("Guia de Informação (DMA)"), 370, y, 0, true);
        y += 16;
        for (double x : {10.0, 370.0}) {
            double yy = y;
            rotulo(b, nome("Label"), QStringLiteral("Número"), x, yy);
            campo(b, nome("DBText"), c.numero, x + 110, yy, 120, {}, nullptr, false);
            yy += 14;
            rotulo(b, nome("Label"), QStringLiteral("Data"), x, yy);
            datas.push_back(&rotulo(b, nome("Data"), QString(), x + 110, yy, 120));
            yy += 14;
            rotulo(b, nome("Label"), QStringLiteral("Valor"), x, yy);
            campo(b, nome("DBText"), valorInfo, x + 110, yy, 120, kMoeda, nullptr, false);
            yy += 14;
            rotulo(b, nome("Label"), QStringLiteral("Orgão Arrecadador"), x, yy);
            yy += 14;
            rotulo(b, nome("Label"), QStringLiteral("Data Entrega"), x, yy);
            yy += 14;
            rotulo(b, nome("Label"), QStringLiteral("Local Entrega"), x, yy);
        }
        y += 6 * 14 + 6;
    }

    // The observations page: lines with their legal basis per non-zero kind, and the kind's total;
    // a book with c.extra tells after them what is paid or due outside the apportionment (listas[4]).
    void observacoes(report::Band& b, const Campos& c, db::Query* const listas[])
    {
        db::Query* ds = r.dataSet;
        std::vector<QString> totais = {c.outrosDebitos, c.outrosCreditos, c.estornosCredito, c.estornosDebito};
        std::vector<QString> titulos = {QStringLiteral("Outros Débitos"), QStringLiteral("Outros Créditos"),
                                        QStringLiteral("Estorno de Créditos"), QStringLiteral("Estorno de Débitos")};
        std::vector<db::Query*> ordem = {listas[0], listas[2], listas[1], listas[3]};
        if (!c.extra.isEmpty()) {
            totais.push_back(c.extra);
            titulos.push_back(QStringLiteral("Valores recolhidos ou a recolher extra-apuração"));
            ordem.push_back(listas[4]);
        }
        b.forceNewPage = true;
        b.height = 20;
        rotulo(b, nome("Label"), QStringLiteral("OBSERVAÇÕES"), 0, 0, 0, true, 10);
        b.beforePrint = [ds, totais](report::Band&, bool& print) {
            print = false;
            for (const QString& t : totais)
                if (fieldOr0(ds, t) != 0)
                    print = true;
        };
        for (size_t k = 0; k < ordem.size(); ++k) {
            report::SubDetail& sd = b.addSubDetail(nome("Obs"), ordem[k]);
            grupoObservacao(sd, titulos[k], totais[k], ordem[k], 0, 9);
        }
    }

    // One kind's lines with their legal basis under its heading, and its total; printed only while
    // the kind's total is not zero. `recuo` indents the heading and the lines.
    void grupoObservacao(report::SubDetail& sd, const QString& titulo, const QString& total, db::Query* lista,
                         double recuo, int tamanhoTitulo)
    {
        db::Query* ds = r.dataSet;
        auto soQuandoNaoZero = [ds, total](report::Band&, bool& print) { print = fieldOr0(ds, total) != 0; };
        report::Band& h = sd.header();
        h.height = 18;
        rotulo(h, nome("Label"), titulo, recuo, 2, 0, true, tamanhoTitulo);
        h.beforePrint = soQuandoNaoZero;
        report::Band& d = sd.detail();
        d.height = 30;
        campo(d, nome("DBText"), QStringLiteral("DESCRICAO"), 10 + recuo, 0, 540 - recuo, {}, lista, false);
        campo(d, nome("DBText"), QStringLiteral("VALOR"), 560, 0, 150, kMoeda, lista);
        campo(d, nome("DBText"), QStringLiteral("DESCRICAO_FUNDAMENTACAO_LEGAL"), 30 + recuo, 14, 680 - recuo, {}, lista,
              false, 7);
        d.beforePrint = soQuandoNaoZero;
        report::Band& f = sd.footer();
        f.height = 20;
        rotulo(f, nome("Label"), QStringLiteral("Total"), 400, 2, 0, true);
        campo(f, nome("DBText"), total, 560, 2, 150, kMoeda);
        f.beforePrint = soQuandoNaoZero;
    }

    // The observations of the ST and DIFAL books, after the last section: per row of the book
    // (state and, for DIFAL, DIFAL or FCP), each non-zero kind with its lines, legal basis and total.
    void observacoesPorLinha(report::Band& b, const Campos& c, db::Query* const listas[5], const QString& chave,
                             const QString& titulo)
    {
        db::Query* ds = r.dataSet;
        const QString totais[5] = {c.outrosDebitos, c.outrosCreditos, c.estornosCredito, c.estornosDebito, c.deducao};
        auto algum = [ds, totais]() {
            for (const QString& t : totais)
                if (fieldOr0(ds, t) != 0)
                    return true;
            return false;
        };
        b.forceNewPage = true;
        // The page carries the book's heading, so that its sheet is numbered like the others.
        double y = cabecalho(b, [titulo](report::Report&) { return titulo; });
        rotulo(b, nome("Label"), QStringLiteral("OBSERVAÇÕES"), 0, y, 0, true, 10);
        b.height = y + 20;
        b.beforePrint = [ds, algum](report::Band&, bool& print) {
            print = false;
            if (!ds->active())
                return;
            const int atual = ds->recNo();
            for (ds->first(); !ds->eof() && !print; ds->next())
                print = algum();
            if (atual >= 1)
                ds->setRecNo(atual);
        };
        report::SubDetail& porLinha = b.addSubDetail(nome("ObsLinha"), ds);
        report::Band& cab = porLinha.detail();
        cab.height = 20;
        auto& t = cab.add<report::ExprText>(nome("ObsTitulo"));
        t.expression = [ds, titulo](report::Report&) {
            return titulo + QStringLiteral(" (") + ds->fieldByName(QStringLiteral("UF")).asString() + u')';
        };
        t.setGeometry(0, 2, largura, 16);
        t.font = fonte(9, true);
        cab.beforePrint = [algum](report::Band&, bool& print) { print = algum(); };
        const QString titulos[5] = {QStringLiteral("Outros Débitos"), QStringLiteral("Outros Créditos"),
                                    QStringLiteral("Estorno de Créditos"), QStringLiteral("Estorno de Débitos"),
                                    QStringLiteral("Deduções")};
        db::Query* const ordem[5] = {listas[0], listas[2], listas[1], listas[3], listas[4]};
        for (int k = 0; k < 5; ++k) {
            report::SubDetail& sd = cab.addSubDetail(nome("ObsGrupo"), ordem[k]);
            sd.beforePrint = [ds, chave](report::SubDetail& s) {
                s.dataSet->close();
                s.dataSet->paramByName(QStringLiteral("ID")).setValue(ds->fieldByName(chave).value());
                s.dataSet->open();
            };
            grupoObservacao(sd, titulos[k], totais[k], ordem[k], 10, 8);
        }
    }
};

} // namespace

TF_Apuracao_icms_ipi::TF_Apuracao_icms_ipi(QWidget* owner) : TF_Print_Form5(owner)
{
    setObjectName(QStringLiteral("F_Apuracao_icms_ipi"));
    setWindowTitle(QStringLiteral("Apuração ICMS/IPI"));

    auto* campos = new QWidget(clientArea());
    auto* grade = new QGridLayout(campos);
    auto numero = [&](const char* nome, const char* texto, int linhaGrade) {
        auto* e = new TNumEdit(campos);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDecimals(0);
        e->clear();
        grade->addWidget(new QLabel(QString::fromUtf8(texto), campos), linhaGrade, 0);
        grade->addWidget(e, linhaGrade, 1);
        return e;
    };
    NumLivro = numero("NumLivro", "Livro", 0);
    NumFolha = numero("NumFolha", "Folha Inicial", 1);
    dtedtImpressao = new QLineEdit(campos);
    dtedtImpressao->setObjectName(QStringLiteral("dtedtImpressao"));
    dtedtImpressao->setInputMask(QStringLiteral("99/99/9999;_"));
    dtedtImpressao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    grade->addWidget(new QLabel(QStringLiteral("Data Impressão"), campos), 2, 0);
    grade->addWidget(dtedtImpressao, 2, 1);
    connect(dtedtImpressao, &QLineEdit::editingFinished, this, [this] { guarded(this, [this] { dtedtImpressaoExit(); }); });

    auto* grupo = new QGroupBox(QStringLiteral("Imprimir"), campos);
    auto* caixas = new QHBoxLayout(grupo);
    auto caixa = [&](const char* nome, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), grupo);
        c->setObjectName(QString::fromLatin1(nome));
        caixas->addWidget(c);
        return c;
    };
    chkICMS = caixa("chkICMS", "ICMS");
    chkIPI = caixa("chkIPI", "IPI");
    chkST = caixa("chkST", "ICMS ST");
    chkDifal = caixa("chkDifal", "DIFAL");
    grade->addWidget(grupo, 3, 0, 1, 2);
    clientLayout()->addWidget(campos);

    Q_Relatorio = novaQuery("Q_Relatorio", "Q_Relatorio.sql");
    Q_Relatorio->afterOpen = [this](db::Query&) { CarregaParamentros(); };
    Q_ResumoCFOP = novaQuery("Q_ResumoCFOP", "Q_ResumoCFOP.sql");
    Q_ResumoCFOPSaidas = novaQuery("Q_ResumoCFOPSaidas", "Q_ResumoCFOPSaidas.sql");
    Q_ResumoCFOPIPI = novaQuery("Q_ResumoCFOPIPI", "Q_ResumoCFOPIPI.sql");
    Q_ResumoCFOPIPISaida = novaQuery("Q_ResumoCFOPIPISaida", "Q_ResumoCFOPIPISaida.sql");
    Q_RelatorioIcmsST = novaQuery("Q_RelatorioIcmsST", "Q_RelatorioIcmsST.sql");
    Q_RelatorioDifal = novaQuery("Q_RelatorioDifal", "Q_RelatorioDifal.sql");
    Q_OutrosDebitos = novaQuery("Q_OutrosDebitos", "Q_AjustesIcms.sql");
    Q_EstornosCredito = novaQuery("Q_EstornosCredito", "Q_AjustesIcms.sql");
    Q_OutrosCreditos = novaQuery("Q_OutrosCreditos", "Q_AjustesIcms.sql");
    Q_EstornosDebito = novaQuery("Q_EstornosDebito", "Q_AjustesIcms.sql");
    Q_OutrosDebitosIPI = novaQuery("Q_OutrosDebitosIPI", "Q_AjustesIpi.sql");
    Q_EstornosCreditoIPI = novaQuery("Q_EstornosCreditoIPI", "Q_AjustesIpi.sql");
    Q_OutrosCreditosIPI = novaQuery("Q_OutrosCreditosIPI", "Q_AjustesIpi.sql");
    Q_EstornosDebitoIPI = novaQuery("Q_EstornosDebitoIPI", "Q_AjustesIpi.sql");
    Q_OutrosDebitosST = novaQuery("Q_OutrosDebitosST", "Q_AjustesST.sql");
    Q_EstornosCreditoST = novaQuery("Q_EstornosCreditoST", "Q_AjustesST.sql");
    Q_OutrosCreditosST = novaQuery("Q_OutrosCreditosST", "Q_AjustesST.sql");
    Q_EstornosDebitoST = novaQuery("Q_EstornosDebitoST", "Q_AjustesST.sql");
    Q_DeducoesST = novaQuery("Q_DeducoesST", "Q_AjustesST.sql");
    Q_OutrosDebitosDifal = novaQuery("Q_OutrosDebitosDifal", "Q_AjustesDifal.sql");
    Q_EstornosCreditoDifal = novaQuery("Q_EstornosCreditoDifal", "Q_AjustesDifal.sql");
    Q_OutrosCreditosDifal = novaQuery("Q_OutrosCreditosDifal", "Q_AjustesDifal.sql");
    Q_EstornosDebitoDifal = novaQuery("Q_EstornosDebitoDifal", "Q_AjustesDifal.sql");
    Q_DeducoesDifal = novaQuery("Q_DeducoesDifal", "Q_AjustesDifal.sql");
    Q_ExtraApuracao = novaQuery("Q_ExtraApuracao", "Q_AjustesExtraIcms.sql");

    // Kind of each list: history type, reversal flag, description upper-cased.
    struct Tipo {
        db::Query* q;
        const char* tipo;
        int estorno;
        int maiusculas;
    };
    const Tipo tipos[] = {
        {Q_OutrosDebitos, "D", 0, 1},       {Q_EstornosCredito, "C", 1, 0},      {Q_OutrosCreditos, "C", 0, 0},
        {Q_EstornosDebito, "D", 1, 0},      {Q_OutrosDebitosIPI, "D", 0, 1},     {Q_EstornosCreditoIPI, "C", 1, 0},
        {Q_OutrosCreditosIPI, "C", 0, 0},   {Q_EstornosDebitoIPI, "D", 1, 0},    {Q_OutrosDebitosST, "D", 0, 1},
        {Q_EstornosCreditoST, "C", 1, 1},   {Q_OutrosCreditosST, "C", 0, 1},     {Q_EstornosDebitoST, "D", 1, 1},
        {Q_DeducoesST, "E", 0, 1},          {Q_OutrosDebitosDifal, "D", 0, 1},   {Q_EstornosCreditoDifal, "C", 1, 1},
        {Q_OutrosCreditosDifal, "C", 0, 1}, {Q_EstornosDebitoDifal, "D", 1, 1},  {Q_DeducoesDifal, "E", 0, 1},
    };
    for (const Tipo& t : tipos) {
        t.q->paramByName(QStringLiteral("TIPO")).setAsString(QString::fromLatin1(t.tipo));
        t.q->paramByName(QStringLiteral("ESTORNO")).setAsInteger(t.estorno);
        t.q->paramByName(QStringLiteral("MAIUSCULAS")).setAsInteger(t.maiusculas);
    }

    auto novoRelatorio = [this](const char* nome, db::Query* ds) {
        m_reports.push_back(std::make_unique<report::Report>());
        report::Report* r = m_reports.back().get();
        r->objectName = QString::fromLatin1(nome);
        r->dataSet = ds;
        r->page.paper = QPageSize::A4;
        // Every page takes its book and sheet from the run's sequence.
        r->numberPage = [this](report::Report&, report::PageNumbering& n) {
            numeracao.numeraPagina(n.absolute);
            n.page = static_cast<int>(numeracao.folha);
            n.book = static_cast<int>(numeracao.livro);
        };
        return r;
    };

    // ICMS and IPI books.
    for (const bool ipi : {false, true}) {
        report::Report* r = novoRelatorio(ipi ? "ppReportIPI" : "ppReportIcms", Q_Relatorio);
        (ipi ? ppReportIPI : ppReportIcms) = r;
        r->reportTitle = ipi ? QStringLiteral("Registro de Apuração do IPI") : QStringLiteral("Registro de Apuração do ICMS");
        r->beforeGenerate = [this](report::Report&) {
            numeracao.folha = 0;
            numeracao.livro = 0;
            ImprimiuResumoEntrada = 0;
            ImprimiuResumoSaida = 0;
            leConfiguracao();
        };
        Montador m(*r, QString::fromLatin1(ipi ? "IPI" : "ICMS"), *this);
        const QString titulo = r->reportTitle;
        auto fixo = [titulo](report::Report&) { return titulo; };
        // The exits summary carries its own heading on its own pages.
        auto emSaidas = std::make_shared<bool>(false);
        report::Band& ph = r->pageHeader();
        ph.height = m.cabecalho(ph, fixo);
        ph.beforePrint = [emSaidas](report::Band&, bool& print) { print = !*emSaidas; };
        m.rodape();

        report::Band& det = r->detail();
        det.height = 0;
        m.resumo(det, ipi ? Q_ResumoCFOPIPI : Q_ResumoCFOP, true, ipi, ImprimiuResumoEntrada, {});
        auto& sai = m.resumo(det, ipi ? Q_ResumoCFOPIPISaida : Q_ResumoCFOPSaidas, false, ipi, ImprimiuResumoSaida,
                             [&m, fixo](report::Band& b, double& y) { y = m.cabecalho(b, fixo, y); });
        sai.header().forceNewPage = true;
        auto antes = sai.header().beforePrint;
        sai.header().beforePrint = [antes, emSaidas](report::Band& b, bool& print) {
            antes(b, print);
            if (print)
                *emSaidas = true;
        };
        sai.footer().afterPrint = [emSaidas](report::Band&) { *emSaidas = false; };

        Campos c = camposDe(ipi ? QStringLiteral("IPI") : QStringLiteral("ICMS"));
        if (!ipi)
            c.extra = QStringLiteral("DEBITOS_EXTRA_APURACAO_ICMS");
        db::Query* const listas[5] = {ipi ? Q_OutrosDebitosIPI : Q_OutrosDebitos,
                                      ipi ? Q_EstornosCreditoIPI : Q_EstornosCredito,
                                      ipi ? Q_OutrosCreditosIPI : Q_OutrosCreditos,
                                      ipi ? Q_EstornosDebitoIPI : Q_EstornosDebito, ipi ? nullptr : Q_ExtraApuracao};
        m.apuracao(det, c, listas, true, false, c.credito);
        m.observacoes(r->summary(), c, listas);
        m_datas.insert(m_datas.end(), m.datas.begin(), m.datas.end());
        m_periodos.insert(m_periodos.end(), m.periodos.begin(), m.periodos.end());
    }

    // ICMS ST and DIFAL books: one section per state row.
    for (const bool difal : {false, true}) {
        db::Query* ds = difal ? Q_RelatorioDifal : Q_RelatorioIcmsST;
        report::Report* r = novoRelatorio(difal ? "ppReportDifal" : "ppReportST", ds);
        (difal ? ppReportDifal : ppReportST) = r;
        r->reportTitle =
            difal ? QStringLiteral("Registro de Apuração do DIFAL") : QStringLiteral("Registro de Apuração do ICMS ST");
        r->beforeGenerate = [this](report::Report&) {
            numeracao.folha = 0;
            numeracao.livro = 0;
            leConfiguracao();
        };
        Montador m(*r, QString::fromLatin1(difal ? "DIFAL" : "ST"), *this);
        report::Group& g = r->addGroup(difal ? QStringLiteral("DIFALppGroup53") : QStringLiteral("ppGroup34"));
        g.fieldName = difal ? QStringLiteral("ID_APURACAO_DIFAL") : QStringLiteral("ID_APURACAO_ICMS_ST");
        report::Band& h = g.header();
        h.forceNewPage = true;
        const QString titulo = r->reportTitle;
        h.height = m.cabecalho(h, [titulo, ds](report::Report&) {
            return titulo + QStringLiteral(" (") + ds->fieldByName(QStringLiteral("UF")).asString() + u')';
        });
        m.rodape();
        report::Band& det = r->detail();
        det.height = 0;
        Campos c = camposDe(QStringLiteral("ICMS"));
        if (difal) {
            c = camposDe(QStringLiteral("DIFAL"));
            c.debito = QStringLiteral("VALOR_DIFAL_DEBITO");
            c.credito = QStringLiteral("VALOR_DIFAL_CREDITO");
        } else {
            c.devolucao = QStringLiteral("VALOR_DEVOLUCAO_ICMS");
        }
        db::Query* const listas[4] = {difal ? Q_OutrosDebitosDifal : Q_OutrosDebitosST,
                                      difal ? Q_EstornosCreditoDifal : Q_EstornosCreditoST,
                                      difal ? Q_OutrosCreditosDifal : Q_OutrosCreditosST,
                                      difal ? Q_EstornosDebitoDifal : Q_EstornosDebitoST};
        m.apuracao(det, c, listas, false, !difal, c.credito);
        // The lists follow the current row of the book.
        const QString chave = g.fieldName;
        for (const auto& sd : det.subDetails()) {
            sd->beforePrint = [ds, chave](report::SubDetail& s) {
                s.dataSet->close();
                s.dataSet->paramByName(QStringLiteral("ID")).setValue(ds->fieldByName(chave).value());
                s.dataSet->open();
            };
        }
        db::Query* const comDeducoes[5] = {listas[0], listas[1], listas[2], listas[3],
                                           difal ? Q_DeducoesDifal : Q_DeducoesST};
        m.observacoesPorLinha(r->summary(), c, comDeducoes, chave, titulo);
        m_datas.insert(m_datas.end(), m.datas.begin(), m.datas.end());
        m_periodos.insert(m_periodos.end(), m.periodos.begin(), m.periodos.end());
    }
}

TF_Apuracao_icms_ipi::~TF_Apuracao_icms_ipi()
{
    if (F_Apuracao_icms_ipi == this)
        F_Apuracao_icms_ipi = nullptr;
}

db::Query* TF_Apuracao_icms_ipi::novaQuery(const char* nome, const char* arquivo)
{
    m_queries.push_back(std::make_unique<db::Query>(
        database(), sqlText(QStringLiteral("apportionment/Apuracao_icms_ipi/") + QString::fromLatin1(arquivo))));
    db::Query* q = m_queries.back().get();
    q->objectName = QString::fromLatin1(nome);
    return q;
}

void TF_Apuracao_icms_ipi::B_VisualizaClick() { Imprimir_Relatorio(B_Visualiza); }
void TF_Apuracao_icms_ipi::B_ImprimeClick() { Imprimir_Relatorio(B_Imprime); }

void TF_Apuracao_icms_ipi::FormShow() { NumLivro->setFocus(Qt::OtherFocusReason); }

void TF_Apuracao_icms_ipi::leConfiguracao()
{
    numeracao.numero_pagina_livro_entrada = ValorConfiguracao(QStringLiteral("numero_pagina_livro_entrada")).toDouble();
    numeracao.pagina_inicial_livro_entrada = ValorConfiguracao(QStringLiteral("pagina_inicial_livro_entrada")).toDouble();
}

void TF_Apuracao_icms_ipi::CarregaParamentros()
{
    for (db::Query* q : {Q_OutrosDebitos, Q_EstornosCredito, Q_OutrosCreditos, Q_EstornosDebito, Q_OutrosDebitosIPI,
                         Q_EstornosCreditoIPI, Q_OutrosCreditosIPI, Q_EstornosDebitoIPI}) {
        q->close();
        q->paramByName(QStringLiteral("ID")).setValue(Q_Relatorio->fieldByName(QStringLiteral("ID_APURACAO_ICMS")).value());
        q->open();
    }
    Q_ExtraApuracao->close();
    Q_ExtraApuracao->paramByName(QStringLiteral("ID_APURACAO"))
        .setValue(Q_Relatorio->fieldByName(QStringLiteral("ID_APURACAO_ICMS")).value());
    Q_ExtraApuracao->open();
}

void TF_Apuracao_icms_ipi::recusa(QWidget* campo, const QString& mensagem)
{
    dialogs::information(mensagem, this);
    if (campo)
        campo->setFocus(Qt::OtherFocusReason);
    db::abort();
}

void TF_Apuracao_icms_ipi::dtedtImpressaoExit()
{
    const QString texto = dtedtImpressao->text();
    if (QString(texto).remove(u'/').trimmed().isEmpty())
        return;
    if (!QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid()) {
        m_dataRecusada = texto;
        recusa(dtedtImpressao, QStringLiteral("Data inválida."));
    }
    m_dataRecusada.clear();
}

void TF_Apuracao_icms_ipi::abreResumos(db::Query* entradas, db::Query* saidas)
{
    for (db::Query* q : {entradas, saidas}) {
        q->close();
        q->paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(FDataInicial);
        q->paramByName(QStringLiteral("DATA_FINAL")).setAsDate(FDataFinal);
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(FCodigoEmpresa);
        q->open();
    }
}

void TF_Apuracao_icms_ipi::Imprimir_Relatorio(QObject* Sender)
{
    // 1. What the run needs.
    if (NumLivro->text().trimmed().isEmpty())
        recusa(NumLivro, QStringLiteral("Número do Livro deve ser informado."));
    if (NumLivro->Value() <= 0)
        recusa(NumLivro, QStringLiteral("Número do Livro deve ser maior que 0 (zero)."));
    if (NumFolha->text().trimmed().isEmpty())
        recusa(NumFolha, QStringLiteral("Número da Folha deve ser informada."));
    if (NumFolha->Value() <= 1)
        recusa(NumFolha, QStringLiteral("Número da Folha deve ser maior que 1 (um)."));
    if (QString(dtedtImpressao->text()).remove(u'/').trimmed().isEmpty())
        recusa(dtedtImpressao, QStringLiteral("Data da Impressão deve ser informada."));
    // Leaving the field has already refused this text; a text never left is checked here.
    if (!QDate::fromString(dtedtImpressao->text(), QStringLiteral("dd/MM/yyyy")).isValid()) {
        if (dtedtImpressao->text() == m_dataRecusada) {
            dtedtImpressao->setFocus(Qt::OtherFocusReason);
            db::abort();
        }
        dtedtImpressaoExit();
    }
    if (!chkICMS->isChecked() && !chkIPI->isChecked() && !chkST->isChecked() && !chkDifal->isChecked()) {
        dialogs::show(dialogs::Kind::Information, QStringLiteral("Informe um relatório para imprimir."), dialogs::Ok,
                      QStringLiteral(".:: Advertência ::."), this);
        chkICMS->setFocus(Qt::OtherFocusReason);
        db::abort();
    }

    // 2. The book figures (and with them the adjustment lines).
    Q_Relatorio->close();
    Q_Relatorio->paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(FDataInicial);
    Q_Relatorio->paramByName(QStringLiteral("DATA_FINAL")).setAsDate(FDataFinal);
    Q_Relatorio->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(FCodigoEmpresa);
    Q_Relatorio->paramByName(QStringLiteral("ID_APURACAO")).setAsFloat(FCodigoApuracao);
    Q_Relatorio->open();

    // 3. Print date, period, the ST and DIFAL rows.
    const QString data = dtedtImpressao->text();
    for (report::Label* l : m_datas)
        l->caption = data;
    const QString periodo = FDataInicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                            FDataFinal.toString(QStringLiteral("dd/MM/yyyy"));
    for (report::Label* l : m_periodos)
        l->caption = periodo;
    for (db::Query* q : {Q_RelatorioIcmsST, Q_RelatorioDifal}) {
        q->close();
        q->paramByName(QStringLiteral("p_id_apuracao_icms")).setAsFloat(FCodigoApuracao);
        q->open();
    }

    // 4. The sequence starts from what was typed.
    numeracao.folha_inicio_rel = NumFolha->Value();
    numeracao.livro_rel = NumLivro->Value();

    // 5. The ticked books, each continuing the sheets of the one before.
    const bool visualizar = Sender == B_Visualiza;
    const struct {
        QCheckBox* chk;
        report::Report* r;
    } livros[] = {{chkICMS, ppReportIcms}, {chkIPI, ppReportIPI}, {chkST, ppReportST}, {chkDifal, ppReportDifal}};
    for (const auto& l : livros) {
        if (!l.chk->isChecked())
            continue;
        if (l.r == ppReportIcms)
            abreResumos(Q_ResumoCFOP, Q_ResumoCFOPSaidas);
        else if (l.r == ppReportIPI)
            abreResumos(Q_ResumoCFOPIPI, Q_ResumoCFOPIPISaida);
        saidaLivroApuracao(*l.r, *this, visualizar);
        if (l.r->generated()) {
            numeracao.folha_inicio_rel = numeracao.folha + 1;
            numeracao.livro_rel = numeracao.livro;
        }
    }
}

void AbreLivrosApuracao(QWidget* owner, const QDate& inicio, const QDate& fim, double empresa, double apuracao)
{
    std::unique_ptr<TF_Apuracao_icms_ipi> janela(new TF_Apuracao_icms_ipi(owner));
    F_Apuracao_icms_ipi = janela.get();
    janela->setDataInicial(inicio);
    janela->setDataFinal(fim);
    janela->setCodigoEmpresa(empresa);
    janela->setCodigoApuracao(apuracao);
    janela->exec();
}

} // namespace fiscal
