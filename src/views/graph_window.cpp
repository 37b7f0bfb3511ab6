/*
 * Provides the frame of a graph window: the picture, the numbered value boxes and the two buttons.
 * A derived window builds its boxes with value_form, hands the finished layout to arrange, and
 * from then on addresses boxes by number. Drawing is left to the derived draw, which redraw calls
 * when the picture is resized or its data changes.
 */
#include "views/graph_window.h"

#include "common/child_windows.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/standard.h"

#include <utility>

namespace fenro {

GraphWindow::GraphWindow(Program& app, const QString& name, const QString& title, const Design& design)
    : ChildWindow(app, name, title), picture_(new PictureBox(design.scale)),
      print_(new PictureButton(QString("Command1_%1").arg(design.print_index), Icon::Print, Text::Print)),
      exit_(new PictureButton(QString("Command1_%1").arg(design.print_index + 1), Icon::Exit, Text::Exit))
{
    picture_->setObjectName("Picture2");
    on(picture_, &PictureBox::resized, &GraphWindow::redraw);
    on_click(print_, &GraphWindow::Print_Click);
    on_click(exit_, &GraphWindow::Exit_Click);
    prefer_size(1120, 565);
}

QStringList GraphWindow::values() const
{
    // The map is ordered, so its last key is the highest number. Numbers without a box stay as
    // empty texts: boxes 0 and 3 give four texts, with 1 and 2 empty.
    QStringList texts(values_.empty() ? 0 : values_.rbegin()->first + 1);
    for (const auto& [number, value] : values_)
        texts[number] = value.box->text();
    return texts;
}

void GraphWindow::Form_Unload()
{
    // Clears the name while reading it, so one unload uses it up and the next does not return
    // there again.
    if (std::exchange(My_Parent, {}) == Text::Print.str())
        app_.windows().show("frmReport_Main");
}

QGridLayout* GraphWindow::value_form(const std::vector<ValueField>& fields, int columns)
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    for (int place = 0; const ValueField& field : fields) {
        const int line = place / columns;
        const int column = place++ % columns * 2;
        if (field.box == no_box)
            continue;
        QLabel* caption = label({}, field.caption.trimmed());
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setIndent(2);
        auto* box = new ValueBox(QString("TDBText1_%1").arg(field.box));
        box->setAlignment(Qt::AlignCenter);
        set_back_colour(box, Qt::white);
        grid->addWidget(caption, line, column);
        grid->addWidget(box, line, column + 1);
        grid->setColumnStretch(column, 1);
        grid->setColumnStretch(column + 1, 1);
        // Holds plain pointers; the widgets get their parent when arrange sets the layout on the
        // window.
        values_[field.box] = {caption, box};
    }
    return grid;
}

void GraphWindow::arrange(QLayout* content)
{
    content->setContentsMargins(6, 6, 6, 6);
    setLayout(content);
    // Follows setLayout, which makes the laid-out widgets children of this window.
    order_tabs(this);
}

void GraphWindow::redraw()
{
    picture_->clear();
    draw(picture_->surface());
}

GraphPage GraphWindow::page(std::optional<double> cursor) const
{
    return {picture_->picture().scale(), selection_, values(), cursor};
}

void GraphWindow::set_value(int box, const QString& text)
{
    // A number that value_form was not given makes at() throw instead of adding an empty entry.
    values_.at(box).box->setText(text);
}

void GraphWindow::show_value(int box, bool shown)
{
    values_.at(box).caption->setVisible(shown);
    values_.at(box).box->setVisible(shown);
}

void GraphWindow::highlight_values(std::initializer_list<int> boxes)
{
    for (const int number : boxes) {
        ValueBox* box = values_.at(number).box;
        QFont font = box->font();
        font.setBold(true);
        box->setFont(font);
        set_back_colour(box, QColor(0xff, 0xf6, 0xdc));
    }
}

} // namespace fenro
