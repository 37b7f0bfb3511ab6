#pragma once

#include "common/child_window.h"
#include "platform/drawing/picture_box.h"
#include "print/graph_reports.h"

#include <map>

class QGridLayout;
class QLayout;

namespace fenro {

class PictureButton;
class ValueBox;

/// What every graph window has: a picture, numbered value boxes, and Print and Exit. It keeps what it shows, so no
/// other window and no printout can disturb it.
class GraphWindow : public ChildWindow {
public:
    /// Names the window to return to. The text "Print" stands for the analysis window.
    QString My_Parent;

    const PictureBox& Picture2() const { return *picture_; }
    /// The texts of the value boxes, by their numbers.
    QStringList values() const;
    /// The report selection of what is shown.
    const Cls_Report& selection() const { return selection_; }

protected:
    struct Design {
        QSizeF scale;
        /// The index of the Print button; Exit has the next.
        int print_index;
    };

    /// Leaves a place of the form empty.
    static constexpr int no_box = -1;

    struct ValueField {
        int box;
        QString caption;
    };

    GraphWindow(Program& app, const QString& name, const QString& title, const Design& design);

    /// Draws on the cleared picture.
    virtual void draw(Surface& surface) = 0;
    virtual void Print_Click() = 0;
    virtual void Exit_Click() { close(); }
    void Form_Unload() override;

    /// Makes the value boxes, `columns` to a line.
    QGridLayout* value_form(const std::vector<ValueField>& fields, int columns);
    /// Gives the window its layout.
    void arrange(QLayout* content);
    void redraw();
    /// What a printout takes over from the window. `cursor` is the x to mark.
    GraphPage page(std::optional<double> cursor = {}) const;

    void set_value(int box, const QString& text);
    void set_value(int box, int number) { set_value(box, QString::number(number)); }
    /// Shows or hides a box together with its caption.
    void show_value(int box, bool shown);
    /// Sets boxes off as the ones that follow the cursor.
    void highlight_values(std::initializer_list<int> boxes);

    PictureBox* picture_;
    PictureButton* print_;
    PictureButton* exit_;
    Cls_Report selection_;

private:
    struct Value {
        QWidget* caption;
        ValueBox* box;
    };

    std::map<int, Value> values_;
};

} // namespace fenro
