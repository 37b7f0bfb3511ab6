#include "platform/database.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/widgets/theme.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <iostream>

namespace {

/// Every test begins in English, whatever the one before it chose.
class EnglishFirst : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        fenro::install_language(fenro::Language::English);
        fenro::apply_theme(*qApp);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // As the program does, before anything opens a database; a test that counts SQLite's memory tells when it failed.
    try {
        fenro::start_sqlite();
    } catch (const fenro::Failure& failure) {
        std::cerr << failure.what() << '\n';
    }
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EnglishFirst);
    return RUN_ALL_TESTS();
}
