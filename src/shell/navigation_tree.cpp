/*
 * A tree whose items either run an action or fold. A click and Enter both end in choose(), which
 * looks the item up in actions_; add_entry() alone fills that map, so an item missing from it
 * counts as a group. Row heights are worked out from the width of the column, which is why a
 * change of width calls for a new layout.
 */
#include "shell/navigation_tree.h"

#include "platform/widgets/keys.h"
#include "platform/widgets/theme.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace fenro {
namespace {

/// Makes a row high enough for its caption broken into lines; the tree by itself would cut the caption short.
class WrappingDelegate : public QStyledItemDelegate {
public:
    explicit WrappingDelegate(QTreeView* tree) : QStyledItemDelegate(tree), tree_(tree) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem row = option;
        // The text is wrapped to the width that indentation leaves. With a column of 230 and an
        // indentation of 10, an entry inside a group gets 210 and a top-level item 220.
        const int depth = index.parent().isValid() ? 2 : 1;
        row.rect = QRect(0, 0, tree_->columnWidth(0) - depth * tree_->indentation(), 1);
        return QStyledItemDelegate::sizeHint(row, index) + QSize(0, 2);
    }

private:
    QTreeView* tree_;
};

} // namespace

NavigationTree::NavigationTree()
{
    setObjectName("TreeView1");
    setHeaderHidden(true);
    setFrameShape(NoFrame);
    setIndentation(10);
    // choose() already folds on a click, and Qt's own folding on a double click would work against
    // it.
    setExpandsOnDoubleClick(false);
    setWordWrap(true);
    setItemDelegate(new WrappingDelegate(this));
    setVerticalScrollMode(ScrollPerPixel);

    // The icons are dark, and would vanish on the usual highlight.
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, Theme::current_row);
    colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
    setPalette(colours);

    // A new width can change the line breaks and so the row heights; the delayed call gathers
    // several changes into one layout.
    connect(header(), &QHeaderView::sectionResized, this, [this] { scheduleDelayedItemsLayout(); });
    connect(this, &QTreeWidget::itemClicked, this, &NavigationTree::choose);
}

QTreeWidgetItem* NavigationTree::add_group(const QString& caption)
{
    auto* group = new QTreeWidgetItem(this, {caption});
    QFont bold = font();
    bold.setBold(true);
    group->setFont(0, bold);
    group->setForeground(0, Theme::accent);
    // This works only on an item that is already in a tree, as this one is from its construction.
    group->setExpanded(true);
    return group;
}

void NavigationTree::add_entry(QTreeWidgetItem* group, const QString& caption, const QIcon& icon,
                               std::function<void()> action)
{
    auto* entry = new QTreeWidgetItem(group ? group : invisibleRootItem(), {caption.trimmed()});
    entry->setIcon(0, icon);
    // The key is the item's address, so code that deletes an entry must also remove it from the
    // map.
    actions_[entry] = std::move(action);
}

QSize NavigationTree::sizeHint() const
{
    return {230, 400};
}

void NavigationTree::keyPressEvent(QKeyEvent* event)
{
    if (is_enter(*event) && currentItem())
        choose(currentItem());
    else
        QTreeWidget::keyPressEvent(event);
}

void NavigationTree::choose(QTreeWidgetItem* item)
{
    if (const auto action = actions_.find(item); action != actions_.end())
        action->second();
    else
        item->setExpanded(!item->isExpanded());
}

} // namespace fenro
