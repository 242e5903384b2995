#include "declarations/sintegra/ExportacaoSintegra.h"

#include "CnpjComLetras.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/RunDoPeriodo.h"
#include "text/LineWriter.h"
#include "text/TextUtils.h"
#include "textfile/TaxFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <map>
#include <utility>

namespace fiscal {

TF_ExportacaoSintegra* F_ExportacaoSintegra = nullptr;

const QString TF_ExportacaoSintegra::kInconsistencia54 = QStringLiteral("Inconsistência Registro54.txt");
const QString TF_ExportacaoSintegra::kInconsistencia71 = QStringLiteral("Inconsistência Registro71.txt");

namespace {

constexpr int kBloco = 2000;

bool ehCampo(const QString& nome) { return nome.startsWith(QLatin1String("campo"), Qt::CaseInsensitive); }

// The written fields of a record query: its leading CAMPOnn columns, or every column of the
// queries that name their fields (the GRF records).
int camposEscritos(db::Query& q)
{
    if (q.fieldCount() == 0 || !ehCampo(q.field(0).fieldName()))
        return q.fieldCount();
    int n = 0;
    while (n < q.fieldCount() && ehCampo(q.field(n).fieldName()))
        ++n;
    return n;
}

} // namespace

TF_ExportacaoSintegra::TF_ExportacaoSintegra(QWidget* owner) : TF_Print_Form5(owner)
{
    setObjectName(QStringLiteral("F_ExportacaoSintegra"));
    setWindowTitle(QStringLiteral("Sintegra"));
    B_Visualiza->setText(QStringLiteral("&Gerar Arquivo"));
    B_Visualiza->setToolTip(QStringLiteral("Gera o arquivo"));
    B_Imprime->setText(QString());
    B_Imprime->setToolTip(QStringLiteral("Gera o arquivo"));
    escondeBotoes({B_Imprime});

    b_Inconsistencia = new QToolButton(toolbar);
    b_Inconsistencia->setObjectName(QStringLiteral("b_Inconsistencia"));
    b_Inconsistencia->setText(QStringLiteral("&Inconsistência"));
    b_Inconsistencia->setAutoRaise(true);
    QFont negrito = b_Inconsistencia->font();
    negrito.setBold(true);
    b_Inconsistencia->setFont(negrito);
    b_Inconsistencia->setStyleSheet(QStringLiteral("color: navy;"));
    toolbar->addWidget(b_Inconsistencia);

    QWidget* area = clientArea();
    auto* grade = new QGridLayout;
    clientLayout()->addLayout(grade);

    auto* labelUf = new QLabel(QStringLiteral("UF"), area);
    Edit1 = new QLineEdit(area);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(2);
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = Edit1->cursorPosition();
        Edit1->setText(t.toUpper());
        Edit1->setCursorPosition(pos);
    });
    grade->addWidget(labelUf, 0, 0);
    grade->addWidget(Edit1, 0, 1);

    CheckBox1 = new QCheckBox(QStringLiteral("Tipo 54, 75"), area);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Tipo 74"), area);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(QStringLiteral("Tipo 88 GRF"), area);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    grade->addWidget(CheckBox1, 1, 0, 1, 2);
    grade->addWidget(CheckBox2, 2, 0, 1, 2);
    grade->addWidget(CheckBox3, 3, 0, 1, 2);

    Label7 = new QLabel(QStringLiteral("Data Base"), area);
    Label7->setObjectName(QStringLiteral("Label7"));
    Edit_Data_Base = new QLineEdit(area);
    Edit_Data_Base->setObjectName(QStringLiteral("Edit_Data_Base"));
    Edit_Data_Base->setInputMask(QStringLiteral("99/99/9999;_"));
    grade->addWidget(Label7, 2, 2);
    grade->addWidget(Edit_Data_Base, 2, 3);
    Label7->setVisible(false);
    Edit_Data_Base->setVisible(false);

    rdgCodigoOperacaoBox = new QGroupBox(QStringLiteral("Código Operação"), area);
    rdgCodigoOperacaoBox->setObjectName(QStringLiteral("rdgCodigoOperacao"));
    rdgCodigoOperacao = new QButtonGroup(rdgCodigoOperacaoBox);
    {
        auto* lay = new QVBoxLayout(rdgCodigoOperacaoBox);
        const QStringList itens = {
            QStringLiteral("1 - Interestaduais - Somente Operações Sujeitas ao Regime de Substituição Tributária."),
            QStringLiteral("2 - Interestaduais - Operações com ou sem Substituição Tributária."),
            QStringLiteral("3 - Totalidade das Operações do Informante")};
        for (int i = 0; i < itens.size(); ++i) {
            auto* b = new QRadioButton(itens[i], rdgCodigoOperacaoBox);
            rdgCodigoOperacao->addButton(b, i);
            lay->addWidget(b);
        }
        rdgCodigoOperacao->button(2)->setChecked(true);
    }
    grade->addWidget(rdgCodigoOperacaoBox, 4, 0, 1, 4);

    auto* labelFinalidade = new QLabel(QStringLiteral("Finalidade"), area);
    ComboBox1 = new QComboBox(area);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("1 - Normal"), QStringLiteral("2 - Retificação")});
    grade->addWidget(labelFinalidade, 5, 0);
    grade->addWidget(ComboBox1, 5, 1, 1, 3);

    tpArquivoBox = new QGroupBox(QStringLiteral("Gerar Arquivos"), area);
    tpArquivoBox->setObjectName(QStringLiteral("tpArquivo"));
    tpArquivo = new QButtonGroup(tpArquivoBox);
    {
        auto* lay = new QHBoxLayout(tpArquivoBox);
        const QStringList itens = {QStringLiteral("Entrada"), QStringLiteral("Saída"), QStringLiteral("Ambos")};
        for (int i = 0; i < itens.size(); ++i) {
            auto* b = new QRadioButton(itens[i], tpArquivoBox);
            tpArquivo->addButton(b, i);
            lay->addWidget(b);
        }
        tpArquivo->button(2)->setChecked(true);
    }
    grade->addWidget(tpArquivoBox, 6, 0, 1, 4);

    abreArquivo = [](const QString& arquivo) { QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)); };

    connect(CheckBox2, &QCheckBox::toggled, this, [this] { guarded(this, [this] { CheckBox2Click(); }); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { guarded(this, [this] { CheckBox3Click(); }); });
    connect(b_Inconsistencia, &QToolButton::clicked, this, [this] { guarded(this, [this] { b_InconsistenciaClick(); }); });

    Q_Registro10 = novaConsulta("Q_Registro10");
    Q_Registro11 = novaConsulta("Q_Registro11");
    Q_Registro50 = novaConsulta("Q_Registro50");
    Q_Registro51 = novaConsulta("Q_Registro51");
    Q_Registro53 = novaConsulta("Q_Registro53");
    Q_Registro54 = novaConsulta("Q_Registro54");
    Q_Registro61 = novaConsulta("Q_Registro61");
    Q_Registro70 = novaConsulta("Q_Registro70");
    Q_Registro71 = novaConsulta("Q_Registro71");
    Q_Registro74 = novaConsulta("Q_Registro74");
    Q_Registro75 = novaConsulta("Q_Registro75");
    Q_Registro76 = novaConsulta("Q_Registro76");
    Q_Registro77 = novaConsulta("Q_Registro77");
    Q_Registro85 = novaConsulta("Q_Registro85");
    Q_Registro86 = novaConsulta("Q_Registro86");
    Q_Registro90 = novaConsulta("Q_Registro90");
    Q_Registro90->fetchRows = 0; // its two lines, the last one told by the count
    Q_Registro8801 = novaConsulta("Q_Registro8801");
    Q_Registro8802 = novaConsulta("Q_Registro8802");
    Q_Registro88ST = novaConsulta("Q_Registro88ST");
    Q_SME = novaConsulta("Q_SME");
    Q_SMS = novaConsulta("Q_SMS");
    Q_Registro88EC = novaConsulta("Q_Registro88EC");
    Q_Registro88SF = novaConsulta("Q_Registro88SF");
    Q_Registro88C_GRF = novaConsulta("Q_Registro88C_GRF");
    Q_Registro88D_GRF = novaConsulta("Q_Registro88D_GRF");
    Q_Registro88E_GRF = novaConsulta("Q_Registro88E_GRF");
    Q_Registro88T_GRF = novaConsulta("Q_Registro88T_GRF");
    Q_Registro88M_GRF = novaConsulta("Q_Registro88M_GRF");

    // FormCreate: the GRF option exists only where an entry category is marked for it.
    db::Query grf(database(), sqlText(QStringLiteral("declarations/sintegra/Q_CategoriaGRF.sql")));
    grf.open();
    if (grf.isEmpty()) {
        CheckBox3->setChecked(false);
        CheckBox3->setVisible(false);
    }
}

TF_ExportacaoSintegra::~TF_ExportacaoSintegra() = default;

db::Query* TF_ExportacaoSintegra::novaConsulta(const char* nome)
{
    const QString n = QString::fromLatin1(nome);
    m_queries.push_back(
        std::make_unique<db::Query>(database(), sqlText(QStringLiteral("declarations/sintegra/%1.sql").arg(n))));
    m_queries.back()->objectName = n;
    // Each record's rows come in blocks as they are written: the client never holds the month.
    // The run reads them in its own transaction, each block computed as it is fetched.
    m_queries.back()->fetchRows = kBloco;
    m_queries.back()->holdCursor = false;
    return m_queries.back().get();
}

void TF_ExportacaoSintegra::FormShow()
{
    TF_Print_Form5::FormShow();
    ComboBox1->setCurrentIndex(0);
    b_Inconsistencia->setVisible(false);
    for (QAction* a : toolbar->actions())
        if (toolbar->widgetForAction(a) == b_Inconsistencia)
            a->setVisible(false);
    CheckBox2->setChecked(false);
    CheckBox2Click();
}

void TF_ExportacaoSintegra::CheckBox2Click()
{
    Label7->setVisible(CheckBox2->isChecked());
    Edit_Data_Base->setVisible(CheckBox2->isChecked());
}

void TF_ExportacaoSintegra::CheckBox3Click()
{
    const bool grf = CheckBox3->isChecked();
    if (grf) {
        CheckBox2->setChecked(false);
        CheckBox1->setChecked(true);
    }
    CheckBox2->setEnabled(!grf);
    CheckBox1->setEnabled(!grf);
    tpArquivo->button(0)->setChecked(true);
    tpArquivoBox->setEnabled(!grf);
}

QString TF_ExportacaoSintegra::caminhoLateral(const QString& nome) const
{
    return QFileInfo(v_arquivo).absolutePath() + QDir::separator() + nome;
}

void TF_ExportacaoSintegra::b_InconsistenciaClick()
{
    DiretorioSalvo = QFileInfo(v_arquivo).absolutePath();
    const std::pair<QString, QString> arquivos[] = {
        {kInconsistencia54, QStringLiteral("Arquivo de Inconsistência do Registro54 não encontrado!")},
        {kInconsistencia71, QStringLiteral("Arquivo de Inconsistência do Registro71 não encontrado!")}};
    for (const auto& [nome, mensagem] : arquivos) {
        const QString caminho = DiretorioSalvo + QDir::separator() + nome;
        if (QFileInfo::exists(caminho))
            abreArquivo(caminho);
        else
            dialogs::information(mensagem, this);
    }
}

void TF_ExportacaoSintegra::abre(db::Query& q, bool grfDireto)
{
    q.close();
    const bool grf = CheckBox3->isChecked();
    QDate dataBase = QDate::fromString(Edit_Data_Base->text(), QStringLiteral("dd/MM/yyyy"));
    for (db::Param& p : q.params()) {
        const QString nome = p.name().toLower();
        if (nome == QLatin1String("codigo_empresa"))
            p.setAsInteger(v_empresa);
        else if (nome == QLatin1String("data_inicial"))
            p.setAsDate(v_data_inicial);
        else if (nome == QLatin1String("data_final"))
            p.setAsDate(v_data_final);
        else if (nome == QLatin1String("uf"))
            p.setAsString(Edit1->text().trimmed());
        else if (nome == QLatin1String("saida"))
            p.setAsString(m_saida);
        else if (nome == QLatin1String("entrada"))
            p.setAsString(m_entrada);
        else if (nome == QLatin1String("registro_88_grf"))
            p.setAsInteger(grf == grfDireto ? 1 : 0);
        else if (nome == QLatin1String("data_base")) {
            // An empty date is bound as no date: the inventory then has no rows.
            if (dataBase.isValid())
                p.setAsDate(dataBase);
            else
                p.clear();
        } else if (nome == QLatin1String("ident_natureza"))
            p.setAsInteger(rdgCodigoOperacao->checkedId() + 1);
        else if (nome == QLatin1String("finalidade"))
            p.setAsInteger(ComboBox1->currentIndex() == 0 ? 1 : 2);
    }
    q.open();
}

void TF_ExportacaoSintegra::gravaLinhas(db::Query& q, textfile::TaxFile& f, int* contador)
{
    const int campos = camposEscritos(q);
    for (q.first(); !q.eof(); q.next()) {
        GravaLinhaArquivo(q, campos, QString(), f, 0);
        if (contador)
            ++*contador;
    }
}

int TF_ExportacaoSintegra::grava(db::Query& q, bool grf, textfile::TaxFile& f)
{
    abre(q, grf);
    int linhas = 0;
    gravaLinhas(q, f, &linhas);
    q.close();
    return linhas;
}

void TF_ExportacaoSintegra::anotaInconsistencia(const QString& nome, const QString& linha)
{
    // Whatever happens while appending, the button shows that there is something to see.
    struct Mostra {
        TF_ExportacaoSintegra* w;
        ~Mostra()
        {
            w->b_Inconsistencia->setVisible(true);
            for (QAction* a : w->toolbar->actions())
                if (w->toolbar->widgetForAction(a) == w->b_Inconsistencia)
                    a->setVisible(true);
        }
    } mostra{this};
    // The run deletes a side file before its record group, so the first line creates it anew;
    // it stays open for the rest of the run and every line is flushed at once.
    std::unique_ptr<textfile::TaxFile>& lateral = m_laterais[nome];
    if (!lateral) {
        lateral = std::make_unique<textfile::TaxFile>();
        lateral->open(caminhoLateral(nome));
    }
    lateral->writeLine(linha);
    lateral->flush();
}

void TF_ExportacaoSintegra::gravaRegistro54(textfile::TaxFile& f, int& contador)
{
    QFile::remove(caminhoLateral(kInconsistencia54));
    db::Query& q = *Q_Registro54;
    const int campos = camposEscritos(q);
    for (q.first(); !q.eof(); q.next()) {
        GravaLinhaArquivo(q, campos, QString(), f, 0);
        ++contador;
        if (q.fieldByName(QStringLiteral("CAMPO06")).asString() == QLatin1String("0000")) {
            anotaInconsistencia(
                kInconsistencia54,
                QStringLiteral("REGISTRO: ") + q.fieldByName(QStringLiteral("CAMPO01")).asString() + u' ' +
                    QStringLiteral("ORIGEM: ") + q.fieldByName(QStringLiteral("ORIGEM")).asString() + u' ' +
                    QStringLiteral("NOTA: ") + q.fieldByName(QStringLiteral("CAMPO05")).asString() + u' ' +
                    QStringLiteral("SERIE: ") + q.fieldByName(QStringLiteral("CAMPO04")).asString() + u' ' +
                    QStringLiteral("NATUREZA OPERAÇÃO: ") + q.fieldByName(QStringLiteral("CAMPO06")).asString() +
                    u' ' + QStringLiteral("SITUAÇÃO TRIBUTÁRIA: ") +
                    q.fieldByName(QStringLiteral("CAMPO07")).asString());
        }
    }
}

void TF_ExportacaoSintegra::gravaRegistro71(textfile::TaxFile& f, int& contador)
{
    db::Query& q = *Q_Registro71;
    const int campos = camposEscritos(q);
    for (q.first(); !q.eof(); q.next()) {
        GravaLinhaArquivo(q, campos, QString(), f, 0);
        ++contador;
        if (q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA")).isNull())
            anotaInconsistencia(kInconsistencia71,
                                QStringLiteral("CTRC SEM NOTA FISCAL(") +
                                    q.fieldByName(QStringLiteral("TIPO_MOV")).asString() +
                                    QStringLiteral(") QUE ACOBERTA A CARGA TRANSPORTADA") + u' ' +
                                    QStringLiteral("NÚMERO CTRC: ") + q.fieldByName(QStringLiteral("CAMPO09")).asString());
    }
}

void TF_ExportacaoSintegra::gravaRegistro75(textfile::TaxFile& f, int& contador)
{
    db::Query& q = *Q_Registro75;
    for (q.first(); !q.eof(); q.next()) {
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString nome = q.field(i).fieldName().toLower();
            if (!ehCampo(nome) || nome == QLatin1String("campo06_1"))
                continue;
            if (nome == QLatin1String("campo06")) {
                // A description typed on several lines goes out on one.
                const QString descricao = TextoEmLinha(q.field(i).asString());
                f.write(descricao.trimmed().isEmpty() ? q.fieldByName(QStringLiteral("CAMPO06_1")).asString()
                                                      : CompletaDireita(descricao, 53));
            } else {
                f.write(q.field(i).asString());
            }
        }
        f.writeLine();
        ++contador;
    }
}

void TF_ExportacaoSintegra::gravaRegistro90(textfile::TaxFile& f, const std::vector<std::pair<QString, int>>& totais)
{
    db::Query& q = *Q_Registro90;
    q.close();
    for (const auto& [nome, total] : totais)
        if (db::Param* p = q.findParam(nome))
            p->setAsInteger(total);
    if (db::Param* p = q.findParam(QStringLiteral("codigo_empresa")))
        p->setAsInteger(v_empresa);
    q.open();
    const int linhas = q.recordCount();
    int linha = 0;
    for (q.first(); !q.eof(); q.next()) {
        // The fields follow the line number.
        for (int i = 1; i < q.fieldCount() && ehCampo(q.field(i).fieldName()); ++i)
            f.write(q.field(i).asString());
        // The last line of the file has no line end.
        if (++linha < linhas)
            f.writeLine();
    }
}

void TF_ExportacaoSintegra::recusaCnpjComLetras()
{
    // The file's CNPJ fields are numeric: the declaring company's (records 10 and 90) and those of
    // the participants of the documents this run writes, not of those an unchosen kind names.
    std::vector<CnpjComLetras> cnpjs;
    for (CnpjComLetras& c : cnpjsComLetras(database(), v_empresa, v_data_inicial, v_data_final))
        if (c.empresa)
            cnpjs.push_back(std::move(c));
    db::Query q(database(), sqlText(QStringLiteral("declarations/sintegra/Q_CnpjComLetras.sql")));
    if (db::Param* p = q.findParam(QStringLiteral("tipo_54")))
        p->setAsInteger(CheckBox1->isChecked() ? 1 : 0);
    abre(q, true);
    for (q.first(); !q.eof(); q.next())
        cnpjs.push_back({false, q.fieldByName(QStringLiteral("codigo")).asString(),
                         q.fieldByName(QStringLiteral("nome")).asString(),
                         q.fieldByName(QStringLiteral("cnpj")).asString(),
                         q.fieldByName(QStringLiteral("registro")).asString(),
                         q.fieldByName(QStringLiteral("invalido")).asBoolean()});
    if (cnpjs.empty())
        return;
    dialogs::error(mensagemCnpjComLetras(cnpjs, QStringLiteral("campo CNPJ do registro 10"), QString(),
                                         QStringLiteral("Sintegra")));
    db::abort();
}

void TF_ExportacaoSintegra::B_VisualizaClick()
{
    TF_Print_Form5::B_VisualizaClick();
    std::map<QString, int> qt; // lines per record type
    int& qt88 = qt[QStringLiteral("88")];
    QString inventario = QStringLiteral("N");
    const bool tipo5475 = CheckBox1->isChecked();
    const bool tipo74 = CheckBox2->isChecked();
    const bool grf = CheckBox3->isChecked();
    switch (tpArquivo->checkedId()) {
    case 0: m_saida = QStringLiteral("N"); m_entrada = QStringLiteral("S"); break;
    case 1: m_saida = QStringLiteral("S"); m_entrada = QStringLiteral("N"); break;
    default: m_saida = QStringLiteral("S"); m_entrada = QStringLiteral("S"); break;
    }

    // The check and every record read one picture of the database, inside one transaction that
    // nothing commits before the end (the streams compute their blocks as they are read).
    efd::FotografiaDaExecucao fotografia(database());
    // Its refusal ends the picture before it is shown.
    const efd::MensagemForaDaFotografia recusaForaDaFotografia(database());
    recusaCnpjComLetras();
    textfile::TaxFile arquivo;
    arquivo.open(v_arquivo);
    struct FechaLaterais {
        std::map<QString, std::unique_ptr<textfile::TaxFile>>& laterais;
        ~FechaLaterais()
        {
            for (auto& [nome, lateral] : laterais)
                if (lateral)
                    try {
                        lateral->close();
                    } catch (...) {
                    }
            laterais.clear();
        }
    } fechaLaterais{m_laterais};
    try {
        // Each record group's query is opened as its turn comes and its rows are written as they
        // arrive. Records 50, 51, 54 and 75 take registro_88_grf as 1 in GRF mode, the others as 0.
        qt[QStringLiteral("10")] = grava(*Q_Registro10, true, arquivo);
        qt[QStringLiteral("11")] = grava(*Q_Registro11, true, arquivo);
        qt[QStringLiteral("50")] = grava(*Q_Registro50, true, arquivo);
        qt[QStringLiteral("51")] = grava(*Q_Registro51, true, arquivo);
        qt[QStringLiteral("53")] = grava(*Q_Registro53, false, arquivo);
        if (tipo5475) {
            abre(*Q_Registro54, true);
            gravaRegistro54(arquivo, qt[QStringLiteral("54")]);
            Q_Registro54->close();
        }
        qt[QStringLiteral("61")] = grava(*Q_Registro61, false, arquivo);
        qt[QStringLiteral("70")] = grava(*Q_Registro70, false, arquivo);
        QFile::remove(caminhoLateral(kInconsistencia71));
        abre(*Q_Registro71, false);
        gravaRegistro71(arquivo, qt[QStringLiteral("71")]);
        Q_Registro71->close();
        if (tipo74) {
            abre(*Q_Registro74, true);
            if (!Q_Registro74->isEmpty())
                inventario = QStringLiteral("S");
            gravaLinhas(*Q_Registro74, arquivo, &qt[QStringLiteral("74")]);
            Q_Registro74->close();
        }
        if (tipo5475) {
            Q_Registro75->close();
            if (db::Param* p = Q_Registro75->findParam(QStringLiteral("registro_74")))
                p->setAsString(inventario);
            abre(*Q_Registro75, true);
            gravaRegistro75(arquivo, qt[QStringLiteral("75")]);
            Q_Registro75->close();
        }
        qt[QStringLiteral("76")] = grava(*Q_Registro76, false, arquivo);
        qt[QStringLiteral("77")] = grava(*Q_Registro77, false, arquivo);

        // Record 86 lists the invoices of the record-85 lines whose nature is not 1.
        LimpaClausulaIn(3);
        abre(*Q_Registro85, false);
        for (Q_Registro85->first(); !Q_Registro85->eof(); Q_Registro85->next()) {
            if (Q_Registro85->fieldByName(QStringLiteral("CAMPO04")).asString() != QLatin1String("1"))
                InsereClausulaIn(3, Q_Registro85->fieldByName(QStringLiteral("CAMPO13")).asString());
            GravaLinhaArquivo(*Q_Registro85, camposEscritos(*Q_Registro85), QString(), arquivo, 0);
            ++qt[QStringLiteral("85")];
        }
        Q_Registro85->close();
        qt[QStringLiteral("86")] = grava(*Q_Registro86, false, arquivo);

        if (v_uf_empresa == QLatin1String("MS")) {
            // 88-SME and 88-SMS each give their one line only when the group has no document
            // of their side.
            for (db::Query* q : {Q_Registro8801, Q_Registro8802, Q_Registro88ST, Q_SME, Q_SMS, Q_Registro88EC,
                                 Q_Registro88SF})
                qt88 += grava(*q, false, arquivo);
        }
        if (grf) {
            abre(*Q_Registro88C_GRF, true);
            if (!Q_Registro88C_GRF->isEmpty()) {
                gravaLinhas(*Q_Registro88C_GRF, arquivo, &qt88);
                Q_Registro88C_GRF->close();
                for (db::Query* q : {Q_Registro88D_GRF, Q_Registro88E_GRF, Q_Registro88T_GRF})
                    qt88 += grava(*q, true, arquivo);
            } else {
                Q_Registro88C_GRF->close();
                abre(*Q_Registro88M_GRF, true);
                Q_Registro88M_GRF->first();
                if (!Q_Registro88M_GRF->isEmpty()) {
                    GravaLinhaArquivo(*Q_Registro88M_GRF, camposEscritos(*Q_Registro88M_GRF), QString(), arquivo, 0);
                    ++qt88;
                }
                Q_Registro88M_GRF->close();
            }
        }

        // Types not written in this run count zero; no type-60 record is written.
        std::vector<std::pair<QString, int>> totais;
        for (const char* tipo : {"10", "11", "50", "51", "53", "54", "60", "61", "70", "71", "74", "75", "76", "77",
                                 "85", "86", "88"})
            totais.emplace_back(QStringLiteral("total") + QLatin1String(tipo), qt[QLatin1String(tipo)]);
        gravaRegistro90(arquivo, totais);
        // Committed before the file replaces the previous one: a commit that fails keeps it.
        fotografia.encerra();
        arquivo.close();
    } catch (...) {
        // A failed run leaves no file that could be taken for a declaration.
        arquivo.discard();
        throw;
    }
    dialogs::information(QStringLiteral("Processamento Concluído!"), this);
}

} // namespace fiscal
