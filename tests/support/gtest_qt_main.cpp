// The main of GoogleTest binaries that need an application object: windows,
// fonts and device contexts all want one, and it must outlive every test.

#include "tests/support/headless_session.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    quenlark::testing::UseOffscreenPlatform();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
