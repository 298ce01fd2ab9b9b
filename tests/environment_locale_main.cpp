#include <gtest/gtest.h>

#include <clocale>

// The program runs in the desktop's locale (QApplication takes it from the
// environment), so the tests without Qt take it too: a run under
// LC_ALL=de_DE.UTF-8 then calculates and prints with a German C library.
int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
