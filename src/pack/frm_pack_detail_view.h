#pragma once

#include "common/child_window.h"
#include "pack/pack_layout.h"
#include "platform/widgets/boxes.h"

#include <QPlainTextEdit>

#include <vector>

namespace fenro {

/// Shows any block of the pack as it is: its leading fields, and all its bytes.
class frmPack_DetailView : public ChildWindow {
public:
    explicit frmPack_DetailView(Program& app);

private:
    enum class View { SystemPage, ListingOnly, DayBlock, MinuteBlock };

    struct Caption {
        QString text;
        BlockField field;
    };

    /// A frame of boxes that each show a field.
    struct Header {
        Header(const QString& name, const std::vector<Caption>& captions);

        QWidget* frame;
        std::vector<std::pair<ValueBox*, BlockField>> boxes;
    };

    static View view_of(BlockAddress address);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click() { close(); }
    void Open_File_Vkq(View m_Type);

    ChoiceBox* page_;
    ChoiceBox* block_;
    Header system_header_;
    Header day_header_;
    QPlainTextEdit* listing_ = new QPlainTextEdit;
};

} // namespace fenro
