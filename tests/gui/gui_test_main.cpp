// The one executable of the GUI tests: `orvan_gui_tests NAME [Qt Test options]` runs the
// test class registered under NAME in a process of its own; without a name it lists them.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui_fixture.h"

int main(int argc, char** argv) {
  const auto& cases = orvan::test::gui_test_cases();
  const auto found = argc < 2 ? cases.end()
                              : std::find_if(cases.begin(), cases.end(), [&](const auto& c) {
                                  return c.name == argv[1];
                                });
  if (found == cases.end()) {
    std::fprintf(stderr, "usage: %s NAME [Qt Test options]\nNAME is one of:\n", argv[0]);
    for (const auto& c : cases) std::fprintf(stderr, "  %s\n", c.name.c_str());
    return 2;
  }
  // Qt Test sees the program and the options, not the name.
  std::vector<char*> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);

  QTemporaryDir scratch;
  found->prepare(scratch);
  QApplication application(count, args.data());
  const auto test = found->make();
  return QTest::qExec(test.get(), count, args.data());
}
