#include "forms/ProcessarContabilizacaoInconsistencia.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "db/Query.h"
#include "grid/DbGrid.h"
#include "report/Report.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fiscal {

TF_ProcessarContabilizacaoInconsistencia::EscolheImpressora TF_ProcessarContabilizacaoInconsistencia::escolheImpressora =
    [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));

    // Before the exit button, as the toolbar reads.
    B_Imprime = new QToolButton(toolbar);
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    B_Imprime->setText(QStringLiteral("&Imprime"));
    B_Imprime->setToolTip(QStringLiteral("Imprimir o relatório"));
    B_Imprime->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolbar->insertWidget(toolbar->actions().value(0), B_Imprime);
    connect(B_Imprime, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_ImprimeClick(); }); });

    Q_Inconsistencia = std::make_unique<db::Query>(database(), sqlText(QStringLiteral("module/forms/Q_Inconsistencia.sql")));
    Q_Inconsistencia->objectName = QStringLiteral("Q_Inconsistencia");

    cxGrid1 = new grid::DbGrid(grid::GridStyle::TableView, QStringLiteral("cxGrid1"), clientArea());
    cxGrid1->setReadOnly(true);
    auto coluna = [](const char* nome, const char* campo, const QString& titulo, int largura) {
        grid::Column c;
        c.objectName = QString::fromLatin1(nome);
        c.fieldName = QString::fromLatin1(campo);
        c.caption = titulo;
        c.width = largura;
        c.headerAlignment = Qt::AlignHCenter;
        return c;
    };
    std::vector<grid::Column> colunas{
        coluna("cxGrid1DBTableView1CODIGO_EMPRESA", "CODIGO_EMPRESA", QStringLiteral("Empresa"), 80),
        coluna("cxGrid1DBTableView1DATA", "DATA", QStringLiteral("Data"), 80),
        coluna("cxGrid1DBTableView1CHAVE", "CHAVE", QStringLiteral("Chave"), 150),
        coluna("cxGrid1DBTableView1ESPECIE", "ESPECIE", QStringLiteral("Espécie"), 60),
        coluna("cxGrid1DBTableView1DOCUMENTO", "DOCUMENTO", QStringLiteral("Documento"), 80),
        coluna("cxGrid1DBTableView1DESCRICAO", "DESCRICAO", QStringLiteral("Descrição"), 420),
    };
    colunas[0].footer = grid::Summary::Count;
    colunas[0].footerFormat = QStringLiteral("Total:,0");
    colunas[1].displayFormat = QStringLiteral("dd/mm/yyyy");
    cxGrid1->setColumns(std::move(colunas));
    cxGrid1->setDataSet(Q_Inconsistencia.get());
    clientLayout()->addWidget(cxGrid1);

    montaRelatorio();
    resize(900, 460);
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    cxGrid1->setDataSet(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::montaRelatorio()
{
    Relatorio = std::make_unique<report::Report>();
    report::Report& r = *Relatorio;
    r.objectName = QStringLiteral("Relatorio");
    r.reportTitle = QStringLiteral("Relação Inconsistências Contabilização");
    r.page.paper = QPageSize::A4;
    r.page.orientation = QPageLayout::Portrait;
    r.dataSet = Q_Inconsistencia.get();
    const double largura = r.page.contentWidth();

    QFont negrito = report::defaultFont();
    negrito.setPointSizeF(8);
    negrito.setBold(true);
    QFont normal = report::defaultFont();
    normal.setPointSizeF(8);

    report::Band& titulo = r.title();
    titulo.name = QStringLiteral("ppTitleBand1");
    titulo.height = 64;
    auto& nome = titulo.addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Relação Inconsistências Contabilização"), 0, 4,
                                 largura, 24);
    nome.font.setPointSizeF(14);
    nome.font.setBold(true);
    nome.alignment = Qt::AlignHCenter;
    auto& empresa = titulo.addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Empresa:"), 0, 38, 56);
    empresa.font = negrito;
    pplbEmpresa = &titulo.addLabel(QStringLiteral("pplbEmpresa"), QString(), 58, 38, 400);
    pplbEmpresa->font = normal;
    auto& periodo = titulo.addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Período:"), 480, 38, 52);
    periodo.font = negrito;
    pplbPeriodo = &titulo.addLabel(QStringLiteral("pplbPeriodo"), QString(), 534, 38, largura - 534);
    pplbPeriodo->font = normal;

    // Columns as the headings read: Empresa, Espécie, Documento, Descrição, Data, Chave.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double esquerda, largura;
    };
    const double chave = 590;
    const Coluna colunas[] = {{"Empresa", "CODIGO_EMPRESA", 0, 52},  {"Espécie", "ESPECIE", 54, 50},
                              {"Documento", "DOCUMENTO", 106, 70},   {"Descrição", "DESCRICAO_ERRO", 178, 338},
                              {"Data", "DATA", 518, 68},              {"Chave", "CHAVE", chave, largura - chave}};
    report::Band& cabecalho = r.columnHeader();
    cabecalho.name = QStringLiteral("ppHeaderBand1");
    cabecalho.height = 20;
    cabecalho.frame.bottom = true;
    report::Band& detalhe = r.detail();
    detalhe.name = QStringLiteral("ppDetailBand1");
    detalhe.height = 16;
    int n = 0;
    for (const Coluna& c : colunas) {
        ++n;
        auto& t = cabecalho.addLabel(QStringLiteral("ppLabelColuna%1").arg(n), QString::fromUtf8(c.titulo), c.esquerda, 2,
                                     c.largura);
        t.font = negrito;
        auto& d = detalhe.addField(QStringLiteral("ppDBText%1").arg(n), QString::fromLatin1(c.campo), c.esquerda, 1,
                                   c.largura, 14);
        d.font = normal;
        if (qstrcmp(c.campo, "DATA") == 0)
            d.displayFormat = QStringLiteral("dd/mm/yyyy");
        if (qstrcmp(c.campo, "DESCRICAO_ERRO") == 0 || qstrcmp(c.campo, "CHAVE") == 0) {
            d.wordWrap = true; // the full text, over as many lines as it takes
            d.stretch = true;
        }
    }

    report::Band& rodape = r.pageFooter();
    rodape.name = QStringLiteral("ppFooterBand1");
    rodape.height = 22;
    rodape.frame.top = true;
    auto& sistema = rodape.addLabel(QStringLiteral("ppLabel4"), QStringLiteral("Tresk - Sistemas Corporativos - RB"), 0, 4);
    sistema.font = normal;
    sistema.autoSize = true;
    auto& emissao = rodape.addLabel(QStringLiteral("ppLabel5"), QStringLiteral("Emissão:"), 440, 4, 48);
    emissao.font = negrito;
    auto& data = rodape.add<report::SysData>(QStringLiteral("ppSystemVariable1"));
    data.kind = report::SysData::Kind::Date;
    data.displayFormat = QStringLiteral("dd/mm/yyyy");
    data.setGeometry(490, 4, 80, 17);
    data.font = normal;
    auto& pagina = rodape.addLabel(QStringLiteral("ppLabel6"), QStringLiteral("Pag.:"), 630, 4, 34);
    pagina.font = negrito;
    auto& numero = rodape.add<report::SysData>(QStringLiteral("ppSystemVariable2"));
    numero.kind = report::SysData::Kind::PageNumber;
    numero.setGeometry(666, 4, largura - 666, 17);
    numero.font = normal;

    r.beforeGenerate = [this](report::Report&) { RelatorioBeforePrint(); };
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    const QVariant empresa = EmpresaAtual();
    sEmpresaContabil = NomeEmpresa(empresa.isNull() ? 0.0 : empresa.toDouble());
    const QString hoje = DataServidor().date().toString(ShortDateFormat);
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() {}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    pplbEmpresa->caption = sEmpresaContabil;
    pplbPeriodo->caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!escolheImpressora || !escolheImpressora(printer, this))
        return;
    Relatorio->generate();
    Relatorio->print(printer);
}

} // namespace fiscal
