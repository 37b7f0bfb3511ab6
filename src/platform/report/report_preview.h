#pragma once

#include "platform/dialogs.h"
#include "platform/drawing/document.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace fenro {

/// Shows a document page by page, with zoom, printing and saving as PDF. It tells the user when output fails.
/// Until the user chooses a zoom, a page is shown at 100%, or smaller when that leaves part of its width unseen.
/// Its buttons are named "first_page", "previous_page", "next_page", "last_page", "print", "save_pdf" and "exit", its
/// boxes "page" and "zoom".
class ReportPreview : public QWidget {
    Q_OBJECT

public:
    ReportPreview(std::unique_ptr<const Document> document, Dialogs& dialogs, QWidget* parent = nullptr);

signals:
    /// The user pressed Exit.
    void finished();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolBar* make_tool_bar();
    void show_page();
    /// The percentage at which the whole width of a sheet is seen, 100 at most.
    int fitting_zoom(Orientation orientation) const;
    void set_zoom(int percent);
    void save();
    void attempt(const std::function<void()>& output);

    std::unique_ptr<const Document> document_;
    Dialogs& dialogs_;
    QSpinBox* page_;
    QComboBox* zoom_;
    bool zoom_chosen_ = false;
    Orientation shown_ = Orientation::Portrait;
    QLabel* sheet_;
    QScrollArea* desk_;
};

} // namespace fenro
