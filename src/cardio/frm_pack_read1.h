#pragma once

#include "cardio/card_import.h"
#include "common/child_window.h"

class QCheckBox;

namespace fenro {

class ChoiceBox;
class DateBox;
class ProgressBar;
class TextBox;
class ValueBox;

/// Reads a USB memory card into the trip database.
class frmPack_Read1 : public ChildWindow {
public:
    explicit frmPack_Read1(Program& app);

    /// The read button.
    void Cmd_Save_Click();

private:
    void Form_Load() override;
    /// The folder button.
    void Cmd2_Click();
    void Command1_Click();

    void choose_card(const QString& folder);
    void open_card(bool trusts_stamps);
    void show_card(const CardOutline& card, std::optional<CardPeriod> period);
    void forget_card();
    /// Absent when the days to read begin after the card's last.
    std::optional<CardSelection> selection();
    bool store(const Card& card, const CardSelection& days);

    TextBox* folder_;
    ChoiceBox* drives_;
    ValueBox* car_;
    DateBox* first_day_;
    DateBox* last_day_;
    ValueBox* newest_stored_box_;
    QCheckBox* reads_on_;
    ProgressBar* progress_;

    // The card that the boxes show.
    std::optional<CardOutline> card_;
    std::optional<QDate> last_recorded_;
    std::optional<QDate> newest_stored_;
};

} // namespace fenro
