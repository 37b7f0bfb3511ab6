/*
 * Assembles the main window around the list from navigation(): the same entries fill the tree and,
 * where they name a button, the tool bar. Their actions run through action_of(). Status texts come
 * from the program through its status_changed callback, and the child-window area is borrowed from
 * the program, so the destructor has to undo both ties. event() calls MDIForm_Activate() when the
 * user comes to the window from elsewhere.
 */
#include "shell/mdiform_main.h"

#include "common/child_windows.h"
#include "exchange/importing.h"
#include "platform/widgets/layout.h"
#include "shell/frm_help.h"
#include "shell/navigation_tree.h"
#include "texts/standard.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <map>

namespace fenro {
namespace {

// In pixels: both the widest caption left on one line and the least width of a button.
constexpr int narrowest_button = 92;

/// A caption that is too wide for a button is broken at the blank nearest to its middle.
QString fitted_caption(QString caption, const QFontMetrics& metrics)
{
    caption = caption.trimmed();
    if (metrics.horizontalAdvance(caption) <= narrowest_button)
        return caption;

    // The search goes outwards from the middle, left before right. A wide "ab cde fgh" has size 10
    // and middle 5; distance 0 finds "e", distance 1 finds "d" at 4 and then the blank at 6, which
    // gives "ab cde" above "fgh".
    const qsizetype middle = caption.size() / 2;
    // Stopping below `middle` keeps both places inside the text: the lowest is 1 and the highest
    // is 2 * middle - 1. An empty text never enters the loop.
    for (qsizetype distance = 0; distance < middle; ++distance)
        for (const qsizetype place : {middle - distance, middle + distance})
            if (caption[place] == ' ')
                return caption.replace(place, 1, '\n');
    return caption;
}

// The entry must have a button, because the optional is read without a test; make_tool_bar()
// passes only such entries.
QToolButton* large_button(const NavigationEntry& entry)
{
    auto* button = new QToolButton;
    button->setObjectName(control_name(*entry.button));
    button->setIcon(icon(entry.icon));
    button->setIconSize({28, 28});
    button->setText(
        fitted_caption(entry.button_caption.isEmpty() ? entry.caption : entry.button_caption, button->fontMetrics()));
    button->setToolTip(entry.caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumWidth(narrowest_button);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return button;
}

} // namespace

MDIForm_Main::MDIForm_Main(Program& app) : app_(app)
{
    setObjectName("MDIForm_Main");
    setWindowTitle("Fenro");
    setContextMenuPolicy(Qt::NoContextMenu); // the tool bar is not to be hidden
    resize(1366, 730);
    offer_windows(app.windows());

    // The list lives only as long as this constructor, so whatever is to work later must copy what
    // it needs from it.
    const std::vector<NavigationGroup> groups = navigation();
    make_tool_bar(groups);
    make_status_bar();

    auto* splitter = new QSplitter;
    QWidget* tree = make_tree(groups);
    splitter->addWidget(tree);
    splitter->addWidget(app.windows().area());
    // Only the child-window area takes up extra width; the tree keeps its own.
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    // While no window is open, the keyboard works the tree.
    tree->setFocus();
    // The queued connection puts the question off until the area has finished switching or closing
    // windows.
    connect(
        app.windows().area(), &QMdiArea::subWindowActivated, tree,
        [this, tree] {
            if (!app_.windows().active())
                tree->setFocus();
        },
        Qt::QueuedConnection);

    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated,
            [this] { app_.windows().show<frmHelp>(); });
}

// The program outlives this window. A callback left in place would call a destroyed object, and
// the area, being a child of the splitter, would be deleted along with it.
MDIForm_Main::~MDIForm_Main()
{
    app_.status_changed = nullptr;
    app_.windows().area()->setParent(nullptr); // it is the program's
}

bool MDIForm_Main::event(QEvent* event)
{
    // Coming back from one of the program's own dialogs is no activation.
    if (event->type() == QEvent::WindowBlocked)
        behind_own_dialog_ = true;
    // The flag is tested last, so it is cleared only by an activation with no modal dialog open.
    // That one activation is passed over, and the next one counts again.
    if (event->type() == QEvent::WindowActivate && !QApplication::activeModalWidget() &&
        !std::exchange(behind_own_dialog_, false))
        QTimer::singleShot(0, this, [this] {
            // The timer lets the event finish first, and a dialog may have opened in the meantime.
            if (!QApplication::activeModalWidget())
                MDIForm_Activate(app_);
        });
    return QMainWindow::event(event);
}

std::function<void()> MDIForm_Main::action_of(const std::function<void(Program&)>& open)
{
    // `open` is captured by copy, since the entry it comes from is gone by the time of a click.
    return [this, open] { app_.attempt(1087, [&] { open(app_); }); };
}

QWidget* MDIForm_Main::make_tree(const std::vector<NavigationGroup>& groups)
{
    auto* tree = new NavigationTree;
    for (const NavigationGroup& group : groups) {
        QTreeWidgetItem* branch = tree->add_group(group.caption);
        for (const NavigationEntry& entry : group.entries)
            tree->add_entry(branch, entry.caption, icon(entry.icon), action_of(entry.open));
    }
    tree->add_entry(nullptr, Text::Exit, icon(Icon::Exit), [this] { close(); });
    return tree;
}

void MDIForm_Main::make_tool_bar(const std::vector<NavigationGroup>& groups)
{
    // The map sorts by enumerator, which gives the order from left to right: SSCommand5 is listed
    // before SSCommand4 among the analyses but stands after it on the bar. If two entries named
    // the same button, the later one would win. The pointers lead into `groups`.
    std::map<ToolButton, const NavigationEntry*> buttons;
    for (const NavigationGroup& group : groups)
        for (const NavigationEntry& entry : group.entries)
            if (entry.button)
                buttons[*entry.button] = &entry;

    QToolBar* bar = addToolBar(QString());
    bar->setMovable(false);
    for (const auto& [place, entry] : buttons) {
        QToolButton* button = large_button(*entry);
        // A button may do something other than its tree entry: SSCommand3 runs SSCommand3_Click,
        // while the entry opens frmPack_Read.
        connect(button, &QToolButton::clicked, action_of(entry->press ? entry->press : entry->open));
        bar->addWidget(button);
    }
}

void MDIForm_Main::make_status_bar()
{
    statusBar()->setObjectName("StatusBar1");
    // The numbers are stretch factors, so the first panel gets about 6 of 11 parts of the width.
    for (const int share : {6, 3, 1, 1}) {
        panels_.push_back(label("StatusBar1_" + QString::number(panels_.size() + 1)));
        panels_.back()->setMinimumWidth(1); // a long text, such as a server's reply, must not widen the window
        statusBar()->addWidget(panels_.back(), share);
    }
    // Set only after the panels exist, because show_status() reads the first one without testing
    // for an empty list.
    app_.status_changed = [this] { show_status(); };
    app_.set_status(StatusPanel::Firm, app_.Obj_Config.U_Name);
}

void MDIForm_Main::show_status()
{
    // The position of a panel is cast to StatusPanel, so the enumerators must count from 0 in the
    // order of the panels.
    for (int panel = 0; QLabel * text : panels_)
        text->setText(app_.status(static_cast<StatusPanel>(panel++)));
    if (panels_.front()->text().isEmpty())
        panels_.front()->setText(windowTitle());
}

} // namespace fenro
