// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include "game/payout.h"
#include "game/rules.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"
#include "ui/prizetablewindow.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QPushButton>

namespace {

// A "#" stands for a place not filled yet.
bool IsBlank(const QString &text)
{
    return text == QLatin1String("#");
}

// Static text named by its name function, else by its accessible name, else by its caption.
class AccessibleLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLabel(TLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the name is worked out here; the description and the other texts come from the
        // widget as usual.
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // The constructor takes only a TLabel, so the cast holds. The name is worked out anew at
        // each query and so follows the caption.
        return static_cast<TLabel *>(widget())->accessibleText();
    }
};

// A picture box reads as a graphic of the size it shows.
class AccessiblePicture : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit AccessiblePicture(TImage *box)
        : QAccessibleWidget(box, QAccessible::Graphic)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The image interface is a second base class. The cast moves the pointer to that part of
        // the object, which a plain `this` turned into void * would miss.
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override
    {
        // The box shows the picture's top-left part, unscaled, in the
        // window's pixels whatever the screen's ratio.
        const QImage &picture = static_cast<TImage *>(widget())->picture();
        // The smaller of the two on each side: a picture of 300 by 100 in a box of 201 by 153
        // gives 201 by 100.
        return picture.deviceIndependentSize().toSize().boundedTo(widget()->size());
    }
    // QAccessibleWidget gives rect() in screen coordinates already, so nothing is mapped here.
    QPoint imagePosition() const override { return rect().topLeft(); }
};

// One cell of a TStringGrid. Cells of the top row are the column headers.
class AccessibleGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // Holds only the grid and a position; texts and states are read from the grid at each query,
    // so a cell has nothing to refresh when its content changes.
    AccessibleGridCell(TStringGrid *grid, int column, int row)
        : grid_(grid)
        , column_(column)
        , row_(row)
    {
    }

    const TStringGrid *grid() const { return grid_.data(); }
    int column() const { return column_; }
    int row() const { return row_; }

    // The QPointer turns null when the grid is destroyed, so a cell that outlives its grid reports
    // itself invalid instead of reaching into it.
    bool isValid() const override { return !grid_.isNull(); }
    // A cell is no QObject; Qt knows it by the id that AccessibleGrid::child() registers.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        // The table's interface knows the window. There is none once the grid is gone, hence the
        // check.
        QAccessibleInterface *table = parent();
        return table ? table->window() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!grid_)
            return {};
        // The value is the raw text, even a "#"; the name below goes through the grid's name
        // function where one is set.
        if (t == QAccessible::Value)
            return grid_->cell(column_, row_);
        if (t != QAccessible::Name)
            return {};
        return grid_->cellName(column_, row_);
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!grid_)
            return {};
        const QRect cell = grid_->cellRect(column_, row_);
        // cellRect() counts from the grid's corner, while assistive technology expects screen
        // coordinates.
        return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!grid_) {
            // A screen reader may still hold the cell after the grid is gone; no other state can
            // be read then.
            state.invalid = true;
            return state;
        }
        state.invisible = !grid_->isVisible();
        state.disabled = !grid_->isEnabled();
        state.readOnly = true;
        // Only cells below the header become current.
        if (row_ > 0) {
            state.focusable = grid_->focusPolicy() != Qt::NoFocus;
            // The keyboard focus is the grid's; a cell counts as focused while the grid has it and
            // the cell is the current one.
            state.focused = grid_->hasFocus() && grid_->currentColumn() == column_ && grid_->currentRow() == row_;
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // Header cells offer no table cell interface: they lie above the table's rows, and
        // rowIndex() would give -1 for them.
        if (t == QAccessible::TableCellInterface && row_ > 0)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        QAccessibleInterface *table = parent();
        // The header row comes first among the table's children, so the header of column 3 is
        // child 3. While the grid shows only blanks child() returns null, and the list stays
        // empty.
        QAccessibleInterface *header = table ? table->child(column_) : nullptr;
        return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    // Row 1 of the grid is row 0 of the table; AccessibleGrid::cellAt() adds the 1 back.
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<TStringGrid> grid_;
    int column_;
    int row_;
};

// A TStringGrid reads as a table. Its children are all its cells row by row,
// child index row * columnCount() + column, the header row first; as a table
// it has the rows below the header, whose column headers are the top row.
class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit AccessibleGrid(TStringGrid *grid)
        : QAccessibleWidget(grid, QAccessible::Table)
    {
    }

    ~AccessibleGrid() override
    {
        // The cells made by child() are held in QAccessible's cache, not by this object. Without
        // this they would stay registered there after their table is gone.
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // A grid that shows nothing but blanks, as the digit grid does outside
    // "1 : 10", offers no cells: there is nothing in them to read.
    int childCount() const override { return showsContent() ? grid()->columnCount() * grid()->rowCount() : 0; }
    // Makes a cell at its first request and hands it to QAccessible, which owns it from then on.
    // Later requests for the same index find the id in cells_ and return the same interface, so a
    // screen reader sees one identity for each cell.
    QAccessibleInterface *child(int index) const override
    {
        // childCount() is 0 while the grid shows only blanks, so no cell is given out then, not
        // even one made earlier.
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto found = cells_.constFind(index);
        if (found != cells_.cend())
            return QAccessible::accessibleInterface(*found);
        const int columns = grid()->columnCount();
        // The reverse of indexOfChild(): with 10 columns, index 13 is column 3 in row 1.
        auto *cell = new AccessibleGridCell(grid(), index % columns, index / columns);
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *cell = dynamic_cast<const AccessibleGridCell *>(child);
        // The cast fails for null and for other kinds of interface; the second test turns away
        // cells of another grid and cells whose grid is gone.
        if (!cell || cell->grid() != grid())
            return -1;
        return cell->row() * grid()->columnCount() + cell->column();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
        // A point on a line between two cells lies in no rectangle and gives null, as does one
        // outside the grid.
        for (int index = 0; index < childCount(); ++index)
            if (grid()->cellRect(index % grid()->columnCount(), index / grid()->columnCount()).contains(local))
                return child(index);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!grid()->hasFocus())
            return nullptr;
        // currentRow() counts the header as row 0, just as the child index does, so nothing is
        // added here, unlike in cellAt().
        return child(grid()->currentRow() * grid()->columnCount() + grid()->currentColumn());
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // The column has to be checked here, as child() sees only the combined index: with 10
        // columns, row 0 and column 12 would give 22, a cell of the next row.
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount() || !showsContent())
            return nullptr;
        return child((row + 1) * grid()->columnCount() + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        // The column number is also the child index of its header cell. On a blank grid
        // columnCount() keeps its value but child() returns null, so the description is empty.
        QAccessibleInterface *header = column >= 0 && column < columnCount() ? child(column) : nullptr;
        return header ? header->text(QAccessible::Name) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->columnCount(); }
    // The header is not counted: a grid of 2 rows is a table of 1. The count drops to 0 together
    // with childCount(), so the table offers no rows whose cells could not be fetched.
    int rowCount() const override { return showsContent() ? grid()->rowCount() - 1 : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    TStringGrid *grid() const { return static_cast<TStringGrid *>(widget()); }

    // Looks through the cells at each call, header included, and stops at the first that is not
    // blank. Nothing is remembered, as a cell may be filled between two queries. Only "#" is
    // blank, so an empty text counts as content.
    bool showsContent() const
    {
        for (int row = 0; row < grid()->rowCount(); ++row)
            for (int column = 0; column < grid()->columnCount(); ++column)
                if (!IsBlank(grid()->cell(column, row)))
                    return true;
        return false;
    }

    // Child index to registered id. Mutable, because the const child() fills it on demand; the
    // destructor uses it to find what must be removed.
    mutable QHash<int, QAccessible::Id> cells_;
};

// Qt calls this with a class name and the object, and owns the interface returned. For a subclass
// it asks again with each base class name until a factory answers, so classes derived from those
// named here are covered too.
QAccessibleInterface *ToolkitInterface(const QString &className, QObject *object)
{
    // A TForm is a top-level window; a plain QWidget would read as a client area.
    if (className == QLatin1String("TForm"))
        if (auto *form = qobject_cast<TForm *>(object))
            return new QAccessibleWidget(form, QAccessible::Window);
    if (className == QLatin1String("TLabel"))
        if (auto *label = qobject_cast<TLabel *>(object))
            return new AccessibleLabel(label);
    if (className == QLatin1String("TImage"))
        if (auto *box = qobject_cast<TImage *>(object))
            return new AccessiblePicture(box);
    // A group box without a caption is drawn as a thin rule.
    if (className == QLatin1String("TGroupBox"))
        if (auto *box = qobject_cast<TGroupBox *>(object); box && box->caption().isEmpty())
            return new QAccessibleWidget(box, QAccessible::Separator);
    if (className == QLatin1String("TStringGrid"))
        if (auto *grid = qobject_cast<TStringGrid *>(object))
            return new AccessibleGrid(grid);
    // Null leaves the object to other factories and to Qt's own; a group box with a caption takes
    // this way too.
    return nullptr;
}

// "caption: value unit", or the caption alone while nothing is shown.
QString Captioned(const QString &caption, const QString &value, const QString &unit = QString())
{
    if (value.isEmpty())
        return caption;
    QString text = caption + QStringLiteral(": ") + value;
    // With "konto", "500" and "$" the result is "konto: 500 $"; without a unit it ends after the
    // value.
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

QString StripSlotName(int slot, const QString &caption, bool hit)
{
    // The caption is filled in last, so a percent sign in it is not taken for a place mark. A
    // blank slot 3 reads "pozice 3: prázdná".
    QString name = QStringLiteral("pozice %1: %2").arg(slot).arg(IsBlank(caption) ? QStringLiteral("prázdná") : caption);
    if (hit)
        name += QStringLiteral(", uhodnuto");
    return name;
}

// The digit grid: the header gives the digit, the row below how often it came up.
QString DigitCellName(const TStringGrid *grid, int column, int row)
{
    const QString text = grid->cell(column, row);
    bool isDigit = false;
    const int digit = grid->cell(column, 0).toInt(&isDigit);
    // A column whose header is no number has no digit to name, so its cells read as their own
    // text.
    if (!isDigit)
        return IsBlank(text) ? QStringLiteral("prázdné") : text;
    const QString header = QStringLiteral("číslice %1").arg(digit);
    if (row == 0)
        return header;
    bool counted = false;
    const int count = text.toInt(&counted);
    // A 3 under the digit 7 reads "číslice 7: 3krát". A "#" or an empty text fails the conversion
    // and reads as empty, so it is told apart from a count of 0.
    return header + QStringLiteral(": ") + (counted ? QStringLiteral("%1krát").arg(count) : QStringLiteral("prázdné"));
}

// The count of ticked numbers turns red outside 1..10; the name says so too.
QString TickedCountName(const QString &caption)
{
    QString name = Captioned(QStringLiteral("vybraných čísel"), caption);
    bool isNumber = false;
    const int count = caption.toInt(&isNumber);
    // An empty or non-numeric caption gets no range remark. With kMaxTicked at 10, a count of 12
    // reads "vybraných čísel: 12, mimo rozsah 1 až 10".
    if (isNumber && (count < 1 || count > kMaxTicked))
        name += QStringLiteral(", mimo rozsah 1 až %1").arg(kMaxTicked);
    return name;
}

// "vybráno 3: uhodnuto 3 – 16krát, uhodnuto 2 – 2krát. vybráno 4: ..."
QString PrizeTableText()
{
    QStringList columns;
    for (int ticked = 1; ticked <= kMaxTicked; ++ticked) {
        QStringList pays;
        // Runs from all ticked numbers hit down to none, so the highest number of hits is read
        // first. Zero is included, so a payout for no hits would be listed too.
        for (int hits = ticked; hits >= 0; --hits) {
            // Asks the payout function itself, hits before ticked, so the spoken table follows the
            // multipliers the function gives.
            const int multiplier = Lucky10Multiplier(hits, ticked);
            if (multiplier > 0)
                pays << QStringLiteral("uhodnuto %1 – %2krát").arg(hits).arg(multiplier);
        }
        columns << QStringLiteral("vybráno %1: %2").arg(ticked).arg(pays.join(QStringLiteral(", ")));
    }
    return QStringLiteral("Násobek sázky podle počtu vybraných a uhodnutých čísel. ")
           + columns.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString WithoutColon(const QString &caption)
{
    // Trimmed first, since a space after the colon would hide it from the test below: "Typ: "
    // becomes "typ". One colon at most is dropped.
    QString text = caption.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.toLower();
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    // Later calls do nothing, so the factory is installed once however often this is called.
    if (installed)
        return;
    installed = true;
    // Qt keeps an interface once it has made it, so this has to run before a widget is first
    // queried; a widget asked earlier keeps Qt's own.
    QAccessible::installFactory(ToolkitInterface);
}

// Sets fixed names and descriptions on the main window's widgets, and name functions where the
// reading depends on what is shown. The widgets must exist already, as they are used without a
// check.
void DescribeMainWindow(TForm1 *f)
{
    f->setAccessibleName(ApplicationTitle());

    // The mood pictures by what they show.
    f->Image3->setAccessibleName(QStringLiteral("usměvavý obličej"));
    f->Image1->setAccessibleName(QStringLiteral("smějící se obličej"));
    f->Image5->setAccessibleName(QStringLiteral("obličej se slunečními brýlemi"));
    f->Image4->setAccessibleName(QStringLiteral("smutný obličej"));
    f->Image7->setAccessibleName(QStringLiteral("smutný obličej"));
    f->Image2->setAccessibleName(QStringLiteral("skeptický obličej"));
    f->Image6->setAccessibleName(QStringLiteral("plačící obličej"));
    f->Image8->setAccessibleName(QStringLiteral("palec nahoru"));

    // Push buttons read their captions; these say what they do.
    f->Button3->setAccessibleDescription(QStringLiteral("o programu"));
    f->Button4->setAccessibleDescription(QStringLiteral("zvolí hru 1 : 10"));
    f->Button5->setAccessibleDescription(QStringLiteral("zvolí hru Šťastných 10"));
    f->Button6->setAccessibleDescription(QStringLiteral("zvolí hru Sportka"));
    f->Button7->setAccessibleDescription(QStringLiteral("zvolí hru Keno"));
    f->Button8->setAccessibleDescription(QStringLiteral("vylosuje čísla"));
    f->Button1->setAccessibleDescription(QStringLiteral("ukončí program"));
    f->SpeedButton1->setAccessibleDescription(QStringLiteral("tabulka výher hry Šťastných 10"));
    f->SpeedButton2->setAccessibleDescription(QStringLiteral("tabulka výher hry 1 : 10"));
    f->SpeedButton3->setAccessibleDescription(QStringLiteral("zruší výběr všech čísel"));
    f->SpeedButton4->setAccessibleDescription(QStringLiteral("odkazy na stránky hry Šťastných 10"));

    // Without a name of its own a widget in a group box reads as the box's caption.
    f->RadioGroup1->setAccessibleName(f->RadioGroup1->caption());

    f->CSpinEdit1->setAccessibleName(QStringLiteral("sázka"));
    // Fixed text: the currency and the step of 10 named here do not follow the field's increment.
    f->CSpinEdit1->setAccessibleDescription(QStringLiteral("v dolarech, šipkou nahoru a dolů po 10"));

    // The values read together with what they are.
    TLabel *balance = f->Label3;
    // The function is stored in the label it captures, so the pointer stays good for as long as
    // the function can be called.
    balance->setAccessibleNameFunction([balance] { return Captioned(QStringLiteral("konto"), balance->caption(), QStringLiteral("$")); });
    balance->setAccessibleDescription(QStringLiteral("zůstatek na kontě"));
    TLabel *generator = f->Label5;
    TLabel *generatorCaption = f->Label4;
    // This one reads a second label as well, so that label must live as long as the first. Its
    // caption, without colon and in lower case, names the value.
    generator->setAccessibleNameFunction([generator, generatorCaption] {
        return Captioned(WithoutColon(generatorCaption->caption()), generator->caption());
    });
    TLabel *profit = f->Label30;
    profit->setAccessibleNameFunction([profit] { return Captioned(QStringLiteral("zisk"), profit->caption(), QStringLiteral("$")); });
    TLabel *prize = f->Label35;
    prize->setAccessibleNameFunction([prize] { return Captioned(QStringLiteral("výhra"), prize->caption(), QStringLiteral("$")); });
    TLabel *won = f->Label27;
    won->setAccessibleNameFunction([won] { return Captioned(QStringLiteral("vyhraná kola"), won->caption()); });
    TLabel *lost = f->Label28;
    lost->setAccessibleNameFunction([lost] { return Captioned(QStringLiteral("prohraná kola"), lost->caption()); });
    TLabel *ticked = f->Label33;
    ticked->setAccessibleNameFunction([ticked] { return TickedCountName(ticked->caption()); });

    // A slot reads "pozice 3: 45", and ", uhodnuto" while it shows a hit in
    // the hit colour.
    for (int slot = 1; slot <= 20; ++slot) {
        TLabel *label = f->StripLabel(slot);
        // The slot number is captured by value, as the loop variable is gone when a screen reader
        // asks.
        label->setAccessibleNameFunction([label, slot] {
            // A hit is recognised by the label's colour alone, so the strip must be painted with
            // exactly this colour for the name to say so. A change of colour without a new caption
            // sends no name change of its own; tellNameChanged() is there for that.
            return StripSlotName(slot, label->caption(), label->fontColor() == TForm1::StripColor(StripColour::Green));
        });
    }

    TStringGrid *grid = f->StringGrid1;
    grid->setAccessibleName(QStringLiteral("četnost číslic"));
    grid->setAccessibleDescription(QStringLiteral("kolikrát padla která číslice ve hře 1 : 10"));
    // Reaches the screen reader through cellName(), which the accessible cells ask for their name;
    // their value stays the raw text.
    grid->setCellNameFunction([grid](int column, int row) { return DigitCellName(grid, column, row); });
}

void DescribePrizeTableWindow(TForm3 *f)
{
    f->Image1->setAccessibleName(QStringLiteral("tabulka výher Šťastných 10"));
    // The picture's content is spelled out here. The text is built once, at this call, unlike the
    // name functions of the main window.
    f->Image1->setAccessibleDescription(PrizeTableText());
    // Fixed text: the 9 is not taken from the payout function as the table above is, so the two
    // have to be changed separately.
    f->Label1->setAccessibleName(QStringLiteral("1 : 10 vyplácí 9krát sázku"));
}

// Needs a built form, as Image1 is used without a check; only the picture gets a name here.
void DescribeAboutWindow(TForm4 *f)
{
    f->Image1->setAccessibleName(QStringLiteral("ukázka zdrojového textu hry"));
}
