#include "forms/GridExport.h"

#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"
#include "xlsx/Xlsx.h"

#include <QFileDialog>
#include <QFileInfo>

#include <vector>

namespace fiscal {

namespace {

const QString FiltroXlsx = QStringLiteral("Excel XLSX (*.xlsx *.XLSX)");
const QString FiltroXls = QStringLiteral("Excel XLS (*.xls *.XLS)");
const QString NomePlanilha = QStringLiteral("Sheet1");

struct Celula {
    enum class Tipo { Vazia, Numero, Data, Texto };
    Tipo tipo = Tipo::Vazia;
    double numero = 0;
    QDateTime data;
    QString texto;
};

// What the grid shows, cell by cell with the type the spreadsheet takes it in.
struct Tabela {
    QStringList titulos;
    std::vector<int> larguras; // screen units
    std::vector<std::vector<Celula>> linhas;
};

Tabela tabelaDoGrid(grid::DbGrid& g)
{
    Tabela t;
    grid::DataSetModel* model = g.model();
    db::Query* q = g.dataSet();
    std::vector<int> colunas;
    for (int c = 0; c < g.columnCount(); ++c) {
        const grid::Column& col = g.columns()[static_cast<size_t>(c)];
        if (!col.visible)
            continue;
        colunas.push_back(c);
        t.titulos << (col.caption.isEmpty() ? col.fieldName : col.caption);
        t.larguras.push_back(col.width);
    }
    const bool editando = q && (q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert);
    for (int r = 0; r < model->rowCount(); ++r) {
        const int linhaDados = model->dataRow(r);
        const bool atual = editando && (linhaDados < 0 || linhaDados == q->recNo() - 1);
        std::vector<Celula> linha;
        for (int c : colunas) {
            Celula cel;
            const db::Field* f = model->fieldOf(c);
            if (!f) {
                cel.texto = model->displayText(r, c);
                cel.tipo = cel.texto.isEmpty() ? Celula::Tipo::Vazia : Celula::Tipo::Texto;
                linha.push_back(std::move(cel));
                continue;
            }
            const db::Cell& valor = atual ? q->currentCell(f->index()) : q->cellAt(linhaDados, f->index());
            if (!valor) {
                linha.push_back(std::move(cel));
                continue;
            }
            switch (f->dataType()) {
            case db::FieldType::Integer:
            case db::FieldType::Numeric:
            case db::FieldType::Float:
                cel.tipo = Celula::Tipo::Numero;
                cel.numero = db::cellToVariant(valor, f->dataType()).toDouble();
                break;
            case db::FieldType::Date:
                cel.tipo = Celula::Tipo::Data;
                cel.data = QDateTime(db::parseDate(QString::fromLatin1(*valor)), QTime(0, 0));
                break;
            case db::FieldType::DateTime:
                cel.tipo = Celula::Tipo::Data;
                cel.data = db::parseTimestamp(QString::fromLatin1(*valor));
                break;
            default:
                cel.tipo = Celula::Tipo::Texto;
                cel.texto = model->displayText(r, c);
                break;
            }
            linha.push_back(std::move(cel));
        }
        t.linhas.push_back(std::move(linha));
    }
    return t;
}

// Captions in the first row, then the grid's rows, in either format.
void grava(const Tabela& t, const QString& arquivo, xlsx::Format formato)
{
    xlsx::Workbook book(arquivo, formato);
    book.addSheet(NomePlanilha);
    for (int c = 0; c < t.titulos.size(); ++c) {
        book.writeText(0, c, t.titulos[c]);
        book.setColumnWidth(c, t.larguras[static_cast<size_t>(c)] / 7.0);
    }
    for (size_t r = 0; r < t.linhas.size(); ++r) {
        const int linha = static_cast<int>(r) + 1;
        for (size_t c = 0; c < t.linhas[r].size(); ++c) {
            const Celula& cel = t.linhas[r][c];
            const int coluna = static_cast<int>(c);
            switch (cel.tipo) {
            case Celula::Tipo::Numero: book.writeNumber(linha, coluna, cel.numero); break;
            case Celula::Tipo::Data: book.writeDateTime(linha, coluna, cel.data); break;
            case Celula::Tipo::Texto: book.writeText(linha, coluna, cel.texto); break;
            case Celula::Tipo::Vazia: break;
            }
        }
    }
    book.close();
}

} // namespace

QString EscolheArquivoExportacao(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Exportar dados do grid"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({FiltroXlsx, FiltroXls});
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // asked below, in the module's words
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString arquivo = dialog.selectedFiles().constFirst();
    if (arquivo.isEmpty())
        return {};
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += dialog.selectedNameFilter() == FiltroXls ? QStringLiteral(".xls") : QStringLiteral(".xlsx");
    if (QFileInfo::exists(arquivo) && !dialogs::confirm(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), parent))
        return {};
    return arquivo;
}

void ExportaGrid(grid::DbGrid& grid, const QString& arquivo)
{
    const QString extensao = u'.' + QFileInfo(arquivo).suffix().toUpper();
    if (extensao == QLatin1String(".XLSX"))
        grava(tabelaDoGrid(grid), arquivo, xlsx::Format::Xlsx);
    else if (extensao == QLatin1String(".XLS"))
        grava(tabelaDoGrid(grid), arquivo, xlsx::Format::Xls);
    else
        throw db::Error(QStringLiteral("Extensão de arquivo não suportada!"));
}

void ExportaGridExcel(grid::DbGrid& Grid)
{
    const QString arquivo = EscolheArquivoExportacao(Grid.window());
    if (arquivo.isEmpty())
        return;
    ExportaGrid(Grid, arquivo);
    dialogs::information(QStringLiteral("Exportação do grid concluída."), Grid.window());
}

} // namespace fiscal
