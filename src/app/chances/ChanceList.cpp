// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "chances/ChanceList.h"

#include "controls/SystemColors.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <climits>

namespace talvex::app {
namespace {

// Shows chance sections in a tree: setSections makes a title item for each section with its rows
// as children, and the add helpers store a row's kind, parts, tones, cells and chance as item
// data. ChanceDelegate reads that data back to measure and paint the rows. Its sizeHint and paint
// must agree on fonts, margins and widths, because the height measured for a wrapped text is the
// space it is later drawn in. Widths come from the header and the viewport, so a resize lays the
// rows out again.
constexpr int kOutcomeColumn = 0;
constexpr int kBarColumn = 1;
constexpr int kPercentColumn = 2;
// Less kMargin on both sides the bar is 102 pixels wide, and less its outline 100, so one percent
// fills one pixel.
constexpr int kBarWidth = 110;
constexpr int kChipPadding = 4; // each side of a painted part
constexpr int kMargin = 4;      // left of the text, and around each row's content
constexpr int kCellGap = 12;    // between two columns of a table

QString percent(const Fraction& chance)
{
    return QString::fromStdString(Percent(chance));
}

// The kind is stored in the outcome column alone, so a cell of any column looks it up through its
// sibling there. A missing value reads as 0, which is ChanceItem::Title.
ChanceItem kindOf(const QModelIndex& index)
{
    return static_cast<ChanceItem>(index.siblingAtColumn(kOutcomeColumn).data(kKindRole).toInt());
}

// One painted piece of an outcome: a part (on its chip when it has a tone)
// or the separator between two parts.
struct Piece {
    QRect box;
    QString text;
    QColor chip;
    bool wrapped = false; // on lines of its own, wrapped at the box's width
};

// The outcome's parts laid out from the top left of a `width` wide box: each
// part on the line it fits on, else on a line of its own, wrapped inside its
// chip where a line cannot hold it. `height` is what they take.
struct PartsLayout {
    std::vector<Piece> pieces;
    int height = 0;
};

PartsLayout layOutParts(const QFontMetrics& metrics, const QStringList& texts, const QVariantList& tones, int width)
{
    PartsLayout layout;
    const int lineHeight = metrics.height() + 4;
    int x = 0;
    int y = 0;
    int lineBottom = lineHeight;
    const auto newLine = [&] {
        x = 0;
        y = lineBottom;
        lineBottom = y + lineHeight;
    };
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            const QString separator = QStringLiteral(" / ");
            const int separatorWidth = metrics.horizontalAdvance(separator);
            if (x + separatorWidth > width)
                newLine();
            layout.pieces.push_back({QRect(x, y, separatorWidth, lineHeight), separator, QColor()});
            x += separatorWidth;
        }
        // A tone missing from the list reads as 0 instead of failing, as value() gives an empty
        // QVariant past the end.
        const QColor chip = ToneColour(static_cast<Tone>(tones.value(i).toInt()));
        const int padding = chip.isValid() ? 2 * kChipPadding : 0;
        const int full = metrics.horizontalAdvance(texts[i]) + padding;
        // A part already at the start of a line stays there, since moving it down would only leave
        // an empty line above it.
        if (x > 0 && x + full > width)
            newLine();
        if (full <= width) {
            layout.pieces.push_back({QRect(x, y, full, lineHeight), texts[i], chip});
            x += full;
            continue;
        }
        // Longer than a whole line: wrapped within its chip, alone on its lines.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(width - padding, 1), INT_MAX), Qt::TextWordWrap,
                                                   texts[i]);
        // The part is wider than the line, so the check above has already brought x back to 0 and
        // the box may span the full width. The 4 extra pixels are the same allowance a single line
        // gets.
        const int height = std::max(wrapped.height() + 4, lineHeight);
        layout.pieces.push_back({QRect(0, y, width, height), texts[i], chip, true});
        // The line's bottom is moved to the end of the tall box first, because newLine starts the
        // next line from there.
        lineBottom = y + height;
        newLine();
    }
    // After a wrapped part x is 0 and y already stands below it, so y is the height; adding the
    // unused line would leave a gap. No parts at all give 0.
    layout.height = x > 0 ? lineBottom : y;
    return layout;
}

// The height a plain text takes wrapped to `width`.
int wrappedHeight(const QFontMetrics& metrics, const QString& text, int width)
{
    // The rectangle is at least 1 wide, as a table with many columns can leave no room or a
    // negative width for its text. INT_MAX leaves the height unbounded.
    return metrics.boundingRect(QRect(0, 0, std::max(width, 1), INT_MAX), Qt::TextWordWrap, text).height();
}

// Paints the outcome's parts, the painted ones as the main window's result
// fields (white on green or red), the bar, the percentages and the tables'
// cells, wrapping every text that does not fit its line.
class ChanceDelegate : public QStyledItemDelegate {
public:
    // The view is the parent, which frees the delegate, and also the source of the widths used in
    // textWidth.
    explicit ChanceDelegate(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        // initStyleOption fills in the item's text, so it is cleared afterwards; otherwise the
        // style would draw it beneath the text painted below.
        background.text.clear();
        const QWidget* widget = option.widget;
        if (QStyle* style = widget ? widget->style() : nullptr)
            style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

        const bool selected = option.state & QStyle::State_Selected;
        const QColor plainText = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        // These margins must mirror sizeHint: textWidth takes off 2 * kMargin across, and the
        // returned height adds kMargin, half of it above and half below.
        const QRect content = option.rect.adjusted(kMargin, kMargin / 2, -kMargin, -kMargin / 2);
        painter->save();
        painter->setClipRect(option.rect);
        painter->setPen(plainText);
        switch (kindOf(index)) {
        case ChanceItem::Title:
        case ChanceItem::Line:
            painter->setFont(fontOf(option, index));
            painter->drawText(content, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                              index.data(Qt::DisplayRole).toString());
            break;
        case ChanceItem::Outcome:
            if (index.column() == kOutcomeColumn)
                paintParts(painter, option.font, index, content, plainText);
            else if (index.column() == kBarColumn)
                paintBar(painter, option, index, firstLine(option, content));
            else
                painter->drawText(firstLine(option, content), Qt::AlignRight | Qt::AlignVCenter,
                                  index.data(Qt::DisplayRole).toString());
            break;
        case ChanceItem::ColumnTitles:
        case ChanceItem::TableRow:
            paintTableRow(painter, option, index, content);
            break;
        }
        painter->restore();
    }

    // Measures each cell with the font and width paint will use. The bar and percentage cells of
    // an outcome keep the one line default, so the outcome's parts decide how tall its row
    // becomes.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QFontMetrics metrics(fontOf(option, index));
        const int lineHeight = metrics.height() + 4;
        const int width = textWidth(index);
        int height = lineHeight;
        switch (kindOf(index)) {
        case ChanceItem::Title:
        case ChanceItem::Line:
            height = std::max(wrappedHeight(metrics, index.data(Qt::DisplayRole).toString(), width) + 4, lineHeight);
            break;
        case ChanceItem::Outcome:
            if (index.column() == kOutcomeColumn)
                height = std::max(layOutParts(metrics, index.data(kPartTextsRole).toStringList(),
                                              index.data(kPartTonesRole).toList(), width)
                                      .height,
                                  lineHeight);
            break;
        case ChanceItem::ColumnTitles:
        case ChanceItem::TableRow: {
            const int cells = static_cast<int>(index.data(kCellsRole).toStringList().size());
            // The same split as in paintTableRow: the outcome text gets what the cells leave. With
            // a width of 400 and three cells of 50, it wraps at 250.
            const int left = width - cells * cellWidth(metrics);
            height = std::max(wrappedHeight(metrics, index.data(Qt::DisplayRole).toString(), left) + 4, lineHeight);
            break;
        }
        }
        return {width, height + kMargin};
    }

private:
    // Titles and column titles in bold.
    static QFont fontOf(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        // Bold text is wider, so measuring and painting both take their font from here; a title
        // measured in the plain font could wrap onto a line it has no room for.
        QFont font = option.font;
        const ChanceItem kind = kindOf(index);
        font.setBold(kind == ChanceItem::Title || kind == ChanceItem::ColumnTitles);
        return font;
    }

    static int cellWidth(const QFontMetrics& metrics)
    {
        // Sized for the widest percentage, with the gap included in the cell. As cells are
        // right-aligned, the gap shows up on the left of each number.
        return metrics.horizontalAdvance(QStringLiteral("100.0%")) + kCellGap;
    }

    // The width a row's text may take: the whole row for the rows that span
    // the list, the outcome's column for the others.
    int textWidth(const QModelIndex& index) const
    {
        // The view is asked for the width because the rectangle in a size hint's option need not
        // hold the final one. Spanned rows use the viewport, which the three columns fill
        // together.
        const int width = kindOf(index) == ChanceItem::Outcome ? view_->header()->sectionSize(index.column())
                                                               : view_->viewport()->width();
        return std::max(width - 2 * kMargin, 1);
    }

    // The band of the first line: the bar and the percentage stand beside an
    // outcome's first line, however many it wraps onto.
    static QRect firstLine(const QStyleOptionViewItem& option, const QRect& content)
    {
        // The height equals lineHeight in layOutParts for the same font, which keeps the bar and
        // percentage level with the first parts.
        return {content.left(), content.top(), content.width(), QFontMetrics(option.font).height() + 4};
    }

    static void paintParts(QPainter* painter, const QFont& font, const QModelIndex& index, const QRect& content,
                           const QColor& plainText)
    {
        const QFontMetrics metrics(font);
        const PartsLayout layout = layOutParts(metrics, index.data(kPartTextsRole).toStringList(),
                                               index.data(kPartTonesRole).toList(), content.width());
        for (const Piece& piece : layout.pieces) {
            QRect box = piece.box.translated(content.topLeft());
            if (piece.chip.isValid()) {
                // One pixel is left free above and below, so chips on neighbouring lines stay two
                // pixels apart.
                painter->fillRect(box.adjusted(0, 1, 0, -1), piece.chip);
                painter->setPen(Qt::white);
                // Takes back the padding that layOutParts added to the chip's width, leaving the
                // text exactly its measured width.
                box.adjust(kChipPadding, 0, -kChipPadding, 0);
            } else {
                painter->setPen(plainText);
            }
            // A piece that fits its line is drawn on one line: wrapping it
            // at its own measured width could break it on a rounding.
            const int flags = static_cast<int>(Qt::AlignLeft) | static_cast<int>(Qt::AlignVCenter)
                              | (piece.wrapped ? Qt::TextWordWrap : Qt::TextSingleLine);
            painter->drawText(box, flags, piece.text);
        }
    }

    // Draws an outlined track over the middle half of the band and fills it from the left in
    // proportion to the chance, which is expected to lie between 0 and 1.
    static void paintBar(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                         const QRect& band)
    {
        const double chance = index.data(kChanceRole).toDouble();
        const QRect track = band.adjusted(0, band.height() / 4, 0, -band.height() / 4);
        const QVariantList tones = index.siblingAtColumn(kOutcomeColumn).data(kPartTonesRole).toList();
        QColor fill = ToneColour(static_cast<Tone>(tones.value(0).toInt()));
        // An outcome of several parts may mix tones, so no single one can colour its bar; it gets
        // the highlight colour, as does a plain outcome.
        if (!fill.isValid() || tones.size() > 1)
            fill = option.palette.color(QPalette::Highlight);
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->setBrush(Qt::NoBrush);
        // drawRect with a one pixel pen reaches one pixel past the rectangle on the right and
        // bottom, hence the adjustment.
        painter->drawRect(track.adjusted(0, 0, -1, -1));
        // The two outline pixels are not part of the scale: in a track 102 wide, 0.25 fills 25
        // pixels. A chance that rounds to 0 pixels leaves the track empty.
        const int filled = qRound(chance * (track.width() - 2));
        if (filled > 0)
            painter->fillRect(QRect(track.left() + 1, track.top() + 1, filled, track.height() - 2), fill);
    }

    // A table's row: its outcome wrapped on the left, a cell per column on
    // the right, each right-aligned under its column's title.
    static void paintTableRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                              const QRect& content)
    {
        painter->setFont(fontOf(option, index));
        const QFontMetrics metrics(painter->font());
        const QStringList cells = index.data(kCellsRole).toStringList();
        const int cell = cellWidth(metrics);
        // The cells are placed from the right edge inwards, so the last one ends at the content's
        // edge whatever the outcome's length.
        const int left = content.width() - static_cast<int>(cells.size()) * cell;
        painter->drawText(QRect(content.left(), content.top(), left, content.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, index.data(Qt::DisplayRole).toString());
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QRect box(content.left() + left + static_cast<int>(i) * cell, content.top(), cell, content.height());
            painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, cells[i]);
        }
    }

    QTreeView* view_;
};

// With a parent, the new item is appended to it and owned by it. With null it belongs to nobody
// until setSections hands it to the tree.
QTreeWidgetItem* addItem(QTreeWidgetItem* parent, ChanceItem kind, const QString& text)
{
    auto* item = new QTreeWidgetItem(parent);
    item->setText(kOutcomeColumn, text);
    item->setData(kOutcomeColumn, kKindRole, static_cast<int>(kind));
    return item;
}

// The full text goes into the outcome column although the delegate paints the parts instead; the
// percentage column is painted from its own text.
void addOutcome(QTreeWidgetItem* title, const ChanceRow& row)
{
    const QString text = QString::fromStdString(row.text());
    auto* item = addItem(title, ChanceItem::Outcome, text);
    const QString fraction = QString::fromStdString(row.chance.text());
    QStringList texts;
    QVariantList tones;
    for (const ChancePart& part : row.parts) {
        // Spaces around a part are dropped because layOutParts puts its own separator between
        // parts, and they would widen the chip.
        texts << QString::fromStdString(Trimmed(part.text));
        tones << static_cast<int>(part.tone);
    }
    item->setData(kOutcomeColumn, kPartTextsRole, texts);
    item->setData(kOutcomeColumn, kPartTonesRole, tones);
    item->setData(kBarColumn, kChanceRole, row.chance.toDouble());
    item->setText(kPercentColumn, percent(row.chance));
    // Each column carries the whole outcome and chance, so the tooltip and a screen reader give
    // the same answer on whichever cell they land.
    for (int column = 0; column < 3; ++column) {
        item->setToolTip(column, fraction);
        item->setData(column, Qt::AccessibleTextRole, text + QStringLiteral(": ") + percent(row.chance));
        item->setData(column, Qt::AccessibleDescriptionRole, fraction);
    }
}

// A table: a row of its columns' titles, then an outcome a row, with its
// chance under each column.
void addTable(QTreeWidgetItem* title, const ChanceTable& table)
{
    QStringList columns;
    for (const std::string& column : table.columns)
        columns << QString::fromStdString(column);
    // The titles travel in kCellsRole like a row's chances, so paintTableRow draws both alike. Its
    // display text is empty, so the accessible text has to name the columns.
    auto* heads = addItem(title, ChanceItem::ColumnTitles, QString());
    heads->setData(kOutcomeColumn, kCellsRole, columns);
    heads->setData(kOutcomeColumn, Qt::AccessibleTextRole, columns.join(QStringLiteral(", ")));

    for (std::size_t r = 0; r < table.outcomes.size(); ++r) {
        const QString outcome = QString::fromStdString(table.outcomes[r]);
        auto* item = addItem(title, ChanceItem::TableRow, outcome);
        QStringList cells;
        QStringList spoken;
        QStringList fractions;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            // Each outcome needs a row in cells with an entry for every column; nothing here
            // checks the sizes.
            const Fraction& chance = table.cells[r][c];
            cells << percent(chance);
            spoken << columns[static_cast<qsizetype>(c)] + QLatin1Char(' ') + percent(chance);
            fractions << columns[static_cast<qsizetype>(c)] + QStringLiteral(": ")
                             + QString::fromStdString(chance.text());
        }
        item->setData(kOutcomeColumn, kCellsRole, cells);
        item->setData(kOutcomeColumn, Qt::AccessibleTextRole, outcome + QStringLiteral(": ") + spoken.join(", "));
        item->setData(kOutcomeColumn, Qt::AccessibleDescriptionRole, fractions.join(", "));
        item->setToolTip(kOutcomeColumn, fractions.join(QLatin1Char('\n')));
    }
}

} // namespace

// Callers test the result with isValid(): an invalid colour means no chip, no padding and the
// default bar colour.
QColor ToneColour(Tone tone)
{
    switch (tone) {
    case Tone::Good:
        return kResultGreen;
    case Tone::Bad:
        return kResultRed;
    case Tone::Plain:
        break;
    }
    return {};
}

ChanceList::ChanceList(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("lvChances"));
    setAccessibleName(QStringLiteral("Chances"));
    setColumnCount(3);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(false); // wrapped rows are taller
    setVerticalScrollMode(ScrollPerPixel);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view does not take ownership of a delegate set this way; the parent passed to its
    // constructor does.
    setItemDelegate(new ChanceDelegate(this));
    // The outcome column takes up the spare width instead of the last one, so the columns add up
    // to the viewport and no sideways scrolling is needed.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(kOutcomeColumn, QHeaderView::Stretch);
    header()->setSectionResizeMode(kBarColumn, QHeaderView::Fixed);
    header()->setSectionResizeMode(kPercentColumn, QHeaderView::Fixed);
    header()->resizeSection(kBarColumn, kBarWidth);
    // Of the 16 extra pixels, 8 are the delegate's margins and the rest is slack.
    header()->resizeSection(kPercentColumn, fontMetrics().horizontalAdvance(QStringLiteral("100.0%")) + 16);
}

// Replaces the whole list. Items from an earlier call are deleted by clear(), so pointers to them
// must not be kept, and the selection goes with them.
void ChanceList::setSections(const std::vector<ChanceSection>& sections)
{
    setUpdatesEnabled(false);
    clear();
    QList<QTreeWidgetItem*> titles;
    for (const ChanceSection& section : sections) {
        auto* title = addItem(nullptr, ChanceItem::Title, QString::fromStdString(section.title));
        // Without the selectable flag, a title cannot be picked as if it were an outcome.
        title->setFlags(Qt::ItemIsEnabled);
        titles << title;
        // A line of text across the row: a fact or a stop's message.
        const auto addLine = [title](const QString& text) {
            addItem(title, ChanceItem::Line, text)->setToolTip(kOutcomeColumn, text);
        };
        std::visit(Overloaded{
                       [&](const ChanceRows& rows) {
                           for (const ChanceFact& fact : rows.facts) {
                               QString text = QString::fromStdString(fact.label) + QStringLiteral(": ")
                                              + QString::fromStdString(fact.value);
                               if (!fact.exact.empty())
                                   text += QStringLiteral(" (") + QString::fromStdString(fact.exact) + QLatin1Char(')');
                               addLine(text);
                           }
                           for (const ChanceRow& row : rows.rows)
                               addOutcome(title, row);
                       },
                       [&](const ChanceTable& table) { addTable(title, table); },
                       [&](const ChanceStop& stop) { addLine(QString::fromStdString(stop.message)); },
                   },
                   section.body);
    }
    addTopLevelItems(titles);
    // Spanning is recorded in the tree's view, so it has no effect on an item before
    // addTopLevelItems has put it there. Outcomes are left out because they use all three columns.
    for (QTreeWidgetItem* title : titles) {
        title->setFirstColumnSpanned(true);
        for (int i = 0; i < title->childCount(); ++i) {
            QTreeWidgetItem* child = title->child(i);
            if (static_cast<ChanceItem>(child->data(kOutcomeColumn, kKindRole).toInt()) != ChanceItem::Outcome)
                child->setFirstColumnSpanned(true);
        }
    }
    // New items start collapsed, and the list offers the player no way to open them.
    expandAll();
    setUpdatesEnabled(true);
}

void ChanceList::resizeEvent(QResizeEvent* event)
{
    // The base class goes first so that the header has its new widths when the delayed layout asks
    // the delegate for sizes again.
    QTreeWidget::resizeEvent(event);
    scheduleDelayedItemsLayout();
}

} // namespace talvex::app
