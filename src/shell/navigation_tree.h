#pragma once

#include <QTreeWidget>

#include <functional>
#include <map>

namespace fenro {

/// A tree of captions in which one click, or Enter, runs an entry or folds a group.
class NavigationTree : public QTreeWidget {
public:
    NavigationTree();

    QTreeWidgetItem* add_group(const QString& caption);
    /// `group` is null for an entry at the top level.
    void add_entry(QTreeWidgetItem* group, const QString& caption, const QIcon& icon, std::function<void()> action);

    QSize sizeHint() const override;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void choose(QTreeWidgetItem* item);

    std::map<QTreeWidgetItem*, std::function<void()>> actions_;
};

} // namespace fenro
