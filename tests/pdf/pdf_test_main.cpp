// The PDF tests need fonts, hence a QGuiApplication (offscreen unless a platform is set).

#include <gtest/gtest.h>
#include <QGuiApplication>

#include "pdf/pdf_runtime.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const auto gui = orvan::pdf::start_gui_without_window();
  return RUN_ALL_TESTS();
}
