/*
 * Turns one explorer row into a single line of JSON, its members in the order they are assigned. A
 * figure the row lacks, or a choice belonging to a step it never reached, is written as null
 * rather than left out, so every object has the same top-level members.
 */
#include "core/explorer/sweep/explorer_json.h"

#include <nlohmann/json.hpp>

namespace orvan {

namespace {

// Both branches build a JSON value so that the conditional has one type. A stored 0 stays a
// number; only a missing value becomes null.
nlohmann::ordered_json json_number(const std::optional<double>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

std::string explorer_row_json(const ExplorerRow& row, const std::string& source, int line) {
  nlohmann::ordered_json j;
  j["source"] = source;
  j["line"] = line > 0 ? nlohmann::ordered_json(line) : nlohmann::ordered_json(nullptr);
  j["diameter_in"] = row.diameter_in;
  j["pitch"] = to_code(row.pitch);
  j["flight"] = to_code(row.flight);
  j["loading"] = to_code(row.loading);
  j["loading_percent"] = row.loading_percent;
  j["housing"] = to_code(row.housing);
  j["operating_rpm"] = json_number(row.operating_rpm);
  j["allowable_speed_percent"] = json_number(row.allowable_speed_percent);
  j["capacity_margin_percent"] = json_number(row.capacity_margin_percent);
  j["required_power_kw"] = json_number(row.required_power_kw);
  j["motor_kw"] = json_number(row.motor_kw);
  j["torque_margin_percent"] = json_number(row.torque_margin_percent);
  // A choice counts only from the step that makes it: with reached_step 4 the joint is written and
  // the series is null.
  j["series"] = row.reached_step >= 5 ? nlohmann::ordered_json(to_code(row.series))
                                      : nlohmann::ordered_json(nullptr);
  j["joint"] = row.reached_step >= 4 ? nlohmann::ordered_json(to_code(row.joint))
                                     : nlohmann::ordered_json(nullptr);
  j["first_failing"] = row.first_failing ? nlohmann::ordered_json(row.first_failing->key)
                                         : nlohmann::ordered_json(nullptr);
  j["feasible"] = row.feasible;
  j["frontier"] = row.frontier;
  j["current"] = row.current;
  j["reached_step"] = row.reached_step;
  nlohmann::ordered_json checks = nlohmann::ordered_json::object();
  for (const ExplorerCheck& check : row.checks) checks[check.key] = to_code(check.status);
  j["checks"] = std::move(checks);
  // Indent -1 keeps the object on one line. The replace handler substitutes invalid UTF-8, for
  // example in `source`, where the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace orvan
