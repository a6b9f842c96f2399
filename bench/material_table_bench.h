#pragma once

// Part of bench_gui: the material table window and the material drop-down over a large
// generated reference table (window opened and painted, one search keystroke with the
// table repainted, the drop-down opened), and the resident memory the opened window adds
// per material row. Prints a table.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/screw_conveyor_app.h"
#include "gui/materials/material_table_window.h"
#include "gui/ui/main_window.h"

namespace material_bench {

// A table of `rows` materials with every column filled; names are unique.
inline void write_table(const std::filesystem::path& file, int rows) {
  std::ofstream out(file, std::ios::binary);
  out << "\xEF\xBB\xBF"
         "Bulk Material,Maximum Particle Size (in.),Maximum Particle Size (mm),Min Density "
         "(lbs/ft³),Max Density (lbs/ft³),Min Density (kg/m³),Max Density (kg/m³),% Trough "
         "Loading,Material Factor (MF),Component/Bearing Series,Abrasiveness,Corrosiveness,"
         "Flowability,Special Notes\r\n";
  const char* kinds[] = {"Sand", "Clay", "Coal", "Cement", "Grain", "Salt", "Lime", "Ore"};
  for (int i = 0; i < rows; ++i)
    out << kinds[i % 8] << " grade " << i << ",-1/2,<12.7,40,60,640.7,961.1,30A,1.2,B4,II,I,III,"
        << "\"H, M\"\r\n";
}

template <typename Body>
double time_ms(Body body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

inline double maximum(const std::vector<double>& v) {
  return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

inline void type_key(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

template <typename ResidentMb>
void run(int rows, ResidentMb resident_mb) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  write_table(root / "Bulk_Material_Table.csv", rows);
  orvan::StartupOptions options;
  options.environment.home = root;
  options.resource_dir = root;
  options.program_dir = root;
  options.working_dir = root;
  options.user_data_dir = root / "user";
  orvan::ScrewConveyorApp app(options);
  orvan::MainWindow window(app);
  window.resize(orvan::MainWindow::START_WIDTH, orvan::MainWindow::START_HEIGHT);
  window.show();
  QApplication::processEvents();
  const std::size_t loaded = app.materials().size();

  // Window opened and painted; the first one also gives the memory it adds.
  std::vector<double> opens;
  double added_mb = 0;
  for (int i = 0; i < 5; ++i) {
    const double before = resident_mb();
    QWidget* w = nullptr;
    opens.push_back(time_ms([&] {
      w = orvan::show_material_table(&window, app, {});
      QApplication::processEvents();
      w->grab();
    }));
    if (i == 0) added_mb = resident_mb() - before;
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Keystrokes in the search field, each with the table repainted: a term that keeps
  // every row, narrowing ones, and deleting back to everything.
  QWidget* w = orvan::show_material_table(&window, app, {});
  QApplication::processEvents();
  auto* search = w->findChild<QLineEdit*>(QStringLiteral("material_table_search"));
  auto* view = w->findChild<QTreeView*>(QStringLiteral("material_table_view"));
  search->setFocus();
  std::vector<double> keys;
  const QString typed = QStringLiteral("grade 12");
  for (int round = 0; round < 3; ++round) {
    for (QChar c : typed)
      keys.push_back(time_ms([&] {
        type_key(search, c.toUpper().unicode(), QString(c));
        view->viewport()->grab();
      }));
    for (qsizetype k = 0; k < typed.size(); ++k)
      keys.push_back(time_ms([&] {
        type_key(search, Qt::Key_Backspace, {});
        view->viewport()->grab();
      }));
  }
  const int shown = view->model()->rowCount();
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The drop-down with the whole list, opened and painted.
  auto* combo = window.findChild<QComboBox*>(QStringLiteral("material_combo"));
  std::vector<double> drops;
  for (int i = 0; i < 5; ++i) {
    drops.push_back(time_ms([&] {
      combo->showPopup();
      QApplication::processEvents();
      combo->view()->viewport()->grab();
    }));
    combo->hidePopup();
    QApplication::processEvents();
  }

  std::printf("\nmaterial table with %zu rows (%d requested)\n", loaded, rows);
  std::printf("%-52s %7.1f ms %7.1f ms %10s\n", "table window: open -> painted", median(opens),
              maximum(opens), "< 200 ms");
  std::printf("%-52s %7.1f ms %7.1f ms %10s\n", "search keystroke -> table repainted", median(keys),
              maximum(keys), "< 50 ms");
  std::printf("%-52s %7.1f ms %7.1f ms %10s\n", "drop-down (whole list) -> open, painted",
              median(drops), maximum(drops), "< 100 ms");
  std::printf("%-52s %7.0f B  %10s %10s\n", "resident memory the open window adds per row",
              added_mb * 1024 * 1024 / static_cast<double>(loaded ? loaded : 1), "", "< 400 B");
  std::printf("%-52s %7d %13s\n", "rows shown after the last keystroke", shown, "");
  std::printf("%-52s %7d %13s\n", "drop-down entries", combo->count(), "");
}

}  // namespace material_bench
