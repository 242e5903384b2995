/*
 * Collects the answers for one company's DIME declaration and writes the declaration as a text
 * file of fixed records. Typed quadros live in in-memory lists built by novaLista(), and the other
 * records come from catalogue queries built by novaConsulta(), whose parameters abreConsulta()
 * fills from the period and the radio groups. B_VisualizaClick() checks the typed data, then
 * writes the records in ascending type order under one database snapshot. The writers share
 * m_linhas, which the closing records 98 and 99 report, and the sum of quadro 46 is taken before
 * the writing starts because record 30 needs it. A failure on the way discards the file.
 */
#include "declarations/dime/ExportacaoDIME.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/RunDoPeriodo.h"
#include "grid/DbGrid.h"
#include "text/LineWriter.h"
#include "textfile/TaxFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <stdexcept>

namespace fiscal {

TF_ExportacaoDIME* F_ExportacaoDIME = nullptr;

namespace {

// Number and label of one item of an annual quadro. The label is kept as the bytes of the source
// literal and read back with QString::fromUtf8().
struct Item {
    int id;
    const char* ds;
};

// The labels of the annual quadros 80 to 84; the user may type any item number.
const std::vector<std::vector<Item>>& itensAnuais()
{
    // The outer index is the quadro minus 80, so entry 0 belongs to quadro 80 and entry 4 to
    // quadro 84. The tabs of PageControl3 and listaAnual() use the same order, and
    // PageControl3Change() indexes this table with the tab number. Built once, on first use.
    static const std::vector<std::vector<Item>> itens = {
        {{10, "Resumo no inicio de exercicio"}, {20, "Estoque no fim do exercicio "}, {30, "Receita de vendas o serviços "}},
        {{110, "(=) Circulante"}, {111, "(+) Disponibilidades"}, {113, "(+) Contas a Receber do Circulante"},
         {121, "(+) Estoque de Mercadorias e Matéria-Prima"}, {123, "(+) Outros Estoques"},
         {128, "(+) Outras Contas do Ativo Circulante"}, {130, "(=) Realizável a longo prazo"},
         {131, "(+) Contas a Receber do Realizável"}, {148, "(+) Outras Contas do Realizável"}, {150, "(=) Permanente"},
         {151, "(+) Investimentos"}, {155, "(+) Imobilizado (Líquido)"}, {157, "(+) Diferido"},
         {199, "(=) Total Geral do Ativo"}},
        {{210, "(=) Circulante"}, {211, "(+) Fornecedores"}, {213, "(+) Empréstimos e Financiamentos"},
         {215, "(+) Outras Contas do Passivo Circulante"}, {230, "(=) Exigível a Longo Prazo"},
         {240, "(=) Resultados de Exercícios Futuros"}, {269, "(=) Passivo a Descoberto"}, {270, "(=) Patrimônio Líquido"},
         {271, "(+) Capital Social"}, {278, "(+) Outras Contas do Patrimônio Líquido"},
         {279, "(-) Outras Contas do Patrimônio Líquido (de valor negativo)"}, {299, "(=) Total Geral do Passivo"}},
        {{310, "(+) Receita Bruta Vendas/Serviços"}, {311, "(-) Deduções da Receita Bruta"},
         {320, "(=) Receita Líquida Vendas/Serviços"},
         {323, "(-) Custo da Mercadoria ou Produtos Vendida(os) ou dos Serviços Prestados"}, {330, "(=) Lucro Bruto"},
         {331, "(=) Prejuízo Bruto"}, {333, "(+) Outras Receitas Operacionais"}, {335, "(-) Despesas Operacionais"},
         {340, "(=) Lucro Operacional"}, {341, "(=) Prejuízo Operacional"}, {343, "(+) Receitas não Operacionais"},
         {345, "(-) Despesas não Operacionais"}, {350, "(=) Resultado antes do I.R. e da Contribuição Social"},
         {351, "(=) Resultado Negativo antes do I.R. e da Contribuição Social"},
         {353, "(-) Provisão para o I.R. e para a Contribuição Social"},
         {360, "(=) Resultado após o I.R. e a Contribuição Social"},
         {361, "(=) Resultado Negativo após o I.R. e a Contribuição Social"}, {363, "(-) Participações e Contribuições"},
         {398, "(=) Prejuízo do Exercício"}, {399, "(=) Lucro do Exercício"}},
        {{411, "(+) Pró-Labore"}, {412, "(+) Comissões, Salários, Ordenados"}, {431, "(+) Combustíveis e Lubrificantes"},
         {421, "(+) Encargos Sociais"}, {422, "(+) Tributos Federais"}, {423, "(+) Tributos Estaduais"},
         {424, "(+) Tributos Municipais"}, {432, "(+) Água e Telefone"}, {433, "(+) Energia Elétrica"},
         {441, "(+) Aluguéis"}, {451, "(+) Serviços Profissionais"}, {442, "(+) Seguros"},
         {443, "(+) Fretes e Carretos"}, {461, "(+) Despesas Financeiras"}, {498, "(+) Outras Despesas"},
         {499, "(=) Total"}},
    };
    return itens;
}

// A double as an exact count of 1/10^scale units, rounded half away from zero on its shortest
// decimal text (so 0.285 typed is 0.285, not the binary value just below it).
qint64 escala(double valor, int scale)
{
    // Works on the text with nine decimals instead of multiplying the double, which could land
    // just under a half. For 1234.565 at scale 2 the text is 1234.565000000: the digits 1234 and
    // 56 join to 123456, the next digit is 5, and the result is 123457.
    const QString texto = QString::number(valor, 'f', 9);
    const bool negativo = texto.startsWith(u'-');
    // The sign is taken off before rounding and put back at the end, so halves move away from zero
    // on both sides: -2.5 at scale 0 becomes -3, as 2.5 becomes 3.
    const QString abs = negativo ? texto.mid(1) : texto;
    const qsizetype ponto = abs.indexOf(u'.');
    const QString inteira = abs.left(ponto);
    QString frac = abs.mid(ponto + 1);
    const QString mantidos = frac.left(scale);
    // The first dropped digit alone decides the rounding. The size test keeps the index inside the
    // text, which has nine decimals; the callers here use scales 0, 2 and 4.
    const bool sobe = frac.size() > scale && frac.at(scale) >= u'5';
    qint64 n = (inteira + mantidos).toLongLong() + (sobe ? 1 : 0);
    return negativo ? -n : n;
}

// Pads with zeros on the left. The width is a minimum for the digits, not a limit: 12345 at width
// 3 stays 12345, and the minus sign comes on top of it, so -5 at width 3 gives -005.
QString numeroComDigitos(qint64 n, int minDigits)
{
    // With no minimum width, zero is written as an empty text and not as 0. With a width it is
    // written out: zero at width 4 gives 0000.
    if (n == 0 && minDigits == 0)
        return {};
    const QString digitos = QString::number(std::llabs(n)).rightJustified(minDigits, u'0');
    return n < 0 ? QStringLiteral("-") + digitos : digitos;
}

// Writes a count of ten-thousandths as a decimal text with a point, whatever the locale. Padding
// to five digits guarantees one digit before the point: 5 becomes 00005 and then 0.0005, and 12345
// becomes 1.2345.
QString valorEscala4(qint64 n)
{
    const QString abs = QString::number(std::llabs(n)).rightJustified(5, u'0');
    return (n < 0 ? QStringLiteral("-") : QString()) + abs.left(abs.size() - 4) + u'.' + abs.right(4);
}

// A radio group whose button ids are the answers.
QButtonGroup* grupo(QWidget* pai, QGridLayout* grade, int linha, int coluna, const QString& titulo,
                    const QString& nome, const std::vector<std::pair<QString, int>>& opcoes, int padrao)
{
    // The box is the parent of the buttons and of the button group, so it owns them, and a caller
    // can reach it through any button's parentWidget(). The constructor relies on that to disable
    // a whole group.
    auto* box = new QGroupBox(titulo, pai);
    box->setObjectName(nome);
    auto* lay = new QVBoxLayout(box);
    auto* g = new QButtonGroup(box);
    g->setObjectName(nome + QStringLiteral("Grupo"));
    for (const auto& [texto, valor] : opcoes) {
        auto* b = new QRadioButton(texto, box);
        // The id is the answer as the declaration codes it, so checkedId() can go straight into a
        // query parameter. The ids need not be consecutive: the regime group uses 2, 3, 7 and 9.
        g->addButton(b, valor);
        lay->addWidget(b);
        // The default must be one of the option values. Otherwise no button would be checked and
        // checkedId() would return -1.
        if (valor == padrao)
            b->setChecked(true);
    }
    grade->addWidget(box, linha, coluna);
    return g;
}

// One grid column of a list page: the field of the list it shows, its caption and its display
// format, which stays empty for columns shown as they are.
struct ColunaLista {
    const char* campo;
    QString titulo;
    QString formato;
};

// A list page: its grid and the three data-set buttons (insert, post, delete).
QWidget* paginaLista(QWidget* pai, db::Query* lista, const QString& nome, const std::vector<ColunaLista>& colunas)
{
    // The page works on a list owned by the form through m_queries; the grid and the buttons hold
    // a plain pointer to it. The name is the prefix of the object names of buttons, grid and
    // columns, so it has to differ from page to page.
    auto* pagina = new QWidget(pai);
    auto* lay = new QVBoxLayout(pagina);
    auto* botoes = new QHBoxLayout;
    auto* inserir = new QPushButton(QStringLiteral("Inserir"), pagina);
    auto* gravar = new QPushButton(QStringLiteral("Gravar"), pagina);
    auto* excluir = new QPushButton(QStringLiteral("Excluir"), pagina);
    inserir->setObjectName(nome + QStringLiteral("Inserir"));
    gravar->setObjectName(nome + QStringLiteral("Gravar"));
    excluir->setObjectName(nome + QStringLiteral("Excluir"));
    botoes->addWidget(inserir);
    botoes->addWidget(gravar);
    botoes->addWidget(excluir);
    botoes->addStretch();
    lay->addLayout(botoes);
    auto* g = new grid::DbGrid(grid::GridStyle::Plain, nome + QStringLiteral("Grid"), pagina);
    std::vector<grid::Column> cols;
    for (const ColunaLista& c : colunas) {
        grid::Column col;
        col.fieldName = QString::fromLatin1(c.campo);
        col.objectName = nome + col.fieldName;
        col.caption = c.titulo;
        col.displayFormat = c.formato;
        col.width = 120;
        cols.push_back(col);
    }
    g->setColumns(std::move(cols));
    g->setDataSet(lista);
    lay->addWidget(g);
    // Inserting needs an open list. The annual lists are closed while their check box is clear,
    // and the button then does nothing.
    QObject::connect(inserir, &QPushButton::clicked, pagina, [lista] {
        if (lista->active())
            lista->insert();
    });
    // In browse state there is no pending row to post, so the click is ignored.
    QObject::connect(gravar, &QPushButton::clicked, pagina, [lista] {
        if (lista->active() && lista->state() != db::DataSetState::Browse)
            lista->post();
    });
    // An empty or closed list has no current row to delete.
    QObject::connect(excluir, &QPushButton::clicked, pagina, [lista] {
        if (lista->active() && !lista->isEmpty())
            lista->deleteRecord();
    });
    return pagina;
}

} // namespace

// Whole number, rounded half away from zero and padded: 12.5 at width 3 gives 013.
QString dimeNumero(double valor, int minDigits) { return numeroComDigitos(escala(valor, 0), minDigits); }

// An amount in cents without a decimal separator, padded to 17 digits: 1234.56 is counted as
// 123456 and written as 00000000000123456.
QString dimeValor(double valor) { return numeroComDigitos(escala(valor, 2), 17); }

// Blank cells of the typed lists and null amounts count as 0 in the records and in the sums.
double TF_ExportacaoDIME::ValorCampoOuZero(const db::Field& field) { return field.isNull() ? 0.0 : field.asFloat(); }

// Year and month come from the initial date; the final date is accepted but not used. The body
// builds in a fixed order: first the queries, because the list pages bind their grids to them,
// then the widgets, then the signal connections, and last the initial state.
TF_ExportacaoDIME::TF_ExportacaoDIME(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                                     const QDate& /*dataFinal*/, const QString& caminhoArquivo)
    : TF_Print_Form5(owner), v_CodigoEmpresa(codigoEmpresa), v_idApuracaoIcms(idApuracao),
      v_Ano(dataInicial.year()), v_Mes(dataInicial.month()), v_caminhoArquivo(caminhoArquivo.trimmed())
{
    setObjectName(QStringLiteral("F_ExportacaoDIME"));
    setWindowTitle(QStringLiteral("Declaração de Informações do ICMS e Movimento Econômico"));
    // The preview button inherited from the print form becomes the one that generates the file,
    // and its click arrives in B_VisualizaClick(). The print button has no use here and is hidden.
    B_Visualiza->setText(QStringLiteral("&Gerar Arquivo"));
    escondeBotoes({B_Imprime});

    // The typed lists: empty selections that only name their columns.
    Q_Tipo33 = novaLista(QStringLiteral("Q_Tipo33"),
                         QStringLiteral("select '33'::text tipo_registro, '12'::text quadro, null::numeric origem, "
                                        "null::numeric codigo_receita, null::varchar(10) data, null::numeric valor, "
                                        "null::numeric classe, null::numeric acordo where false"));
    // Set before the first opening at the end of the constructor, so the date mask is applied
    // whenever this list opens.
    Q_Tipo33->afterOpen = [this](db::Query&) { Q_Tipo33AfterOpen(); };
    Q_Tipo46 = novaLista(QStringLiteral("Q_Tipo46"),
                         QStringLiteral("select '46'::text tipo, '46'::text quadro, null::numeric sequencial, "
                                        "null::numeric ident_cod_reg, null::numeric valor, null::numeric origem "
                                        "where false"));
    Q_Tipo47 = novaLista(QStringLiteral("Q_Tipo47"),
                         QStringLiteral("select '47'::text tipo, '47'::text quadro, null::numeric cod_municipio, "
                                        "null::numeric valor_compra where false"));
    // Pointers to the five members let one loop create them. The lists have the same columns and
    // differ in their number, which replaces both %1 marks of the text: quadro 82 gets 82 as type
    // and as quadro.
    db::Query** anuais[] = {&Q_Tipo80, &Q_Tipo81, &Q_Tipo82, &Q_Tipo83, &Q_Tipo84};
    for (int i = 0; i < 5; ++i) {
        const QString q = QString::number(80 + i);
        *anuais[i] = novaLista(QStringLiteral("Q_Tipo") + q,
                               QStringLiteral("select '%1'::text tipo, '%1'::text quadro, null::numeric item, "
                                              "null::numeric conteudo where false")
                                   .arg(q));
        db::Query* lista = *anuais[i];
        lista->addCalculatedField(QStringLiteral("DESCRICAO"), db::FieldType::String);
        // Runs for each row whose calculated fields are needed and searches the item number among
        // the labels of quadro m_quadroFrente, not of the list's own quadro. An item number
        // without a label gets an empty description, so unknown numbers can still be typed. The
        // test for a negative index covers the time before a tab has been chosen.
        lista->onCalcFields = [this](db::Query& l) {
            db::Field& item = l.fieldByName(QStringLiteral("ITEM"));
            QString ds;
            // Only the quadro in front has its item list in Query1.
            if (!item.isNull() && m_quadroFrente >= 0)
                for (const Item& it : itensAnuais().at(m_quadroFrente))
                    if (it.id == item.asInteger())
                        ds = QString::fromUtf8(it.ds);
            l.fieldByName(QStringLiteral("DESCRICAO")).setValue(ds);
        };
    }
    // Holds number and label of the items of the annual quadro in front; PageControl3Change()
    // refills it at each change of tab.
    Query1 = novaLista(QStringLiteral("Query1"), QStringLiteral("select null::numeric id, null::text ds where false"));

    // The name given here is also the name of the SQL text in the catalogue, so renaming one
    // requires renaming the other.
    Q_Tipo20 = novaConsulta("Q_Tipo20");
    Q_Tipo21 = novaConsulta("Q_Tipo21");
    Q_Tipo22 = novaConsulta("Q_Tipo22");
    Q_Tipo23 = novaConsulta("Q_Tipo23");
    Q_Tipo24 = novaConsulta("Q_Tipo24");
    Q_Tipo25 = novaConsulta("Q_Tipo25");
    Q_Tipo26 = novaConsulta("Q_Tipo26");
    Q_Tipo30 = novaConsulta("Q_Tipo30");
    Q_Tipo32 = novaConsulta("Q_Tipo32");
    Q_Tipo49 = novaConsulta("Q_Tipo49");
    Q_Tipo50 = novaConsulta("Q_Tipo50");
    Q_Tipo51 = novaConsulta("Q_Tipo51");

    QWidget* c = clientArea();
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(new QLabel(QStringLiteral("Tipo"), c));
    CheckBox1 = new QCheckBox(QStringLiteral("Declaração ICMS"), c);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Checked, then disabled and hidden, so the user cannot leave the monthly records out.
    // B_VisualizaClick() still tests it.
    CheckBox1->setChecked(true);
    CheckBox1->setEnabled(false);
    CheckBox1->setVisible(false);
    CheckBox2 = new QCheckBox(QStringLiteral("Declaração Complementar Anual  "), c);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    tipo->addWidget(CheckBox1);
    tipo->addWidget(CheckBox2);
    tipo->addStretch();
    clientLayout()->addLayout(tipo);

    auto* cabecalho = new QWidget(c);
    auto* grade = new QGridLayout(cabecalho);
    rgTipoDeclaracao = grupo(cabecalho, grade, 0, 0, QStringLiteral("Tipo de Declaração"), QStringLiteral("rgTipoDeclaracao"),
                             {{QStringLiteral("1 - Normal"), 1}, {QStringLiteral("2 - Encerramento de Atividades"), 2},
                              {QStringLiteral("3 - Saída do Regime de Estimativa Fiscal"), 3}},
                             1);
    // Disables the whole box, reached through its first button, so the answer stays at the default
    // 1. The regime group below is fixed at 2 in the same way.
    rgTipoDeclaracao->buttons().first()->parentWidget()->setEnabled(false);
    rgRegimeApuracao = grupo(cabecalho, grade, 0, 1, QStringLiteral("Regime de Apuração"), QStringLiteral("rgRegimeApuracao"),
                             {{QStringLiteral("2 - Normal"), 2}, {QStringLiteral("3 - Estimativa Fiscal"), 3},
                              {QStringLiteral("7 - Bares, Restaurantes e Similares"), 7},
                              {QStringLiteral("9 - Produtor Primário (Se o Declarante tiver inscrição no CPP)"), 9}},
                             2);
    rgRegimeApuracao->buttons().first()->parentWidget()->setEnabled(false);
    rgPorteEmpresa = grupo(cabecalho, grade, 0, 2, QStringLiteral("Porte Empresa"), QStringLiteral("rgPorteEmpresa"),
                           {{QStringLiteral("1 - MicroEmpresa"), 1}, {QStringLiteral("2 - Empresa de Pequeno Porte"), 2},
                            {QStringLiteral("3 - Normal"), 3}, {QStringLiteral("9 - Produtor Primário"), 9}},
                           3);
    rgApuracaoConsolidada =
        grupo(cabecalho, grade, 0, 3, QStringLiteral("Apuração Consolidada"), QStringLiteral("rgApuracaoConsolidada"),
              {{QStringLiteral("1 - Não é Apuração Consolidada"), 1}, {QStringLiteral("2- É Estabelecimento Consolidador"), 2},
               {QStringLiteral("3 - Estabelecimento Consolidado"), 3}},
              1);
    rgEscritaContabil =
        grupo(cabecalho, grade, 1, 0, QStringLiteral("Escrita Contábil"), QStringLiteral("rgEscritaContabil"),
              {{QStringLiteral("1 - Sim é Estabelecimento Principal"), 1}, {QStringLiteral("2- Não"), 2},
               {QStringLiteral("3 -Sim, dados informados no Estabelecimento Principal"), 3}},
              1);
    rgMovimento = grupo(cabecalho, grade, 1, 1, QStringLiteral("Movimento"), QStringLiteral("rgMovimento"),
                        {{QStringLiteral("1- Sem Movimento e Sem Saldos"), 1}, {QStringLiteral("2- Sem Movimento e Com Saldos"), 2},
                         {QStringLiteral("3- Com Movimento"), 3}},
                        3);
    rgCreditosIncentivosFiscais = grupo(cabecalho, grade, 1, 2, QStringLiteral("Tem Créditos por Incentivos Fiscais"),
                                        QStringLiteral("rgCreditosIncentivosFiscais"),
                                        {{QStringLiteral("1 - Sim"), 1}, {QStringLiteral("2- Não"), 2},
                                         {QStringLiteral("3 -Informação Desnecessária"), 3}},
                                        3);
    rgCreditosPresumidos = grupo(cabecalho, grade, 1, 3, QStringLiteral("Tem Créditos Presumidos"),
                                 QStringLiteral("rgCreditosPresumidos"),
                                 {{QStringLiteral("Sim"), 1}, {QStringLiteral("Não"), 2}}, 2);
    // This answer does more than fill a parameter: with 2 (no) the run leaves out record 32.
    rgSubstitutoTributario = grupo(cabecalho, grade, 2, 0, QStringLiteral("Substituto Tributário"),
                                   QStringLiteral("rgSubstitutoTributario"),
                                   {{QStringLiteral("1 - Sim"), 1}, {QStringLiteral("2- Não"), 2},
                                    {QStringLiteral("3 -Substituto Solidário"), 3}},
                                   1);
    rgTransferenciaCredito =
        grupo(cabecalho, grade, 2, 1, QStringLiteral("Transferência Créditos no Período"),
              QStringLiteral("rgTransferenciaCredito"),
              {{QStringLiteral("1 - Não Transferiu nem Recebeu Créditos"), 1}, {QStringLiteral("2- Transferiu Créditos"), 2},
               {QStringLiteral("3 -Recebeu Créditos"), 3}, {QStringLiteral("4 -Transferiu e Recebeu Créditos "), 4}},
              1);
    auto* qt = new QGroupBox(QStringLiteral("Quantidade de Trabalhadores"), cabecalho);
    auto* qtLay = new QVBoxLayout(qt);
    edtQuantidadeTrabalhadores = new QSpinBox(qt);
    edtQuantidadeTrabalhadores->setObjectName(QStringLiteral("edtQuantidadeTrabalhadores"));
    edtQuantidadeTrabalhadores->setRange(0, 99999); // the file holds 5 digits
    edtQuantidadeTrabalhadores->setValue(1);
    qtLay->addWidget(edtQuantidadeTrabalhadores);
    grade->addWidget(qt, 2, 2);

    PageControl1 = new QTabWidget(c);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* t1 = new QVBoxLayout(TabSheet1);
    t1->addWidget(cabecalho);
    PageControl2 = new QTabWidget(TabSheet1);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    // Affects the display in the grids alone. The file takes its amounts through dimeValor(),
    // which writes no separators.
    const QString valor = QStringLiteral("###,###0.00");
    // The field names have to match the column names in the select that created the list.
    PageControl2->addTab(paginaLista(PageControl2, Q_Tipo33, QStringLiteral("Tipo33"),
                                     {{"ORIGEM", QStringLiteral("Origem"), {}},
                                      {"CODIGO_RECEITA", QStringLiteral("Receita"), {}},
                                      {"DATA", QStringLiteral("Vencimento"), {}},
                                      {"VALOR", QStringLiteral("Valor"), valor},
                                      {"CLASSE", QStringLiteral("Classe"), {}},
                                      {"ACORDO", QStringLiteral("Nº Acordo"), {}}}),
                         QStringLiteral("Quadro 12"));
    // The column SEQUENCIAL is not offered because gravaTipo46() numbers the lines itself, in list
    // order.
    PageControl2->addTab(paginaLista(PageControl2, Q_Tipo46, QStringLiteral("Tipo46"),
                                     {{"IDENT_COD_REG", QStringLiteral("Identificação Regime Especial"), {}},
                                      {"VALOR", QStringLiteral("Valor"), valor},
                                      {"ORIGEM", QStringLiteral("Origem"), {}}}),
                         QStringLiteral("Quadro 46"));
    PageControl2->addTab(paginaLista(PageControl2, Q_Tipo47, QStringLiteral("Tipo47"),
                                     {{"COD_MUNICIPIO", QStringLiteral("Código Municipio"), {}},
                                      {"VALOR_COMPRA", QStringLiteral("Valor Compra"), valor}}),
                         QStringLiteral("Quadro 47"));
    t1->addWidget(PageControl2);
    PageControl1->addTab(TabSheet1, QStringLiteral("Declaração de ICMS"));

    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* t2 = new QVBoxLayout(TabSheet2);
    PageControl3 = new QTabWidget(TabSheet2);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    // Tab i shows listaAnual(i), which is quadro 80 + i. PageControl3Change() depends on this
    // match when it takes the tab index as the index of the list and of its labels.
    for (int i = 0; i < 5; ++i)
        PageControl3->addTab(paginaLista(PageControl3, listaAnual(i), QStringLiteral("Tipo%1").arg(80 + i),
                                         {{"ITEM", QStringLiteral("Item"), QStringLiteral("0##")},
                                          {"DESCRICAO", QString(), {}},
                                          {"CONTEUDO", QStringLiteral("Contéudo"), valor}}),
                             QStringLiteral("Quadro %1").arg(80 + i));
    t2->addWidget(PageControl3);
    PageControl1->addTab(TabSheet2, QStringLiteral("Declaração Complementar Anual"));
    clientLayout()->addWidget(PageControl1);

    ProgressBar1 = new QProgressBar(c);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    clientLayout()->addWidget(ProgressBar1);

    // Connected after the widgets are filled, so checking CheckBox1 and adding the first tab above
    // do not run the handlers on a half-built form.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(PageControl3, &QTabWidget::currentChanged, this, [this] { PageControl3Change(); });

    // What the form's creation does: the annual page hidden, the lists open and empty.
    PageControl1->setTabVisible(1, false);
    // Closing first makes this a fresh opening, which runs the afterOpen handler and so sets the
    // date mask.
    Q_Tipo33->close();
    Q_Tipo33->open();
    // Quadros 46 and 47 accept rows from the start. The five annual lists stay closed until
    // CheckBox2 is checked.
    Q_Tipo46->open();
    Q_Tipo47->open();
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    PageControl3->setCurrentIndex(0);
    // Called by hand because tab 0 is already current, so setCurrentIndex(0) emits no signal.
    // Without it the labels of quadro 80 would not be loaded until the user changed tabs.
    PageControl3Change();
}

// Defined here, where db::Query is a complete type, as the deletion of the owned queries in
// m_queries requires.
TF_ExportacaoDIME::~TF_ExportacaoDIME() = default;

db::Query* TF_ExportacaoDIME::novaLista(const QString& nome, const QString& sql)
{
    // m_queries owns the query and the caller gets a plain pointer. The pointer stays valid when
    // the vector grows, because the growth moves the owning pointers and not the queries.
    m_queries.push_back(std::make_unique<db::Query>(database(), sql));
    db::Query* q = m_queries.back().get();
    q->objectName = nome;
    // Posting only keeps the row in the list: nothing is ever applied.
    q->cachedUpdates = true;
    return q;
}

db::Query* TF_ExportacaoDIME::novaConsulta(const char* nome)
{
    const QString n = QString::fromLatin1(nome);
    QString texto = sqlText(QStringLiteral("declarations/dime/%1.sql").arg(n));
    // A query that totals the lines of other records reads them as they are written: {{Q_x}}
    // stands for the text of query Q_x.
    static const QRegularExpression outra(QStringLiteral("\\{\\{(Q_\\w+)\\}\\}"));
    // The search starts again from the beginning after each replacement, so an inserted text may
    // itself contain references. These must not form a circle: a text that leads back to itself
    // would keep the loop running. The replaced length includes the braces, while captured(1) is
    // the bare query name.
    for (QRegularExpressionMatch m = outra.match(texto); m.hasMatch(); m = outra.match(texto))
        texto.replace(m.capturedStart(), m.capturedLength(),
                      sqlText(QStringLiteral("declarations/dime/%1.sql").arg(m.captured(1))));
    m_queries.push_back(std::make_unique<db::Query>(database(), texto));
    m_queries.back()->objectName = n;
    return m_queries.back().get();
}

// The index runs from 0 to 4 for quadros 80 to 84 and is not checked. The callers pass a loop
// counter or the current tab.
db::Query* TF_ExportacaoDIME::listaAnual(int indice) const
{
    db::Query* const listas[] = {Q_Tipo80, Q_Tipo81, Q_Tipo82, Q_Tipo83, Q_Tipo84};
    return listas[indice];
}

// The due date is typed digit by digit into dd/mm/yyyy, the separators kept in the text.
void TF_ExportacaoDIME::Q_Tipo33AfterOpen()
{
    // The separators kept in the text matter later: the validation and gravaTipo33() parse the
    // value as dd/MM/yyyy, so digits alone would be refused.
    Q_Tipo33->fieldByName(QStringLiteral("DATA")).editMask = QStringLiteral("!99/99/0000;1;_");
}

void TF_ExportacaoDIME::CheckBox1Click() { PageControl1->setTabVisible(0, CheckBox1->isChecked()); }

void TF_ExportacaoDIME::CheckBox2Click()
{
    PageControl1->setTabVisible(1, CheckBox2->isChecked());
    if (!CheckBox2->isChecked()) {
        // Clearing the box discards what was typed in the annual quadros.
        for (int i = 0; i < 5; ++i)
            listaAnual(i)->close();
        return;
    }
    // The select behind each list returns no rows, so closing and opening gives five empty lists,
    // ready for the insert button. Checking the box therefore starts from scratch.
    for (int i = 0; i < 5; ++i) {
        listaAnual(i)->close();
        listaAnual(i)->open();
    }
    // Checking the box leaves the monthly page in front; the annual page becomes available without
    // being shown at once.
    PageControl1->setCurrentIndex(0);
    if (QWidget* w = PageControl1->currentWidget())
        w->setFocus();
}

void TF_ExportacaoDIME::PageControl3Change()
{
    // currentIndex() is -1 when there is no current tab, and that would be no valid index for the
    // tables.
    const int pagina = std::max(0, PageControl3->currentIndex());
    // Has to be set before the list is touched below, because the calculation of DESCRICAO reads
    // it to choose the labels.
    m_quadroFrente = pagina;
    // Reopening drops the items of the previous quadro, since the select returns no rows; the loop
    // then adds those of the new one.
    Query1->close();
    Query1->open();
    for (const Item& it : itensAnuais().at(pagina)) {
        Query1->append();
        Query1->fieldByName(QStringLiteral("ID")).setAsInteger(it.id);
        Query1->fieldByName(QStringLiteral("DS")).setAsString(QString::fromUtf8(it.ds));
        Query1->post();
    }
    // With the box clear the annual lists are closed and have no descriptions to refresh.
    if (!CheckBox2->isChecked())
        return;
    db::Query* lista = listaAnual(pagina);
    if (!lista->active())
        return;
    // Refreshes the looked-up descriptions of the quadro in front.
    if (lista->state() != db::DataSetState::Edit && lista->state() != db::DataSetState::Insert)
        lista->edit();
    if (!lista->isEmpty())
        lista->post();
}

void TF_ExportacaoDIME::abreConsulta(db::Query& q, const QString& dcip)
{
    // Fills the parameters by name, so one routine serves the different record queries and each
    // text may use just those it needs. The period, the radio answers and the run's timestamp come
    // from the form, and dcip comes from the caller. A name that has no branch here is left
    // without a value, so a new parameter in a SQL text needs a branch too. The parameter
    // apuracao_centralizada has no control and is fixed at 1.
    q.close();
    for (db::Param& p : q.params()) {
        // Lowercased so that the spelling of the parameter in the SQL text does not matter.
        const QString nome = p.name().toLower();
        if (nome == QLatin1String("codigo_empresa"))
            p.setAsInteger(v_CodigoEmpresa);
        else if (nome == QLatin1String("id_apuracao_icms"))
            p.setAsInteger(v_idApuracaoIcms);
        else if (nome == QLatin1String("ano"))
            p.setAsInteger(v_Ano);
        else if (nome == QLatin1String("mes"))
            p.setAsInteger(v_Mes);
        else if (nome == QLatin1String("dcip"))
            p.setAsString(dcip);
        else if (nome == QLatin1String("data_hora_geracao"))
            p.setAsString(m_geracao.toString(QStringLiteral("yyyyMMddHHmmss")));
        else if (nome == QLatin1String("tipo_declaracao"))
            p.setAsInteger(rgTipoDeclaracao->checkedId());
        else if (nome == QLatin1String("regime_apuracao"))
            p.setAsInteger(rgRegimeApuracao->checkedId());
        else if (nome == QLatin1String("porte_empresa"))
            p.setAsInteger(rgPorteEmpresa->checkedId());
        else if (nome == QLatin1String("apuracao_consolidada"))
            p.setAsInteger(rgApuracaoConsolidada->checkedId());
        else if (nome == QLatin1String("apuracao_centralizada"))
            p.setAsInteger(1);
        else if (nome == QLatin1String("escrita_contabil"))
            p.setAsInteger(rgEscritaContabil->checkedId());
        else if (nome == QLatin1String("movimento"))
            p.setAsInteger(rgMovimento->checkedId());
        else if (nome == QLatin1String("creditos_incentivos_fiscais"))
            p.setAsInteger(rgCreditosIncentivosFiscais->checkedId());
        else if (nome == QLatin1String("creditos_presumidos"))
            p.setAsInteger(rgCreditosPresumidos->checkedId());
        else if (nome == QLatin1String("substituto_tributario"))
            p.setAsInteger(rgSubstitutoTributario->checkedId());
        else if (nome == QLatin1String("transferencia_credito"))
            p.setAsInteger(rgTransferenciaCredito->checkedId());
        else if (nome == QLatin1String("quantidade_trabalhadores"))
            p.setAsInteger(edtQuantidadeTrabalhadores->value());
    }
    q.open();
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
    // indicator instead of progress.
    ProgressBar1->setMaximum(std::max(1, q.recordCount()));
    ProgressBar1->setValue(0);
}

void TF_ExportacaoDIME::gravaLinha(textfile::TaxFile& f, const QString& linha)
{
    // Lines written through here are counted in m_linhas. A line that bypasses this method must be
    // counted by its writer, or the totals in records 98 and 99 will be wrong.
    f.writeLine(linha);
    ++m_linhas;
}

void TF_ExportacaoDIME::gravaLinhas(db::Query& q, textfile::TaxFile& f)
{
    // For queries whose row is a complete record: all columns go to the file as one line. The line
    // does not pass through gravaLinha(), which is why the counter is raised in the loop.
    abreConsulta(q);
    for (q.first(); !q.eof(); q.next()) {
        GravaLinhaArquivo(q, q.fieldCount(), QString(), f, 0);
        ++m_linhas;
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    }
    q.close();
}

// Item records: every column from primeiroCampo on is an item code and its amount; the line is
// written only for an amount above zero.
void TF_ExportacaoDIME::gravaItens(db::Query& q, const QString& tipo, const QString& quadro, int primeiroCampo,
                                   textfile::TaxFile& f)
{
    // The caller opens the query through abreConsulta(), and this method closes it. One row can
    // give many lines, while the progress bar moves once per row, matching the maximum taken from
    // the row count.
    for (q.first(); !q.eof(); q.next()) {
        for (int i = primeiroCampo; i < q.fieldCount(); ++i) {
            const QString item = q.field(i).asString();
            bool ok = false;
            // An item column is a text of 3 characters of code and 17 of amount in cents. In
            // 01000000000000012345 the code is 010 and the amount 12345, that is 123.45; for
            // record 24 the line becomes 2403 followed by this text.
            const qint64 valor = item.mid(3, 17).toLongLong(&ok);
            // A column that is empty or holds something else stops the whole run. Skipping it
            // would leave an item out of the declaration without notice.
            if (!ok)
                throw std::runtime_error("invalid item amount: " + item.toStdString());
            if (valor > 0)
                gravaLinha(f, tipo + quadro + item);
        }
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    }
    q.close();
}

void TF_ExportacaoDIME::gravaTipo33(textfile::TaxFile& f)
{
    // The list is read but not closed, so the typed rows are still there for another run.
    db::Query& q = *Q_Tipo33;
    for (q.first(); !q.eof(); q.next()) {
        const QDate vencimento =
            QDate::fromString(q.fieldByName(QStringLiteral("DATA")).asString(), QStringLiteral("dd/MM/yyyy"));
        // B_VisualizaClick() has already checked these dates; here the check guards the record
        // itself, since an invalid date would format as an empty text and shift the fields after
        // it.
        if (!vencimento.isValid())
            throw std::runtime_error("invalid due date");
        // After 3312 come the origin without padding, the revenue in 4 digits, the date in 8, the
        // amount in 17, the class in 5 and the agreement in 15. With a one-digit origin the line
        // has 54 characters. An origin of 0 or blank writes nothing in its place.
        gravaLinha(f, QStringLiteral("3312") + dimeNumero(ValorCampoOuZero(q.fieldByName(QStringLiteral("ORIGEM"))), 0) +
                          dimeNumero(ValorCampoOuZero(q.fieldByName(QStringLiteral("CODIGO_RECEITA"))), 4) +
                          vencimento.toString(QStringLiteral("ddMMyyyy")) +
                          dimeValor(ValorCampoOuZero(q.fieldByName(QStringLiteral("VALOR")))) +
                          dimeNumero(ValorCampoOuZero(q.fieldByName(QStringLiteral("CLASSE"))), 5) +
                          dimeNumero(ValorCampoOuZero(q.fieldByName(QStringLiteral("ACORDO"))), 15));
    }
}

void TF_ExportacaoDIME::gravaTipo46(textfile::TaxFile& f)
{
    db::Query& q = *Q_Tipo46;
    // Started again from zero because B_VisualizaClick() has already summed the same rows for
    // record 30; adding to that would double the total.
    m_somaTipo46 = 0;
    int n = 0;
    for (q.first(); !q.eof(); q.next()) {
        const double valor = ValorCampoOuZero(q.fieldByName(QStringLiteral("VALOR")));
        // Summed as whole ten-thousandths, so no binary error builds up: 10.1 and 10.2 count as
        // 101000 and 102000, giving 203000, and dimeValor() receives 20.3. The total is rounded to
        // cents once, at the end.
        m_somaTipo46 += escala(valor, 4);
        gravaLinha(f, QStringLiteral("4646") + dimeNumero(++n, 3) +
                          dimeNumero(ValorCampoOuZero(q.fieldByName(QStringLiteral("IDENT_COD_REG"))), 15) +
                          dimeValor(valor) + dimeNumero(ValorCampoOuZero(q.fieldByName(QStringLiteral("ORIGEM"))), 2));
    }
    // The total line has the layout of the others: 990 in place of the sequence, fifteen zeros as
    // identification, and 00 as origin. It is left out when the list is empty or its sum is not
    // above zero.
    if (m_somaTipo46 > 0)
        gravaLinha(f, QStringLiteral("4646990000000000000000") + dimeValor(m_somaTipo46 / 10000.0) + QStringLiteral("00"));
}

void TF_ExportacaoDIME::gravaTipo47(textfile::TaxFile& f)
{
    // Same scheme as quadro 46 without a sequence number: one line per row with the municipality
    // in 5 digits and the amount in 17.
    db::Query& q = *Q_Tipo47;
    m_somaTipo47 = 0;
    for (q.first(); !q.eof(); q.next()) {
        const double valor = ValorCampoOuZero(q.fieldByName(QStringLiteral("VALOR_COMPRA")));
        m_somaTipo47 += escala(valor, 4);
        gravaLinha(f, QStringLiteral("4747") +
                          dimeNumero(ValorCampoOuZero(q.fieldByName(QStringLiteral("COD_MUNICIPIO"))), 5) +
                          dimeValor(valor));
    }
    // Municipality code 99999 marks the total line, which again is written only for a sum above
    // zero.
    if (m_somaTipo47 > 0)
        gravaLinha(f, QStringLiteral("474799999") + dimeValor(m_somaTipo47 / 10000.0));
}

void TF_ExportacaoDIME::gravaAnuais(textfile::TaxFile& f)
{
    for (int i = 0; i < 5; ++i) {
        db::Query& q = *listaAnual(i);
        const QString tipo = QString::number(80 + i);
        // A closed list has no rows to walk, so its quadro is passed over.
        if (!q.active())
            continue;
        // Type and quadro are the same number, so it is written twice: item 10 of quadro 80 with
        // 500.00 gives 8080, then 010, then 50000 padded to 17 digits. Rows go out in list order,
        // and those with a zero amount are written too.
        for (q.first(); !q.eof(); q.next())
            gravaLinha(f, tipo + tipo + dimeNumero(ValorCampoOuZero(q.fieldByName(QStringLiteral("ITEM"))), 3) +
                              dimeValor(ValorCampoOuZero(q.fieldByName(QStringLiteral("CONTEUDO")))));
    }
}

void TF_ExportacaoDIME::B_VisualizaClick()
{
    TF_Print_Form5::B_VisualizaClick();
    // Emptied before the company is added, so a second click starts again with this company alone.
    LimpaClausulaIn(1);
    InsereClausulaIn(1, QVariant(v_CodigoEmpresa));
    // The window can generate more than once, and the count has to start again for each file.
    m_linhas = 0;
    // Fixed once per run, so each query that takes the timestamp gets the same one. The time set
    // in v_DataHoraGeracao is preferred when it is valid. abreConsulta() passes it as text: 3 May
    // 2024, 14:07:09 becomes 20240503140709.
    m_geracao = v_DataHoraGeracao.isValid() ? v_DataHoraGeracao : QDateTime::currentDateTime();

    // True when at least one annual list is open and has a row; a single filled quadro is enough.
    bool algumaAnual = false;
    for (int i = 0; i < 5; ++i)
        algumaAnual = algumaAnual || (listaAnual(i)->active() && !listaAnual(i)->isEmpty());
    // This check and those below come before the file is opened, so returning here leaves an
    // existing file as it was.
    if (CheckBox2->isChecked() && !algumaAnual) {
        dialogs::information(QStringLiteral("Por favor Preencher a Declaração Complementar Anual"), this);
        return;
    }
    if (!CheckBox2->isChecked() && algumaAnual) {
        dialogs::information(QStringLiteral("Por favor selecionar a Declaração Complementar Anual e Excluir os Lançamentos ") +
                                 u'\n' + QStringLiteral("Realizados Caso Não Queira Entregar a Declaração Anual."),
                             this);
        return;
    }
    // Every due date is checked in advance so that the user gets a message naming the quadro. The
    // same error found during the writing would end in the general failure message. An empty date
    // is invalid as well.
    for (Q_Tipo33->first(); !Q_Tipo33->eof(); Q_Tipo33->next()) {
        if (!QDate::fromString(Q_Tipo33->fieldByName(QStringLiteral("DATA")).asString(), QStringLiteral("dd/MM/yyyy"))
                 .isValid()) {
            dialogs::error(QStringLiteral("Por favor verifique a data de vencimento informada nos registros do quadro 12!"),
                           this);
            return;
        }
    }

    // Declared outside the try block so that the catch block can still reach it to discard the
    // output.
    textfile::TaxFile arquivo;
    try {
        // Every record of the file reads one picture of the database.
        efd::FotografiaDaExecucao fotografia(database());
        arquivo.open(v_caminhoArquivo);
        // Record 30 is written before record 46 but depends on its total, so the sum is taken here
        // in advance and gravaTipo46() later repeats it.
        m_somaTipo46 = 0;
        for (Q_Tipo46->first(); !Q_Tipo46->eof(); Q_Tipo46->next())
            m_somaTipo46 += escala(ValorCampoOuZero(Q_Tipo46->fieldByName(QStringLiteral("VALOR"))), 4);
        // The total goes to the query as text with four decimals: 1500.5 is counted as 15005000
        // and passed as 1500.5000.
        const QString dcip = valorEscala4(m_somaTipo46);

        if (CheckBox1->isChecked()) {
            gravaLinhas(*Q_Tipo20, arquivo);
            gravaLinhas(*Q_Tipo21, arquivo);
            gravaLinhas(*Q_Tipo22, arquivo);
            gravaLinhas(*Q_Tipo23, arquivo);
            // Item records are opened here and not by gravaItens(), because one of them needs the
            // extra dcip argument. Record 24 starts at column 1: its first column is not an item.
            abreConsulta(*Q_Tipo24);
            gravaItens(*Q_Tipo24, QStringLiteral("24"), QStringLiteral("03"), 1, arquivo);
            abreConsulta(*Q_Tipo25);
            gravaItens(*Q_Tipo25, QStringLiteral("25"), QStringLiteral("04"), 0, arquivo);
            abreConsulta(*Q_Tipo26);
            gravaItens(*Q_Tipo26, QStringLiteral("26"), QStringLiteral("05"), 0, arquivo);
            abreConsulta(*Q_Tipo30, dcip);
            gravaItens(*Q_Tipo30, QStringLiteral("30"), QStringLiteral("09"), 0, arquivo);
            // Answers 1 and 3 both bring record 32 into the file; 2 leaves it out.
            if (rgSubstitutoTributario->checkedId() != 2) {
                abreConsulta(*Q_Tipo32);
                gravaItens(*Q_Tipo32, QStringLiteral("32"), QStringLiteral("11"), 0, arquivo);
            }
            gravaTipo33(arquivo);
            gravaTipo46(arquivo);
            gravaTipo47(arquivo);
            gravaLinhas(*Q_Tipo49, arquivo);
        }
        // Records 50 and 51 and the closing lines do not depend on CheckBox1, so they stand
        // outside its block.
        gravaLinhas(*Q_Tipo50, arquivo);
        abreConsulta(*Q_Tipo51);
        gravaItens(*Q_Tipo51, QStringLiteral("51"), QStringLiteral("51"), 0, arquivo);
        if (CheckBox2->isChecked())
            gravaAnuais(arquivo);
        // The text is built before gravaLinha() raises the counter, so record 98 reports the lines
        // above it without itself: after 40 lines it holds 00040.
        gravaLinha(arquivo, QStringLiteral("98  ") + QString::number(m_linhas).rightJustified(5, u'0'));
        // Record 99 counts record 98 and itself. In the same example m_linhas is now 41, so it
        // holds 00042. It is written directly to the file, and the counter is raised afterwards.
        arquivo.writeLine(QStringLiteral("99  ") + QString::number(m_linhas + 1).rightJustified(5, u'0') +
                          QStringLiteral("00001"));
        ++m_linhas;
        // Committed before the file replaces the previous one: a commit that fails keeps it.
        fotografia.encerra();
        // Still inside the try block, so an error while closing is handled like any other failure
        // of the run.
        arquivo.close();
    } catch (...) {
        // A failed run leaves no file that could be taken for a declaration.
        arquivo.discard();
        dialogs::information(QStringLiteral("Erro no  Processo !"), this);
        return;
    }
    dialogs::information(QStringLiteral("Processamento Concluído!"), this);
    ProgressBar1->setValue(0);
}

} // namespace fiscal
