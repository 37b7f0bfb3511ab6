#include "shell/navigation_tree.h"

#include "platform/widgets/keys.h"
#include "platform/widgets/theme.h"

namespace fenro {

NavigationTree::NavigationTree()
{
    setObjectName("TreeView1");
    setHeaderHidden(true);
    setFrameShape(NoFrame);
    setIndentation(10);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemClicked, this, &NavigationTree::choose);
}

QTreeWidgetItem* NavigationTree::add_group(const QString& caption)
{
    auto* group = new QTreeWidgetItem(this, {caption});
    QFont bold = font();
    bold.setBold(true);
    group->setFont(0, bold);
    group->setForeground(0, Theme::accent);
    group->setExpanded(true);
    return group;
}

void NavigationTree::add_entry(QTreeWidgetItem* group, const QString& caption, const QIcon& icon,
                               std::function<void()> action)
{
    auto* entry = new QTreeWidgetItem(group ? group : invisibleRootItem(), {caption.trimmed()});
    entry->setIcon(0, icon);
    entry->setToolTip(0, entry->text(0));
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
