/*
 * Walks each child entry of the navigation tree and then the tool buttons, with three languages
 * and with or without a sample fleet, and requires each to give a visible answer. The fixture
 * builds the program, the test passes a caption and a click to expect_answer, and that closes the
 * window it finds, so the next entry does not take it for its own. Two further tests check the
 * main window itself: that it does not crush a window when small, and where the keyboard focus
 * goes.
 */
#include "main_window_test.h"
#include "platform/widgets/theme.h"
#include "reader/reader_simulator.h"
#include "shell/navigation.h"
#include "texts/platform.h"
#include "texts/shell.h"
#include "texts/standard.h"

#include <QApplication>
#include <QMdiArea>

namespace fenro {
namespace {

/// Every entry and button answers, with a window that fits the screen or with a message, and nothing fails.
class EveryEntry : public testing::TestWithParam<std::tuple<Language, bool>> {
protected:
    EveryEntry()
    {
        // Language and theme are set before program_ is filled, so that the main window is built
        // with both in force.
        const auto [language, with_fleet] = GetParam();
        install_language(language);
        apply_theme(*qApp);
        program_.emplace();
        // The port named lies in the scratch folder, where nothing is made under that name, so the
        // entries run without a reader.
        name_only_port(program_->app.folder(), program_->scratch.filePath("no-reader"));
        if (with_fleet)
            program_->add_sample_fleet();
        // Each picker takes one path from this list, and expect_answer sees by the shorter list
        // that one was opened.
        program_->dialogs.chosen_paths.assign(10, QString()); // pickers are cancelled
    }

    void expect_answer(const QString& caption, const std::function<void()>& choose)
    {
        SCOPED_TRACE(caption.toStdString());
        Program& app = program_->app;
        // Emptied first, or a text left by the entry before would count as this one's answer.
        app.Status_Text({});
        const std::size_t pickers_before = program_->dialogs.chosen_paths.size();
        choose();
        QApplication::processEvents();

        const QStringList messages = program_->messages();
        EXPECT_FALSE(messages.join("").contains(Text::NotCompleted)) << messages.join(" | ");
        ChildWindow* window = app.windows().active();
        // Any one of four things is an answer: an open window, a message, a text in the activity
        // panel or a picker that used up a path.
        EXPECT_TRUE(window || !messages.isEmpty() || !app.status(StatusPanel::Activity).isEmpty() ||
                    program_->dialogs.chosen_paths.size() < pickers_before);
        if (!window)
            return;
        // The parent is the frame that the MDI area puts round the window. The maximum viewport
        // size leaves out scroll bars, so a window that could only be reached by scrolling fails.
        EXPECT_TRUE(
            QRect({}, app.windows().area()->maximumViewportSize()).contains(window->parentWidget()->geometry()));
        screenshot(program_->main_window, "entry-" + window->objectName() + '-' + QLocale().name());
        window->close();
    }

    // Optional, so that the constructor can delay building it.
    std::optional<MainWindowProgram> program_;
};

TEST_P(EveryEntry, Answers)
{
    QTreeWidget& tree = program_->tree();
    // Top-level items are passed over, among them the last one, which closes the main window.
    for (QTreeWidgetItemIterator item(&tree); *item; ++item)
        if ((*item)->parent())
            expect_answer((*item)->text(0), [&] { program_->click_entry(*item); });

    for (int place = 0; place <= static_cast<int>(ToolButton::SSCommand7); ++place) {
        const QString name = control_name(static_cast<ToolButton>(place));
        expect_answer(name, [&] { click(program_->main_window, name); });
    }

    // Has to come last, since nothing can be clicked once the main window is gone.
    program_->click_entry(tree.topLevelItem(tree.topLevelItemCount() - 1));
    EXPECT_FALSE(program_->main_window.isVisible());
}

std::string case_name(const testing::TestParamInfo<EveryEntry::ParamType>& info)
{
    // The language is used as an index, so the names must keep the order of the enum. Korean with
    // a fleet gives "KoreanFleet".
    const auto [language, with_fleet] = info.param;
    return std::string(std::array{"English", "Korean", "Chinese"}[static_cast<int>(language)]) +
           (with_fleet ? "Fleet" : "Empty");
}

INSTANTIATE_TEST_SUITE_P(, EveryEntry,
                         testing::Combine(testing::Values(Language::English, Language::Korean, Language::Chinese),
                                          testing::Bool()),
                         case_name);

TEST_F(MainWindowTest, ASmallMainWindowScrollsRatherThanCrushAWindow)
{
    main_window.resize(600, 400);
    QApplication::processEvents();
    const ChildWindow& window = navigate(Text::Configuration);
    // expandedTo takes the larger width and the larger height, so the two are equal only if
    // neither side is below the minimum. A window of 500 x 300 with a minimum of 400 x 350 would
    // give 500 x 350 and fail.
    EXPECT_EQ(window.size(), window.size().expandedTo(window.minimumSizeHint()));
}

TEST_F(MainWindowTest, TheTreeHasTheKeyboardWhileNoWindowIsOpen)
{
    EXPECT_TRUE(tree().hasFocus());
    ChildWindow& window = navigate(Text::CarManagement);
    QApplication::processEvents();
    EXPECT_TRUE(window.isAncestorOf(QApplication::focusWidget()));
    window.close();
    // The focus may come back only after further events, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree().hasFocus(); }));
}

} // namespace
} // namespace fenro
