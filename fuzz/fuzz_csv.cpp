// Feeds arbitrary bytes to the material-table reader and aborts when a result breaks what
// the loader and the custom-material writer rely on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/materials/csv.h"
#include "core/materials/material_database.h"
#include "core/materials/material_table.h"
#include "core/materials/text.h"

namespace {

using namespace orvan;

// The message goes out before std::abort, which ends the process at once; the fuzzer takes the
// abort as a crash on the current input.
void fail(const char* what, std::string_view detail) {
  fmt::print(stderr, "invariant broken: {} [{}]\n", what, detail);
  std::abort();
}

void check(bool ok, const char* what, std::string_view detail) {
  if (!ok) fail(what, detail);
}

// "{}" prints the shortest decimal that reads back as the same double (0.1 gives "0.1", not
// "0.100000"), which the exact comparison in check_round_trip depends on.
std::string density_text(double x) { return fmt::format("{}", x); }

// The 14 columns of a record as the writer would put them.
std::vector<std::string> columns_of(const MaterialRecord& r) {
  return {r.name,
          r.particle_in,
          r.particle_mm,
          density_text(r.min_density_lb_ft3),
          density_text(r.max_density_lb_ft3),
          density_text(r.min_density_kg_m3),
          density_text(r.max_density_kg_m3),
          r.trough_loading,
          r.material_factor,
          r.component_bearing_series,
          r.abrasiveness,
          r.corrosiveness,
          r.flowability,
          r.special_notes};
}

// Written with the header and read back, a record comes out as it went in.
void check_round_trip(const MaterialRecord& r) {
  std::string text = "\xEF\xBB\xBF";
  append_csv_record(text, std::span<const std::string_view>(CSV_COLUMNS));
  // The vector from columns_of is a temporary that lives until the end of this statement, long
  // enough for the span over it. Its order has to match CSV_COLUMNS, or values land under the
  // wrong heading.
  append_csv_record(text, std::span<const std::string>(columns_of(r)));
  std::vector<MaterialRecord> back;
  const TableReadResult result = parse_material_table(text, SOURCE_CUSTOM, back);
  check(result.ok, "a written row reads back", result.error);
  // Has to pass before back[0] is touched: a dropped row would leave the vector empty.
  check(back.size() == 1, "one written row gives one record", r.name);
  const MaterialRecord& b = back[0];
  // The record was read as SOURCE_DATABASE and comes back as SOURCE_CUSTOM, so the columns are
  // compared one by one, not the records as a whole.
  check(b.name == r.name && b.particle_in == r.particle_in && b.particle_mm == r.particle_mm &&
            b.trough_loading == r.trough_loading && b.material_factor == r.material_factor &&
            b.component_bearing_series == r.component_bearing_series &&
            b.abrasiveness == r.abrasiveness && b.corrosiveness == r.corrosiveness &&
            b.flowability == r.flowability && b.special_notes == r.special_notes,
        "texts survive writing and reading", r.name);
  const double in[] = {r.min_density_lb_ft3, r.max_density_lb_ft3, r.min_density_kg_m3,
                       r.max_density_kg_m3};
  const double out[] = {b.min_density_lb_ft3, b.max_density_lb_ft3, b.min_density_kg_m3,
                        b.max_density_kg_m3};
  // Equality is exact, without a tolerance. The caller has already refused values that are not
  // finite, so a NaN, unequal even to itself, does not get here.
  for (int i = 0; i < 4; ++i) check(in[i] == out[i], "densities survive", density_text(in[i]));
}

void check_database(const std::vector<MaterialRecord>& records) {
  const MaterialDatabase db(records);
  check(db.size() == records.size(), "every record is listed", "");
  for (std::size_t i = 0; i < db.size(); ++i) {
    const MaterialRecord& r = db.records()[i];
    // Each display name must lead back to its own index, so records that share a name still need
    // different display names.
    check(db.index_of_folded(fold_case(r.display_name)) == i, "display name finds its record",
          r.display_name);
    if (i > 0) {
      // Pairs compare by folded name first and by folded display name on a tie; the strict < below
      // also refuses two equal pairs.
      const auto prev = std::make_pair(db.folded_name(i - 1), db.folded_display_name(i - 1));
      check(prev < std::make_pair(db.folded_name(i), db.folded_display_name(i)),
            "sorted, display names unique after folding", r.display_name);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Rows appended before stay; rows read are exactly what a count predicts.
  std::vector<MaterialRecord> out(1);
  out[0].name = "sentinel";
  const TableReadResult result = parse_material_table(bytes, SOURCE_DATABASE, out);
  check(!out.empty() && out[0].name == "sentinel", "earlier rows are kept", "");
  // The 1 taken off is the sentinel; the check above rules out an empty vector, where the
  // subtraction would wrap. The count must agree after a failed read too.
  check(out.size() - 1 == count_material_rows(bytes), "count matches rows read", "");
  check(result.ok || !result.error.empty(), "a failure says why", "");

  std::string_view body = bytes;
  if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
  // Holds one way only: valid UTF-8 may still be refused for another reason.
  if (!is_valid_utf8(body)) check(!result.ok, "invalid UTF-8 is a failure", "");

  // Without this the sentinel would be checked and listed in the database as if the reader had
  // produced it.
  out.erase(out.begin());
  for (const MaterialRecord& r : out) {
    check(!trim_text(r.name).empty(), "every record has a name", r.name);
    check(r.name == trim_text(r.name), "names are trimmed", r.name);
    check(is_valid_utf8(r.name) && is_valid_utf8(r.special_notes), "texts are UTF-8", r.name);
    check(std::isfinite(r.min_density_lb_ft3) && std::isfinite(r.max_density_lb_ft3) &&
              std::isfinite(r.min_density_kg_m3) && std::isfinite(r.max_density_kg_m3),
          "densities are finite", r.name);
  }
  // Each round trip writes and parses a table, so the cap of eight bounds the cost of an input
  // with many rows; check_database still gets them all.
  for (std::size_t i = 0; i < out.size() && i < 8; ++i) check_round_trip(out[i]);
  check_database(out);
  return 0;
}
