#include <QApplication>
#include <gtest/gtest.h>

// Every test binary gets a QApplication (offscreen platform, set by CTest) so window tests and
// plain tests share one main.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
