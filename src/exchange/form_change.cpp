/*
 * Moves a driver's recorded days to the car code typed in. Two checks come first, and each ends
 * the click with a warning before anything is moved.
 */
#include "exchange/form_change.h"

#include "common/digit_texts.h"
#include "exchange/rekeying.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/exchange.h"
#include "texts/standard.h"

namespace fenro {

Form_change::Form_change(Program& app) : ChildWindow(app, "Form_change", "Form1")
{
    driver_->setPlaceholderText(Text::DriverCode);
    new_car_->setPlaceholderText(Text::CarCode);
    auto* run = new PictureButton("Command1", Icon::Ok, "Command1");
    setLayout(column({driver_, new_car_, row({run, stretch}), stretch}));
    order_tabs(this);
    on_click(run, &Form_change::Command1_Click);
}

void Form_change::Command1_Click()
{
    // A day's key begins with the car code, which is read back as its first four characters, so a
    // code of another length would not be found again.
    if (new_car_->text().size() != 4)
        return app_.dialogs().warn(Text::CarCodeNotFourLong);
    if (const auto date = clashing_date(app_.database(), driver_->text()))
        return app_.dialogs().warn(Text::DaysWouldClash.arg(Date_To_Dash(*date)));
    move_days_to_car(app_.database(), driver_->text(), new_car_->text());
    app_.dialogs().say("완료");
}

} // namespace fenro
