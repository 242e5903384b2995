/*
 * Gives the inventory windows their small controls, grid columns, menu, SQL texts and the steps
 * that act on the stored inventory rows. No state is kept here between calls: the rows, their edit
 * state and their cached changes live in the query the caller passes, while look-ups run on the
 * shared database() connection. The query is opened first, and only then can its fields carry the
 * change handlers that refill an item's description and unit or recompute its total. Cached
 * changes reach the table later, in one transaction. The checks of typed codes either fill in the
 * caller's variables or clear the edit and abort.
 */
#include "efd/engine/JanelaComum.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "dialogs/Dialogs.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DbGrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace fiscal {

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The minimum date doubles as the empty value: Qt shows the special text in place of the minimum,
// so 01/01/1900 appears blank. Code that reads such an edit has to treat that date as no date.
QDateEdit* dateEdit(const char* name, QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(QDate(1900, 1, 1));
    // A single space, because Qt takes an empty special text as none set and would show 01/01/1900
    // itself.
    d->setSpecialValueText(QStringLiteral(" "));
    return d;
}

QToolButton* toolButton(const char* name, const QString& hint, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    b->setToolTip(hint);
    return b;
}

// Changes just the Base role of the widget's palette. The colour is read from the application's
// palette, not from the widget's own, so switching back and forth does not depend on what an
// earlier call left there.
void corDeFundo(QWidget* w, bool janela)
{
    QPalette p = w->palette();
    const QPalette base = QApplication::palette();
    p.setColor(QPalette::Base, janela ? base.color(QPalette::Base) : base.color(QPalette::Window));
    w->setPalette(p);
}

// A whole number held as a double loses its fraction, so 15.0 gives "15", while 15.5 and values of
// other types keep their own text.
QString textoDoCodigo(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<qlonglong>(d)))
            return QString::number(static_cast<qlonglong>(d));
    }
    return v.toString();
}

// Schoolbook multiplication on the digits, with no floating point at any step. The points are
// taken out, the digits multiplied as integers and the point put back at the sum of both scales.
// For "12.5" and "3.250000", 125 x 3250000 gives the ten digits 0406250000; with scale 1 + 6 = 7
// they split into "040" and "6250000", trimmed to "40.625". The texts must be plain digits with an
// optional sign and a point: a comma or an exponent is not understood.
QString multiplicaDecimais(const QString& a, const QString& b)
{
    // A number taken apart: its digits without sign or point, and in escala how many of them stood
    // after the point. "-3.25" becomes negative, "325", 2.
    struct Numero {
        bool negativo = false;
        QString digitos;
        int escala = 0;
    };
    const auto le = [](QString s) {
        Numero n;
        s = s.trimmed();
        if (s.startsWith(u'-') || s.startsWith(u'+')) {
            n.negativo = s.startsWith(u'-');
            s.remove(0, 1);
        }
        const qsizetype ponto = s.indexOf(u'.');
        if (ponto >= 0) {
            n.escala = static_cast<int>(s.size() - ponto - 1);
            s.remove(ponto, 1);
        }
        // Empty text, or a lone sign or point, counts as zero, so there is at least one digit to
        // multiply.
        n.digitos = s.isEmpty() ? QStringLiteral("0") : s;
        return n;
    };
    const Numero x = le(a), y = le(b);
    // A product never has more digits than its two factors together, so this length leaves no
    // carry without a place.
    std::vector<int> r(static_cast<size_t>(x.digitos.size() + y.digitos.size()), 0);
    for (qsizetype i = x.digitos.size() - 1; i >= 0; --i)
        for (qsizetype j = y.digitos.size() - 1; j >= 0; --j) {
            const auto k = static_cast<size_t>(i + j + 1);
            // The digit pair (i, j) belongs at i + j + 1, counted from the left. A cell holds at
            // most 9 + 81 + 9 = 99 before it is reduced, so the carry is at most 9; it goes to the
            // cell on the left, which the next j reduces in turn.
            r[k] += x.digitos[i].digitValue() * y.digitos[j].digitValue();
            r[k - 1] += r[k] / 10;
            r[k] %= 10;
        }
    QString d;
    for (int v : r)
        d += QChar(u'0' + v);
    const int escala = x.escala + y.escala;
    // Leaves at least one digit before the point: ".5" x ".5" gives "25" with scale 2, which
    // becomes "025" and then "0.25".
    while (d.size() <= escala)
        d.prepend(u'0');
    QString inteiros = d.left(d.size() - escala);
    QString decimais = d.right(escala);
    while (inteiros.size() > 1 && inteiros.startsWith(u'0'))
        inteiros.remove(0, 1);
    while (decimais.endsWith(u'0'))
        decimais.chop(1);
    // Tested after the trimming, so that a zero product such as "-1" x "0.00" comes out as "0" and
    // not "-0".
    const bool zero = inteiros == QLatin1String("0") && decimais.isEmpty();
    return (x.negativo != y.negativo && !zero ? QStringLiteral("-") : QString()) + inteiros
        + (decimais.isEmpty() ? QString() : u'.' + decimais);
}

// The quoted aliases are part of the contract: verificaConta wraps this text in a subselect,
// filters on "Conta Contábil" and reads "Descrição" and codigo_conta_contabil by name. The text
// must therefore stay without a trailing semicolon. Both places marked %1 receive the same company
// code.
QString sqlContas(int empresa)
{
    const QString e = QString::number(empresa);
    return QStringLiteral("select c.conta \"Conta Contábil\", c.descricao \"Descrição\", c.codigo_conta_contabil "
                          "from tresk_fis.conta_contabil c "
                          "where c.ativa = 1 "
                          "and (c.codigo_empresa = %1 "
                          "or c.codigo_empresa in (select f.codigo_empresa from tresk_fis.filial f "
                          "where f.codigo_empresa_filial = %1))")
        .arg(e);
}

// A parameter the query does not have is passed over silently, so a misspelt name shows no error
// here.
void poe(db::Query& q, const QString& nome, const QVariant& valor)
{
    if (db::Param* p = q.findParam(nome))
        p->setValue(valor);
}

// The object name is read as Latin-1 and the title as UTF-8, so accented letters belong only in
// the title.
void nomeia(QWidget* janela, const char* nome, const char* titulo)
{
    janela->setObjectName(QString::fromLatin1(nome));
    janela->setWindowTitle(QString::fromUtf8(titulo));
}

QVariant pesquisaGlobal(QWidget* dono, const QString& sql, int resultField, int defaultField, int defaultOperator,
                        const QString& orderField)
{
    TF_PesquisaGlobal5 janela(dono);
    return janela.Open(sql, resultField, defaultField, defaultOperator, pgWordSearch, orderField);
}

grid::Column colunaDaGrade(const char* nome, const char* campo, const QString& titulo, int largura,
                           bool somenteLeitura)
{
    grid::Column col;
    col.objectName = QString::fromLatin1(nome);
    col.fieldName = QString::fromLatin1(campo);
    col.caption = titulo;
    col.width = largura;
    col.readOnly = somenteLeitura;
    return col;
}

// The extras go in at index 2, between DESCRICAO and UNID. The first and last columns therefore
// remain COD_ITEM and VL_ITEM whatever is passed, and the footers can be set by position; one
// extra gives seven columns.
std::vector<grid::Column> colunasDoInventario(std::vector<grid::Column> extras)
{
    std::vector<grid::Column> colunas{
        colunaDaGrade("cxGrid1DBTableView1COD_ITEM", "COD_ITEM", QStringLiteral("Código"), 90, false),
        colunaDaGrade("cxGrid1DBTableView1DESCRICAO", "DESCRICAO", QStringLiteral("Descrição Item"), 280, true),
        colunaDaGrade("cxGrid1DBTableView1UNID", "UNID", QStringLiteral("Unid"), 45, true),
        colunaDaGrade("cxGrid1DBTableView1QTD", "QTD", QStringLiteral("Qtde"), 90, false),
        colunaDaGrade("cxGrid1DBTableView1VL_UNIT", "VL_UNIT", QStringLiteral("Valor"), 100, false),
        colunaDaGrade("cxGrid1DBTableView1VL_ITEM", "VL_ITEM", QStringLiteral("Total Item"), 100, false),
    };
    colunas.insert(colunas.begin() + 2, std::make_move_iterator(extras.begin()), std::make_move_iterator(extras.end()));
    colunas[0].footer = grid::Summary::Count;
    colunas.back().footer = grid::Summary::Sum;
    colunas.back().footerFormat = QStringLiteral("0.00");
    return colunas;
}

// Each menu action is also added to the grid, since a shortcut limited to a widget and its
// children works through the widget that holds the action. The F3 search belongs to the grid alone
// and does not appear in the menu. Nothing is connected here: the caller links the returned
// actions to its own steps.
MenuDaGrade montaMenuDaGrade(QWidget* dono, grid::DbGrid* grade)
{
    MenuDaGrade m{};
    m.menu = new QMenu(dono);
    m.menu->setObjectName(QStringLiteral("PopupMenu4"));
    const auto item = [&m, grade](const char* nome, const QString& texto, const QKeySequence& tecla) {
        QAction* a = m.menu->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grade->addAction(a); // the shortcuts work while the grid has the focus
        return a;
    };
    m.adiciona = item("Adiciona3", QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert));
    m.modifica = item("Modifica3", QStringLiteral("Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return));
    m.exclui = item("Exclui3", QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // While disabled, the action ignores its shortcut as well as the click.
    m.modifica->setEnabled(false);
    m.pesquisaCodigo = new QAction(grade);
    m.pesquisaCodigo->setShortcut(QKeySequence(Qt::Key_F3));
    m.pesquisaCodigo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grade->addAction(m.pesquisaCodigo);
    return m;
}

// Update and delete find the row by its id alone. The update leaves the company, the period and
// the base date as they were inserted, so an edited row cannot move to another inventory. The
// parameters carry the names of the grid query's fields.
std::shared_ptr<db::UpdateSql> gravacaoDoInventarioEFD()
{
    auto update = std::make_shared<db::UpdateSql>();
    update->modifySql = QStringLiteral(
        "update tresk_fis.inventario_efd set cod_item = :COD_ITEM, descricao = :DESCRICAO, unid = :UNID, qtd = :QTD, "
        "vl_unit = :VL_UNIT, vl_item = :VL_ITEM where id_inventario_efd = :OLD_ID_INVENTARIO_EFD");
    update->insertSql = QStringLiteral(
        "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, cod_item, "
        "descricao, unid, qtd, vl_unit, vl_item) values (:ID_INVENTARIO_EFD, :EMPRESA, cast(:DATA_INICIAL as date), "
        "cast(:DATA_FINAL as date), cast(:DATA_BASE as date), :COD_ITEM, :DESCRICAO, :UNID, :QTD, :VL_UNIT, :VL_ITEM)");
    update->deleteSql = QStringLiteral("delete from tresk_fis.inventario_efd where id_inventario_efd = :OLD_ID_INVENTARIO_EFD");
    return update;
}

// The query is closed before its parameters change, then opened with the new ones.
void abreInventarioSalvo(db::Query& q, int empresa, const QDate& dataInicial, const QDate& dataFinal,
                         const QDate& dataBase)
{
    q.close();
    q.paramByName(QStringLiteral("empresa")).setAsString(QString::number(empresa));
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(dataInicial);
    q.paramByName(QStringLiteral("data_final")).setAsDate(dataFinal);
    if (dataBase.isValid())
        q.paramByName(QStringLiteral("data_base")).setAsDate(dataBase);
    else
        q.paramByName(QStringLiteral("data_base")).clear();
    q.open();
}

// Expects the query to be on a row being inserted, as in its after-insert event. Each call draws a
// new number from the sequence. Without a valid base date, DATA_BASE is left untouched.
void iniciaLinhaDoInventario(db::Query& q, int empresa, const QDate& dataInicial, const QDate& dataFinal,
                             const QDate& dataBase)
{
    q.fieldByName(QStringLiteral("ID_INVENTARIO_EFD")).setAsFloat(ProximoSequencial(QStringLiteral("tresk_fis.sq_inventario_efd")));
    q.fieldByName(QStringLiteral("EMPRESA")).setAsString(QString::number(empresa));
    q.fieldByName(QStringLiteral("DATA_INICIAL")).setAsDate(dataInicial);
    q.fieldByName(QStringLiteral("DATA_FINAL")).setAsDate(dataFinal);
    if (dataBase.isValid())
        q.fieldByName(QStringLiteral("DATA_BASE")).setAsDate(dataBase);
}

// The query must already be open, because the handlers are attached to its fields. VL_ITEM,
// DESCRICAO and UNID get no handler here, so the steps that write them do not set off another
// round. The formats affect only the display; the stored value keeps its decimals.
void preparaGradeDoInventario(grid::DbGrid& grade, db::Query& q, const std::function<void()>& aoMudarItem,
                              const std::function<void()>& aoMudarValor)
{
    for (const auto& [campo, formato] : {std::pair{"QTD", ",0.000"}, std::pair{"VL_UNIT", ",0.000000"},
                                         std::pair{"VL_ITEM", ",0.00"}}) {
        const int c = grade.findColumn(QString::fromLatin1(campo));
        // A grid without the column simply goes without its format.
        if (c >= 0)
            grade.column(c).displayFormat = QString::fromLatin1(formato);
    }
    // The handlers are captured by copy because they outlive this call and the references it
    // received.
    q.fieldByName(QStringLiteral("COD_ITEM")).onChange = [aoMudarItem](db::Field&) { aoMudarItem(); };
    q.fieldByName(QStringLiteral("QTD")).onChange = [aoMudarValor](db::Field&) { aoMudarValor(); };
    q.fieldByName(QStringLiteral("VL_UNIT")).onChange = [aoMudarValor](db::Field&) { aoMudarValor(); };
}

// The order matters: the cache is marked as stored only after the transaction has committed. An
// error in applyUpdates leaves by exception before commitUpdates, so the changes remain pending.
// emUmaTransacao also commits a transaction that was already open on this connection.
void gravaAlteracoesDoInventario(db::Query& q)
{
    emUmaTransacao(q.connection(), [&q] { q.applyUpdates(); });
    q.commitUpdates();
}

// Materials of types M and S are listed under their own code with an "M" in front, so material 15
// appears as "M15"; for the other types the products made from them are listed instead. A product
// without a unit takes its material's. The column order matters: preencheItemDoInventario reads
// the description and unit by position, and filters on the alias "Código".
QString sqlItensDoInventario()
{
    return QStringLiteral(
        "select 'M' || m.codigo_material \"Código\", m.nome \"Descrição\", m.codigo_unidade_medida \"Unidade Medida\" "
        "from tresk_mat.material m where m.tipo_material in ('M', 'S') "
        "union all "
        "select p.codigo_produto, p.descricao, coalesce(p.codigo_unidade_medida, m.codigo_unidade_medida) "
        "from tresk_ven.produto p join tresk_mat.material m on m.codigo_material = p.codigo_material "
        "where m.tipo_material not in ('M', 'S')");
}

void guardaCodigoEscolhido(db::Query& q, const QVariant& codigo)
{
    if (!codigo.isValid() || codigo.isNull())
        return;
    // A row already being inserted or edited stays in that state; only a row merely being browsed
    // has to be opened for editing before a field can be set.
    if (q.state() == db::DataSetState::Browse)
        q.edit();
    q.fieldByName(QStringLiteral("COD_ITEM")).setAsString(textoDoCodigo(codigo));
}

// Writes to the current row, which must be in edit or insert state. The list is wrapped in a
// subselect because its alias "Código" cannot be used in a where clause of its own select. An
// unknown code is no error here: the description and unit are just emptied.
void preencheItemDoInventario(db::Query& q, const QString& sqlItens)
{
    db::Query item(database(), QStringLiteral("select * from (") + sqlItens
                                   + QStringLiteral(") itens where \"Código\" = :codigo"));
    item.paramByName(QStringLiteral("codigo")).setAsString(q.fieldByName(QStringLiteral("COD_ITEM")).asString());
    item.open();
    if (item.isEmpty()) {
        q.fieldByName(QStringLiteral("DESCRICAO")).clear();
        q.fieldByName(QStringLiteral("UNID")).clear();
        return;
    }
    q.fieldByName(QStringLiteral("DESCRICAO")).setAsString(item.field(1).asString());
    q.fieldByName(QStringLiteral("UNID")).setAsString(item.field(2).asString());
}

// The same six names serve as fields of `linha` and parameters of `insere`. The id, the company
// and the dates are not set here.
void poeLinhaDoInventario(db::Query& insere, db::Query& linha)
{
    for (const char* campo : {"cod_item", "descricao", "unid", "qtd", "vl_unit", "vl_item"})
        insere.paramByName(QString::fromLatin1(campo)).setAsString(linha.fieldByName(QString::fromLatin1(campo)).rawText());
}

// A quantity or unit value not yet filled in counts as 0, so a half-typed row gets a total of 0.
// The fields' raw text is used instead of a double, so 3 x 0.333333 stores exactly 0.999999.
void calculaValorDoItem(db::Query& q)
{
    const auto texto = [&q](const char* campo) {
        const db::Field& f = q.fieldByName(QString::fromLatin1(campo));
        return f.isNull() ? QStringLiteral("0") : f.rawText();
    };
    q.fieldByName(QStringLiteral("VL_ITEM")).setAsString(multiplicaDecimais(texto("QTD"), texto("VL_UNIT")));
}

void excluiLinhaDoInventario(db::Query& q, QWidget* janela)
{
    // The open state is tested first, so a closed query is not asked whether it is empty.
    if (!q.active() || q.isEmpty())
        return;
    if (dialogs::confirm(QStringLiteral("Deseja excluir registro?"), janela))
        q.deleteRecord();
}

// Filters on the same condition as verificaTabelaDePreco, so that a cancelled table is neither
// offered nor accepted.
QString sqlTabelasDePreco()
{
    return QStringLiteral("select numero_tabela \"Número Tabela\", descricao \"Descrição\" "
                          "from tresk_ven.tabela_preco where cancelado = 0");
}

// Two look-ups by table number: the description, whose absence means the table is unknown, then
// the sequential number. With `descricaoDepois` false, the label is already blank when the error
// appears; with true, it still shows the previous description.
void verificaTabelaDePreco(QLineEdit* edit, QLabel* descricao, double& sequencial, QWidget* janela,
                           bool descricaoDepois)
{
    const QString numero = edit->text().trimmed();
    // Empty and "0" both mean no price table, which is not an error and needs no look-up.
    if (numero.isEmpty() || numero == QLatin1String("0")) {
        descricao->setText(QStringLiteral("<Nenhuma>"));
        edit->setText(QStringLiteral("0"));
        return;
    }
    const QString tabela = QStringLiteral("TRESK_VEN.TABELA_PRECO");
    const QString condicao = QStringLiteral("CANCELADO = 0");
    const QString texto =
        BuscaValor(tabela, QStringLiteral("DESCRICAO"), QStringLiteral("NUMERO_TABELA"), condicao, numero).toString();
    if (!descricaoDepois)
        descricao->setText(texto);
    if (texto.isEmpty()) {
        dialogs::error(QStringLiteral("Tabela de Preço não cadastrada ou está cancelada!"), janela);
        edit->clear();
        edit->setFocus();
        db::abort();
    }
    if (descricaoDepois)
        descricao->setText(texto);
    sequencial =
        BuscaValor(tabela, QStringLiteral("SEQUENCIAL_TABELA_PRECO"), QStringLiteral("NUMERO_TABELA"), condicao, numero)
            .toDouble();
}

// The typed number is bound as a parameter over the list of sqlContas, so the check accepts the
// same accounts as that list. The label and `conta` are written only after a match. Empty or "0"
// ends the check without a query or a warning.
void verificaConta(QLineEdit* edit, QLabel* descricao, QVariant& conta, int empresa, QWidget* janela)
{
    const QString numero = edit->text().trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return;
    db::Query q(database(), QStringLiteral("select * from (") + sqlContas(empresa)
                                + QStringLiteral(") contas where \"Conta Contábil\" = :conta"));
    q.paramByName(QStringLiteral("conta")).setAsString(numero);
    q.open();
    if (q.isEmpty()) {
        dialogs::warning(QStringLiteral("Conta Contábil inexistente, inativa ou não pertence à empresa selecionada! Por "
                                        "favor, verifique!"),
                         janela);
        edit->clear();
        db::abort();
    }
    descricao->setText(q.fieldByName(QStringLiteral("Descrição")).asString());
    conta = q.fieldByName(QStringLiteral("codigo_conta_contabil")).value();
}

// No transaction is started or committed here; that is left to the caller.
void incluiClausulaIN(int chave, const QString& caracter, double numero)
{
    database().exec(QStringLiteral("insert /*PRG# 8819*/ into tresk.clausula_in (chave, caracter, numero) "
                                   "values (:chave, :caracter, :numero)"),
                    {{QStringLiteral("chave"), chave}, {QStringLiteral("caracter"), caracter},
                     {QStringLiteral("numero"), numero}});
}

// The texts follow the order of the options in cxRadioGroup3: system values, last processing,
// empty. An index outside them is brought to the nearest end, so -1, a group with nothing chosen,
// gives the first text. The array is static, which keeps the returned reference valid after the
// call.
const QString& perguntaDaOpcaoDeInclusao(int opcao)
{
    static const QString perguntas[] = {
        QStringLiteral("A Opção de Inclusão escolhida irá sobrepor os Valores do Último Processamento feito para esta "
                       "Empresa e Período, com os Valores do Sistema. Deseja Continuar?"),
        QStringLiteral("A Opção de Inclusão escolhida irá trazer os dados do Último Processamento feito para esta Empresa "
                       "e Período. Deseja Continuar?"),
        QStringLiteral("A Opção de Inclusão escolhida irá APAGAR os dados do Último Processamento feito para esta Empresa "
                       "e Período. Deseja Continuar?"),
    };
    return perguntas[std::clamp(opcao, 0, 2)];
}

// Must keep the same order as perguntaDaOpcaoDeInclusao, or the log would name another option than
// the one confirmed.
const QString& logDaOpcaoDeInclusao(int opcao)
{
    static const QString opcoesLog[] = {QStringLiteral(" Opção de Inclusão: Valores do Sistema"),
                                        QStringLiteral(" Opção de Inclusão: Último Processamento"),
                                        QStringLiteral(" Opção de Inclusão: Vazio")};
    return opcoesLog[std::clamp(opcao, 0, 2)];
}

} // namespace fiscal
