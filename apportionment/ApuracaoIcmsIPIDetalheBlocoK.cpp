#include "ApuracaoIcmsIPIDetalheBlocoK.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <iterator>

namespace fiscal {

const TF_ApuracaoIcmsIPIDetalheBlocoK::Linha TF_ApuracaoIcmsIPIDetalheBlocoK::Registros[20] = {
    {"K100 Período de Apuração do ICMS/IPI", true, true, true},
    {"K200 Estoque Escriturado", true, true, true},
    {"K210 Desmontagem de mercadorias - Item de Origem", false, false, false},
    {"K215 Desmontagem de mercadorias - Item de Destino", false, false, false},
    {"K220 Outras Movimentações Internas entre Mercadorias", true, true, false},
    {"K230 Itens Produzidos", true, true, false},
    {"K235 Insumos Consumidos", true, false, false},
    {"K250 Industrialização Efetuada por Terceiros - Itens Produzidos", true, true, false},
    {"K255 Industrialização em Terceiros - Insumos Consumidos", true, false, false},
    {"K260 Reprocessamento/Reparo de Produto/Insumo", false, false, false},
    {"K265 Reprocessamento/Reparo - Mercadorias Consumidas e/ou Retornadas", false, false, false},
    {"K270 Correção de Apontamento dos Registros K210, K220, K230, K250, K260, K291, K292, K301 e K302", false, true,
     false},
    {"K275 Correção de Apontamento e Retorno de Insumos dos Registros K215, K220,K235, K255 e K265", false, false,
     false},
    {"K280 Correção de Apontamento - Estoque Escriturado", false, true, false},
    {"K290 Produção Conjunta - Ordem de Produção", true, true, false},
    {"K291 Produção Conjunta - Itens Produzidos", true, true, false},
    {"K292 Produção Conjunta - Insumos Consumidos", true, false, false},
    {"K300 Produção Conjunta - Industrialização Efetuada por Terceiros", true, true, false},
    {"K301 Produção Conjunta - Industrialização Efetuada por Terceiros - Itens Produzidos", true, true, false},
    {"K302 Produção Conjunta - Industrialização Efetuada por Terceiros - Insumos  Consumidos", true, false, false},
};

TF_ApuracaoIcmsIPIDetalheBlocoK::TF_ApuracaoIcmsIPIDetalheBlocoK(QWidget* parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalheBlocoK"));
    setWindowTitle(QStringLiteral("Detalhes Bloco K"));
    SpeedButton2->setText(QStringLiteral("&Sair"));
    SpeedButton1->hide();

    const int linhas = static_cast<int>(std::size(Registros));
    grdRegistros = new QTableWidget(linhas, 4, clientArea());
    grdRegistros->setObjectName(QStringLiteral("grdRegistros"));
    grdRegistros->setHorizontalHeaderLabels({QStringLiteral("Registro"), QStringLiteral("Completo"),
                                             QStringLiteral("Simplificados"), QStringLiteral("Saldos")});
    grdRegistros->verticalHeader()->hide();
    grdRegistros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRegistros->setSelectionMode(QAbstractItemView::NoSelection);
    grdRegistros->setFocusPolicy(Qt::NoFocus);
    auto texto = [](bool sim) { return sim ? QStringLiteral("Sim") : QStringLiteral("Não"); };
    for (int r = 0; r < linhas; ++r) {
        const Linha& l = Registros[r];
        grdRegistros->setItem(r, 0, new QTableWidgetItem(QString::fromUtf8(l.registro)));
        const bool opcoes[] = {l.completo, l.simplificado, l.saldos};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(texto(opcoes[c]));
            item->setTextAlignment(Qt::AlignCenter);
            grdRegistros->setItem(r, c + 1, item);
        }
    }
    QHeaderView* h = grdRegistros->horizontalHeader();
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    clientLayout()->addWidget(grdRegistros);
    resize(820, 560);
}

} // namespace fiscal
