/*
 * Checks how the pack windows are reached: the button refuses without a reader, while the tree
 * entry opens the reading window all the same, and the menu chooses a window by its index.
 */
#include "shell/main_window_test.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using PackEntries = MainWindowTest;

TEST_F(PackEntries, TheButtonNeedsAReaderButTheTreeOpensTheWindowWithoutOne)
{
    click(main_window, "SSCommand3");
    EXPECT_EQ(app.windows().active(), nullptr);
    EXPECT_THAT(messages(), testing::ElementsAre(Text::ReaderNotConnected));
    EXPECT_EQ(navigate(Text::PackReading).objectName(), "frmPack_Read");
}

TEST_F(PackEntries, TheMenuDispatchesByIndex)
{
    const std::pair<int, const char*> cases[] = {{4, "frmPack_Write"}, {5, "frmPack_Data"}, {6, "frmPack_DetailView"},
                                                 {9, "frmPack_Read"},  {7, "frmPack_Read"}, {11, "frmPack_Read"}};
    // No window is closed between the calls, so each call must bring its own to the front.
    for (const auto& [index, in_front] : cases) {
        LogOnOff_Check(app, index);
        EXPECT_EQ(front().objectName(), in_front) << index;
    }
    screenshot(main_window, "pack_entries");
}

} // namespace
} // namespace fenro
