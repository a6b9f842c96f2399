/*
 * Turns explorer rows into headings, cells and CSV text, and ranks them. Figures stay in the units
 * the row holds until a cell is written, so sorting, ranking and the frontier do not depend on the
 * unit system shown. The CSV is built from the same headings and cells as any other view, and the
 * result cell comes from explorer_result_text. Ranking rests on explorer_better, which
 * best_feasible_rows sorts with, while mark_frontier makes its own comparison and writes its
 * answer into the rows.
 */
#include "core/explorer/explorer_table.h"

#include <algorithm>
#include <limits>

#include "core/i18n/catalogue.h"

namespace orvan {

namespace {

constexpr std::string_view DASH = "—";

bool imperial(UnitSystem u) { return u == UnitSystem::imperial; }

// The factor is applied before rounding, so a converted figure is rounded once. An unset value
// gives the dash, never a zero.
std::string number(const std::optional<double>& value, int decimals, double factor = 1.0) {
  return value ? fixed(*value * factor, decimals) : std::string(DASH);
}

// An empty unit makes the heading go without brackets. The loading column is among those, since
// its cells carry their own percent sign.
std::string unit_of(std::string_view language, UnitSystem u, ExplorerColumn column) {
  switch (column) {
    case ExplorerColumn::diameter:
      return imperial(u) ? "in" : "mm";
    case ExplorerColumn::operating_rpm:
      return "rpm";
    case ExplorerColumn::required_power:
    case ExplorerColumn::motor:
      return imperial(u) ? "hp" : "kW";
    case ExplorerColumn::allowable_speed:
    case ExplorerColumn::capacity_margin:
    case ExplorerColumn::torque_margin:
      return "%";
    default:
      (void)language;
      return {};
  }
}

// CSV field: quoted when it holds a separator, a quote or a line break.
std::string csv_field(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string out = "\"";
  for (const char c : text) {
    // A quote inside the field is doubled, so a"b is written as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

}  // namespace

std::string explorer_heading(std::string_view language, UnitSystem unit_system,
                             ExplorerColumn column) {
  // The enumerator serves as the index, so the table has to list its columns in the order of the
  // enum.
  const ExplorerColumnInfo& info = EXPLORER_COLUMNS[static_cast<std::size_t>(column)];
  const std::string unit = unit_of(language, unit_system, column);
  std::string heading = tr(language, info.heading_key);
  if (!unit.empty()) heading += " (" + unit + ")";
  return heading;
}

// Tries three cases in turn: feasible, infeasible with no failing check on record, and infeasible
// with one. The second is needed because a row can be infeasible although none of its checks
// failed.
std::string explorer_result_text(std::string_view language, const ExplorerRow& row) {
  if (row.feasible) return tr(language, "explorer_feasible");
  if (!row.first_failing) return tr(language, "explorer_infeasible_point");
  const ExplorerCheck& failing = *row.first_failing;
  // The catalogue key is built from the check's own key, so a check that can fail needs an entry
  // under this prefix.
  const std::string check = tr(language, "explorer_fails_" + failing.key);
  // A torque rating that fails says by how much: the margin is what a new joint, bolt
  // grade or shaft has to make up.
  const bool torque_rating = failing.key == "check_bolts4" || failing.key == "check_pipe4" ||
                             failing.key == "check_shaft4" || failing.key == "check_pass4";
  // Without a margin the text names the check alone.
  if (torque_rating && row.torque_margin_percent) {
    const std::string margin =
        tr(language, "explorer_margin", {{"name", fixed(*row.torque_margin_percent, 1)}});
    return tr(language, "explorer_fails", {{"name", check + ", " + margin}});
  }
  return tr(language, "explorer_fails", {{"name", check}});
}

std::string explorer_cell(std::string_view language, UnitSystem unit_system, const ExplorerRow& row,
                          ExplorerColumn column) {
  switch (column) {
    // The row holds the diameter in inches, so here it is the metric side that converts: 12 in is
    // shown as 304.8.
    case ExplorerColumn::diameter:
      return imperial(unit_system) ? std::to_string(row.diameter_in)
                                   : fixed(row.diameter_in * MM_PER_IN, 1);
    case ExplorerColumn::pitch:
      return option_display(language, row.pitch);
    case ExplorerColumn::flight:
      return option_display(language, row.flight);
    case ExplorerColumn::loading:
      // The category as Step 1 names it in short ("30A%"), or a custom percentage.
      return row.loading == option::Trough::custom ? fixed(row.loading_percent, 1) + "%"
                                                   : std::string(to_code(row.loading)) + "%";
    case ExplorerColumn::housing:
      return option_display(language, row.housing);
    case ExplorerColumn::operating_rpm:
      return number(row.operating_rpm, 1);
    case ExplorerColumn::allowable_speed:
      return number(row.allowable_speed_percent, 1);
    case ExplorerColumn::capacity_margin:
      return number(row.capacity_margin_percent, 1);
    case ExplorerColumn::required_power:
      return number(row.required_power_kw, 3, imperial(unit_system) ? KW_TO_HP : 1.0);
    case ExplorerColumn::motor:
      return number(row.motor_kw, 2, imperial(unit_system) ? KW_TO_HP : 1.0);
    case ExplorerColumn::torque_margin:
      return number(row.torque_margin_percent, 1);
    case ExplorerColumn::series:
      // The series is not optional and holds a value from the start, so only the step reached
      // tells whether it was really chosen.
      return row.reached_step >= 5 ? std::string(to_code(row.series)) : std::string(DASH);
    case ExplorerColumn::result:
      return explorer_result_text(language, row);
  }
  return {};
}

// No value can mean two things: a text column, or a figure this row never got. explorer_numeric
// tells them apart.
std::optional<double> explorer_sort_value(const ExplorerRow& row, ExplorerColumn column) {
  switch (column) {
    case ExplorerColumn::diameter:
      return row.diameter_in;
    case ExplorerColumn::operating_rpm:
      return row.operating_rpm;
    case ExplorerColumn::allowable_speed:
      return row.allowable_speed_percent;
    case ExplorerColumn::capacity_margin:
      return row.capacity_margin_percent;
    case ExplorerColumn::required_power:
      return row.required_power_kw;
    case ExplorerColumn::motor:
      return row.motor_kw;
    case ExplorerColumn::torque_margin:
      return row.torque_margin_percent;
    default:
      return std::nullopt;
  }
}

std::string explorer_csv(std::string_view language, UnitSystem unit_system,
                         std::span<const ExplorerRow> rows) {
  std::string out;
  std::vector<std::string> check_keys;
  // The check columns are taken from the first row, so every row must hold the same checks in the
  // same order for the statuses to fall under their headings. With no rows, only the fixed
  // headings are written.
  if (!rows.empty())
    for (const ExplorerCheck& check : rows.front().checks) check_keys.push_back(check.key);
  bool first = true;
  for (const ExplorerColumnInfo& info : EXPLORER_COLUMNS) {
    if (!first) out += ',';
    first = false;
    out += csv_field(explorer_heading(language, unit_system, info.column));
  }
  for (const std::string& key : check_keys) out += ',' + csv_field(tr(language, key));
  out += '\n';
  for (const ExplorerRow& row : rows) {
    first = true;
    for (const ExplorerColumnInfo& info : EXPLORER_COLUMNS) {
      if (!first) out += ',';
      first = false;
      out += csv_field(explorer_cell(language, unit_system, row, info.column));
    }
    // Statuses are written as codes, the same in every language, unlike the translated headings.
    for (const ExplorerCheck& check : row.checks) out += ',' + std::string(to_code(check.status));
    out += '\n';
  }
  return out;
}

// Compares each row with all the others. Rows equal in motor and diameter do not beat each other,
// so both stay. For example, 10 in with 7.5 kW and 12 in with 5.5 kW are both on the frontier,
// while 14 in with 5.5 kW is beaten by the latter.
void mark_frontier(std::span<ExplorerRow> rows) {
  for (ExplorerRow& row : rows) {
    // Cleared first, so marking the same rows again leaves no old flag behind.
    row.frontier = false;
    if (!row.feasible || !row.motor_kw) continue;
    const double motor = *row.motor_kw;
    const bool beaten = std::any_of(rows.begin(), rows.end(), [&](const ExplorerRow& other) {
      if (!other.feasible || !other.motor_kw) return false;
      const double other_motor = *other.motor_kw;
      return (other_motor < motor && other.diameter_in <= row.diameter_in) ||
             (other.diameter_in < row.diameter_in && other_motor <= motor);
    });
    row.frontier = !beaten;
  }
}

bool explorer_better(const ExplorerRow& a, const ExplorerRow& b) {
  // Infinity puts an unknown figure after every known one, and two unknowns compare equal, which
  // passes the decision to the next criterion.
  constexpr double UNKNOWN = std::numeric_limits<double>::infinity();
  if (a.feasible != b.feasible) return a.feasible;
  const double am = a.motor_kw.value_or(UNKNOWN), bm = b.motor_kw.value_or(UNKNOWN);
  if (am != bm) return am < bm;
  if (a.diameter_in != b.diameter_in) return a.diameter_in < b.diameter_in;
  return a.required_power_kw.value_or(UNKNOWN) < b.required_power_kw.value_or(UNKNOWN);
}

// The pointers lead into the caller's rows and hold only while those stay in place.
std::vector<const ExplorerRow*> best_feasible_rows(std::span<const ExplorerRow> rows,
                                                   std::size_t count) {
  std::vector<const ExplorerRow*> out;
  for (const ExplorerRow& row : rows)
    if (row.feasible) out.push_back(&row);
  // A stable sort keeps rows that tie on every criterion in their original order.
  std::stable_sort(out.begin(), out.end(), [](const ExplorerRow* a, const ExplorerRow* b) {
    return explorer_better(*a, *b);
  });
  // Cut only after sorting, so the best rows are the ones that remain.
  if (out.size() > count) out.resize(count);
  return out;
}

}  // namespace orvan
