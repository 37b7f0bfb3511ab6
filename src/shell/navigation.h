#pragma once

#include "common/program.h"
#include "platform/widgets/icons.h"

#include <functional>
#include <optional>
#include <vector>

namespace fenro {

/// The tool-bar buttons from left to right, each with the name of its control.
enum class ToolButton {
    SSCommand9,  ///< connect the reader
    SSCommand3,  ///< read a pack
    SSCommand2,  ///< read a memory card
    SSCommand12, ///< receive from the server
    SSCommand4,  ///< operation graph
    SSCommand5,  ///< daily operation report
    SSCommand6,  ///< daily operation status
    SSCommand1,  ///< hours before a stop
    SSCommand8,  ///< monthly ranking
    SSCommand11, ///< over-speed analysis
    SSCommand10, ///< fuel
    SSCommand7,  ///< trip report
};

QString control_name(ToolButton button);

/// An entry of the navigation tree, which may also have a button on the tool bar.
struct NavigationEntry {
    QString caption;
    Icon icon;
    std::function<void(Program&)> open;
    std::optional<ToolButton> button;
    /// Empty when it is the entry's.
    QString button_caption;
    /// What the button does; empty when that is `open`.
    std::function<void(Program&)> press;
};

struct NavigationGroup {
    QString caption;
    std::vector<NavigationEntry> entries;
};

/// Everything that the main window leads to, in the current language.
std::vector<NavigationGroup> navigation();

/// Runs the entry of the pack menu that has this index; an index without an entry does nothing.
void LogOnOff_Check(Program& app, int m_Index);

/// Offers the windows that are opened by name from folders which come before their own.
void offer_windows(ChildWindows& windows);

} // namespace fenro
