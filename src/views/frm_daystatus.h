#pragma once

#include "common/child_window.h"

class QLabel;

namespace fenro {

class TextGrid;
class ValueBox;

/// The recorded days of one car or driver in one month, with their counts and marks. Its opener fills it.
class frm_daystatus : public ChildWindow {
public:
    explicit frm_daystatus(Program& app);

    // A day is its date, the code of its driver or car, over-speed minutes, sudden accelerations, sudden brakings,
    // long over-speeds, over-rotations and the mark.
    void list_car(const QString& code, const QString& month, const QList<QStringList>& days);
    void list_driver(const QString& code, const QString& month, const QList<QStringList>& days);

private:
    void Form_Load() override;
    void set_captions(TextId own_code, TextId other_code);
    void set_list(const QString& code, const QString& month, const QList<QStringList>& days);
    void Excel_Print();

    QLabel* code_caption_;
    ValueBox* code_;
    QLabel* month_caption_;
    ValueBox* month_;
    TextGrid* grid_;
};

} // namespace fenro
