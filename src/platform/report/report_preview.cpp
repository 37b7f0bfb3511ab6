/*
 * Renders one page of a document at a time into a pixmap and shows it in a scrollable area below a
 * tool bar. The page box holds the current page: buttons, shortcuts and typing change its value,
 * and its signal leads to show_page, which draws the sheet anew. The zoom box holds the percentage
 * that show_page reads, and until zoom_chosen_ is set, show_page first puts the fitting percentage
 * there. Show, screen change and resize events end in the same drawing, while printing and saving
 * run through attempt, which turns an exception into a message.
 */
#include "platform/report/report_preview.h"

#include "platform/drawing/painting.h"
#include "platform/drawing/printing.h"
#include "platform/widgets/icons.h"
#include "texts/printing.h"
#include "texts/standard.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fenro {
namespace {

// In ascending order, since set_zoom finds the place of a percentage by binary search. The first
// entry is also the lower limit of fitting_zoom.
constexpr int listed_zooms[] = {50, 75, 100, 125, 150, 200, 300};

QString percent_text(int percent)
{
    return QString("%1%").arg(percent);
}

/// A button that shows its caption beside its picture.
template <class Handler>
void add_button(QToolBar& bar, const char* name, Icon picture, TextId caption, const QKeySequence& key, Handler handler)
{
    QAction* action = bar.addAction(icon(picture), caption, &bar, handler);
    action->setShortcut(key);
    // The tool bar makes the widget of an action itself, so the button has to be fetched from it
    // before it can get a name and a style.
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

/// A button that turns to the page `target()`, and is disabled while the page `limit` is shown.
template <class Target>
void add_turner(QToolBar& bar, QSpinBox* page, const char* name, TextId caption, QStyle::StandardPixmap icon,
                const QKeySequence& key, int limit, Target target)
{
    // The lambda holds copies of the pointer and of `target`, since the parameters are gone by the
    // time the button is pressed. The target is worked out at each press, from the page shown
    // then.
    QAction* action = bar.addAction(bar.style()->standardIcon(icon), caption, &bar, [=] { page->setValue(target()); });
    action->setShortcut(key);
    bar.widgetForAction(action)->setObjectName(name);
    // The signal below tells of later changes only, so the state for the first page is set here.
    action->setEnabled(page->value() != limit);
    QObject::connect(page, &QSpinBox::valueChanged, action, [=](int shown) { action->setEnabled(shown != limit); });
}

// The holder's layout keeps the sheet centred while the viewport is larger than it. The holder
// owns the sheet, and the desk owns the holder.
QScrollArea* make_desk(QWidget* sheet)
{
    auto* holder = new QWidget;
    (new QVBoxLayout(holder))->addWidget(sheet, 0, Qt::AlignCenter);
    auto* desk = new QScrollArea;
    desk->setBackgroundRole(QPalette::Dark);
    desk->setWidgetResizable(true);
    desk->setWidget(holder);
    return desk;
}

} // namespace

// sheet_ is declared before desk_, so it exists when make_desk takes it, whatever the order
// written here.
ReportPreview::ReportPreview(std::unique_ptr<const Document> document, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), document_(std::move(document)), dialogs_(dialogs), page_(new QSpinBox), zoom_(new QComboBox),
      sheet_(new QLabel), desk_(make_desk(sheet_))
{
    setObjectName("ReportPreview");
    setWindowTitle(document_->title());

    page_->setObjectName("page");
    // For a document without pages the maximum would be below the minimum, and the box then stays
    // at 1. That is why show_page asks for the page count itself.
    page_->setRange(1, document_->page_count());
    page_->setSuffix(QString(" / %1").arg(document_->page_count()));
    page_->setButtonSymbols(QSpinBox::NoButtons);
    page_->setAlignment(Qt::AlignCenter);
    // Typing 12 turns to page 12 once the entry is finished, without drawing page 1 on the way.
    page_->setKeyboardTracking(false);

    zoom_->setObjectName("zoom");
    zoom_->setToolTip(Text::PageZoom);
    for (const int percent : listed_zooms)
        zoom_->addItem(percent_text(percent), percent);
    // Filling the box and choosing 100% come before the signal is connected, so neither counts as
    // the user's choice.
    zoom_->setCurrentIndex(zoom_->findData(100));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(make_tool_bar());
    layout->addWidget(desk_);
    setFocusProxy(desk_);

    connect(page_, &QSpinBox::valueChanged, this, &ReportPreview::show_page);
    // A new page starts at its top, even when the page before was scrolled down.
    connect(page_, &QSpinBox::valueChanged, desk_, [this] { desk_->verticalScrollBar()->setValue(0); });
    // The preview changes the zoom itself with the box's signals blocked, so this is the user's choice.
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] {
        zoom_chosen_ = true;
        show_page();
    });
    // The widget is not visible yet, so this draws at 100%. The show event draws again with the
    // fitting zoom.
    show_page();
}

bool ReportPreview::event(QEvent* event)
{
    // The sheet is rendered for one pixel density, which another screen may not share.
    if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
        show_page();
    return QWidget::event(event);
}

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Drawing is needed only when the fitting percentage changes, which spares most steps of a
    // slow resize a new rendering.
    if (!zoom_chosen_ && isVisible() && fitting_zoom(shown_) != zoom_->currentData().toInt())
        show_page();
}

QToolBar* ReportPreview::make_tool_bar()
{
    auto* bar = new QToolBar;
    // Needs the range of page_ to be set already. In a document of one page both limits are 1, so
    // the four turners start disabled.
    const int last = page_->maximum();
    add_turner(*bar, page_, "first_page", Text::FirstPage, QStyle::SP_MediaSkipBackward,
               QKeySequence::MoveToStartOfDocument, 1, [] { return 1; });
    add_turner(*bar, page_, "previous_page", Text::PreviousPage, QStyle::SP_MediaSeekBackward,
               QKeySequence::MoveToPreviousPage, 1, [this] { return page_->value() - 1; });
    bar->addWidget(page_);
    add_turner(*bar, page_, "next_page", Text::NextPage, QStyle::SP_MediaSeekForward, QKeySequence::MoveToNextPage,
               last, [this] { return page_->value() + 1; });
    add_turner(*bar, page_, "last_page", Text::LastPage, QStyle::SP_MediaSkipForward, QKeySequence::MoveToEndOfDocument,
               last, [last] { return last; });
    bar->addSeparator();
    bar->addWidget(zoom_);
    bar->addSeparator();
    add_button(*bar, "print", Icon::Print, Text::Print, QKeySequence::Print,
               [this] { attempt([this] { print_document(*document_, dialogs_); }); });
    add_button(*bar, "save_pdf", Icon::Save, Text::SaveAsPdf, QKeySequence::Save, [this] { save(); });
    bar->addSeparator();
    add_button(*bar, "exit", Icon::Exit, Text::Exit, QKeySequence::Cancel, [this] { emit finished(); });
    return bar;
}

void ReportPreview::show_page()
{
    if (document_->page_count() == 0)
        return;
    // The box counts pages from 1, the document from 0.
    const Page page = document_->page(page_->value() - 1);
    shown_ = page.orientation;
    // Has to come before the scale is worked out, which reads the percentage from the box.
    if (!zoom_chosen_ && isVisible())
        set_zoom(fitting_zoom(page.orientation));
    // The sheet is drawn in device pixels: with a pixel ratio of 2 and a zoom of 150, the scale is
    // three times screen_pixels_per_point.
    const double pixels_per_point = screen_pixels_per_point * devicePixelRatio() * zoom_->currentData().toInt() / 100;
    QPixmap sheet((paper_size(page.orientation) * pixels_per_point).toSize());
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    paint(page, painter, pixels_per_point);
    // The painter has to let go of the pixmap before that is changed and handed on.
    painter.end();
    // Set after painting, because the scale above already contains the ratio and the painter would
    // otherwise apply it twice. The label now shows the sheet at its logical size.
    sheet.setDevicePixelRatio(devicePixelRatio());
    sheet_->setPixmap(sheet);
}

int ReportPreview::fitting_zoom(Orientation orientation) const
{
    // A sheet is taller than the desk, so the vertical scroll bar is always counted.
    const QMargins margins = sheet_->parentWidget()->layout()->contentsMargins();
    // The maximum viewport size leaves scroll bars out of account, so the result does not depend
    // on whether they are shown at the moment.
    const int room = desk_->maximumViewportSize().width() - desk_->verticalScrollBar()->sizeHint().width() -
                     margins.left() - margins.right();
    const double full_width = paper_size(orientation).width() * screen_pixels_per_point;
    // With room for 600 pixels and a full width of 800, this gives 75. The cast rounds down, so
    // 74.9 becomes 74 and the sheet does not outgrow the room; below 50 the user has to scroll
    // sideways.
    return std::clamp(static_cast<int>(100 * room / full_width), listed_zooms[0], 100);
}

void ReportPreview::set_zoom(int percent)
{
    if (zoom_->currentData().toInt() == percent)
        return;
    // The loop below runs backwards, so that removing an entry does not shift those still to be
    // looked at.
    const QSignalBlocker quiet(zoom_);
    // A percentage between the listed ones stays in the box only while it is the fitting one.
    for (int index = zoom_->count() - 1; index >= 0; --index)
        if (std::ranges::find(listed_zooms, zoom_->itemData(index).toInt()) == std::end(listed_zooms))
            zoom_->removeItem(index);
    int index = zoom_->findData(percent);
    if (index < 0) {
        // The box now holds just the listed zooms, so a place in the list is a place in the box:
        // 83 goes to index 2, between 75 and 100.
        index = static_cast<int>(std::ranges::upper_bound(listed_zooms, percent) - std::begin(listed_zooms));
        zoom_->insertItem(index, percent_text(percent), percent);
    }
    zoom_->setCurrentIndex(index);
}

void ReportPreview::save()
{
    const QString path = dialogs_.choose_new_file({Text::SaveAsPdf, proposed_pdf_path(*document_), "PDF (*.pdf)"});
    if (!path.isEmpty())
        attempt([&] { save_pdf(*document_, path); });
}

void ReportPreview::attempt(const std::function<void()>& output)
{
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Goes out of scope before the handler runs, so the message appears with the normal
        // cursor.
        const QScopeGuard restore(QApplication::restoreOverrideCursor);
        output();
    } catch (const std::exception& failure) {
        // The message is passed as an argument, since a percent sign in it would otherwise be read
        // as a format.
        qWarning("%s", failure.what());
        dialogs_.alarm(Text::PrintoutFailed.str() + '\n' + failure.what());
    }
}

} // namespace fenro
